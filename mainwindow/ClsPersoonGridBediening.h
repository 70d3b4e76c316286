// What the main window's person grids do beyond their filling: the cell texts of the relatives,
// relationship-line, life-course and group-members grids, their double-clicks and column widths, the
// group grids' handlers, the hints, the anchors of every grid, and the menus that change links (the
// certainty, link-kind and witness items, the stillborn box, the relation forms, the fact popup).
#pragma once

#include "foundation/ui/nsKinderenOpNaam.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class ClsHtmlGrid;
class ClsPersoonvenster;
class QAction;
class QMenu;
class TFrmPersoon;
struct ClsAfstammingsLijst;
struct ClsVerwantenverzameling;

class ClsPersoonGridBediening : public QObject {
    Q_OBJECT
public:
    ClsPersoonGridBediening(ClsPersoonvenster &weergave, TFrmPersoon &venster);

    // The relatives shown: the row list of the relatives grid, the collection and the two lines of
    // descent (left from the current person, right from the selected relative). The owner of the
    // relatives computation sets them once; any may be null (its grid then shows the header only).
    void zetVerwanten(const std::vector<quint32> *rijen, const ClsVerwantenverzameling *verzameling,
                      const ClsAfstammingsLijst *links, const ClsAfstammingsLijst *rechts);
    // The groups tab's filler of the members grid for the group selected in GrdGroep (0: none).
    std::function<void(quint32 groepId)> groepGekozen;
    // Rebuilds the life course from the relatives (the relatives display); not set: the list stays
    // empty until the next display.
    std::function<void()> toonVerwanten;

    // --- Anchors of every grid (ClsPersoonGridBediening.cpp).
    void rasterAnkerKlik(const QString &anker);
    void rasterAnkerIn(ClsHtmlGrid *grid, const QString &anker, const QPoint &muis);
    void rasterAnkerUit(ClsHtmlGrid *grid);

    // --- Menus (ClsPersoonvensterGridmenus.cpp).
    void PartnerZekerClick(QAction *item);
    void KindZekerClick(QAction *item);
    void OuderZekerClick(QAction *item);
    void Primairebron5Click(QAction *item);
    void Primairebron7Click(QAction *item);
    void Primairebron8Click(QAction *item);
    // The fact popup for the mouse at that point of the facts grid's viewport.
    // `opKop`: the menu opens over the captions in the header, not over a row of the grid.
    void PupFeitPopup(const QPoint &punt, bool opKop = false);
    void ChkLevenloosClick();
    void _MARR2Click(QAction *item);
    void PageHuwelijkChange(int pagina);

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void verbindCellen();
    void verbindDubbelklikken();
    void verbindKolombreedtes();
    void verbindGroepen();
    void zetHints();
    void verbindAnkers();
    void maakMenuitems();
    void verbindRelatievormen();
    ClsHtmlGrid *grid(const char *naam) const;
    QMenu *menu(const char *naam);
    qint32 rij(const char *grid) const;
    void gaNaar(quint32 id, qint32 geschiedenis);
    // Store the focused field, reload and rebuild (0, 1, 1).
    void standaardVerversing();
    // The text field of the window and its text, emptied through the current person.
    void wisVeld(const char *tag);
    void wisRadioknoppen();

    ClsPersoonvenster &m_weergave;
    TFrmPersoon &m_venster;
    // The grids live as long as the window; their look-ups run at every cell and click.
    ClsVasteKinderen<ClsHtmlGrid> m_grids;
    const std::vector<quint32> *m_rijen = nullptr;
    const ClsVerwantenverzameling *m_verzameling = nullptr;
    const ClsAfstammingsLijst *m_links = nullptr;
    const ClsAfstammingsLijst *m_rechts = nullptr;
    bool m_feitkolommenBezig = false;
};
