// The report wizard: six steps that lead to a description of a web publication, written into
// the plug-in folder on OK.
#pragma once

#include "foundation/ui/ClsVensterbasis.h"
#include "reports/nsRapportWizard.h"

#include <QColor>
#include <QFont>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

class TDlgWizardRapport : public ClsVensterbasis {
    Q_OBJECT

public:
    explicit TDlgWizardRapport(QWidget *eigenaar = nullptr);

    // Colours as the program keeps them (0x00BBGGRR).
    qint32 kleurAchtergrond = 0, kleurMuisOver = 0;
    qint32 rapportsoort = 2;
    quint32 pagina = 0;
    qint32 kleurLink = 0;
    qint32 stap = 1;
    qint32 kleurBlad = 0, kleurVoorbeeldtekst = 0, kleurBezocht = 0;
    // The text font and its colour, as the font dialog holds them.
    QFont lettertype;
    QColor tekstkleur;

    void werkKnoppenBij();
    void toonVoorbeeldKleuren();
    void zetHelpteksten();
    void schrijfRapportbeschrijving();
    // The choices as they stand.
    nsRapportWizard::ClsWizardKeuzes keuzes() const;

    QStackedWidget *Paginas = nullptr;
    QRadioButton *SoortWeb = nullptr;
    QLineEdit *PlaatsMap = nullptr;
    QPushButton *PlaatsMapKnop = nullptr;
    QCheckBox *PlaatsGenereer = nullptr;
    QRadioButton *BereikVolledig = nullptr, *BereikDeel = nullptr, *BereikPersoon = nullptr;
    QCheckBox *BereikVoor = nullptr, *BereikNa = nullptr;
    QRadioButton *BereikMan = nullptr, *BereikVrouw = nullptr, *BereikBeide = nullptr;
    QCheckBox *ExtraNaam = nullptr, *ExtraHoofd = nullptr;
    QSpinBox *ExtraLetters = nullptr;
    QPushButton *StijlTekst = nullptr, *StijlLink = nullptr, *StijlVisited = nullptr, *StijlHover = nullptr,
                *StijlAchtergrond = nullptr, *StijlAchtergrond2 = nullptr;
    QLabel *demotekst = nullptr, *Demoblad = nullptr;
    QLineEdit *NaamMenuNaam = nullptr;
    QPushButton *WizzardPrevious = nullptr, *WizzardVolgend = nullptr, *WizzardStop = nullptr;

    void WizzardVolgendClick();
    void WizzardPreviousClick();
    void PlaatsMapKnopClick();
    void BereikClick();
    void ExtraNaamClick();
    void ExtraHoofdClick();
    // A colour button: its colour field, and which preview background it also sets.
    void kiesStijlkleur(qint32 &kleur);
    void StijlTekstClick();

protected:
    void FormShow() override;
    void paintEvent(QPaintEvent *gebeurtenis) override;

private:
    void bouwOp();
    void toonStap();
    // The help texts and step titles of all pages, and a size at which every page shows its texts
    // whole: the dialog then keeps that size from step to step.
    void zetStandaardgrootte();

    QList<QGroupBox *> m_hulp;
    QList<QLabel *> m_hulptekst;
};
