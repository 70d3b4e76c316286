// The online matching in the running main window: a real tree, the scripted local server for the
// token server and the matching service, no pacing.
#include "HoofdvensterFixture.h"

#include "MatchserverOpzet.h"

#include "settings/nsLijstkolommen.h"

#include <QAction>

namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

// Puts persons in the open tree's match queue, lets idle moments of the window send the requests,
// and checks both what the server was asked and what landed in the database. `opzet` supplies the
// switches, the addresses and the server for each test, and open() adds what needs a tree: no
// waiting and a reply for Anna. Tests that need a request caught halfway call DoIdle once
// themselves; the others use draai, which runs until the queue is empty and nothing is busy.
class Matching : public Hoofdvenster {
protected:
    // A destructor's body runs before its members are destroyed, so the tree closes while `opzet`
    // still has its hooks and server in place.
    ~Matching() override {
        if (venster.stamboom())
            venster.sluitStamboom(true);
    }
    // The reply is set after the opening because it is built with Anna's id from the open tree. A
    // failed ASSERT here leaves only this function, not the test that called it.
    void open(const QString &naam = QStringLiteral("Familie.kwst")) {
        venster.openStamboom(maakBoom(naam), true);
        ASSERT_TRUE(venster.stamboom());
        opzet.zetGeenWachttijd();
        opzet.zetAntwoord(anna);
    }
    bool draai(int maxMs = 60000) { return opzet.draai(maxMs); }
    QStringList paden() const { return opzet.paden(); }

    MatchserverOpzet opzet{venster};
    // Declared after `opzet`, since members are initialised in order of declaration and this
    // reference binds to a part of it.
    nsTestWeb::LokaleHttpServer &server = opzet.server;
};

TEST_F(Matching, EenBewerkingStuurtEerstEenTokenDanDeAanvraagEnHetResultaatLandtInDeBestanden) {
    open();
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 0);
    ClsDatabase &db = *venster.stamboom();
    db.plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    ASSERT_FALSE(db.matchWachtrij.empty());
    ASSERT_TRUE(draai());
    EXPECT_EQ(paden(), (QStringList{"/publiek/Quelpserver.ashx", "/api/matchingrequest-"}));
    EXPECT_EQ(db.geefMyHeritageMatch(anna, 1).aantal, 3);
    EXPECT_EQ(db.geefPersoon(anna).record.aantalMatches, 3);

    // Back from the browser: the person whose matches page was opened is asked again.
    db.geopendeMatchpaginas.push_back(anna);
    venster.DoActivate();
    ASSERT_EQ(db.matchWachtrij.size(), 1u);
    EXPECT_EQ(db.matchWachtrij.front().persoonId, qint32(anna));
    EXPECT_EQ(db.matchWachtrij.front().aanleiding, eMatchAanleiding::GewijzigdeGegevens);
    ASSERT_TRUE(draai());
    // Two requests from the first round plus one match request now; asking for a second token
    // would have made it 4.
    EXPECT_EQ(paden().size(), 3); // the token is still valid
}

TEST_F(Matching, ZonderDirecteRouteGaanDeEnveloppenNaarDeLokaleTokenserver) {
    // Set in the test's body, because the constructor of `opzet` has already switched the direct
    // route on.
    MH::CallMyHeritageFromKwendel = false;
    open();
    ClsDatabase &db = *venster.stamboom();
    db.plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    ASSERT_TRUE(draai());
    EXPECT_EQ(paden(), QStringList{"/lokaal/Quelpserver.ashx"});
    EXPECT_TRUE(server.verzoeken()[0].inhoud.contains("<MessageType>3</MessageType>"));
    EXPECT_EQ(db.geefMyHeritageMatch(anna, 1).aantal, 3);
}

TEST_F(Matching, NaHetSluitenTijdensEenHangendeAanvraagStroomtHetVolgendeBestand) {
    // Replaces the token reply that `opzet` installed, so the first request stays unanswered and
    // is still running when the tree closes.
    server.zet("/publiek/Quelpserver.ashx", {200, {}, {}, 0, nsTestWeb::LokaleHttpServer::eGedrag::Hangen});
    open();
    venster.stamboom()->plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    bool klaar = true;
    // A single idle moment starts the request; draai would keep waiting for an end that doesn't
    // come.
    venster.DoIdle(klaar);
    ASSERT_FALSE(venster.matching().planning().ondersteuning().isGestopt());
    // The answer must be ready before the close, which asks its question while it runs.
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    ASSERT_EQ(venster.vraagOpslaanEnSluit(false), 2);
    EXPECT_TRUE(venster.matching().planning().ondersteuning().isGestopt());
    // The token server answers again before the next tree opens, so a request that still fails to
    // flow must be held up by the first tree's.
    server.zet("/publiek/Quelpserver.ashx", {200, nsTestMatchserver::envelop(5, nsTestMatchserver::tokenJson("TOK", 60))});
    open(QStringLiteral("Ander.kwst"));
    ClsDatabase &db = *venster.stamboom();
    db.plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    const bool klaar2 = draai();
    ASSERT_TRUE(klaar2);
    EXPECT_EQ(db.geefMyHeritageMatch(anna, 1).aantal, 3);
}

TEST_F(Matching, PauzeerMatchesWisseltToestandTekstEnTag) {
    open();
    QAction *pauze = venster.findChild<QAction *>(QStringLiteral("MitPauzeerMatches"));
    ASSERT_TRUE(pauze);
    EXPECT_EQ(pauze->property("Tag").toInt(), 1);
    pauze->trigger();
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    EXPECT_EQ(pauze->text(), "Start matches");
    EXPECT_EQ(pauze->property("Tag").toInt(), 0);
    // Queued while paused, so the idle moment below has work it could send; not even a token may
    // be asked for.
    venster.stamboom()->plaatsInMatchWachtrij(anna, eMatchAanleiding::Geforceerd, eMatchRelatie::Zelf, false);
    bool klaar = true;
    venster.DoIdle(klaar);
    EXPECT_TRUE(server.verzoeken().isEmpty());
    pauze->trigger();
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 0);
    EXPECT_EQ(pauze->text(), "Pauzeer matches");
    EXPECT_EQ(pauze->property("Tag").toInt(), 1);
}

TEST_F(Matching, DropMatchesTijdensEenAanvraagLaatNietsMeerVertrekken) {
    server.zet("/publiek/Quelpserver.ashx", {200, {}, {}, 0, nsTestWeb::LokaleHttpServer::eGedrag::Hangen});
    open();
    ClsDatabase &db = *venster.stamboom();
    db.plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    // A second person makes sure something is still waiting behind the hanging request when the
    // queue is dropped.
    db.plaatsInMatchWachtrijMetFamilie(bert, eMatchAanleiding::GewijzigdeGegevens, false);
    bool klaar = true;
    venster.DoIdle(klaar);
    ASSERT_FALSE(venster.matching().planning().ondersteuning().isGestopt());
    venster.findChild<QAction *>(QStringLiteral("MitDropMatches"))->trigger();
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    EXPECT_TRUE(db.matchWachtrij.empty());
    // The result is ignored: this only gives a stray request up to 500 ms to show itself.
    draai(500);
    EXPECT_LE(server.verzoeken().size(), 1); // the stopped one at most
    EXPECT_EQ(db.geefMyHeritageMatch(anna, 1).persoonId, 0u);
}

// The persons list's match column follows the switches each time the online services are set up.
TEST_F(Matching, DeMatchkolomVanDePersonenlijstVolgtDeSchakelaars) {
    namespace OS = nsInstellingen::PreferencesOnlineServices;
    namespace PL = nsProgrammaSettings::PersonsList;
    // Copies of program-wide settings, put back at the end so that other tests don't inherit the
    // widths set here.
    const auto breedte = PL::ColumnWidth;
    const auto zichtbaar = PL::ColumnVWidth;
    open();
    // Column 18 gets its width of 50 only with both switches on; with either one off it becomes 0.
    const struct {
        bool diensten, myHeritage;
        qint32 breedte;
    } gevallen[] = {{false, true, 0}, {true, true, 50}, {true, false, 0}};
    for (const auto &g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.diensten << g.myHeritage);
        // Each round starts with both switches on and a person queued, so that a queue found empty
        // later was emptied by the second setup.
        OS::UseOnlineServices = OS::UseMyHeritage = true;
        venster.stelOnlineDienstenIn();
        venster.stamboom()->plaatsInMatchWachtrij(anna, eMatchAanleiding::Geforceerd, eMatchRelatie::Zelf, false);
        OS::UseOnlineServices = g.diensten;
        OS::UseMyHeritage = g.myHeritage;
        venster.stelOnlineDienstenIn();
        EXPECT_EQ(PL::ColumnWidth[18], g.breedte);
        EXPECT_EQ(PL::ColumnVWidth[18], g.breedte);
        EXPECT_EQ(PL::ColumnWidth[17], breedte[17]);
        // With {true, true, 50} the queued person stays; in the two rounds with width 0 the queue
        // must be empty.
        EXPECT_EQ(venster.stamboom()->matchWachtrij.empty(), g.breedte == 0);
        venster.stamboom()->matchWachtrij.clear();
    }
    PL::ColumnWidth = breedte;
    PL::ColumnVWidth = zichtbaar;
}
