// The check wizard dialog and its run.
#include "genealogy/ui/TDlgWizardControle.h"
#include "genealogy/ui/TFrmControle.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsGetalconversie.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "platform/EKwendelFout.h"
#include "settings/nsProgrammastatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTimer>

#include <array>

namespace Check = nsProgrammaSettings::Check;

namespace {
// Builds and runs a three-page wizard: choosing the checks, the options of the age check, and the
// run with its progress bar. toonInstellingen loads the stored choices into the boxes, whose click
// handlers decide whether Next is enabled and which page follows. The two buttons move through the
// pages by way of volgendeStap and vorigeStap, and showing the last page queues TabStap4Show. That
// stores the choices, runs the check with this dialog as the receiver of its progress, opens the
// result window if there is a result and closes the dialog.
constexpr int kPaginas = 3;
// Indexed by page position; the first and last page share a help topic. A new page needs an entry
// here as well as a higher kPaginas.
constexpr std::array<qint32, kPaginas> kHelpContext{11513000, 11513100, 11513000};
} // namespace

// Every box made here gets the dialog as event filter, which is what gives it the Shift+click
// behaviour of eventFilter.
QCheckBox *TDlgWizardControle::vak(QWidget *pagina, const char *naam, const char *tekst, int x, int y) {
    auto *box = new QCheckBox(QString::fromUtf8(tekst), pagina);
    box->setObjectName(QString::fromLatin1(naam));
    box->setGeometry(x, y, 260, 19);
    box->installEventFilter(this);
    return box;
}

TDlgWizardControle::TDlgWizardControle(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("DlgWizardControle"));
    setRandstijl(eRandstijl::Dialoog);
    setClientGrootte(560, 400);
    setWindowTitle(QStringLiteral("Controleren gegevens"));
    zetVenstersoort(eVenstersoort::WizardControle);
    ClsKwendelHelp::zetHelpContext(this, kHelpContext[0]);

    PageControl = new QStackedWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->setGeometry(0, 0, 560, 350);
    auto *stap1 = new QWidget, *stap2 = new QWidget, *stap4 = new QWidget;
    stap1->setObjectName(QStringLiteral("TabStap1"));
    stap2->setObjectName(QStringLiteral("TabStap2"));
    stap4->setObjectName(QStringLiteral("TabStap4"));
    // The order of this array is the page index used by volgendeStap, vorigeStap and toonPagina.
    // TabStap4 therefore has index 2, and it must stay last because toonPagina starts the run on
    // index kPaginas - 1.
    for (int i = 0; i < kPaginas; ++i) {
        QWidget *p = std::array<QWidget *, kPaginas>{stap1, stap2, stap4}[std::size_t(i)];
        ClsKwendelHelp::zetHelpContext(p, kHelpContext[std::size_t(i)]);
        PageControl->addWidget(p);
    }

    (new QLabel(QStringLiteral("Stamboom:"), stap1))->setGeometry(16, 8, 200, 17);
    (new QLabel(QStringLiteral("Per persoon:"), stap1))->setGeometry(290, 8, 200, 17);
    ChkGR = vak(stap1, "ChkGR", "Personen zonder relatie", 16, 32);
    ChkDubbel = vak(stap1, "ChkDubbel", "Mogelijk dubbele personen", 16, 56);
    (new QLabel(QStringLiteral("Minimale overeenkomst"), stap1))->setGeometry(32, 80, 160, 17);
    TBMinimaleOvereenkomst = new QSlider(Qt::Horizontal, stap1);
    TBMinimaleOvereenkomst->setObjectName(QStringLiteral("TBMinimaleOvereenkomst"));
    // The minimum is also the floor for a stored similarity in toonInstellingen.
    TBMinimaleOvereenkomst->setRange(70, 100);
    TBMinimaleOvereenkomst->setGeometry(32, 100, 180, 20);
    LblOvereenkomstPercentage = new QLabel(stap1);
    LblOvereenkomstPercentage->setObjectName(QStringLiteral("LblOvereenkomstPercentage"));
    LblOvereenkomstPercentage->setGeometry(220, 100, 50, 17);
    ChkInconsistentie = vak(stap1, "ChkInconsistentie", "Fouten in database", 16, 128);
    ChkKwartierlus = vak(stap1, "ChkKwartierlus", "Kwartierlussen", 16, 152);
    ChkLeeftijd = vak(stap1, "ChkLeeftijd", "Leeftijd", 290, 32);
    ChkGeslacht = vak(stap1, "ChkGeslacht", "Geslachtsaanduiding", 290, 56);
    ChkLevenloos = vak(stap1, "ChkLevenloos", "Levenloos", 290, 80);
    ChkData = vak(stap1, "ChkData", "Logische volgorde data", 290, 104);
    ChkPersoon = vak(stap1, "ChkPersoon", "Persoon", 306, 128);
    ChkPartner = vak(stap1, "ChkPartner", "Partner", 306, 152);
    ChkKinderen = vak(stap1, "ChkKinderen", "Kinderen", 306, 176);
    ChkOuders = vak(stap1, "ChkOuders", "Ouders", 306, 200);
    ChkFeit = vak(stap1, "ChkFeit", "Feiten", 306, 224);
    ChkDubbelMateriaal = vak(stap1, "ChkDubbelMateriaal", "Dubbel Materiaal", 290, 248);
    ChkUitgesloten = vak(stap1, "ChkUitgesloten", "Controleer ook van controle uitgesloten personen", 16, 290);
    // Replaces the width of 260 set by vak, to give this longer caption more room.
    ChkUitgesloten->setGeometry(16, 290, 500, 19);

    (new QLabel(QStringLiteral("Toon levende personen met (geschatte) leeftijd minstens "), stap2))
        ->setGeometry(16, 24, 330, 17);
    EdtLeeftijd = new QLineEdit(stap2);
    EdtLeeftijd->setObjectName(QStringLiteral("EdtLeeftijd"));
    EdtLeeftijd->setGeometry(350, 20, 50, 23);
    (new QLabel(QStringLiteral("jaar"), stap2))->setGeometry(408, 24, 40, 17);
    // Made without vak, so Shift+click does not work on it.
    ChkActieOverleden = new QCheckBox(QStringLiteral("Markeer als overleden"), stap2);
    ChkActieOverleden->setObjectName(QStringLiteral("ChkActieOverleden"));
    ChkActieOverleden->setGeometry(16, 56, 300, 19);

    LblBestand = new QLabel(QStringLiteral("Controle"), stap4);
    LblBestand->setObjectName(QStringLiteral("LblBestand"));
    LblBestand->setGeometry(16, 24, 500, 17);
    PB = new QProgressBar(stap4);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setGeometry(16, 48, 520, 20);

    ButVorige = new QPushButton(QStringLiteral("Vorige"), this);
    ButVorige->setObjectName(QStringLiteral("ButVorige"));
    ButVorige->setGeometry(290, 362, 80, 25);
    ButVolgende = new QPushButton(QStringLiteral("Volgende"), this);
    ButVolgende->setObjectName(QStringLiteral("ButVolgende"));
    ButVolgende->setGeometry(376, 362, 80, 25);
    ButOK = new QPushButton(QStringLiteral("Annuleer"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setGeometry(462, 362, 80, 25);
    // On the first page there is nothing to go back to, and Next waits until ChkFeitClick finds a
    // chosen check.
    ButVorige->setEnabled(false);
    ButVolgende->setEnabled(false);
    koppelModaalResultaat(ButOK, nsModaal::Annuleer);
    setStandaardKnop(ButOK);

    // ChkData and ChkLeeftijd are not in this list because their own handlers do more and then
    // call ChkFeitClick themselves. ChkUitgesloten is left out as it only widens the checks and is
    // none itself.
    for (QCheckBox *b : {ChkOuders, ChkKinderen, ChkInconsistentie, ChkDubbel, ChkLevenloos, ChkFeit, ChkGeslacht,
                         ChkGR, ChkPartner, ChkPersoon, ChkDubbelMateriaal, ChkKwartierlus})
        connect(b, &QCheckBox::clicked, this, &TDlgWizardControle::ChkFeitClick);
    connect(ChkData, &QCheckBox::clicked, this, &TDlgWizardControle::ChkDataClick);
    connect(ChkLeeftijd, &QCheckBox::clicked, this, &TDlgWizardControle::ChkLeeftijdClick);
    connect(TBMinimaleOvereenkomst, &QSlider::valueChanged, this,
            [this](int positie) { LblOvereenkomstPercentage->setText(QString::number(positie) + "%"); });
    connect(ButVolgende, &QPushButton::clicked, this, &TDlgWizardControle::ButVolgendeClick);
    connect(ButVorige, &QPushButton::clicked, this, &TDlgWizardControle::ButVorigeClick);
    connect(ButOK, &QPushButton::clicked, this, &TDlgWizardControle::ButOKClick);
    TBMinimaleOvereenkomst->setValue(80);
    LblOvereenkomstPercentage->setText(QStringLiteral("80%"));
    PageControl->setCurrentIndex(0);
    opbouwGereed();
}

// Loads the stored settings into the pages. The boxes are set one by one while their handlers run,
// so Next may switch on and off in between; the last ChkFeitClick settles it on the complete set.
void TDlgWizardControle::toonInstellingen() {
    // Setting a box acts as a click on it, so the dependent boxes and pages follow.
    const auto zet = [](QCheckBox *box, bool aan) {
        box->setChecked(aan);
        // setChecked alone does not emit clicked, and the handlers are connected to that signal.
        // Without this line volgendeStap would not follow the age box, nor would the five date
        // boxes follow ChkData.
        emit box->clicked(aan);
    };
    zet(ChkUitgesloten, Check::Excluded);
    zet(ChkDubbel, Check::Double);
    zet(ChkKwartierlus, Check::Loop);
    // A stored value below the slider's range is raised to its minimum, so 50 becomes 70.
    TBMinimaleOvereenkomst->setValue(std::max(Check::MinimalSimilarity, TBMinimaleOvereenkomst->minimum()));
    // valueChanged is not emitted when the slider already has this value, so the label is written
    // here too.
    LblOvereenkomstPercentage->setText(QString::number(TBMinimaleOvereenkomst->value()) + "%");
    zet(ChkInconsistentie, Check::Database);
    zet(ChkGR, Check::NoRelation);
    zet(ChkLeeftijd, Check::Age);
    zet(ChkGeslacht, Check::Gender);
    zet(ChkData, Check::DateOrder);
    zet(ChkPersoon, Check::Person);
    zet(ChkPartner, Check::Partner);
    zet(ChkKinderen, Check::Child);
    zet(ChkOuders, Check::Parent);
    zet(ChkFeit, Check::Fact);
    zet(ChkLevenloos, Check::Stillborn);
    zet(ChkActieOverleden, Check::Mark);
    zet(ChkDubbelMateriaal, Check::DoubleMaterial);
    EdtLeeftijd->setText(QString::number(Check::AgeLimit));
    ChkFeitClick();
}

void TDlgWizardControle::bewaarInstellingen() {
    // The conversion comes first because it can throw on the typed text; at this point no setting
    // has been changed yet. It is done even when the age check is off, so an unusable age then
    // also stops the run.
    const qint32 leeftijd = nsGetalconversie::alsGeheelGetal(EdtLeeftijd->text());
    const bool data = ChkData->isChecked();
    Check::Excluded = ChkUitgesloten->isChecked();
    Check::Double = ChkDubbel->isChecked();
    Check::Loop = ChkKwartierlus->isChecked();
    Check::MinimalSimilarity = TBMinimaleOvereenkomst->value();
    Check::Database = ChkInconsistentie->isChecked();
    Check::NoRelation = ChkGR->isChecked();
    Check::Age = ChkLeeftijd->isChecked();
    Check::Gender = ChkGeslacht->isChecked();
    Check::DateOrder = data;
    // The five date boxes keep their tick while ChkData is off, but are stored as off. Person
    // ticked with ChkData unticked is stored as false and comes back unticked at the next loading.
    Check::Person = data && ChkPersoon->isChecked();
    Check::Partner = data && ChkPartner->isChecked();
    Check::Child = data && ChkKinderen->isChecked();
    Check::Parent = data && ChkOuders->isChecked();
    Check::Fact = data && ChkFeit->isChecked();
    Check::Stillborn = ChkLevenloos->isChecked();
    Check::Mark = ChkActieOverleden->isChecked();
    Check::DoubleMaterial = ChkDubbelMateriaal->isChecked();
    Check::AgeLimit = leeftijd;
}

// The date order counts as a check only together with at least one of its five parts: with nothing
// but ChkData ticked, Next stays disabled. The option for excluded persons follows the same rule,
// since it has no meaning without a check.
void TDlgWizardControle::ChkFeitClick() {
    const bool datum = ChkData->isChecked() && (ChkPersoon->isChecked() || ChkPartner->isChecked() ||
                                                ChkKinderen->isChecked() || ChkOuders->isChecked() ||
                                                ChkFeit->isChecked());
    bool gekozen = datum;
    for (QCheckBox *b :
         {ChkGR, ChkDubbel, ChkKwartierlus, ChkInconsistentie, ChkLeeftijd, ChkGeslacht, ChkLevenloos, ChkDubbelMateriaal})
        gekozen = gekozen || b->isChecked();
    ButVolgende->setEnabled(gekozen);
    ChkUitgesloten->setEnabled(gekozen);
}

// Only enables or disables the five parts and leaves their ticks alone, so that switching ChkData
// off and on again brings back the same selection.
void TDlgWizardControle::ChkDataClick() {
    for (QCheckBox *b : {ChkPersoon, ChkPartner, ChkKinderen, ChkOuders, ChkFeit})
        b->setEnabled(ChkData->isChecked());
    ChkFeitClick();
}

// The second page holds only options of the age check. With the age box ticked Next leads to page
// 1, otherwise straight to page 2, the run.
void TDlgWizardControle::ChkLeeftijdClick() {
    volgendeStap = ChkLeeftijd->isChecked() ? 1 : 2;
    ChkFeitClick();
}

bool TDlgWizardControle::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // Shift+click on a box of the first page sets every box beside it to the clicked box's new state;
    // the loop box is the exception and toggles alone.
    auto *box = qobject_cast<QCheckBox *>(object);
    if (box && box != ChkKwartierlus && gebeurtenis->type() == QEvent::MouseButtonRelease &&
        (static_cast<QMouseEvent *>(gebeurtenis)->modifiers() & Qt::ShiftModifier)) {
        // The filter sees the mouse release before the box itself does, so isChecked would still
        // give the old state. The zero timer postpones the work until the box has handled the
        // release.
        QTimer::singleShot(0, this, [this, box] {
            const bool aan = box->isChecked();
            // Visibility is tested relative to the page, so only boxes hidden on purpose are
            // skipped; disabled ones are set as well. The clicked signal is sent by hand so that
            // the dependent boxes and Next follow each change.
            for (QCheckBox *ander : box->parentWidget()->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly))
                if (ander != box && ander->isVisibleTo(box->parentWidget())) {
                    ander->setChecked(aan);
                    emit ander->clicked(aan);
                }
        });
    }
    // The release is passed on, as the clicked box must still toggle itself.
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TDlgWizardControle::toonPagina(int index) {
    PageControl->setCurrentIndex(index);
    ClsKwendelHelp::zetHelpContext(this, kHelpContext[std::size_t(index)]);
    // m_gestart keeps a second showing of the last page from queuing another run; TabStap4Show
    // clears it when the settings are refused.
    if (index == kPaginas - 1 && !m_gestart) {
        m_gestart = true;
        // The run starts once the page is on screen and one event pass has run.
        QTimer::singleShot(0, this, &TDlgWizardControle::TabStap4Show);
    }
}

// The target page is taken before volgendeStap moves on. With the age check: page 0 shows 1 and
// volgendeStap goes from 1 to 2, then page 1 shows 2. Without it page 0 shows 2 at once; as 2 + 1
// is not below 3, Next is disabled and the closing button reads OK.
void TDlgWizardControle::ButVolgendeClick() {
    ButVorige->setEnabled(true);
    vorigeStap = PageControl->currentIndex();
    const int pagina = volgendeStap;
    if (volgendeStap + 1 < kPaginas) {
        ++volgendeStap;
    } else {
        ButVolgende->setEnabled(false);
        ButOK->setText(vertaalAlsString("OK"));
        setStandaardKnop(ButOK);
    }
    toonPagina(pagina);
}

void TDlgWizardControle::ButVorigeClick() {
    --volgendeStap;
    ButVolgende->setEnabled(true);
    setStandaardKnop(ButVolgende);
    ButOK->setText(vertaalAlsString("Annuleer"));
    // Read before vorigeStap is lowered. Going back from page 1, vorigeStap is 0, so page 0 is
    // shown and the button is disabled.
    const int pagina = vorigeStap;
    if (vorigeStap != 0)
        --vorigeStap;
    else
        ButVorige->setEnabled(false);
    toonPagina(pagina);
}

// m_run is set only while voerUit is working, so a click at another moment has just the modal
// result linked to the button in the constructor.
void TDlgWizardControle::ButOKClick() {
    if (m_run)
        m_run->stop();
}

void TDlgWizardControle::FormShow() {
    ClsVensterbasis::FormShow();
}

void TDlgWizardControle::FormKeyDown(QKeyEvent *gebeurtenis) {
    if (gebeurtenis->key() == Qt::Key_F1 && toonHelp)
        toonHelp(QApplication::focusWidget() ? QApplication::focusWidget() : this);
}

void TDlgWizardControle::zetMaximum(qint64 maximum) {
    // The bar counts in int, so a larger total is capped at INT_MAX.
    PB->setMaximum(int(std::min<qint64>(maximum, INT_MAX)));
}

void TDlgWizardControle::zetPositie(qint64 positie) {
    // Called at every step of the run; each new value makes the bar measure its text again. A bar
    // shows at most a thousand distinct positions, so only a move of a thousandth (or the last
    // step, or a step back) is passed on.
    const int waarde = int(std::min<qint64>(positie, PB->maximum()));
    // With a maximum of 250000 the step is 250: from position 1000 the bar ignores 1249 and takes
    // 1250. Below 1000 the division gives 0, and the lower bound of 1 lets each new step through.
    const int stapgrootte = std::max(1, (PB->maximum() - PB->minimum()) / 1000);
    if (waarde < PB->value() || waarde >= PB->maximum() || waarde - PB->value() >= stapgrootte)
        PB->setValue(waarde);
}

void TDlgWizardControle::verwerkBerichten() {
    // The run asks once per step, hundreds of thousands of times, and every pass through the
    // window system costs more than the step: messages go through at most every
    // kBerichtInterval ms, often enough for the stop button and the bar.
    if (m_inVerwerking || (m_berichtklok.isValid() && m_berichtklok.elapsed() < kBerichtInterval))
        return;
    // processEvents can run handlers that end up here again; the flag turns such a nested call
    // away. The clock starts after the events are handled, so slow handlers do not use up the
    // interval.
    m_inVerwerking = true;
    QCoreApplication::processEvents();
    m_berichtklok.start();
    m_inVerwerking = false;
}

// Runs from the timer set in toonPagina, with the last page current. It ends either back on an
// earlier page, when the settings are refused, or with the dialog closed with OK.
void TDlgWizardControle::TabStap4Show() {
    LblBestand->repaint();
    try {
        bewaarInstellingen();
    } catch (const EKwendelFout &fout) {
        // Nothing is stored; the user corrects the value on the page before.
        toonFout(fout.bericht());
        // Cleared before going back, so that reaching the last page again starts the run.
        m_gestart = false;
        ButVorigeClick();
        return;
    }
    // No second run and no page change while this one works.
    ButVorige->setEnabled(false);
    ButVolgende->setEnabled(false);
    // Without a tree there is nothing to check and the dialog closes with OK, without a message.
    ClsDatabase *db = controleStamboom();
    if (!db) {
        setModalResult(nsModaal::OK);
        close();
        return;
    }
    ClsControleRun run(*db, this);
    // Lets ButOKClick stop the run while verwerkBerichten handles events. run is a local object,
    // so the pointer is cleared directly after voerUit.
    m_run = &run;
    const ClsControleRun::eEinde einde = run.voerUit();
    m_run = nullptr;
    if (einde == ClsControleRun::eEinde::Resultaat) {
        // The window gets no owner from this dialog, which closes just below. The messages are
        // moved because run ends with this method.
        auto *venster = new TFrmControle;
        venster->zetMeldingen(std::move(run.meldingen));
        venster->show();
    }
    setModalResult(nsModaal::OK);
    close();
}
