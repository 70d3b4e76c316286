// The settings dialog as a window: caption, menu and pages, colours, groups set with Shift,
// digits-only fields, the buttons of the pages, the map search, the privacy page and the help.
#include "InstellingenFixture.h"

#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenOverdracht.h"
#include "settings/nsProgrammaSettings.h"

#include "foundation/ui/TDlgVraag.h"
#include "foundation/ui/TDlgVraagInvoer.h"
#include "settings/ui/nsInstellingenVenster.h"
#include "../IniTesthulp.h"
#include "support/QStringAfdruk.h"
#include <QPlainTextEdit>
#include <QTest>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

namespace ov = nsInstellingenOverdracht;
namespace ins = nsInstellingen;

namespace {
// Reads the menu tree and the page stack of the dialog back as plain texts, and sends mouse
// presses to controls, on top of the fixture's scripted surroundings. Most control runs from a
// tree entry to a page and its number in PreferencesMain::Tab, or the other way round when toon()
// opens the dialog at the stored number. The colour tests look at ov::werkkleuren instead, the
// working copy that stands between the buttons and the stored preferences. Preferences that must
// show in the controls are therefore set before toon().
class Dialoog : public InstellingenFixture {
protected:
    // Searches all levels of the tree for the exact caption and takes the first match. An absent
    // entry gives nullptr, which the check on "Test" relies on.
    QTreeWidgetItem *knoop(const QString &tekst) const {
        const QList<QTreeWidgetItem *> gevonden =
            dialoog->TreeViewMenu->findItems(tekst, Qt::MatchExactly | Qt::MatchRecursive);
        return gevonden.isEmpty() ? nullptr : gevonden.first();
    }
    // A negative page number means that no page is shown and gives an empty name. The stack's
    // current widget is not consulted then.
    QString paginanaam() const {
        const int pagina = dialoog->actievePagina();
        return pagina < 0 ? QString() : dialoog->PageMain->currentWidget()->objectName();
    }
    QString gekozenKnoop() const {
        QTreeWidgetItem *item = dialoog->TreeViewMenu->currentItem();
        return item ? item->text(0) : QString();
    }
    // Sends only the press, without a release, directly to the control. sendEvent returns after
    // the handler has run, so the result can be checked on the next line. It also works for
    // labels, which have no click().
    void muisklik(QWidget *doel, Qt::KeyboardModifiers toetsen = Qt::NoModifier) {
        QMouseEvent klik(QEvent::MouseButtonPress, QPointF(2, 2), doel->mapToGlobal(QPointF(2, 2)),
                         Qt::LeftButton, Qt::LeftButton, toetsen);
        QCoreApplication::sendEvent(doel, &klik);
    }
};

TEST_F(Dialoog, CaptionMenuAndPages) {
    toon();
    EXPECT_EQ(dialoog->windowTitle(), "Instellingen [Kwendel]");
    EXPECT_EQ(dialoog->TreeViewMenu->topLevelItemCount(), 8); // no "Test" outside developer mode
    EXPECT_EQ(knoop("Test"), nullptr);
    struct Keuze {
        const char *knoop;
        const char *pagina;
        int index;
    };
    // The index belongs to the page, not to the place of the entry in the tree. Selecting an entry
    // must do two things: bring up the page and write its index to Tab.
    for (const Keuze &k :
         {Keuze{"Rapporten", "TabOverzichtAlgemeen", 1}, Keuze{"Vensters", "TabSchermAlgemeen", 5},
          Keuze{"Online diensten", "TabOnline", 12}, Keuze{"MyHeritage", "TabQuelp", 13},
          Keuze{"Gebruiker", "TabGebruiker", 11}}) {
        dialoog->TreeViewMenu->setCurrentItem(knoop(k.knoop));
        EXPECT_EQ(paginanaam(), k.pagina);
        EXPECT_EQ(ins::PreferencesMain::Tab, k.index);
    }
    // A stored page with no entry shows that page or none, and selects no entry.
    for (const auto &[tab, pagina] : std::initializer_list<std::pair<int, const char *>>{
             {14, "TabSchermBronnen"}, {15, ""}, {99, ""}, {-1, ""}, {4, "TabOverzichtTekst"}}) {
        SCOPED_TRACE(tab);
        // Hidden first, so that toon() opens the dialog afresh with the Tab set in between. Page 4
        // is the contrast case, having both a page and an entry; 15 shows nothing because
        // developer mode is off.
        dialoog->hide();
        ins::PreferencesMain::Tab = tab;
        toon();
        EXPECT_EQ(paginanaam(), QString(pagina));
        EXPECT_EQ(gekozenKnoop(), tab == 4 ? "Tekst" : "");
    }
}

TEST_F(Dialoog, TheTestPageInDeveloperMode) {
    // The dialog was already built in SetUp while this was false, so the ninth entry can only come
    // from filling or showing it, not from its constructor.
    ontwikkelaar = true;
    ins::PreferencesMain::Tab = 15;
    toon();
    EXPECT_EQ(paginanaam(), "TabTest");
    EXPECT_EQ(gekozenKnoop(), "Test");
    EXPECT_EQ(dialoog->TreeViewMenu->topLevelItemCount(), 9);
}

TEST_F(Dialoog, APageChosenIsRememberedAfterCancel) {
    toon();
    // Tab is written when the entry is selected, not on OK, so Cancel does not take it back.
    dialoog->TreeViewMenu->setCurrentItem(knoop("Kalender"));
    dialoog->ButCancel->click();
    EXPECT_EQ(ins::PreferencesMain::Tab, 7);
}

TEST_F(Dialoog, AColourChoiceChangesOnlyTheWorkingColour) {
    toon();
    // Answers are used in order, one per chooser: the button gets the first, -1 cancels the
    // second, and the label gets the third.
    kleuren.antwoorden = {0x123456, -1, 0x00AA00};
    dialoog->findChild<QPushButton *>("ButActief")->click();
    EXPECT_EQ(ov::werkkleuren[0], 0x123456);
    EXPECT_EQ(dialoog->findChild<QPushButton *>("ButActief")->property("kleur").toInt(), 0x123456);
    // The stored preference still has its default: the choice has reached only the working array.
    EXPECT_EQ(ins::PreferencesScreen::ColorStandard, 0x000000);
    dialoog->findChild<QPushButton *>("ButGrafischMan")->click(); // cancelled
    EXPECT_EQ(ov::werkkleuren[4], 0xCCFFFF);
    muisklik(vind<QLabel>("LblColVoorouders"));
    EXPECT_EQ(ov::werkkleuren[1], 0x00AA00);
    dialoog->toonInstellingen(); // the next filling forgets them
    EXPECT_EQ(ov::werkkleuren[0], 0x000000);
}

TEST_F(Dialoog, StandardColoursLeaveTheGraphicColours) {
    // A stored colour that differs from the default, so the button has something to undo: index 3
    // must go from 0x111111 to 0x008000. The list box is switched on for the same reason.
    ins::PreferencesScreen::ColorDescendants = 0x111111;
    ins::PreferencesScreen::ColorIncludeLists = true;
    toon();
    kleuren.antwoorden = {0x222222};
    // A graphic colour chosen in this visit must survive the next click; index 5 keeps 0x222222,
    // and index 4 still has its default.
    dialoog->findChild<QPushButton *>("ButGrafischVrouw")->click();
    dialoog->findChild<QPushButton *>("ButStandaard")->click();
    EXPECT_EQ(ov::werkkleuren[3], 0x008000);
    EXPECT_EQ(ov::werkkleuren[5], 0x222222);
    EXPECT_EQ(ov::werkkleuren[4], 0xCCFFFF);
    EXPECT_FALSE(vind<QCheckBox>("chkLijst")->isChecked());
}

TEST_F(Dialoog, ShiftSetsTheScreenGroupWithTheOnlineBoxes) {
    toon();
    const QStringList groep = {"ChkHint",
                               "ChkDtbVast",
                               "ChkVisPersonenlijst",
                               "ChkZekerheid",
                               "ChkGeslacht",
                               "ChkVisLeeftijd",
                               "ChkVisMateriaal",
                               "ChkVisThumbnail",
                               "ChkVisNotitie",
                               "ChkAutoTab",
                               "ChkVerwantGraad",
                               "ChkTabOnlineInformatie",
                               "ChkStamboomNederland",
                               "ChkQuelp",
                               "ChkTabKopteksten"};
    // The new state of the clicked box is what the group receives. This box goes from off to on,
    // so boxes that were already on stay on.
    klik("ChkVisPersonenlijst", true); // default off: the group goes on
    for (const QString &naam : groep)
        EXPECT_TRUE(vind<QCheckBox>(naam)->isChecked()) << naam.toStdString();
    EXPECT_FALSE(vind<QCheckBox>("ChkMatchPending")->isEnabled()); // not recomputed meanwhile
    // This box is not in the list above, yet it leads the group too: the click turns it off, and
    // the listed boxes follow.
    klik("ChkVisBronnenlijst", true);
    for (const QString &naam : groep)
        EXPECT_FALSE(vind<QCheckBox>(naam)->isChecked()) << naam.toStdString();
    klik("ChkAutoTab"); // without Shift only the box
    EXPECT_TRUE(vind<QCheckBox>("ChkAutoTab")->isChecked());
    EXPECT_FALSE(vind<QCheckBox>("ChkHint")->isChecked());
}

TEST_F(Dialoog, ShiftOnTheGedcomPage) {
    toon();
    // Every box of the page belongs to the group but "GEDCOM 5.5.1".
    QStringList alle;
    // The names are taken from the page itself, so a check box added there joins the test. The
    // count of 28 below then has to change with it, as do the expectations built on it.
    for (const QCheckBox *box : vind<QWidget>("TabUitvoer")->findChildren<QCheckBox *>())
        if (box->objectName() != "ChkGedcom551")
            alle.append(box->objectName());
    ASSERT_EQ(alle.size(), 28);
    // setChecked also reaches disabled boxes, which click() would leave unchanged, so every round
    // starts from a known state.
    const auto zetAlle = [&](bool aan) {
        for (const QString &naam : alle + QStringList{"ChkGedcom551"})
            vind<QCheckBox>(naam)->setChecked(aan);
    };
    const auto aantalAan = [&] {
        int n = 0;
        for (const QString &naam : alle + QStringList{"ChkGedcom551"})
            n += vind<QCheckBox>(naam)->isChecked();
        return n;
    };
    // Two boxes are on afterwards: the one set by hand and the one clicked. Neither of these two
    // passes its state on, even with Shift held.
    for (const char *zonderGroep : {"ChkGedcomBeveiligdeTekstZonderMarkering", "ChkGedcom551"}) {
        zetAlle(false);
        vind<QCheckBox>("ChkGedcomBeveiligdeTekst")->setChecked(true); // makes "Zonder markering" clickable
        klik(zonderGroep, true);
        EXPECT_EQ(aantalAan(), 2) << zonderGroep;
    }
    for (const QString &naam : alle) {
        // This box follows the group but does not lead it, as the loop above shows. It is still
        // among the 28 counted below; of the 29 boxes only "GEDCOM 5.5.1" stays off.
        if (naam == "ChkGedcomBeveiligdeTekstZonderMarkering")
            continue;
        zetAlle(false);
        // Clicked without Shift, so it turns on by itself and enables the _PREF boxes without
        // setting the group first.
        if (naam.startsWith("_PREF"))
            klik("ChkGedcomMateriaal"); // they can be clicked only with "Materiaal"
        klik(naam, true);
        EXPECT_EQ(aantalAan(), 28) << naam.toStdString();
    }
    // Switching off the two boxes that the others depend on must also disable those others, not
    // just uncheck them.
    zetAlle(false);
    EXPECT_FALSE(vind<QCheckBox>("_PREFGEDCONEPHOT")->isEnabled());
    EXPECT_FALSE(vind<QCheckBox>("ChkGedcomBeveiligdeTekstZonderMarkering")->isEnabled());
}

TEST_F(Dialoog, ShiftOnTheSymbolAndTextGroups) {
    toon();
    // The box is on by default, so the Shift click turns its list group off. The boxes for the tab
    // form a group of their own and keep their state.
    klik("ChkAanduidingFeitenLijst", true);
    for (const char *naam :
         {"ChkAanduidingNotitieLijst", "ChkAanduidingBestandLijst", "ChkAanduidingTodoLijst"})
        EXPECT_FALSE(vind<QCheckBox>(naam)->isChecked()) << naam;
    EXPECT_TRUE(vind<QCheckBox>("ChkAanduidingFeitenTab")->isChecked());
    klik("ChkKFoto", true);
    for (const char *naam : {"chkSecret", "ChkKNotPersoon", "ChkVermelding", "ChkPREFPHOTPART", "chkOvl"})
        EXPECT_TRUE(vind<QCheckBox>(naam)->isChecked()) << naam;
    // Controls that depend on a box must follow when the group sets that box, just as they do
    // after a direct click.
    EXPECT_TRUE(vind<QWidget>("edtOvlTekst")->isEnabled());
    EXPECT_TRUE(vind<QWidget>("ChkFotoSingle")->isEnabled());
}

TEST_F(Dialoog, DigitsOnlyFields) {
    // The field's page has to be the current one before the dialog is shown, otherwise the field
    // is hidden and cannot really take the focus.
    nsInstellingen::PreferencesMain::Tab = 3;
    toon();
    QApplication::setActiveWindow(dialoog.get());
    auto *veld = vind<QLineEdit>("EdtGrafischBreed");
    veld->setFocus();
    // The event is sent by hand so that the entry text is recorded without relying on the window
    // system to deliver the focus change.
    QFocusEvent binnen(QEvent::FocusIn);
    QCoreApplication::sendEvent(veld, &binnen);
    EXPECT_EQ(veld->text(), "18");
    // A digit is accepted, then the "x" makes "3x". The refusal goes back to 18, the text at the
    // moment of entry, and loses the 3 as well.
    veld->setText("3");
    veld->insert("x");
    EXPECT_EQ(veld->text(), "18"); // the entry text, not the text before the keystroke
    // Emptying the field raises no box by itself: the list below still holds only the message
    // about digits. An empty field is refused when the focus leaves it.
    veld->setText("");
    EXPECT_EQ(getoond(), QStringList{"Dit veld mag alleen cijfers bevatten."});
    vind<QWidget>("ChkKwartiernummer")->setFocus();
    QFocusEvent buiten(QEvent::FocusOut);
    QCoreApplication::sendEvent(veld, &buiten);
    EXPECT_EQ(veld->text(), "18");
    EXPECT_EQ(getoond().last(), "Dit veld mag niet leeg zijn.");
    EXPECT_EQ(dialoog->focusWidget(), veld);
    // A default button that puts "0" into a numeric field passes.
    dialoog->findChild<QPushButton *>("ButPFStandaard")->click();
    EXPECT_EQ(tekst("edtPrivacyOverlijden"), "0");
    // Still the two earlier messages: the button's "0" caused no third one.
    EXPECT_EQ(getoond().size(), 2);
}

TEST_F(Dialoog, ShowAllDialogsForgetsTheAnswers) {
    // Both kinds of remembered choice are given a value first, since the button must clear the
    // stored answer to -1 and ShowAutoUpdate to 0 at once, without waiting for OK.
    ins::bewaarStandaardAntwoord(12, 6);
    nsProgrammaSettings::Main::ShowAutoUpdate = 1234;
    toon();
    auto *knop = dialoog->findChild<QPushButton *>("butToonDialogen");
    knop->click();
    EXPECT_EQ(ins::leesStandaardAntwoord(12), -1);
    EXPECT_EQ(nsProgrammaSettings::Main::ShowAutoUpdate, 0);
    EXPECT_FALSE(knop->isEnabled());
    dialoog->ButCancel->click();
    // The button stays disabled for the rest of the visit; opening the dialog again makes it
    // available.
    dialoog->hide();
    toon();
    EXPECT_TRUE(knop->isEnabled());
}

TEST_F(Dialoog, SavingAsAProfile) {
    // An empty file is enough, as only its existence leads to the overwrite question.
    QFile bestaand(nsKwendelFolder::programmamap() + "Bestaat.ini");
    ASSERT_TRUE(bestaand.open(QIODevice::WriteOnly));
    bestaand.close();
    struct Geval {
        QString naam;
        qint32 antwoord; // to the overwrite question, 0 when none is asked
        QString profiel; // [Profile] Ini afterwards
        bool fout;
    };
    // Answer 7 leaves the current profile in place, 6 switches to the existing one. The extension
    // is added even when the name already has it, so "Test.ini" becomes "Test.ini.ini".
    for (const Geval &g :
         {Geval{"a:b", 0, "Kwendel.ini", true}, Geval{"a\\b", 0, "Kwendel.ini", true},
          Geval{"tab\tnaam", 0, "Kwendel.ini", true}, Geval{"oneindig∞", 0, "Kwendel.ini", true},
          Geval{"Bestaat", 7, "Kwendel.ini", false}, Geval{"Bestaat", 6, "Bestaat.ini", false},
          Geval{"Test", 0, "Test.ini", false}, Geval{"Test.ini", 0, "Test.ini.ini", false}}) {
        SCOPED_TRACE(g.naam.toStdString());
        nsProgrammaSettings::Profile::Ini = "Kwendel.ini";
        // All rounds share one dialog. Without this reset the OK of an earlier round would still
        // be there and hide a round that sets none.
        dialoog->setModalResult(nsModaal::Geen);
        // The list of texts runs from the start of the test, so the length so far is kept to cut
        // out this round's messages.
        const qsizetype eerder = vragen.getoond().size();
        if (g.antwoord)
            vragen.voegAntwoordToe(g.antwoord);
        // Queued before the click, because the click does not return until the input box is
        // closed. The handler runs inside that box's event loop, fills in the name and presses OK.
        QTimer::singleShot(0, dialoog.get(), [&] {
            auto *invoer = dialoog->findChild<TDlgVraagInvoer *>();
            ASSERT_NE(invoer, nullptr);
            invoer->Antwoord->setText(g.naam);
            invoer->butOK->click();
        });
        dialoog->butBewaarProfiel->click();
        EXPECT_EQ(nsProgrammaSettings::Profile::Ini, g.profiel);
        EXPECT_EQ(dialoog->ModalResult(), g.profiel == "Kwendel.ini" ? nsModaal::Geen : nsModaal::OK);
        const QStringList nieuw = getoond().mid(eerder);
        if (g.fout)
            EXPECT_EQ(nieuw, QStringList{"De opgegeven tekst bevat een ongeldig teken"});
        else
            EXPECT_EQ(nieuw, g.antwoord ? QStringList{"Profiel bestaat al. Overschrijven?"} : QStringList{});
        // An answer left over would be given to a question in the next round and shift the whole
        // script.
        EXPECT_EQ(vragen.resterend(), 0);
    }
}

TEST_F(Dialoog, CtrlClickOnTheAddressOpensAMapSearch) {
    toon();
    muisklik(vind<QLineEdit>("edtLand"));
    // Ctrl is read from the fixture's key source and not from the mouse event, so setting the flag
    // is enough.
    ctrl = true;
    muisklik(vind<QLineEdit>("edtLand")); // all five empty
    EXPECT_TRUE(geopend.isEmpty());
    zetTekst("edtLand", "Nederland");
    // The click is on a field that is itself empty. The search covers the five address fields
    // together, so the country typed elsewhere still counts.
    muisklik(vind<QLineEdit>("edtPlaats"));
    ctrl = false;
    muisklik(vind<QLineEdit>("edtPlaats"));
    ASSERT_EQ(geopend.size(), 1);
    QUrl verwacht;
    // The fields are joined with spaces, including the empty ones: four empty fields before the
    // country leave the four leading spaces.
    nsShell::beoordeel(kaartAdres("    Nederland"), &verwacht);
    EXPECT_EQ(geopend.first(), verwacht);
}

TEST_F(Dialoog, ThePrivacyPageOfTheMatchingService) {
    toon();
    // The desktop service of the fixture records the address instead of opening a browser, so its
    // parts can be compared one by one.
    muisklik(vind<QLabel>("LblLearnAboutMH"));
    ASSERT_EQ(geopend.size(), 1);
    EXPECT_EQ(geopend.first().path(), "/FP/Company/matches-for-partners-privacy-policy.php");
    EXPECT_EQ(geopend.first().query(), "partner=00000000000000000000000000000000&lang=NL");
    EXPECT_EQ(geopend.first().scheme(), "https");
}

TEST_F(Dialoog, F1ShowsTheHelpOfThePage) {
    QWidget *gevraagd = nullptr;
    // The hook receives the widget that the help is about. It captures a local variable by
    // reference, which is why it is cleared before the test ends.
    ClsVensterbasis::toonHelp = [&](QWidget *onderwerp) { gevraagd = onderwerp; };
    // Climbs from the widget through its parents to the first one with a help number, so a control
    // without its own number uses that of its surroundings. It gives 0 when none has one.
    const auto context = [&] {
        for (QWidget *w = gevraagd; w; w = w->parentWidget())
            if (const qint32 c = ClsKwendelHelp::helpContext(w))
                return c;
        return 0;
    };
    toon();
    QApplication::setActiveWindow(dialoog.get());
    dialoog->TreeViewMenu->setCurrentItem(knoop("Tekst"));
    dialoog->TreeViewMenu->setFocus();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(dialoog.get(), &f1);
    EXPECT_EQ(context(), 11610500);
    // The tree selection is not touched here; moving the focus to a control is enough to change
    // the help number.
    vind<QWidget>("ChkGedcomBron")->setFocus();
    QCoreApplication::sendEvent(dialoog.get(), &f1);
    EXPECT_EQ(context(), 11611200);
    ClsVensterbasis::toonHelp = nullptr;
}

TEST_F(Dialoog, FolderAndTemplateChoosers) {
    toon();
    // With an empty field the chooser starts in the default folder. The fixture notes the starting
    // folder before it answers.
    zetTekst("EdtMapSjablonen", "");
    // One answer for two clicks: the second finds the list empty, which counts as cancelling, and
    // the field must keep its text.
    mapantwoorden = {"/gekozen/map"};
    dialoog->findChild<QPushButton *>("ButMapSjablonen")->click();
    EXPECT_EQ(gevraagdeMappen, QStringList{nsKwendelFolder::invoegtoepassingenmap()});
    EXPECT_EQ(tekst("EdtMapSjablonen"), "/gekozen/map");
    dialoog->findChild<QPushButton *>("ButMapSjablonen")->click(); // cancelled
    EXPECT_EQ(tekst("EdtMapSjablonen"), "/gekozen/map");

    // A filled field supplies both the starting folder and the file name. The empty one below
    // falls back to the folder of the graphic reports.
    zetTekst("edtSjabloonVG", "/eigen/map/Kwartierstaat.ksj");
    zetTekst("edtSjabloonGrafischNG", "");
    // The empty second answer stands for a cancelled chooser, so its field has to stay empty.
    bestanden.antwoorden = {"/elders/Ander.ksj", ""};
    dialoog->findChild<QPushButton *>("ButsjabloonVG")->click();
    dialoog->findChild<QPushButton *>("ButSjabloonGrafischNG")->click();
    ASSERT_EQ(bestanden.gevraagd.size(), 2);
    EXPECT_EQ(bestanden.gevraagd[0].map, "/eigen/map/");
    EXPECT_EQ(bestanden.gevraagd[0].bestandsnaam, "/eigen/map/Kwartierstaat.ksj");
    EXPECT_EQ(bestanden.gevraagd[0].filter, "Kwendel sjabloon (*.ksj)|*.ksj|Alle bestanden (*.*)|*.*");
    EXPECT_EQ(bestanden.gevraagd[1].map, nsKwendelFolder::grafischeRapportenmap());
    EXPECT_EQ(tekst("edtSjabloonVG"), "/elders/Ander.ksj");
    EXPECT_EQ(tekst("edtSjabloonGrafischNG"), "");
}
} // namespace

// A letter typed into a digits-only field, the real error box closed with Enter, the window system
// giving the dialog its focus back before the box returns (as desktops do): the field shows its
// entry text again, and OK saves the rest of the visit.
TEST_F(Dialoog, EenLetterGaatWegOokAlsDeDoosDeFocusTeruggeeft) {
    // This is the entry text that must come back, and the number expected in the file at the end.
    // Set before the dialog opens, which fills its fields from it.
    nsInstellingen::PreferencesReportGraphic::AncestorsGenerations = 10;
    // Makes ChkFotoSingle clickable later on; click() does nothing on a disabled box.
    nsInstellingen::PreferencesReportText::PublishImage = true;
    TDlgVraag doos;
    IVraagDialoog::installeer(&doos);
    QWidget hoofdvenster;
    QString naDeDoos;
    QStringList dozen;
    bool getypt = false;
    // Two timers: a timer's handler that runs a modal box does not fire again inside it.
    QTimer doosSluiter;
    QObject::connect(&doosSluiter, &QTimer::timeout, [&] {
        // The timer keeps firing for the whole visit and must leave the settings dialog alone, so
        // it acts only while the message box is the active modal window.
        if (QApplication::activeModalWidget() != &doos)
            return;
        dozen << doos.memContent->toPlainText();
        QTest::keyClick(doos.focusWidget() ? doos.focusWidget() : &doos, Qt::Key_Return);
        // The dialog is the active window again while the box's loop still runs.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TDlgInstellingen *>(w) && w->isVisible())
                QApplication::setActiveWindow(w);
    });
    QTimer bediening;
    QObject::connect(&bediening, &QTimer::timeout, [&] {
        auto *d = qobject_cast<TDlgInstellingen *>(QApplication::activeModalWidget());
        if (!d || getypt)
            return;
        // Set before typing, so that a later tick of this repeating timer cannot type a second
        // letter.
        getypt = true;
        QApplication::setActiveWindow(d);
        auto *veld = d->findChild<QLineEdit *>("EdtGrafischVoorgeslacht");
        // With a focus reason such as Tab a line edit selects its whole text, and the letter would
        // replace it. The mouse reason and end(false) leave the cursor behind "10" with nothing
        // selected.
        veld->setFocus(Qt::MouseFocusReason);
        veld->end(false);
        QTest::keyClick(veld, Qt::Key_Q);
        // keyClick returns only after the message box has been closed, because the box runs its
        // own loop. The text read here is therefore the restored one.
        naDeDoos = veld->text();
        // A change made after the refusal, to show that the rest of the visit is still saved.
        d->findChild<QCheckBox *>("ChkFotoSingle")->click();
        d->ButOK->click();
    });
    // Both timers must run before the next call, which does not return until the dialog is closed.
    doosSluiter.start(20);
    bediening.start(20);
    EXPECT_TRUE(nsInstellingenVenster::toonOpPagina(&hoofdvenster, 3, true));
    // The scripted box is put back while the local one still exists; the pointer to it would be
    // stale after the test.
    IVraagDialoog::installeer(&vragen);
    EXPECT_EQ(dozen, QStringList{"Dit veld mag alleen cijfers bevatten."});
    EXPECT_EQ(naDeDoos, "10");
    const QByteArray profiel = nsIniTest::inhoud(nsInstellingen::profielbestand());
    EXPECT_TRUE(nsIniTest::regels(profiel, "PreferencesReportGraphic").contains("AncestorsGenerations=10"));
    EXPECT_TRUE(nsIniTest::regels(profiel, "PreferencesReportText").contains("PublishSingleImage=1"));
}
