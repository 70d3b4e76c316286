// The editor pages filled for the current person on a real tree, offscreen: the relation tab
// hidden for a partner without relation and restored, the sub-pages of a registered partnership,
// the birth tab's icon, the groups and various tabs, the relatives tab after the relatives thread
// with the kinship line and the life course, and the links tab.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/ClsTabvullers.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/kinship/nsVerwantschapStart.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/TCmpThumbnailList.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/Wachten.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

namespace {
namespace ms = nsProgrammaSettings::MainScreen;
namespace ps = nsInstellingen::PreferencesScreen;
namespace psm = nsInstellingen::PreferencesScreenMain;

// Takes day, month and year in that order, so d(1, 6, 1975) is 1 June 1975.
ClsDatum d(int dag, int maand, int jaar) { return ClsDatum::vanDagMaandJaar(dag, maand, jaar); }

// Puts a real person page and field model into the window of the base fixture. A test calls open()
// first: before that there is no tree, ik is 0 and the current person's model may not be used.
class Tabvullers : public Hoofdvenster {
protected:
    Tabvullers() {
        nsVerwantschapStart::installeer();
        persoonweergave = new ClsPersoonvenster(venster);
        venster.zetWeergave(persoonweergave);
        venster.zetVeldModel(&echtModel);
        // These settings are globals that outlive a test, and several tests change them, so each
        // test starts by putting them at known values.
        ms::TabCurrent = 0;
        psm::ShowNote = true;
        ps::ShowTabNote = true;
        ps::ShowTabTodo = true;
        psm::ShowRelationshipWithoutDescription = false;
    }
    // The relatives computation is waited for before the tree closes, so that it does not lose the
    // tree while it still runs. The hook from installeer() is taken out after that.
    ~Tabvullers() override {
        if (venster.stamboom()) {
            wachtOpVerwanten();
            venster.sluitStamboom(true);
        }
        nsVerwantschapStart::verwijder();
        nsPersoonvenster::toonTestinformatie = false;
        ms::TabCurrent = 0;
    }
    // The surname is "Smit" for everyone, so sorted lists fall back on the first name.
    quint32 persoon(ClsTestStamboom &boom, const QString &naam, quint8 geslacht, ClsDatum geboren = {},
                    ClsDatum overleden = {}) {
        return boom.persoon(ClsTestStamboom::Naam{naam, "Smit", {}, {}}, [&](ClsPersoonRecord &r) {
            r.geslacht = geslacht;
            r.geboorteDatum = geboren;
            r.overlijdensDatum = overleden;
            // The flag follows from the date: d(1, 1, 1990) marks the person as dead, the default
            // empty date leaves the person alive.
            r.zetVlag(ePersoonVlag::Overleden, !overleden.isLeeg());
        });
    }
    // The tree that `bouw` makes (returning the person to show), opened in the shown window.
    void open(const std::function<quint32(ClsTestStamboom &)> &bouw) {
        // Declared outside the block because the builder's tree has to be gone before the window
        // opens the copy.
        QString pad;
        {
            ClsTestStamboom boom(directeModus);
            ik = bouw(boom);
            // The current person goes into the header before both writes, and the copy is made
            // after them. Copied earlier, the file would open without this person as the current
            // one.
            boom.db.kopregel().zetHuidigePersoon(ik);
            ASSERT_TRUE(boom.db.bewaar());
            ASSERT_TRUE(boom.db.schrijfKopregel());
            pad = map.pad("Familie.kwst");
            // QFile::copy refuses an existing target, so one test can call open() once. The ASSERT
            // macros need a void function, which is why the person's id goes to `ik` and is not
            // returned.
            ASSERT_TRUE(QFile::copy(boom.db.stamboompad, pad));
        }
        venster.openStamboom(pad, false);
        ASSERT_NE(huidigPersoonModel, nullptr);
        venster.show();
        QApplication::processEvents();
    }
    // The clock starts before the wait, so the 150 ms are a minimum for the whole and not an extra
    // pause: a computation of 100 ms gets 50 ms more of event handling, one of 200 ms gets none.
    bool wachtOpVerwanten() {
        QElapsedTimer klok;
        klok.start();
        const auto klaar = [this] { return tabs().berekening().houder.isGestopt(); };
        nsWachten::tot(klaar);
        // The thread ends its last pause and frees itself.
        while (klok.elapsed() < 150)
            QCoreApplication::processEvents();
        // Asked again because the outcome of the wait above is not kept; a computation that has
        // not stopped by now gives false.
        return klaar();
    }
    ClsTabvullers &tabs() { return persoonweergave->tabvullers(); }
    // Finds a widget by object name and type. ASSERT cannot be used in a function that returns a
    // value, so a wrong name is reported by EXPECT and null still goes back to the caller.
    template <typename T = QWidget> T *veld(const char *naam) {
        T *w = venster.findChild<T *>(QString::fromLatin1(naam));
        EXPECT_NE(w, nullptr) << naam;
        return w;
    }
    QString tekst(const char *label) { return veld<QLabel>(label)->text(); }
    // The row is the index in the model's partner list, or -1 when the person is no partner.
    qint32 partnerrij(quint32 partner) {
        const auto &p = huidigPersoonModel->partners;
        for (size_t i = 0; i < p.size(); ++i)
            if (p[i].persoon.recordId() == partner)
                return qint32(i);
        return -1;
    }
    // Stands in for a click in the partner grid by emitting its signal, column first and then row.
    // The row is the bare list index, without the header offset that the tests for GrdVerwanten
    // add.
    void kiesPartner(quint32 partner) { emit persoonweergave->grid("GrdPartner")->celGekozen(1, partnerrij(partner)); }

    ClsHuidigePersoonVeldModel echtModel;
    ClsPersoonvenster *persoonweergave = nullptr;
    quint32 ik = 0;
};
} // namespace

// Three partners give three layouts: relation form 4 hides the tab, a relation with just a date is
// treated as a marriage, and form 1 is the registered partnership with fewer parts.
TEST_F(Tabvullers, RelatietabVerborgenBijGeenRelatieEnTerugBijEenEchteRelatie) {
    quint32 geen = 0, echtgenote = 0, geregistreerd = 0;
    open([&](ClsTestStamboom &b) {
        const quint32 p = persoon(b, "Piet", 1);
        geen = persoon(b, "Gea", 0);
        echtgenote = persoon(b, "Eva", 0);
        geregistreerd = persoon(b, "Rita", 0);
        b.relatie(p, geen, [](ClsRelatieRecord &r) { r.zetRelatievorm(4); });
        b.relatie(p, echtgenote, [](ClsRelatieRecord &r) { r.relatieDatum = d(1, 1, 1980); });
        b.relatie(p, geregistreerd, [](ClsRelatieRecord &r) {
            r.zetRelatievorm(1);
            r.relatieDatum = d(1, 1, 1990);
        });
        return p;
    });
    QTabWidget *pagina = venster.PageMain;
    kiesPartner(echtgenote);
    ASSERT_TRUE(pagina->isTabVisible(2));
    pagina->setCurrentIndex(2);
    // The setting is set beside the widget's index, so that both name page 2 as the active one
    // before the tab gets hidden.
    ms::TabCurrent = 2;

    kiesPartner(geen);
    EXPECT_FALSE(pagina->isTabVisible(2));
    EXPECT_EQ(pagina->currentIndex(), 0);
    kiesPartner(echtgenote);
    EXPECT_TRUE(pagina->isTabVisible(2));
    // Hiding page 2 moved the window to page 0. That page 2 returns by itself shows that the
    // earlier choice is remembered across the partner without relation.
    EXPECT_EQ(pagina->currentIndex(), 2);
    auto *sub = veld<QTabWidget>("PageHuwelijk");
    EXPECT_EQ(sub->tabText(0), "Ondertrouw");
    EXPECT_TRUE(sub->isTabVisible(1));
    // isHidden() looks at the widget's own state. isVisible() would also be false when a parent
    // page is not showing, and would say nothing about the filler.
    EXPECT_FALSE(veld("pnlBeeindiging")->isHidden());
    EXPECT_EQ(tekst("lblHuwelijk"), pagina->tabText(2));
    // The sub-page chosen for a marriage comes back at the next marriage shown.
    ms::TabMarriage = 0;
    // The setting was just put at 0, so the 1 expected next can come from nothing but this click
    // on the tab bar.
    emit sub->tabBar()->tabBarClicked(1);
    EXPECT_EQ(ms::TabMarriage, 1);
    tabs().vulTabRelatie();
    EXPECT_EQ(sub->currentIndex(), 1);
    // Set back because the next partner has no page 1 to select, and because the fixture does not
    // reset this global between tests.
    ms::TabMarriage = 0;

    // A registered partnership: "Aangifte", no second page, no end panel; witnesses stay.
    kiesPartner(geregistreerd);
    EXPECT_EQ(sub->tabText(0), "Aangifte");
    EXPECT_TRUE(sub->isTabVisible(0));
    EXPECT_FALSE(sub->isTabVisible(1));
    EXPECT_TRUE(sub->isTabVisible(2));
    EXPECT_TRUE(veld("pnlBeeindiging")->isHidden());
    EXPECT_FALSE(veld("pnlHuwelijkGetuigen")->isHidden());
}

TEST_F(Tabvullers, GeboortetabBuitenBeeldVolgtAlleenHetPictogram) {
    open([&](ClsTestStamboom &b) { return persoon(b, "Piet", 1); });
    auto *notitie = veld<QPlainTextEdit>("_BIRTNOTE");
    // The text goes straight into the field and not into the tree; the icon expected below depends
    // on it.
    notitie->setPlainText("Geboren in de storm");
    psm::ShowNote = false;
    tabs().vulTabGeboorte();
    // The icon is there although the page is not active and ShowNote is off: it answers to the
    // text and to ShowTabNote. ShowNote governs the note row, and that row is touched once page 1
    // is the active one.
    EXPECT_EQ(tabs().tabPictogram(1), 1);
    EXPECT_FALSE(notitie->isHidden()); // the page is not active: its note row stays
    ms::TabCurrent = 1;
    tabs().vulTabGeboorte();
    EXPECT_TRUE(notitie->isHidden());
    // The note still has its text and the page is still active, so the icon can disappear through
    // this setting alone.
    ps::ShowTabNote = false;
    tabs().vulTabGeboorte();
    EXPECT_EQ(tabs().tabPictogram(1), -1);
}

TEST_F(Tabvullers, GroepentabTitelsPictogramEnOnthoudenGroep) {
    open([&](ClsTestStamboom &b) { return persoon(b, "Piet", 1); });
    // A reference to the model's own list, so the test can swap the groups without changing the
    // tree.
    auto &groepen = huidigPersoonModel->groepen;
    groepen.clear();
    tabs().vulTabGroepen();
    EXPECT_EQ(venster.PageMain->tabText(6), "Groepen");
    EXPECT_EQ(tabs().tabPictogram(6), -1);
    EXPECT_EQ(tekst("pnlGroepKop"), "Groepen");
    EXPECT_EQ(tabs().onthoudenGroepId, 0u); // another page is active: nothing is listed

    const auto groep = [](quint32 id, quint32 vlaggen = 0) {
        ClsGroepRecord g;
        g.id = id;
        g.vlaggen = vlaggen;
        return g;
    };
    groepen = {groep(1), groep(2, ClsGroepRecord::verouderd), groep(3)};
    tabs().vulTabGroepen();
    // The outdated group counts as well: ids 1, 2 and 3 give "Groepen 3".
    EXPECT_EQ(venster.PageMain->tabText(6), "Groepen 3");
    EXPECT_EQ(tabs().tabPictogram(6), 23);
    EXPECT_EQ(tekst("pnlGroepKop"), "Groepen (3)");

    // On the groups tab the remembered group stays selected while the next person has it.
    ms::TabCurrent = 6;
    ClsHtmlGrid *grid = persoonweergave->grid("GrdGroep");
    // The order matters: the list first, then the grid's size, then the filler, which needs the
    // rows to exist before it can select one. The size is read from `groepen` because `lijst` has
    // been moved from by then.
    const auto toon = [&](std::vector<ClsGroepRecord> lijst) {
        groepen = std::move(lijst);
        grid->zetAfmetingen(1, int(groepen.size()));
        tabs().vulTabGroepen();
    };
    // Follows group 2 through the lists: in {1, 2} it is row 1, in {2, 3} row 0. In {3} it is
    // missing, so the first group takes over and 3 is remembered; an empty list resets the id to
    // 0.
    tabs().onthoudenGroepId = 2;
    toon({groep(1), groep(2)});
    EXPECT_EQ(grid->currentIndex().row(), 1);
    toon({groep(2), groep(3)});
    EXPECT_EQ(grid->currentIndex().row(), 0);
    EXPECT_EQ(tabs().onthoudenGroepId, 2u);
    toon({groep(3)});
    EXPECT_EQ(tabs().onthoudenGroepId, 3u);
    toon({});
    EXPECT_EQ(tabs().onthoudenGroepId, 0u);
    EXPECT_FALSE(veld("pnlGroepPersonen")->isHidden());
}

TEST_F(Tabvullers, GroepentabToontDeLedenVanDeGekozenGroep) {
    quint32 groot = 0, klein = 0;
    std::vector<quint32> leden;
    open([&](ClsTestStamboom &b) {
        const quint32 piet = persoon(b, "Piet", 1);
        leden = {piet, persoon(b, "Anna", 0), persoon(b, "Kees", 1)};
        ClsGroepRecord g1, g2;
        EXPECT_TRUE(b.db.voegGroepToe(g1));
        EXPECT_TRUE(b.db.voegGroepToe(g2));
        groot = g1.id;
        klein = g2.id;
        // Everyone joins the large group and Piet alone also joins the small one, so the counts 3
        // and 1 tell the two lists apart.
        for (quint32 id : leden)
            EXPECT_TRUE(b.db.voegGroepskoppelingenToe({{id, 1, groot, 6}}));
        EXPECT_TRUE(b.db.voegGroepskoppelingenToe({{piet, 1, klein, 6}}));
        return piet;
    });
    // The member list is finished later, not within the call. Until then the heading contains
    // "samenstellen", so its disappearance marks the end.
    const auto wacht = [&] { nsWachten::tot([&] { return !tekst("pnlGroepPersonenKop").contains("samenstellen"); }); };
    // Another group chosen while the first is listed: only the second one's members show.
    tabs().toonGroepsleden(groot);
    // Read directly after the call, with no events handled in between, so the heading still shows
    // the list as being made.
    EXPECT_EQ(tekst("pnlGroepPersonenKop"), "Personen (lijst samenstellen...)");
    // Chosen while the first list is pending. If members of the large group still came through,
    // the count would not be 1.
    tabs().toonGroepsleden(klein);
    wacht();
    EXPECT_EQ(tekst("pnlGroepPersonenKop"), "Personen (1)");
    EXPECT_EQ(huidigPersoonModel->groepsleden, std::vector<quint32>{leden[0]});
    tabs().toonGroepsleden(groot);
    wacht();
    EXPECT_EQ(tekst("pnlGroepPersonenKop"), "Personen (3)");
    // Sorted by surname (all Smit), then first names.
    EXPECT_EQ(huidigPersoonModel->groepsleden, (std::vector<quint32>{leden[1], leden[2], leden[0]}));
    // Id 0 means no group, which leaves the heading without a count, not with "(0)".
    tabs().toonGroepsleden(0);
    wacht();
    EXPECT_EQ(tekst("pnlGroepPersonenKop"), "Personen");
}

TEST_F(Tabvullers, DiversenPictogrammenEnVoorbeeld) {
    open([&](ClsTestStamboom &b) { return persoon(b, "Piet", 1); });
    ClsPersoonRecord &r = huidigPersoonModel->persoon.record;
    auto *uitzoeken = veld<QLabel>("LblUitzoeken");
    // Clears the four boxes before ticking the named ones, so each call gives their complete state
    // and zet({}) means none ticked. The flags in the record are separate and have to be changed
    // by the test itself.
    const auto zet = [&](std::initializer_list<const char *> aan) {
        for (const char *naam : {"_PRIV", "_PERMCHCK", "_INQUBIRT", "_INQUDEAT"})
            veld<QCheckBox>(naam)->setChecked(false);
        for (const char *naam : aan)
            veld<QCheckBox>(naam)->setChecked(true);
        tabs().vulTabDiversen();
    };
    const QColor voor = uitzoeken->palette().color(QPalette::WindowText);
    r.zetVlag(ePersoonVlag::Prive, true);
    r.vlaggen |= 1u << 4; // research of the birth
    // Private and research are both on here: the icon for private wins, and the research label
    // keeps the colour it had.
    zet({"_PRIV", "_INQUBIRT"});
    EXPECT_EQ(tabs().tabPictogram(7), 21);
    EXPECT_EQ(uitzoeken->palette().color(QPalette::WindowText), voor);

    r.zetVlag(ePersoonVlag::Prive, false);
    zet({"_INQUBIRT"});
    EXPECT_EQ(tabs().tabPictogram(7), 5);
    EXPECT_EQ(uitzoeken->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    // This setting switches off both icons, the one for private as well as the one for research.
    ps::ShowTabTodo = false;
    zet({"_INQUBIRT"});
    EXPECT_EQ(tabs().tabPictogram(7), -1);
    zet({"_PRIV"});
    EXPECT_EQ(tabs().tabPictogram(7), -1);

    // The sample label: its own colour only with _PERSCOLO; the styles each by their bit.
    ps::ColorStandard = 0x00FF00;
    // The low byte is red: 0x0000FF becomes QColor(255, 0, 0). The colour is set now but has no
    // effect until the Kleur flag is on, so the standard green is expected first.
    r.kleur = 0x0000FF;
    // Bit 1 is the italic style, the same bit that is cleared through ePersoonVlag::Schuin further
    // on.
    r.vlaggen |= 1u << 1;
    zet({});
    auto *voorbeeld = veld<QLabel>("LblPresentatie");
    EXPECT_EQ(voorbeeld->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_TRUE(voorbeeld->font().italic());
    EXPECT_FALSE(voorbeeld->font().bold());
    EXPECT_FALSE(voorbeeld->font().underline());
    r.zetVlag(ePersoonVlag::Kleur, true);
    r.zetVlag(ePersoonVlag::Schuin, false);
    r.zetVlag(ePersoonVlag::Onderstreept, true);
    zet({});
    EXPECT_EQ(voorbeeld->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(voorbeeld->font().italic());
    EXPECT_TRUE(voorbeeld->font().underline());
    // The fixture does not reset this colour, so the test does it itself.
    ps::ColorStandard = 0;
}

TEST_F(Tabvullers, VerwantentabNaDeThreadMetLijnEnLevensloop) {
    quint32 vader = 0, moeder = 0, broer = 0, stief = 0, vrouw = 0;
    // Set before open(), because opening the tree already starts the computation that is waited
    // for below.
    nsEigenschappen::maxVerwantschapsgraad = 3;
    open([&](ClsTestStamboom &b) {
        vader = persoon(b, "Frans", 1, d(1, 1, 1920));
        moeder = persoon(b, "Mies", 0, d(1, 1, 1922));
        const quint32 p = persoon(b, "Piet", 1, d(1, 1, 1950));
        broer = persoon(b, "Sam", 1, d(1, 1, 1952));
        stief = persoon(b, "Truus", 0, d(1, 1, 1925), d(1, 1, 1990));
        vrouw = persoon(b, "Eva", 0, d(1, 1, 1951));
        for (quint32 k : {p, broer}) {
            b.ouderEnKind(vader, k);
            b.ouderEnKind(moeder, k);
        }
        // The step-mother is tied to Piet by a coupling and not by ouderEnKind(), so she is no
        // ancestor of his in the tree.
        ClsKoppelingRecord k;
        k.persoon = stief;
        k.anderePersoon = p;
        k.KoppelingRol = 3;
        k.Koppelingsoort = 3;
        b.koppeling(k);
        b.relatie(p, vrouw, [](ClsRelatieRecord &r) { r.relatieDatum = d(1, 6, 1975); });
        return p;
    });
    ASSERT_TRUE(wachtOpVerwanten());
    ClsVerwantenverzameling &verwanten = tabs().berekening().verwanten;
    // The person, both parents and the brother; the step-mother and the wife have no row.
    EXPECT_EQ(tekst("PnlVerwantschapKop"), "Verwanten (4)");
    // Four relatives and the header row make five.
    EXPECT_EQ(persoonweergave->grid("GrdVerwanten")->aantalRijen(), 5);
    EXPECT_FALSE(verwanten.personen.contains(stief));
    EXPECT_FALSE(verwanten.personen.contains(vrouw));
    // ... but the life course has walked them: the step-mother's death, the own marriage.
    const auto &loop = huidigPersoonModel->levensloop;
    // Person and word have to match in the same event; otherwise Piet's own birth could pass for
    // his brother's. For a marriage the third text holds the partner's name, hence "Eva" below.
    const auto heeft = [&](quint32 id, const QString &woord) {
        return std::any_of(loop.begin(), loop.end(),
                           [&](const auto &e) { return e->persoonId == id && e->tekst3 == woord; });
    };
    EXPECT_TRUE(heeft(stief, "overleden"));
    EXPECT_TRUE(heeft(broer, "geboren"));
    EXPECT_TRUE(heeft(vrouw, "Eva"));
    EXPECT_EQ(persoonweergave->grid("GrdLevensloop")->aantalRijen(), int(loop.size()) + 1);

    // The brother's row: both lines up to the common father, the caption with his kinship.
    const auto positie = std::find(verwanten.ids.begin(), verwanten.ids.end(), broer) - verwanten.ids.begin();
    ClsHtmlGrid *grid = persoonweergave->grid("GrdVerwanten");
    // Row 0 is the header, so the index in `ids` is raised by one. The row is made current first
    // and the signal sent after it, as a handler may look at either.
    grid->maakRijHuidig(int(positie) + 1);
    emit grid->celGekozen(0, int(positie) + 1);
    // Each line is stored upwards, from the person to the common ancestor: {Piet, Frans} and {Sam,
    // Frans}. Both parents are shared, and the father is the one taken.
    EXPECT_EQ(tabs().berekening().lijn1.personen, (std::vector<quint32>{ik, vader}));
    EXPECT_EQ(tabs().berekening().lijn2.personen, (std::vector<quint32>{broer, vader}));
    // Two people in the line plus the header row.
    EXPECT_EQ(persoonweergave->grid("GrdVerwantenLeft")->aantalRijen(), 3);
    EXPECT_EQ(persoonweergave->grid("GrdVerwantenRight")->aantalRijen(), 3);
    EXPECT_EQ(tekst("PnlVerwantschapslijnKop"), "Verwantschapslijn: broer");
    EXPECT_EQ(persoonweergave->geselecteerdeVerwant(), broer);
    // The grids' cells read the computation's collection and lines.
    const auto bevat = [&](const char *naam, int rij, const QString &woord) {
        // Searches all columns of the row, so the check does not depend on the column layout.
        // `rij` counts the header as row 0.
        const ClsHtmlGrid *g = persoonweergave->grid(naam);
        for (int k = 0; k < g->model()->columnCount(); ++k)
            if (g->cel(k, rij).contains(woord))
                return true;
        return false;
    };
    EXPECT_TRUE(bevat("GrdVerwanten", int(positie) + 1, "Sam"));
    // Both lines from the common father (bold, first row) down to each side.
    EXPECT_TRUE(bevat("GrdVerwantenRight", 1, "Frans"));
    // The grid turns the stored order round: lijn2 is {Sam, Frans}, while Frans is in row 1 and
    // Sam in row 2.
    EXPECT_TRUE(bevat("GrdVerwantenRight", 2, "Sam"));
    EXPECT_TRUE(bevat("GrdVerwantenLeft", 1, "Frans"));

    // While a new computation runs, showing changes nothing.
    tabs().vulTabVerwanten(true);
    // Called before the new computation has ended, so the heading must stay without a count and
    // the grid at its two rows; the four relatives return after the wait.
    tabs().toonVerwanten();
    EXPECT_EQ(tekst("PnlVerwantschapKop"), "Verwanten");
    EXPECT_EQ(grid->aantalRijen(), 2);
    ASSERT_TRUE(wachtOpVerwanten());
    EXPECT_EQ(tekst("PnlVerwantschapKop"), "Verwanten (4)");
    nsEigenschappen::maxVerwantschapsgraad = 0;
}

TEST_F(Tabvullers, ZonderVerwantenNulEnTweeRijen) {
    open([&](ClsTestStamboom &b) { return persoon(b, "Piet", 1); });
    ASSERT_TRUE(wachtOpVerwanten());
    // The thread gives the person itself; with the collection emptied nothing is left.
    EXPECT_EQ(tekst("PnlVerwantschapKop"), "Verwanten (1)");
    initVerwantenverzameling(tabs().berekening().verwanten);
    ClsHtmlGrid *links = persoonweergave->grid("GrdVerwantenLeft");
    // Seven rows is a size that no line in this tree would give, so any resizing by
    // toonVerwanten() would be noticed.
    links->zetAfmetingen(2, 7);
    tabs().toonVerwanten();
    EXPECT_EQ(tekst("PnlVerwantschapKop"), "Verwanten (0)");
    // An empty list keeps a blank row under the header. One relative would give two rows as well,
    // so the heading and ShowHint are what show that the list is empty.
    EXPECT_EQ(persoonweergave->grid("GrdVerwanten")->aantalRijen(), 2);
    EXPECT_FALSE(persoonweergave->grid("GrdVerwanten")->property("ShowHint").toBool());
    EXPECT_EQ(links->aantalRijen(), 7); // the line grids keep what they show
}

TEST_F(Tabvullers, KoppelingentabAlleenMetTestinformatie) {
    open([&](ClsTestStamboom &b) { return persoon(b, "Piet", 1); });
    auto *memo = veld<QPlainTextEdit>("DebugMemo");
    // A marker text: as long as it is still there, the page has not filled the memo.
    memo->setPlainText("oud");
    persoonweergave->bouwVensterOp(false, 1, false);
    EXPECT_EQ(memo->toPlainText(), "oud");
    EXPECT_FALSE(venster.PageMain->isTabVisible(8));
    nsPersoonvenster::toonTestinformatie = true;
    persoonweergave->bouwVensterOp(false, 1, false);
    EXPECT_TRUE(venster.PageMain->isTabVisible(8));
    EXPECT_TRUE(memo->toPlainText().startsWith("Materiaal\n---------\nHuidige: "));
    // With the cursor at the start, the memo shows its first lines and not the end of a long text.
    EXPECT_EQ(memo->textCursor().position(), 0);
}

namespace {
// Media files of the current person in a media folder of the test's own.
class Miniaturen : public Tabvullers {
protected:
    ~Miniaturen() override {
        nsEigenschappen::materiaalmap.clear();
        psm::ShowThumbnail = false;
    }
    // Has to run before koppel(), which writes its picture into this folder.
    void zetMap() {
        QDir().mkpath(map.pad("media"));
        nsEigenschappen::materiaalmap = map.pad("media");
        psm::ShowThumbnail = true;
    }
    // A picture file (written when `schrijf`) linked to the current person for the event.
    quint32 koppel(const QString &bestand, qint32 gebeurtenis, quint32 gebeurtenisId, bool schrijf = true) {
        if (schrijf) {
            QImage plaatje(40, 30, QImage::Format_RGB32);
            plaatje.fill(Qt::darkGreen);
            // QImage::save takes the format from the extension, so "doop.png" really is a PNG file
            // and differs from the others in more than its name.
            EXPECT_TRUE(plaatje.save(map.pad("media/" + bestand)));
        }
        // The link goes into the tree that is open in the window, so open() comes first. A model
        // that is already loaded does not show it until laad() has run again.
        ClsDatabase *db = venster.stamboom();
        // The id of this path text identifies the picture: it is returned here and expected back
        // as the thumbnail's tag.
        const quint32 pad = db->materiaalteksten.schrijfTekstrecord(bestand, true);
        ClsMateriaalRecord m(pad);
        m.pad = pad;
        m.omschrijving = db->materiaalteksten.schrijfTekstrecord("Over " + bestand, true);
        m.soort = 0;
        ClsMateriaalJoinRecord k;
        k.beschrijvingTekstId = qint32(m.omschrijving);
        k.gebeurteniscode = gebeurtenis;
        k.gebeurtenisId = qint32(gebeurtenisId);
        k.volgorde = ++volgorde;
        // The owner is the current person even for a marriage picture; the relation is found
        // through the event id alone.
        EXPECT_TRUE(db->voegMateriaalToe(ik, 1, m, k, false));
        return pad;
    }
    TCmpThumbnailList *strip(const char *naam) { return veld<TCmpThumbnailList>(naam); }
    qint32 volgorde = 0;
};
} // namespace

TEST_F(Miniaturen, AlleenAfbeeldingenVanDeGebeurtenisVanDezeEigenaar) {
    quint32 eva = 0, rita = 0, relatieEva = 0;
    open([&](ClsTestStamboom &b) {
        const quint32 p = persoon(b, "Piet", 1);
        eva = persoon(b, "Eva", 0);
        rita = persoon(b, "Rita", 0);
        relatieEva = b.relatie(p, eva, [](ClsRelatieRecord &r) { r.relatieDatum = d(1, 1, 1980); });
        b.relatie(p, rita, [](ClsRelatieRecord &r) { r.relatieDatum = d(1, 1, 1990); });
        return p;
    });
    zetMap();
    const quint32 geboorte = koppel("geboorte.jpg", 590, ik);
    koppel("doop.png", 15, ik);          // another picture type: no thumbnail
    koppel("weg.jpg", 589, ik, false);   // no file
    const quint32 huwelijk = koppel("huwelijk.jpg", 123, relatieEva);
    // The links were added after open() had loaded the model, so without this reload the strips
    // would have nothing to show.
    huidigPersoonModel->laad(false);

    ms::TabCurrent = 1;
    tabs().vulTabGeboorte();
    // Three pictures hang on Piet's own id, but the PNG and the one without a file drop out, which
    // leaves one.
    ASSERT_EQ(strip("ThumbnailListGeboorte")->aantal(), 1);
    EXPECT_EQ(strip("ThumbnailListGeboorte")->tag(0), qint32(geboorte));
    EXPECT_EQ(strip("ThumbnailListGeboorte")->bijschrift(0), "Over geboorte.jpg");
    EXPECT_FALSE(strip("ThumbnailListGeboorte")->isHidden());
    EXPECT_EQ(strip("ThumbnailListGeboorte")->height(), 120);

    ms::TabCurrent = 2;
    kiesPartner(eva);
    ASSERT_EQ(strip("ThumbnailListRelatie")->aantal(), 1);
    EXPECT_EQ(strip("ThumbnailListRelatie")->tag(0), qint32(huwelijk));
    // Same owner, other relation: the marriage picture carries the id of Eva's relation, so the
    // strip is emptied and hidden for Rita.
    kiesPartner(rita);
    EXPECT_EQ(strip("ThumbnailListRelatie")->aantal(), 0);
    EXPECT_TRUE(strip("ThumbnailListRelatie")->isHidden());

    ms::TabCurrent = 3;
    tabs().vulTabOverlijden();
    EXPECT_TRUE(strip("ThumbnailListOverlijden")->isHidden());

    psm::ShowThumbnail = false;
    ms::TabCurrent = 1;
    tabs().vulTabGeboorte();
    EXPECT_TRUE(strip("ThumbnailListGeboorte")->isHidden());
    // The picture is still linked, but with thumbnails off the strip also gives up its height,
    // from 120 to 0.
    EXPECT_EQ(strip("ThumbnailListGeboorte")->height(), 0);
}
