// The frame every list of persons or media files derives from: the grid with its column layout,
// header-click sorting, the search edits above the sort columns and the delayed quick search.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class ClsHtmlGrid;
class ClsHtmlKop;
class QLineEdit;
class QToolBar;
class QToolButton;
class QTimer;

class TCmpGeneriekeTekstenLijst : public QWidget {
    Q_OBJECT
public:
    using EnterHandler = std::function<void(QLineEdit *zoekveld, int toets)>;

    // The tables are the caller's program-wide settings arrays of `aantalKolommen` entries, worked
    // on in place: order (column id per grid position), shown width and normal width per column id,
    // the sort list (column id + 1, the first 0 ends it); the two column lists end with 0.
    TCmpGeneriekeTekstenLijst(QWidget *eigenaar, bool enkeleSelectie, int aantalKolommen, qint32 *kolomVolgorde,
                              qint32 *zichtbareBreedtes, qint32 *kolomBreedtes, qint32 *sorteerKolommen,
                              const qint32 *nietSorteerbaar, const qint32 *nietDoorzoekbaar, EnterHandler opEnter);
    ~TCmpGeneriekeTekstenLijst() override;

    void pasStijlToe();
    // Creates the search edits anew (only the first shown) or only moves them.
    void plaatsZoekvelden(bool opnieuw);
    // Creates the edits anew and gives them back their texts up to the first empty one.
    void herstelZoekvelden();
    void pasKleurenToe();
    // Installs this frame's idle routine, places the edits and focuses the first.
    void activeer();
    void IdleHandler();
    // Removes the edits and keeps the grid's widths in the shown-width table.
    void bewaarKolombreedtes();
    bool isDoorzoekbaar(qint32 kolom) const;
    // A header click on the grid position (with Shift read from the key-state source).
    void sorteerOpKolom(int positie);
    // The grid width of every position from the shown-width table.
    void zetKolombreedtes();

    // --- Grid rows as the lists number them: row 0 is the header, data rows count from 1.
    int aantalRijen() const;
    // At least 2 (the header and one data row, blank when there is no element).
    void zetAantalRijen(int rijen);
    int huidigeRij() const;
    // Selects the row alone; never above row 1.
    void zetHuidigeRij(int rij);
    int bovensteRij() const;
    void zetBovensteRij(int rij);
    // How many data rows fit from the top row down.
    int zichtbareRijen() const;
    bool isGeselecteerd(int rij) const;
    void zetGeselecteerd(int rij, bool aan);
    int aantalGeselecteerd() const;
    // The first selected row, else the current row.
    int bovensteGeselecteerdeRij() const;
    void wisSelectie();
    // The data row under a point of the grid's viewport, 0 for none.
    int rijOp(const QPoint &punt) const;

    const QList<QLineEdit *> &zoekveldenLijst() const { return zoekvelden; }
    qint32 kolomVanZoekveld(const QLineEdit *zoekveld) const;

    QWidget *PnlTop;
    // The tool bar of the lists that have one, made with their first button.
    QToolBar *ControlBar1 = nullptr;
    QWidget *PnlCenter;
    ClsHtmlGrid *Grid;
    ClsHtmlKop *Kop = nullptr;
    QLineEdit *Zoek;
    QTimer *Timer;

protected:
    // Whether a tree is open: without one the edits, keys and wheel do nothing.
    virtual bool heeftGegevens() const = 0;
    virtual void celAangeklikt(int rij, int kolom) = 0;
    virtual void onthoudSelectie() = 0;
    virtual void herstelSelectie() = 0;
    virtual bool magSorteren() = 0;
    virtual bool werkbalkZichtbaar() = 0;
    virtual void kolommenVerplaatst() = 0;
    virtual void stuurNavigatietoets(int toets) = 0;
    virtual void verwerkIdle() = 0;
    virtual void sorteerBronlijst() = 0;
    virtual void toonAantallen(qint32 rij, const QList<QLineEdit *> &zoekvelden) = 0;
    virtual qint32 zoekRij(const QList<QLineEdit *> &zoekvelden) = 0;
    virtual void vulAanvulLijst(QLineEdit *zoekveld, qint32 kolom) = 0;
    // The grid's selection changed (also after a search moved the row).
    virtual void selectieGewijzigd() {}

    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;
    void resizeEvent(QResizeEvent *gebeurtenis) override;
    // A new button of that name at the end of the tool bar in PnlTop.
    QToolButton *werkbalkknop(const char *naam);

    QPointer<QLineEdit> actiefZoekveld;
    qint32 lettergrootte = 10;
    int aantalKolommen;
    qint32 *kolomBreedtes;
    bool kolomVerplaatst = false;
    const qint32 *nietSorteerbaar;
    const qint32 *nietDoorzoekbaar;
    qint32 *sorteerKolommen;
    qint32 *kolomVolgorde;
    qint32 *zichtbareBreedtes;
    bool enkeleSelectie;
    QList<QLineEdit *> zoekvelden;
    EnterHandler opEnter;
    quint8 hoverToets = 0;
    bool kolomVergroot = false;
    qint32 hoverX = 0;
    qint32 hoverY = 0;
    bool menuGeopend = false;
    quint8 hoverGetoond = 0;

private:
    void zoekveldGewijzigd(QLineEdit *zoekveld);
    void TimerTimer();
    void ZoekKeyDown(QLineEdit *zoekveld, int toets);
    void ZoekKeyUp(QLineEdit *zoekveld, int toets);
    void GridMouseUp(const QPoint &punt, Qt::MouseButton knop);
    void GridColumnMoved(int van, int naar);
    void GridColumnResized();
    void GridTopLeftChanged();
    bool FrameMouseWheel(int delta);
    void verwijderZoekvelden();

    bool m_zetBreedtes = false;
};
