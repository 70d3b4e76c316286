// The main window's keys on a real family: Ctrl+Tab over the editor tabs, the function keys through
// the family, Escape, Enter, Ctrl+Up/Down, the print key, the shortcut tables and Ctrl+L.
#include "FamilieFixture.h"

#include "mainwindow/core/nsHoofdvensterVlaggen.h"

#include "database/ClsDataHistorie.h"
#include "foundation/nsWebadressen.h"
#include "foundation/ui/TFrmVensters.h"
#include "platform/ui/nsAfdrukken.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>

namespace {
// Fixture for the keys of the main window on the family tree. A test opens a person, sends keys
// with druk and then compares the current tab, the current person, the focus or the opened
// addresses. The modifier keys travel as a separate state beside the key code, which is why the
// constants below go along with it.
class Toetsen : public Familie {
protected:
    // Both settings are global and outlive the fixture, so they are reset here, where a test that
    // stopped at a failed ASSERT passes too. A print chooser left in place would hold references
    // to locals of a finished test.
    ~Toetsen() override {
        nsAfdrukken::zetKiezer({});
        nsHoofdvenster::ontwikkelaarsmodus = false;
    }
    int tab() const { return venster.PageMain->currentIndex(); }
    void zetTab(int i) { venster.PageMain->setCurrentIndex(i); }
};
// The flags stand in the order Shift, Ctrl, Alt.
constexpr nsToetsstatus::Toetsen ctrl{false, true, false};
constexpr nsToetsstatus::Toetsen shift{true, false, false};
constexpr nsToetsstatus::Toetsen ctrlShift{true, true, false};
} // namespace

TEST_F(Toetsen, CtrlTabGaatRondOverDeTabbladenZonderOnlineInformatie) {
    open(&Familie::jan); // no partner: the relation tab is stepped over
    // For a person without a partner tab 2 is left out in both directions: 1 goes on to 3 and 3
    // goes back to 1. The ring closes between 8 and 0, so 8 goes on to 0 and 0 goes back to 8.
    const struct {
        int van;
        bool terug;
        int naar;
    } stappen[] = {{7, false, 8}, {8, false, 0}, {0, true, 8}, {1, false, 3}, {3, true, 1}, {0, false, 1}};
    for (const auto &s : stappen) {
        zetTab(s.van);
        // Qt reports Shift+Tab as Key_Backtab and not as Key_Tab, so the step back sends that code
        // with Shift and Ctrl both held.
        druk(s.terug ? Qt::Key_Backtab : Qt::Key_Tab, s.terug ? ctrlShift : ctrl);
        EXPECT_EQ(tab(), s.naar) << s.van << (s.terug ? " back" : " on");
    }
    // The person's second partner's relation has the form "Geen relatie": stepped over too.
    venster.gaNaarPersoon(kees, 1, true);
    zetTab(1);
    druk(Qt::Key_Tab, ctrl);
    EXPECT_EQ(tab(), 2) << "a relation to show";
    huidigPersoonModel->geselecteerdePartnerIndex = 0;
    // The accessor returns a const reference, so the cast lets the test change the form in place.
    // The same key from the same tab then lands on 3, where it landed on 2 before.
    const_cast<ClsRelatieRecord &>(huidigPersoonModel->geselecteerdeRelatie()).zetRelatievorm(quint16(4));
    zetTab(1);
    druk(Qt::Key_Tab, ctrl);
    EXPECT_EQ(tab(), 3);
}

TEST_F(Toetsen, FunctietoetsenDoorDeFamilie) {
    open();
    using Doel = std::function<quint32()>;
    // The goals are functions because the partners and children are those of the person current at
    // the time, who is not there yet when the table is built. The index is captured by value,
    // since the inner function outlives the call that made it.
    const auto blijft = [] { return quint32(0); };
    const auto partner = [](size_t i) { return [i] { return huidigPersoonModel->partners.at(i).persoon.recordId(); }; };
    const auto kind = [](size_t i) { return [i] { return huidigPersoonModel->kinderen.at(i).persoon.recordId(); }; };
    const struct {
        const char *wat;
        // A pointer to member, so that a row names the person and the id is read from this fixture
        // when the row runs.
        quint32 Familie::*van;
        int toets;
        nsToetsstatus::Toetsen standen;
        Doel naar; // 0: the person stays
    } gevallen[] = {
        {"F2 the biological father", &Familie::kees, Qt::Key_F2, {}, [this] { return piet; }},
        {"F3 the biological mother", &Familie::kees, Qt::Key_F3, {}, [this] { return marie; }},
        {"F2 with only an adoptive father", &Familie::jan, Qt::Key_F2, {}, blijft},
        {"Ctrl+F2 the second partner", &Familie::kees, Qt::Key_F2, ctrl, partner(1)},
        {"Ctrl+F3 with two partners", &Familie::kees, Qt::Key_F3, ctrl, blijft},
        {"Ctrl+Shift+F3 the third child", &Familie::kees, Qt::Key_F3, ctrlShift, kind(2)},
        {"Shift+F1 without children", &Familie::jan, Qt::Key_F1, shift, blijft},
        {"F5 nothing", &Familie::kees, Qt::Key_F5, {}, blijft},
        {"F8 nothing", &Familie::kees, Qt::Key_F8, {}, blijft},
    };
    for (const auto &g : gevallen) {
        venster.gaNaarPersoon(this->*g.van, 1, true);
        // The goal is worked out after going to the starting person and before the key: once the
        // key has moved the window, huidigPersoonModel describes someone else and partner(1) would
        // mean another person.
        const quint32 doel = g.naar();
        druk(g.toets, g.standen);
        // A goal of 0 stands for the starting person. Ctrl+F3 from kees, who has two partners,
        // gives 0 and so expects kees again.
        EXPECT_EQ(huidige(), doel ? doel : this->*g.van) << g.wat;
    }
}

TEST_F(Toetsen, EscapeGaatTerugAlsDatKanEnF4ZoektDeAchternaam) {
    open();
    druk(Qt::Key_Escape);
    EXPECT_EQ(huidige(), kees) << "no history yet";
    venster.gaNaarPersoon(piet, 1, true);
    venster.gaNaarPersoon(marie, 1, true);
    // Brings the menu state up to date after the two jumps and before the key. The path is kees,
    // piet, marie, so one step back ends at piet.
    weergaveVenster->werkMenuStatusBij();
    druk(Qt::Key_Escape);
    EXPECT_EQ(huidige(), piet);

    druk(Qt::Key_F4);
    ASSERT_EQ(geopend.size(), 1);
    // Escape left piet as the current person, so the address asks for his surname.
    EXPECT_EQ(geopend[0], nsWebadressen::achternamen + "/nfb/lijst_namen.php?operator=eq&naam=Jansen");
}

TEST_F(Toetsen, F1GeeftHulpBijHetVeldEnF9DeVensterlijst) {
    open();
    QStringList hulp;
    const auto oud = ClsVensterbasis::toonHelp;
    // The help hook is static and is replaced by one that notes the widget's name. It is put back
    // right after the key, before the checks, because it refers to a local list that is gone when
    // the test ends.
    ClsVensterbasis::toonHelp = [&](QWidget *w) { hulp << w->objectName(); };
    focus("_NAMEFIRS");
    druk(Qt::Key_F1);
    ClsVensterbasis::toonHelp = oud;
    EXPECT_EQ(hulp, QStringList({"_NAMEFIRS"}));
    EXPECT_EQ(huidige(), kees) << "F1 without Ctrl goes to no partner";

    // Made before the key and checked to be hidden, so that its being visible afterwards can only
    // come from F9.
    TFrmVensters lijst;
    ASSERT_FALSE(lijst.isVisible());
    druk(Qt::Key_F9);
    EXPECT_TRUE(lijst.isVisible());
}

TEST_F(Toetsen, EnterGaatVerderBehalveInEenNotitieEnPijlenBlijvenInHetVeld) {
    open();
    focus("_SURN");
    // The key brings its text along, as a real Return does. In a single-line field it moves the
    // focus on to the next field.
    druk(Qt::Key_Return, {}, "\r");
    EXPECT_EQ(venster.focusWidget()->objectName(), "_NAMEPREF");
    focus("_NOTE");
    auto *notitie = veld<QPlainTextEdit>("_NOTE");
    notitie->setPlainText("regel");
    // setPlainText leaves the caret at the start, where Return would give "\nregel" and not
    // "regel\n".
    notitie->moveCursor(QTextCursor::End);
    druk(Qt::Key_Return, {}, "\r");
    EXPECT_EQ(venster.focusWidget(), notitie);
    EXPECT_EQ(notitie->toPlainText(), "regel\n");

    focus("_SURN");
    auto *naam = veld<QLineEdit>("_SURN");
    // QLineEdit limits the caret to the length of its text, so the surname shown needs at least
    // three characters. Left then goes from 3 to 2, which shows that the field itself gets the
    // arrow.
    naam->setCursorPosition(3);
    druk(Qt::Key_Left);
    EXPECT_EQ(naam->cursorPosition(), 2);
}

TEST_F(Toetsen, CtrlPijlStaptDoorDePersonenlijstZonderRondTeGaan) {
    open();
    ClsDatabase *db = venster.stamboom();
    venster.gaNaarPersoon(db->personenlijst[0]->recordId(), 1, true);
    // CMDialogKey gets a bare key code without modifiers; whether Ctrl is down comes from the
    // fixture's toetsen. That is why the same call does nothing here and steps through the list
    // once toetsen is set.
    venster.CMDialogKey(Qt::Key_Up);
    EXPECT_EQ(huidige(), db->personenlijst[0]->recordId()) << "without Ctrl";
    toetsen = ctrl;
    // At index 0 there is no previous person and the step does not wrap to the last one.
    venster.CMDialogKey(Qt::Key_Up);
    EXPECT_EQ(huidige(), db->personenlijst[0]->recordId()) << "the first person";
    venster.CMDialogKey(Qt::Key_Down);
    EXPECT_EQ(huidige(), db->personenlijst[1]->recordId());
    // The state stays as set until it is changed, so Ctrl is released by hand.
    toetsen = {};
    // The same keys sit on the stepping actions.
    EXPECT_EQ(veld<QAction>("ActGotoVorigePersoon")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Up));
    EXPECT_EQ(veld<QAction>("ActGotoVolgendePersoon")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Down));
}

TEST_F(Toetsen, DeSneltoetsenVolgenDeTabellen) {
    const struct {
        const char *item;
        QKeySequence toets;
        // A window shortcut works anywhere in the window, a widget shortcut only while a widget
        // that holds the action has the focus. F2 and F3 can thus stand on their items without the
        // window taking them as shortcuts.
        Qt::ShortcutContext bereik;
    } gevallen[] = {
        {"ActBestandOpen", QKeySequence(Qt::CTRL | Qt::Key_O), Qt::WindowShortcut},
        {"ActGotoReferentie", QKeySequence(Qt::CTRL | Qt::Key_Home), Qt::WindowShortcut},
        {"ActGotoVader", QKeySequence(Qt::Key_F2), Qt::WidgetShortcut},
        {"ActGotoMoeder", QKeySequence(Qt::Key_F3), Qt::WidgetShortcut},
        {"ActVensterVerwantschap", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), Qt::WindowShortcut},
        {"ActVensterVenster", QKeySequence(Qt::Key_F9), Qt::WindowShortcut},
        {"mitReadOnly", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_R), Qt::WindowShortcut},
        {"MitToonNotitie", QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_N), Qt::WindowShortcut},
    };
    for (const auto &g : gevallen) {
        const QAction *a = veld<QAction>(g.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), g.toets) << g.item;
        EXPECT_EQ(a->shortcutContext(), g.bereik) << g.item;
    }
    // No key is on two items of the window: Qt would fire neither.
    QHash<QKeySequence, QString> gezien;
    for (const QAction *a : venster.findChildren<QAction *>()) {
        // Actions without a key would all collide on the empty sequence, and a widget shortcut
        // does not claim its key for the whole window.
        if (a->shortcut().isEmpty() || a->shortcutContext() == Qt::WidgetShortcut)
            continue;
        EXPECT_FALSE(gezien.contains(a->shortcut()))
            << a->objectName().toStdString() << " and " << gezien.value(a->shortcut()).toStdString() << ' ' << a->shortcut().toString().toStdString();
        gezien.insert(a->shortcut(), a->objectName());
    }
}

TEST_F(Toetsen, F12AfgebrokenDruktNietsBevestigdHetVenster) {
    open();
    const QString pdf = map.pad("venster.pdf");
    bool bevestig = false;
    int gevraagd = 0;
    // The chooser refers to bevestig and gevraagd, so one chooser first cancels and later
    // confirms. It sets the PDF output in both cases: that no file appears the first time is
    // therefore due to the returned false alone.
    nsAfdrukken::zetKiezer([&](QWidget *, QPrinter &printer) {
        ++gevraagd;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return bevestig;
    });
    druk(Qt::Key_F12);
    EXPECT_EQ(gevraagd, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    bevestig = true;
    druk(Qt::Key_F12);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(Toetsen, CtrlLZetDeHistorieInDeNotitieAlleenVoorOntwikkelaars) {
    open();
    ClsDatabase *db = venster.stamboom();
    ASSERT_TRUE(db->dataHistorie);
    // One entry for kees and one for piet. Reading back for kees must give exactly one, and the
    // final comparison fails if the entry of piet ends up in the note as well.
    db->dataHistorie->voegToe(ClsDataHistorie(kees, 1, "veld", 0, "oud"));
    db->dataHistorie->voegToe(ClsDataHistorie(piet, 1, "veld", 0, "oud"));
    std::vector<ClsDataHistorie> regels;
    // The entry is read back for its time as stored; a second look at the clock could give another
    // time.
    db->dataHistorie->leesHistorie(kees, 1, regels);
    ASSERT_EQ(regels.size(), 1u);
    auto *notitie = veld<QPlainTextEdit>("_NOTE");
    notitie->setPlainText("Notitie");
    focus("_SURN");
    // The key is first pressed with the developer mode off and must leave the note alone; with the
    // mode on, the same key adds the time on a new line.
    druk(Qt::Key_L, ctrl);
    EXPECT_EQ(notitie->toPlainText(), "Notitie");
    nsHoofdvenster::ontwikkelaarsmodus = true;
    druk(Qt::Key_L, ctrl);
    EXPECT_EQ(notitie->toPlainText(), "Notitie\n" + regels[0].tijdstipAlsTekst());
}

TEST_F(Toetsen, DeleteInHetFeitenrasterVerwijdertViaHetFeitenitem) {
    open();
    // The facts tab's own delete item, as the facts tab makes it.
    auto *verwijder = new QAction(&venster);
    // The item is found by its object name among the window's children, so both the name and the
    // parent matter.
    verwijder->setObjectName("FeitVerwijderen");
    int keer = 0;
    QObject::connect(verwijder, &QAction::triggered, [&] { ++keer; });
    // A widget on a hidden tab page cannot take the focus, so the page with the grid is brought
    // forward first. The ASSERT after it keeps the count from being judged with the focus
    // elsewhere.
    venster.PageMain->setCurrentIndex(4);
    focus("GrdFeit");
    ASSERT_EQ(venster.focusWidget()->objectName(), "GrdFeit");
    druk(Qt::Key_Delete);
    // Insert in the same grid must not reach the delete item: the count is 1 after both keys.
    druk(Qt::Key_Insert);
    EXPECT_EQ(keer, 1);
    focus("_SURN");
    druk(Qt::Key_Delete);
    EXPECT_EQ(keer, 1) << "Delete in a name field deletes text only";
}

TEST_F(Toetsen, CtrlGLaatHetGeslachtRondgaan) {
    open(&Familie::anton);
    auto *geslacht = veld<QLabel>("_SEX");
    ASSERT_EQ(geslacht->text(), "M/V");
    focus("_SURN");
    druk(Qt::Key_G, ctrl);
    EXPECT_EQ(geslacht->text(), "Man");
    // The label alone could change without the data, so the record in the person list is checked
    // too: "Man" goes with the value 1.
    EXPECT_EQ(venster.stamboom()->personenlijst.zoekOpId(huidige())->record.geslacht, 1);
}

TEST_F(Toetsen, DeMenuitemsTonenDeToetsenVanHunOpdrachten) {
    open(); // the window gives the items made after its constructor their keys when it shows
    const struct {
        const char *item;
        QKeySequence toets;
    } gevallen[] = {
        {"MenuBestandGedcomImport", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I)},
        {"MenuBestandInstellingen", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"Rapporten1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
        {"SjabloonWizard1", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W)},
        {"Voorgeslacht1", QKeySequence(Qt::ALT | Qt::Key_F1)},
        {"Persoonskaart1", QKeySequence(Qt::ALT | Qt::Key_F2)},
        {"Nageslacht1", QKeySequence(Qt::ALT | Qt::Key_F3)},
    };
    for (const auto &g : gevallen) {
        const QAction *a = veld<QAction>(g.item);
        ASSERT_NE(a, nullptr) << g.item;
        EXPECT_EQ(a->shortcut(), g.toets) << g.item;
        // The item that shows the key runs it in the window: the command gave its key to the item.
        EXPECT_EQ(a->shortcutContext(), Qt::WindowShortcut) << g.item;
    }
    // The counterpart of the table above: a command that gave its key to a menu item must have
    // none left, otherwise two actions would carry the same sequence.
    for (const char *actie : {"ActBestandGedcomImport", "ActBestandInstellingen", "ActVensterRapporten",
                              "ActVenserWizard", "ActOvzKSTekst", "ActOvzPRS", "ActOvzGENTekst"})
        EXPECT_TRUE(veld<QAction>(actie)->shortcut().isEmpty()) << actie;
}

TEST_F(Toetsen, GeenTweeIngeschakeldeOpdrachtenDelenEenToets) {
    open(); // the window gives the items made after its constructor their keys when it shows
    // One action per key, in every context: a key on two actions is ambiguous to Qt, which then
    // fires neither, and a key shown in a menu is the key of the command the item runs.
    QHash<QKeySequence, QStringList> perToets;
    // Stricter than the earlier check on duplicate keys, since widget shortcuts count here as
    // well. Disabled actions are left out, because Qt does not let them take part in a shortcut.
    for (const QAction *a : venster.findChildren<QAction *>())
        if (!a->shortcut().isEmpty() && a->isEnabled())
            perToets[a->shortcut()] << a->objectName();
    // Names are gathered per key first, so a failure lists all the actions that share it.
    for (auto it = perToets.cbegin(); it != perToets.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << it.key().toString().toStdString() << ": "
                                        << it.value().join(u", ").toStdString();
}
