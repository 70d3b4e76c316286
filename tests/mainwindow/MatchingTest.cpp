// The online matching in the running main window: a real tree, the scripted local server for the
// token server and the matching service, no pacing.
#include "HoofdvensterFixture.h"

#include "mainwindow/ClsPersoonvensterMatching.h"
#include "online/ClsMyHeritageMatchApi.h"
#include "online/nsOnlineStart.h"

#include "support/LokaleHttpServer.h"
#include "support/MatchserverAntwoorden.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "genealogy/nsOnlineStatus.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace OS = nsInstellingen::PreferencesOnlineServices;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

class Matching : public Hoofdvenster {
protected:
    Matching()
        : m_server(nsWebadressen::quelpServer), m_lokaal(nsWebadressen::quelpServerLokaal),
          m_api(nsWebadressen::myHeritageApi), m_quelp(nsKwendel::quelpServerAdres) {
        OS::UseOnlineServices = OS::UseMyHeritage = true;
        MH::CallMyHeritageFromKwendel = true;
        nsWebadressen::quelpServer = server.adres("/publiek");
        nsWebadressen::quelpServerLokaal = server.adres("/lokaal");
        nsWebadressen::myHeritageApi = server.adres("/api");
        nsOnlineStart::installeer();
        server.zet("/publiek/Quelpserver.ashx", {200, nsTestMatchserver::envelop(5, nsTestMatchserver::tokenJson("TOK", 60))});
    }
    ~Matching() override {
        if (venster.stamboom())
            venster.sluitStamboom(true);
        nsOnlineStart::verwijder();
        OS::UseOnlineServices = OS::UseMyHeritage = false;
        MH::CallMyHeritageFromKwendel = false;
        nsWebadressen::quelpServer = m_server;
        nsWebadressen::quelpServerLokaal = m_lokaal;
        nsWebadressen::myHeritageApi = m_api;
        nsKwendel::quelpServerAdres = m_quelp;
        nsOnlineStatus::matchtoestand = nsOnlineStatus::matchingUit;
    }
    void open(const QString &naam = QStringLiteral("Familie.kwst")) {
        venster.openStamboom(maakBoom(naam), true);
        ASSERT_TRUE(venster.stamboom());
        auto &r = venster.matching().planning().ondersteuning().rateLimiting();
        r.window = 1;
        r.remaining = 30;
        const ClsMyHeritageMatchApi api(*venster.stamboom());
        for (const auto &[pad, id] : {std::pair{QByteArray("/api/matchingrequest-"), anna}, {"/lokaal/Quelpserver.ashx", anna}})
            server.zet(pad, {200, pad.startsWith("/api") ? nsTestMatchserver::matchJson(api.individueelId(id).toLatin1())
                                                         : nsTestMatchserver::envelop(4, nsTestMatchserver::matchJson(api.individueelId(id).toLatin1()))});
    }
    // Idle moments of the main window until the queue is empty and nothing runs.
    bool draai(int maxMs = 8000) {
        QElapsedTimer klok;
        klok.start();
        while (klok.elapsed() < maxMs) {
            bool klaar = true;
            venster.DoIdle(klaar);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (venster.stamboom()->matchWachtrij.empty() && venster.matching().planning().ondersteuning().isGestopt())
                return true;
        }
        return false;
    }
    QStringList paden() const {
        QStringList uit;
        for (const auto &v : server.verzoeken())
            uit << QString::fromLatin1(v.pad.startsWith("/api/matchingrequest-") ? QByteArray("/api/matchingrequest-") : v.pad);
        return uit;
    }

    nsTestWeb::LokaleHttpServer server;

private:
    QString m_server, m_lokaal, m_api, m_quelp;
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
    EXPECT_EQ(paden().size(), 3); // the token is still valid
}

TEST_F(Matching, ZonderDirecteRouteGaanDeEnveloppenNaarDeLokaleTokenserver) {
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
    server.zet("/publiek/Quelpserver.ashx", {200, {}, {}, 0, nsTestWeb::LokaleHttpServer::eGedrag::Hangen});
    open();
    venster.stamboom()->plaatsInMatchWachtrijMetFamilie(anna, eMatchAanleiding::GewijzigdeGegevens, false);
    bool klaar = true;
    venster.DoIdle(klaar);
    ASSERT_FALSE(venster.matching().planning().ondersteuning().isGestopt());
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    ASSERT_EQ(venster.vraagOpslaanEnSluit(false), 2);
    EXPECT_TRUE(venster.matching().planning().ondersteuning().isGestopt());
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
    db.plaatsInMatchWachtrijMetFamilie(bert, eMatchAanleiding::GewijzigdeGegevens, false);
    bool klaar = true;
    venster.DoIdle(klaar);
    ASSERT_FALSE(venster.matching().planning().ondersteuning().isGestopt());
    venster.findChild<QAction *>(QStringLiteral("MitDropMatches"))->trigger();
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    EXPECT_TRUE(db.matchWachtrij.empty());
    draai(500);
    EXPECT_LE(server.verzoeken().size(), 1); // the stopped one at most
    EXPECT_EQ(db.geefMyHeritageMatch(anna, 1).persoonId, 0u);
}
