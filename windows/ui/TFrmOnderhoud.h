// The text-table maintenance window: one text table of the open tree with its texts and sort-as
// texts, the searches in it, the persons that use a text, and the commands that change texts.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "windows/ClsPersoonRegel.h"

class ClsBestandMetTekstrecords;
class ClsDatabase;
class ClsHtmlGrid;
class ClsHtmlStatusbalk;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;

class TFrmOnderhoud : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TFrmOnderhoud(QWidget *eigenaar = nullptr);
    ~TFrmOnderhoud() override;

    // The table of cmbBestand becomes current and the window is rebuilt; with `wissen` the result
    // list is emptied. A pending search text is positioned on and its persons listed.
    void kiesTekstbestand(bool wissen);
    void kiesTekstbestand(qint32) override { kiesTekstbestand(false); }
    // Selects the first text containing the text, from the row after the selected one when asked
    // (wrapping, with a beep at the end and when nothing is found).
    void zoekInLijst(const QString &tekst, bool vanafVolgende);
    void wijzigTekst();
    void wijzigSorteerAls();
    // The persons using the selected text into `resultaten`.
    void zoekPersonen();
    // The person of the selected result row becomes the main window's current person.
    void gaNaarGebruik(bool tonen);
    void verwijderOverbodigeTeksten();
    // The overviews: the texts, every text with its persons, the persons found.
    void ToolButton2Click();
    void ToolButton1Click();
    void butRapportClick();
    void zetStandaardformaat() override;
    // With Ctrl held: the web look-up of the clicked text for streets, places, countries and names.
    void GrdLijstClickCell(int kolom, int rij);
    // The summary of the result row's person under the mouse while Ctrl is held.
    void IdleHandler();
    QString eigenTitel() const override { return titel; }

    // The selected text's position in text order, or -1 for a row without one.
    qint32 geselecteerdePositie() const;
    // The grid's hint while verbose logging is on: the id of the selected text (not of the row
    // under the mouse), kept in geselecteerdeTekstId; empty otherwise.
    QString GrdLijstGridHint();
    qint32 vasteRijen() const;

    // Counts every beep, so that tests can read it.
    static inline qint32 piepjes = 0;
    static inline qint32 laatsteTabelkeuze = 0;

    ClsBestandMetTekstrecords *huidigeTabel = nullptr;
    QString titel;
    quint32 geselecteerdeTekstId = 0;
    ClsPersoonRegels resultaten;

    QWidget *PnlTop;
    QToolButton *ToolButton1, *ToolButton2, *ButModify, *butSort, *ButOnderhoud, *butZoeken;
    QPushButton *butRapport, *butZoek;
    QComboBox *cmbBestand;
    QCheckBox *chkCase;
    QLineEdit *EdtZoek;
    ClsHtmlGrid *GrdLijst, *grdResultaat;
    QWidget *pnlTree;
    QProgressBar *pbStatus;
    ClsHtmlStatusbalk *StatusBar1;
    QAction *actZoeken;
    QMenu *PopupMenu1;
    QAction *Tekstwijzigen1, *Tekstsorterenals1, *Zoekpersonen1, *Overbodigetekstenverwijderen1;

protected:
    void FormShow() override;
    void FormClose(eSluitActie &actie) override;
    void FormActivate() override;
    void FormDeactivate() override;
    void resizeEvent(QResizeEvent *gebeurtenis) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void bouwBalk();
    void PnlClientResize();
    void EdtZoekChange();
    void chkCaseClick();
    void GrdLijstKeyDown(QKeyEvent *toets);
    void grdResultaatKeyUp(QKeyEvent *toets);
    void GrdLijstDblClickCell(int kolom, int rij);
    QString GrdLijstGetDisplText(int kolom, int rij);
    QString permissie(int kolom, int rij);
    void ververs();
    // The text positions the overviews report: the selected rows, or all for one row.
    std::vector<quint32> geselecteerdePosities() const;
    void selecteerRij(int rij);
    static void piep();
    ClsDatabase *db() const;
    qint32 keuze() const;
};

extern TFrmOnderhoud *FrmOnderhoud;
