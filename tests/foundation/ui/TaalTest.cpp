// Translation of the program's windows: a tool window translated while shown and Dutch while
// hidden, the window list and menu following, the language switch of every open window, and the
// shared dialogs' own rules.
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/ui/TDlgVraag.h"
#include "foundation/ui/TFrmLogVenster.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A small tool window with three texts to translate: title, button text and tooltip. The German
// table has no pair for the tooltip.
class Kalender : public ClsVensterbasis {
public:
    Kalender() {
        zetVenstersoort(eVenstersoort::Kalender);
        setWindowTitle("Kalender");
        knop = new QPushButton("Opslaan", this);
        knop->setToolTip("Bestand");
    }
    QPushButton *knop;
};

// Gives every test three language tables in a temporary folder, a window list with the main window
// registered, and a menu that follows that list. The texts in the code are Dutch, and they are the
// keys of the tables.
class TaalTest : public ::testing::Test {
protected:
    TaalTest() {
        nsInstellingen::PreferencesMain::FontSize = 10;
        nsProgrammaSettings::Screens::Visible = false;
        nsVensterVertaling::installeer();
        // Dutch is the source language, so its table needs a number but no pairs: switching to it
        // brings the original texts back.
        schrijf("Nederlands.ktr", {"_LANG(0)"});
        schrijf("English.ktr",
                {"_LANG(2)", "\"Kalender\" \"Calendar\"", "\"Opslaan\" \"Save\"", "\"Bestand\" \"File\"",
                 "\"Hoofdvenster\" \"Main window\"", "\"Vensters\" \"Windows\"",
                 "\"Sluit alle vensters\" \"Close all windows\"", "\"Vraag\" \"Question\"", "\"Ja\" \"Yes\"",
                 "\"Nee\" \"No\"", "\"Doorgaan?\" \"Continue?\"", "\"Log\" \"Journal\""});
        schrijf("Deutsch.ktr", {"_LANG(5)", "\"Kalender\" \"Kalendarium\"", "\"Opslaan\" \"Speichern\"",
                                "\"Hoofdvenster\" \"Hauptfenster\""});
        m_lijst = std::make_unique<TFrmVensters>();
        m_hoofd = std::make_unique<ClsVensterbasis>();
        m_menubalk = std::make_unique<QMenuBar>();
        m_menu = m_menubalk->addMenu("Venster");
        m_lijst->zetVenstermenu(m_menubalk.get(), m_menu);
        // Registered first, so the main window takes row 0 of the list and the first menu item; a
        // window shown later comes after it.
        m_lijst->meldVensterAan(m_hoofd.get(), eVenstersoort::Hoofdvenster);
    }
    // The loaded language is shared by all tests. This body runs before the members are destroyed,
    // so the list and the table files are still there for the switch back.
    ~TaalTest() override { wissel("Nederlands"); }

    // ASSERT needs a function that returns void, so the constructor cannot use it directly. A
    // failure leaves this helper, not the constructor.
    void schrijf(const QString &naam, const QStringList &regels) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(m_map.pad(naam), (regels.join("\n") + "\n").toUtf8()));
    }
    void wissel(const QString &taal) {
        m_lijst->wisselTaal(m_map.pad(taal + ".ktr"), m_map.pad(taal + ".utr"));
    }

    // Declared first and so destroyed last: the folder outlasts the windows that use its tables.
    TijdelijkeMap m_map;
    std::unique_ptr<TFrmVensters> m_lijst;
    std::unique_ptr<ClsVensterbasis> m_hoofd;
    std::unique_ptr<QMenuBar> m_menubalk;
    // Belongs to m_menubalk, which made it and deletes it.
    QMenu *m_menu = nullptr;
};

TEST_F(TaalTest, AWindowIsTranslatedWhileShownAndDutchWhileHidden) {
    wissel("English");
    Kalender kalender;
    kalender.show();
    EXPECT_EQ(kalender.windowTitle(), "Calendar");
    EXPECT_EQ(kalender.knop->text(), "Save");
    EXPECT_EQ(kalender.knop->toolTip(), "File");
    EXPECT_EQ(m_lijst->raster()->item(0, 0)->text(), "Main window");
    EXPECT_EQ(m_lijst->raster()->item(1, 0)->text(), "Calendar");
    EXPECT_EQ(m_menu->actions()[1]->text(), "Calendar");
    EXPECT_EQ(m_menu->actions().last()->text(), "Close all windows");
    kalender.hide();
    EXPECT_EQ(kalender.windowTitle(), "Kalender");
    EXPECT_EQ(kalender.knop->text(), "Opslaan");
    kalender.show();
    // Shown while already visible: the text is not translated a second time and stays "Save".
    kalender.show();
    EXPECT_EQ(kalender.knop->text(), "Save");
}

TEST_F(TaalTest, TheLanguageSwitchRetranslatesEveryOpenWindow) {
    Kalender kalender;
    kalender.show();
    EXPECT_EQ(kalender.knop->text(), "Opslaan");
    wissel("English");
    EXPECT_EQ(ClsVertaaltabel::taalnummer(), 2);
    EXPECT_EQ(kalender.knop->text(), "Save");
    EXPECT_EQ(m_lijst->windowTitle(), "Windows");
    // The German table has "Opslaan" as a key but not "Save", so a switch from English has to
    // start from the Dutch text again.
    wissel("Deutsch");
    EXPECT_EQ(kalender.windowTitle(), "Kalendarium");
    EXPECT_EQ(kalender.knop->text(), "Speichern");
    EXPECT_EQ(kalender.knop->toolTip(), "Bestand"); // no German pair: Dutch
    EXPECT_EQ(m_menu->actions()[0]->text(), "Hauptfenster");
    wissel("Nederlands");
    EXPECT_EQ(kalender.windowTitle(), "Kalender");
    EXPECT_EQ(kalender.knop->text(), "Opslaan");
    // The windows are Dutch already, so translating them back once more changes nothing.
    m_lijst->vertaalVenstersTerug();
    EXPECT_EQ(kalender.knop->text(), "Opslaan");
}

TEST_F(TaalTest, AWindowHiddenDuringASwitchShowsTheNewLanguage) {
    wissel("English");
    Kalender kalender;
    kalender.show();
    kalender.hide();
    // The hidden window has its Dutch texts back at this moment. The new table reaches it at the
    // next show().
    wissel("Deutsch");
    kalender.show();
    EXPECT_EQ(kalender.knop->text(), "Speichern");
}

TEST_F(TaalTest, TheQuestionDialogTranslatesItsButtonsAndGivesThemBack) {
    TDlgVraag dialoog;
    IVraagDialoog::installeer(&dialoog);
    wissel("English");
    // vraag() waits in the dialog's own loop, so the checks are queued and run while it is on the
    // screen. The click on Yes at the end lets vraag() return.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(dialoog.windowTitle(), "Question");
        EXPECT_EQ(dialoog.memContent->toPlainText(), "Continue?");
        EXPECT_EQ(dialoog.butYes->text(), "Yes");
        EXPECT_EQ(dialoog.butNo->text(), "No");
        dialoog.butYes->click();
    });
    EXPECT_EQ(vraag("Doorgaan?"), nsAntwoord::Ja);
    EXPECT_EQ(dialoog.butYes->text(), "Ja");
    // The dialog is a local object, so its installed pointer is taken out before it is destroyed.
    IVraagDialoog::installeer(nullptr);
}

TEST_F(TaalTest, TheProgressWindowTranslatesWhatTheCallerSetAndKeepsItWhenHidden) {
    wissel("English");
    TFrmVoortgangsbalk voortgang;
    voortgang.toon("Kalender", "Bestand", 10);
    EXPECT_EQ(voortgang.windowTitle(), "Calendar");
    EXPECT_EQ(voortgang.Label->text(), "File");
    voortgang.verberg();
    // Unlike the calendar window, this one does not return to Dutch when it is hidden.
    EXPECT_EQ(voortgang.Label->text(), "File");
    // "Onbekend" has no pair in the table and is shown as given.
    voortgang.toon("Kalender", "Onbekend", 10);
    EXPECT_EQ(voortgang.Label->text(), "Onbekend");
}

TEST_F(TaalTest, TheLogWindowDoesNotTranslateItselfAndItsMemoNeverChanges) {
    wissel("English");
    TFrmLogVenster log;
    log.MemoLog->setPlainText("Bestand");
    log.show();
    // The table does have a pair for "Log", so the Dutch title shows that show() left this window
    // alone.
    EXPECT_EQ(log.windowTitle(), "Log");
    // The main window and the log window: the latter is registered although it was not translated.
    EXPECT_EQ(m_lijst->aantal(), 2);
    wissel("Deutsch");
    wissel("English");
    EXPECT_EQ(log.windowTitle(), "Journal"); // the switch reaches every registered window
    // The English table turns "Bestand" into "File", so the unchanged memo shows that its content
    // is skipped by the switches.
    EXPECT_EQ(log.MemoLog->toPlainText(), "Bestand");
}

} // namespace
