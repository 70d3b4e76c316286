// The relation dialog "Relatie": a person typed with completion or chosen from the embedded person
// list, checked, added to the tree and handed back to the command that links it.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "genealogy/IRelatieDialoog.h"
#include "windows/nsKoppelRegels.h"

#include <memory>
#include <vector>

class IKoppelPersonenlijst;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

class TFrmKoppelen : public ClsVensterbasis, public IRelatieDialoog {
    Q_OBJECT

public:
    // With a list from IKoppelPersonenlijst::maak when that is filled, else without a list.
    explicit TFrmKoppelen(QWidget *eigenaar = nullptr);
    // With the given list (the dialog owns it); null for none.
    TFrmKoppelen(QWidget *eigenaar, std::unique_ptr<IKoppelPersonenlijst> lijst);
    ~TFrmKoppelen() override;
    // Embeds the list (owned by the dialog from now on) in the list area, replacing any before it.
    void zetPersonenlijst(std::unique_ptr<IKoppelPersonenlijst> lijst);

    // IRelatieDialoog.
    void zetHelpContext(qint32 context) override;
    void stelIn(const ClsPersoonNieuw &verzoek) override;
    qint32 toonModaal() override { return ShowModal(); }
    bool leesInvoer(ClsPersoonNieuw &uit) override;

    // Positions the person list on the person typed so far.
    void zoekInLijst();
    void zetInvoerActief(bool actief);
    // The default layout: at 130, 130 with a 600 x 600 client area.
    void zetStandaardformaat() override;
    void schaalBesturingselementen() override;
    void schaalVenster() override {} // the client size is never scaled

    // The dialog's own request as edited, and whether the entries are the person (1) or show a
    // person taken from the list (0).
    ClsPersoonNieuw koppeling;
    quint8 invoerModus = 1;

    QFrame *PnlTop, *Bevel1, *PnlGeslacht, *PnlTopBottom, *PnlCenter, *PnlCenterCenter, *PnlCenterBottom;
    QLabel *Label10, *Label5, *Label6, *Label8, *Label1, *Label9, *Label2, *Label3, *Label11, *Label4;
    QComboBox *CmbSoort;
    QRadioButton *RadGeslachtMan, *RadGeslachtVrouw, *RadGeslachtMV;
    QLineEdit *EdtCode, *EdtNaam, *EdtTussenvoegsel, *EdtVoornaam, *EdtRoepnaam;
    QLineEdit *EdtGeborenDatum, *EdtGeborenPlaats, *EdtDoopDatum, *EdtDoopPlaats;
    QLineEdit *EdtOverlijdenDatum, *EdtOverlijdenPlaats, *EdtBegravenDatum, *EdtBegravenPlaats;
    QCheckBox *ChkLevenloos, *ChkOvl;
    QPushButton *ButWisInvoer, *ButKiesUItLijst, *ButVolgende, *ButOK, *CancelBtn;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormDeactivate() override;
    void FormResize() override;
    void FormKeyDown(QKeyEvent *gebeurtenis) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void bouwOp();
    QLineEdit *maakEdit(const char *naam, const char *hint, qint32 tag);
    QLabel *maakLabel(const char *naam, const char *tekst, QWidget *ouder);
    void IdleHandler();
    void EdtCodeKeyUp(QLineEdit *edit, int toets);
    void vulAanVolgensTag(QLineEdit *edit);
    void geslachtGeklikt(QRadioButton *knop);
    void CmbSoortChange(int index);
    void ButKiesUItLijstClick();
    void ButWisInvoerClick();
    void OKBtnClick();
    nsKoppelRegels::ClsKoppelInvoer invoer() const;
    void bewaarPlaats();

    std::unique_ptr<IKoppelPersonenlijst> m_lijst;
    std::vector<QLineEdit *> m_edits;
    // Remembered when shown; "Wis invoer" puts them back.
    quint8 m_standaardGeslacht = 2;
    quint32 m_standaardAchternaam = 0;
    quint32 m_standaardTussenvoegsel = 0;
};

// The one relation dialog of the program, made at start; null before and after.
inline TFrmKoppelen *FrmKoppelen = nullptr;
