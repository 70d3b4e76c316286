// The media window "Materiaal": the linked files with the picture, publish flag, description and
// persons of the selected one, and the media folder's unlinked files with a preview and linking.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "storage/ClsMateriaalRecord.h"
#include "windows/nsMateriaalvenster.h"
#include "windows/ui/IMateriaalvenster.h"

#include <QList>
#include <vector>

class ClsHtmlGrid;
class ClsKeuzelijstCel;
class ClsSleepbalk;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class TCmpGeneriekeTekstenLijst;
class TCmpMateriaallijst;
class TCmpNietGekoppeldMateriaallijst;

class TFrmMateriaal : public ClsVensterbasis, public IMateriaalvenster {
    Q_OBJECT

public:
    explicit TFrmMateriaal(QWidget *eigenaar = nullptr);
    ~TFrmMateriaal() override;

    // "Materiaal...": nothing (null) when the open tree has no media records and no media folder is
    // set; otherwise the one media window (made owned by the main window and registered under kind
    // 19 with its refresh when it is not), shown, with the main window's current file selected.
    static TFrmMateriaal *toonMateriaalvenster(QWidget *hoofdvenster);

    // IMateriaalvenster.
    void toonMateriaal(quint32 id) override;
    void wisAfbeelding() override;
    void vulGekoppeldePersonen() override;
    void toonNietGekoppeldBestand(const QString &naam) override;

    // Refills the linked list and shows the shown record, its persons and the unlinked file's
    // preview again. Nothing while the window is hidden: showing it selects the current file anew.
    void ververs();
    // The linked list selects the main window's current file (row 1 when it has none).
    void toonHuidigMateriaal();
    void werkKleurenBij();
    // The main window rebuilt itself: the window refreshes.
    bool volgHuidigePersoon(bool zoekInLijst) override;
    void schaalBesturingselementen() override;
    void zetStandaardformaat() override;

    // The form's handlers.
    void FormShow() override;
    void FormActivate() override;
    void FormDeactivate() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    void FormResize() override;
    void Splitter1Moved();
    void Splitter2Moved();
    void Splitter3Moved();
    void FotoClick();
    void FotoDblClick();
    void OmschrijvingExit();
    void _MATPRIVClick();
    // The six edit actions on the focused text control (a single-line edit does its own cut,
    // copy, paste and undo).
    void BewerkenOngedaanMaken();
    void BewerkenKnip();
    void BewerkenKopieer();
    void BewerkenPlak();
    void BewerkenAllesSelecteren();
    void BewerkenVerwijder();

    // The persons grid (TFrmMateriaalPersonen.cpp); rows are grid model rows + 1.
    QString GrdPersonenGetDisplText(int kolom, int rij) const;
    QStringList GrdPersonenGetEditorProp(int rij, int &huidig);
    void GrdPersonenComboChange(int index, int rij);
    void GrdPersonenSelectCell(int rij);
    void GrdPersonenDblClick();
    void verwerkIdle();

    // The unlinked files (TFrmMateriaalKoppelen.cpp).
    void PageControl1Change();
    void InlezenClick();
    void BtnKoppelenClick();
    void FotoNietGekoppeldClick();
    void FotoNietGekoppeldDblClick();

    // Controls.
    QFrame *Hoofdpanel, *PnlMain, *PnlLeft, *PnlRight, *PnlRightTop, *PnlRightTopTop, *PnlRightTopBottom,
        *PnlRightBottom;
    QTabWidget *PageControl1;
    QWidget *TabSheetGekoppeldeBestanden, *TabSheetNietGekoppeldeBestanden;
    ClsSleepbalk *Splitter1, *Splitter2, *Splitter3;
    QLabel *LblFotonaam, *Foto;
    QCheckBox *_MATPRIV;
    QPlainTextEdit *Omschrijving;
    ClsHtmlGrid *GrdPersonen;
    ClsKeuzelijstCel *GrdPersonenKeuze;
    QFrame *HoofdPanelNietGekoppeldeBestanden, *PanelNietGekoppeldTop, *PanelNietGekoppeldTopLeft,
        *PanelNietGekoppeldTopRight, *PanelNietGekoppeldBottom;
    QSplitter *Splitter5;
    QLabel *FotoNietGekoppeld;
    QPushButton *Inlezen, *BtnKoppelen;
    QAction *EditCut1, *EditCopy1, *EditPaste1, *EditSelectAll1, *EditUndo1, *EditDelete1;

    // State.
    ClsMateriaalRecord materiaal{0};
    QString naamNietGekoppeld;
    QList<QAbstractItemView *> rasters;
    std::vector<ClsMateriaalPersoonRij> gekoppeldePersonen;
    std::vector<quint32> keuzeIds;
    std::vector<qint32> keuzeCodes;
    TCmpMateriaallijst *lijstGekoppeld;
    TCmpNietGekoppeldMateriaallijst *lijstNietGekoppeld;
    bool wordtGesloten = false;

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void bouwGekoppeld();
    void bouwNietGekoppeld();
    void bouwActies();
    void toonMateriaalgegevens(quint32 id);
    void selecteerInLijst();
    void wisDetails();
    void toonOpnieuw();
    void bewaarIndeling();
    // The shown record's stored path, and the file it names on disk; empty for none.
    QString opgeslagenPad() const;
    QString volledigPad() const;
    void zetKoppelknop();
    void toonVoorbeeld(const QString &naam);
    // The first selected row and the number of consecutive selected rows after it (0, 0: none).
    struct ClsSelectieblok {
        int eerste = 0, aantal = 0;
    };
    ClsSelectieblok onthoudSelectie(TCmpGeneriekeTekstenLijst *lijst) const;
    void herstelSelectie(TCmpGeneriekeTekstenLijst *lijst, const ClsSelectieblok &blok);
    ClsSelectieblok m_gekoppeldBlok, m_nietGekoppeldBlok;
};
