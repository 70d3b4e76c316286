// The check wizard: the choice of checks, the age step and the run over the whole tree.
#pragma once

#include "genealogy/ClsControleRun.h"

#include "foundation/ui/ClsVensterbasis.h"

#include <QElapsedTimer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSlider;
class QStackedWidget;

class TDlgWizardControle : public ClsVensterbasis, public IControleRunVenster {
    Q_OBJECT

public:
    explicit TDlgWizardControle(QWidget *eigenaar = nullptr);

    // The settings of section Check into the controls, with the dependent boxes and pages in line.
    void toonInstellingen();
    // The controls into the settings. The age limit is converted first: a bad value raises the
    // conversion error and stores nothing.
    void bewaarInstellingen();

    qint32 volgendeStap = 1;
    qint32 vorigeStap = -1;

    QStackedWidget *PageControl;
    QCheckBox *ChkGR, *ChkDubbel, *ChkInconsistentie, *ChkKwartierlus, *ChkLeeftijd, *ChkGeslacht, *ChkLevenloos,
        *ChkData, *ChkPersoon, *ChkPartner, *ChkKinderen, *ChkOuders, *ChkFeit, *ChkDubbelMateriaal,
        *ChkUitgesloten, *ChkActieOverleden;
    QSlider *TBMinimaleOvereenkomst;
    QLabel *LblOvereenkomstPercentage, *LblBestand;
    QLineEdit *EdtLeeftijd;
    QProgressBar *PB;
    QPushButton *ButOK, *ButVolgende, *ButVorige;

    // IControleRunVenster
    void zetMaximum(qint64 maximum) override;
    void zetPositie(qint64 positie) override;
    void verwerkBerichten() override;

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent *gebeurtenis) override;
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    QCheckBox *vak(QWidget *pagina, const char *naam, const char *tekst, int x, int y);
    void ChkFeitClick();
    void ChkDataClick();
    void ChkLeeftijdClick();
    void ButVolgendeClick();
    void ButVorigeClick();
    void ButOKClick();
    void toonPagina(int index);
    void TabStap4Show();

    ClsControleRun *m_run = nullptr;
    bool m_inVerwerking = false;
    static constexpr qint64 kBerichtInterval = 20; // ms
    QElapsedTimer m_berichtklok; // since messages last went through
    bool m_gestart = false;
};
