// The fact dialog: one fact of the current person, entered, changed or offered for deletion, with
// the choices to apply it also to groups of relatives.
#pragma once

#include "database/ui/nsAutomatischAanvullen.h"

#include "foundation/ui/ClsVensterbasis.h"
#include "windows/ClsFeitVerwanten.h"
#include "windows/IFeitDialoog.h"
#include "windows/nsFeitInvoer.h"

#include <QComboBox>
#include <functional>

class ClsBestandMetTekstrecords;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;

// The category box holds the user's categories: a class of its own, so that the translation walk
// (which matches QComboBox exactly) leaves its list and text alone.
class TCmbCategorie : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
};

class TDlgFeit : public ClsVensterbasis, public IFeitDialoog {
    Q_OBJECT

public:
    explicit TDlgFeit(QWidget *eigenaar = nullptr);

    // IFeitDialoog.
    void toonFeit(ClsFeitDialoogRecord &record) override;
    int toonModaal() override { return ShowModal(); }
    void leesFeit(ClsFeitDialoogRecord &record) override;
    void zetLabelToevoegen(const QString &tekst) override;
    void zetCategorietekst(const QString &tekst) override;
    bool labelToevoegenIngeschakeld() const override;
    void beperkTotKeuzes() override;

    // Puts the translated kind names in CmbSoort, keeping the selected position.
    void vulSoorten();

    // The completion of typed text from a text table: the shared completion routine; a test may
    // put a recorder in its place.
    static inline std::function<void(ClsBestandMetTekstrecords *tabel, QWidget *veld)> vulAutomatischAan =
        [](ClsBestandMetTekstrecords *tabel, QWidget *veld) { nsAutomatischAanvullen::vulAutomatischAan(tabel, veld); };

    QLabel *LblSoort, *LblBegin, *LblEind, *LblBron;
    QComboBox *CmbSoort;
    QLineEdit *EdtVan, *EdtTot, *EdtBron;
    QFrame *Bevel1, *Bevel2, *Bevel3;
    QStackedWidget *PageControl1;
    QWidget *TabAdres, *TabReligie, *TabSheet1;
    QLineEdit *EdtStraat, *EdtPostcode, *EdtPlaats, *EdtLand, *EdtReligie;
    QPlainTextEdit *EdtOpmAdres, *EdtOpmReligie, *EdtOv1;
    QLabel *LblReligie;
    TCmbCategorie *CmbCategorie;
    QLabel *LblToevoegen, *LblGeselecteerdePartner;
    QCheckBox *ChkOuders, *ChkGezin, *ChkGeselecteerdePartner, *ChkKinderenVanGeselecteerdePartner,
        *ChkAllePartners, *ChkAlleKinderen;
    QPushButton *ButVolgende, *ButOK, *ButCancel;

protected:
    void FormShow() override;
    void FormHide() override;
    void FormClose(eSluitActie &actie) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void maakBovenkant();
    void maakPaginas();
    void maakOnderkant();
    void CmbSoortChange();
    void EdtStraatChange();
    void vulVeldAan(QWidget *veld);
    void ClickPlaceEvent();
    void ButOKClick();
    void ButVolgendeClick();
    void sluitMet(bool volgende);
    void vulCategorieen();
    void zetKeuzes(const ClsFeitDialoogRecord &record);
    void vulVelden(const ClsFeitDialoogRecord &record);
    ClsFeitInvoer invoer() const;
    std::array<QCheckBox *, 6> keuzevakken() const;

    ClsFeitDialoogRecord *feit = nullptr;
    ClsBestandMetTekstrecords *huidigeTekstTabel = nullptr;
    // The selected partner's description: the user's data, set again after the window's texts are translated.
    QString m_partnerLabel;
    // Shows m_partnerLabel in LblGeselecteerdePartner, elided to its width.
    void toonPartnerLabel();
};
