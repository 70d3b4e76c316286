// The relationship window: two person lists, the generations limit, the lines between the two
// persons and the lines of descent of the chosen line in a total and a detail view, and the report
// menu of the four overviews.
#pragma once

#include "genealogy/kinship/ClsVerwantschapsOverzicht.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <QList>

class ClsHtmlGrid;
class IVerwantschapPersonenlijst;
class QAbstractItemView;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class TGeneratiesInvoer;
class QSplitter;
class QToolButton;

class TFrmVerwantschap : public ClsVensterbasis {
    Q_OBJECT

public:
    // Needs the registered person-list factory (IVerwantschapPersonenlijst::fabriek); the opener
    // checks it. Closing only hides the window; it goes with its owner.
    explicit TFrmVerwantschap(QWidget *eigenaar = nullptr);
    ~TFrmVerwantschap() override;

    void zetStandaardformaat() override;
    void pasRasterkleurenToe();

    // --- Controls, named as the window's design names them.
    QWidget *pnlTop, *pnlBottom, *pnlLeftTop, *pnlRightTop, *pnlTopBottomBottom, *pnlBottomTop;
    QWidget *pnlLeftBottom, *pnlRightBottom;
    QSplitter *splTop, *splTopLeft, *splBottomLeft;
    QLabel *lblNaamLinks, *lblNaamRechts, *lblVerwantschap, *lblGeneraties;
    QPushButton *butBereken;
    QCheckBox *chkAutomatisch;
    QToolButton *butUitvoer, *butTotaal, *butDetail;
    QComboBox *cmbVerwantschap;
    TGeneratiesInvoer *edtGeneraties; // the up-down of the design is the spin box's own arrows
    ClsHtmlGrid *GrdLinks, *GrdRechts;
    QMenu *PopupMenuRapport;
    QAction *MitTotaaloverzicht, *MitDetailoverzicht, *MitTotaalEnDetailoverzicht, *MitVerwantschapsbenamingen;

    IVerwantschapPersonenlijst *lijstProband = nullptr;
    IVerwantschapPersonenlijst *lijstVerwant = nullptr;

    // The last computation and the chosen line.
    ClsVerwantschapsOverzicht overzicht;
    bool totaalWeergave = true;
    double breedteLinksProcent = 0;
    double hoogteBovenProcent = 0;

    // --- Operations and handlers (public so that the main window and tests can drive them).
    void berekenVerwantschap();
    void toonLijn();
    void zetWeergave(bool totaal);
    void schikBesturingselementen();
    void toonMuisSamenvatting();
    void lstLeftGrdPersonenSelectionChanged();
    void edtGeneratiesChange();
    void butBerekenClick();
    void butTotaalClick();
    void butDetailClick();
    void cmbVerwantschapChange(int index);
    void GrdLinksSelectCell(int rij);
    void GrdLinksClickCell(int rij);
    void GrdLinksDblClick();
    void GrdRechtsDblClick();
    void splTopLeftMoved();
    void splBottomLeftMoved();
    void splTopMoved();
    void butUitvoerClick();
    void MitRapportClick(qint32 soort);

    // The person a data row of either grid shows in the current view (hover and double-click); 0
    // for none.
    quint32 persoonVanRijLinks(int rij) const;
    quint32 persoonVanRijRechts(int rij) const;

protected:
    void FormShow() override;
    void FormActivate() override;
    void FormHide() override;
    void FormResize() override;

private:
    void bouwBoven();
    void bouwOnder();
    void bouwMenu();
    void zetBreedteLinks(int breedte);
    void zetHoogteBoven(int hoogte);
    int breedteLinks() const;
    void volgKolom(ClsHtmlGrid *grid);
    void zetKolombreedtes();
    // The other splitter of the left column follows the one moved; the share is kept.
    void volgLinkerkolom(QSplitter *bron, QSplitter *doel);
    void kiesRijStil(ClsHtmlGrid *grid, int rij);
    void zetGeneratiesStil(int waarde);
    void gaNaar(quint32 persoon);
    void ververs();

    QList<QAbstractItemView *> rasters;
    bool m_generatiesGekoppeld = false;
    bool m_comboStil = false;
};
