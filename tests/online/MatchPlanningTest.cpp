// Sending the queued requests one at a time against the scripted local server, on a real tree:
// which request goes out, what the end of each does to the queue, the state and the tree.
#include "AanvraagFixture.h"

#include "online/ClsMatchPlanning.h"
#include "online/IMatchVenster.h"
#include "online/MatchWachtrij.h"
#include "online/OnlineResultaat.h"
#include "online/nsMatchMonitor.h"

#include "support/LogOpvanger.h"
#include "support/LokaleHttpServer.h"
#include "support/MatchserverAntwoorden.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsWebadressen.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"
#include "storage/AlleenLezenModus.h"
#include "support/Wachten.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>

using namespace nsOnlinetest;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
using Gedrag = nsTestWeb::LokaleHttpServer::eGedrag;
using nsTestMatchserver::envelop;

namespace {
// On the direct route this path hands out tokens; on the route through the token server the match
// requests themselves arrive here as well.
const QByteArray tokenpad = "/Quelpserver.ashx";
// The beginning of a path, with the key of the request behind it. A reply set for this beginning
// serves every key that has no reply of its own.
const QByteArray matchpad = "/matchingrequest-";

// The main window as the scheduling sees it.
class ClsOpnameMatchVenster : public IMatchVenster {
public:
    // Null stands for no open tree, one of the cases in which nothing may be sent.
    ClsDatabase *stamboom() override { return db; }
    bool programmaSluit() const override { return sluit; }
    bool exportBezig() const override { return export_; }
    quint32 huidigePersoon() const override { return huidige; }
    // Ids are added without removing duplicates, so a test can see how often and in which order a
    // person was refreshed.
    void werkMatchgegevensBij(quint32 id) override { bijgewerkt.push_back(id); }
    void gaNaarPersoon(quint32 id) override { getoond.push_back(id); }
    QObject *tabOnlineInformatie() override { return nullptr; }

    // The tests set these directly to imitate the state of the program, without a real window.
    ClsDatabase *db = nullptr;
    bool sluit = false, export_ = false;
    quint32 huidige = 0;
    std::vector<quint32> bijgewerkt, getoond;
};
} // namespace

// Runs the real scheduling against a server on this machine. Each test fills the queue, gives the
// scheduling its idle moments by hand and then looks at the paths received, the remaining queue,
// the global state and the tree. Nearly everything it sets is global, so the constructor and the
// destructor have to be kept in step.
class MatchPlanning : public AanvraagTest {
protected:
    // The two addresses are saved before the body replaces them. The planning member already
    // exists by then, made while venster.db was still null, so the scheduling must read the tree
    // when it needs it and not when it is constructed.
    MatchPlanning() : m_api(nsWebadressen::myHeritageApi), m_quelp(nsKwendel::quelpServerAdres) {
        venster.db = &t.db;
        nsOnlineStatus::matchtoestand = 0;
        // The tests start on the direct route: first a token, then the requests to the match
        // server. A test that wants the other route switches this off itself.
        MH::CallMyHeritageFromKwendel = true;
        nsWebadressen::myHeritageApi = server.adres({});
        nsKwendel::quelpServerAdres = server.adres(QString::fromLatin1(tokenpad));
        snel();
        kees = man("Kees", "Dijk");
        jan = man("Jan", "Dijk");
        // A token for sixty minutes in an envelope of type 5, the normal answer. Thirty minutes
        // would be too short, as one of the tests below shows.
        server.zet(tokenpad, {200, envelop(5, nsTestMatchserver::tokenJson("TOK", 60))});
        server.zet(matchpad, {200, nsTestMatchserver::matchJson({})});
        nsProgrammaSettings::matchmonitorAan = true;
        // These functions hold a pointer to this fixture, so the destructor must clear them before
        // the object is gone.
        nsMatchMonitor::voegLogregelToe = [this](const QString &r) { monitor.append(r); };
        // The mark in front lets a test tell the lines without a time from the others, as both
        // kinds end up in one list.
        nsMatchMonitor::voegRegelZonderTijdToe = [this](const QString &r) { monitor.append("[zonder tijd]" + r); };
    }
    ~MatchPlanning() override {
        planning.reset(); // waits for its threads while the server still runs
        nsWebadressen::myHeritageApi = m_api;
        nsKwendel::quelpServerAdres = m_quelp;
        MH::CallMyHeritageFromKwendel = false;
        // Both limits are static and would otherwise keep, for the tests that follow, whatever
        // value a test gave them.
        ClsThreadQuelp::verbindingslimietMs = 15000;
        ClsThreadQuelp::tijdslimietMs = 120000;
        nsProgrammaSettings::matchmonitorAan = false;
        nsMatchMonitor::voegLogregelToe = nullptr;
        nsMatchMonitor::voegRegelZonderTijdToe = nullptr;
        // Left on, this switch would keep the following tests from sending anything.
        alleenLezenModus = false;
    }
    // Takes the waiting out of the rate limiting so that requests can follow one another at once.
    // The values belong to the planning object, so a test that makes a new one has to call this
    // again.
    void snel() {
        auto &r = planning->ondersteuning().rateLimiting();
        r.window = 1;
        r.remaining = 30;
        r.wait = 0;
    }
    // Each person's match reply names that person.
    void antwoordPerPersoon(bool viaQuelp = false) {
        for (quint32 id : {kees, jan}) {
            const QByteArray json = nsTestMatchserver::matchJson(ClsMyHeritageMatchApi(t.db).individueelId(id).toLatin1());
            // On the direct route the key is part of the path, which makes it possible to give
            // each person a reply of their own.
            const QByteArray sleutel = sleutelVan(id).toLatin1();
            if (viaQuelp)
                server.zet(tokenpad, {200, envelop(4, json)});
            else
                server.zet(matchpad + sleutel, {200, json});
        }
    }
    // Not a real MD5 but the id filled up with zeros to the same length of 32: person 2 gets
    // thirty-one zeros and a 2. The path of a request can thus be predicted from the person.
    static QString sleutelVan(quint32 id) { return QStringLiteral("%1").arg(id, 32, 10, QLatin1Char('0')); }
    // Puts the request straight into the queue, without building it from the tree. The collection
    // number and the description come back in the lines of the monitor, and the short JSON text
    // shows in the received body which person it belongs to.
    void zetInRij(quint32 id, eMatchAanleiding a = eMatchAanleiding::NieuweGegevens) {
        ClsMatchAanvraag r;
        r.persoonId = qint32(id);
        r.aanleiding = a;
        r.verzamelingNummer = 7;
        r.omschrijving = QStringLiteral("persoon ") + QString::number(id);
        r.aanvraagJson = "{\"p\":" + QByteArray::number(id) + "}";
        r.aanvraagSleutel = sleutelVan(id);
        t.db.matchWachtrij.push_back(r);
    }
    // Idle moments until nothing is under way and nothing starts any more.
    void draai(int maxMs = nsWachten::kRuimMs) {
        QElapsedTimer klok;
        klok.start();
        // When the time runs out the function simply returns; a test notices that from its own
        // expectations afterwards.
        while (klok.elapsed() < maxMs) {
            planning->startVolgendeMatchAanvraag();
            // The end of a request is handled through the event loop, so without this step the
            // scheduling would stay busy.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (planning->ondersteuning().isGestopt()) {
                // Being stopped may mean that one request has just ended and the next is still
                // waiting. One more attempt tells the difference: if it is still stopped after
                // that, nothing can start any more.
                planning->startVolgendeMatchAanvraag();
                if (planning->ondersteuning().isGestopt())
                    return;
            }
        }
    }
    QStringList paden() const {
        QStringList uit;
        // Match paths are cut off after the 32 characters of the key, so that they can be compared
        // with matchpadVan. Other paths stay whole.
        for (const auto &v : server.verzoeken())
            uit.append(QString::fromLatin1(v.pad.left(v.pad.startsWith(matchpad) ? matchpad.size() + 32 : v.pad.size())));
        return uit;
    }
    // Gives the persons in the order of the queue, so a comparison checks both who is left and who
    // is next.
    std::vector<qint32> rij() const {
        std::vector<qint32> uit;
        for (const auto &a : t.db.matchWachtrij)
            uit.push_back(a.persoonId);
        return uit;
    }
    QString matchpadVan(quint32 id) const { return QString::fromLatin1(matchpad) + sleutelVan(id); }

    nsTestWeb::LokaleHttpServer server;
    LogOpvanger log;
    QStringList monitor;
    // Stands before planning because the initialiser of planning uses it, and members are made in
    // the order in which they are declared.
    ClsOpnameMatchVenster venster;
    std::unique_ptr<ClsMatchPlanning> planning = std::make_unique<ClsMatchPlanning>(venster);
    quint32 kees = 0, jan = 0;

private:
    QString m_api, m_quelp;
};

// Two requests lead to three calls: the token is asked for once, for the first person, and used
// again for the second.
TEST_F(MatchPlanning, DirectEerstEenTokenDanElkeAanvraagOpZichZelf) {
    antwoordPerPersoon();
    zetInRij(kees);
    zetInRij(jan);
    draai();
    EXPECT_EQ(paden(), (QStringList{QString::fromLatin1(tokenpad), matchpadVan(kees), matchpadVan(jan)}));
    EXPECT_TRUE(rij().empty());
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 0);
    for (quint32 id : {kees, jan}) {
        // The result is stored in two places, as a match record and as a number in the person's
        // own record, and the two must agree.
        EXPECT_EQ(t.db.geefMyHeritageMatch(id, 1).aantal, 3);
        EXPECT_EQ(t.opgeslagen(id).aantalMatches, 3);
    }
    const auto verzoeken = server.verzoeken();
    EXPECT_TRUE(verzoeken[0].inhoud.contains("<MessageType>5</MessageType>"));
    // The token request names the person at the front of the queue, for whom the token is needed
    // first.
    EXPECT_TRUE(verzoeken[0].inhoud.contains("<Reference>" + QByteArray::number(kees) + "</Reference>"));
    // The body is the JSON text from the queue, unchanged; on this route there is no envelope
    // around it.
    EXPECT_EQ(verzoeken[1].inhoud, "{\"p\":" + QByteArray::number(kees) + "}");
    EXPECT_TRUE(verzoeken[1].query.contains("bearer_token=TOK"));
    EXPECT_TRUE(monitor.contains("Request collection: 7"));
    EXPECT_TRUE(monitor.contains("Start request matches for individual: " + QString::number(kees) + " persoon " + QString::number(kees)));
    EXPECT_TRUE(monitor.contains("Reason for requiring match: new data"));
    EXPECT_TRUE(monitor.contains("Finished request for matches"));
    EXPECT_TRUE(monitor.contains("[zonder tijd] "));
    // The token travels in the query of the address, so a line that showed the full address would
    // give it away. Neither the log nor the monitor may contain it.
    for (const QString &r : log.regels() + monitor)
        EXPECT_FALSE(r.contains("TOK")) << r.toStdString();
    // Each person is refreshed twice, and Kees twice before Jan for the first time: the second
    // request does not start until the first has been handled.
    EXPECT_EQ(venster.bijgewerkt, (std::vector<quint32>{kees, kees, jan, jan}));
}

// On this route no token is fetched. One call of type 3 carries the JSON text inside the envelope,
// and the reply of type 4 brings the matches back with it.
TEST_F(MatchPlanning, ViaDeTokenserverInEenEnvelop) {
    MH::CallMyHeritageFromKwendel = false;
    server.zet(tokenpad, {200, envelop(4, nsTestMatchserver::matchJson(ClsMyHeritageMatchApi(t.db).individueelId(kees).toLatin1()))});
    zetInRij(kees);
    draai();
    ASSERT_EQ(paden(), QStringList{QString::fromLatin1(tokenpad)});
    EXPECT_TRUE(server.verzoeken()[0].inhoud.contains("<MessageType>3</MessageType>"));
    EXPECT_TRUE(server.verzoeken()[0].inhoud.contains("<JSON>{\"p\":" + QByteArray::number(kees) + "}</JSON>"));
    EXPECT_TRUE(rij().empty());
    EXPECT_EQ(t.db.geefMyHeritageMatch(kees, 1).aantal, 3);
}

// When the entry points start nothing, and what they skip.
TEST_F(MatchPlanning, WanneerNietsVertrekt) {
    // zet brings about the circumstance, and verstuurd tells whether a request must leave in spite
    // of it.
    struct Geval {
        const char *naam;
        std::function<void()> zet;
        bool verstuurd;
    };
    // The states 2 and 3 hold everything back. The states 1, 4, 5 and 6 are left over from an
    // earlier request and do not stop the next attempt. Read-only is tested on both routes,
    // because each of them would write matches into the tree. The monitor only reports, so
    // switching it off changes nothing in what is sent.
    const std::vector<Geval> gevallen = {
        {"empty queue", [this] { t.db.matchWachtrij.clear(); }, false},
        {"wait", [] { nsOnlineStatus::matchtoestand = 1; }, true},
        {"bad token", [] { nsOnlineStatus::matchtoestand = 4; }, true},
        {"bad request", [] { nsOnlineStatus::matchtoestand = 5; }, true},
        {"other error", [] { nsOnlineStatus::matchtoestand = 6; }, true},
        {"offline", [] { nsOnlineStatus::matchtoestand = 2; }, false},
        {"switched off", [] { nsOnlineStatus::matchtoestand = 3; }, false},
        {"no tree", [this] { venster.db = nullptr; }, false},
        {"export", [this] { venster.export_ = true; }, false},
        {"read-only", [] { alleenLezenModus = true; }, false},
        {"read-only, server route", [] { alleenLezenModus = true; MH::CallMyHeritageFromKwendel = false; }, false},
        {"monitor off", [] { nsProgrammaSettings::matchmonitorAan = false; }, true},
    };
    for (const Geval &g : gevallen) {
        monitor.clear();
        log.wis();
        t.db.matchWachtrij.clear();
        zetInRij(kees);
        // Without a token every row starts from the same point, whatever the row before it
        // received.
        planning->accessToken() = {};
        // Comes after the queue is filled, since the first row has to empty it again.
        g.zet();
        planning->startVolgendeMatchAanvraag();
        const bool gestart = !planning->ondersteuning().isGestopt();
        EXPECT_EQ(gestart, g.verstuurd) << g.naam;
        // A request under way stays at the front of the queue, marked as started, and is not
        // removed until it ends.
        if (g.verstuurd)
            EXPECT_TRUE(t.db.matchWachtrij.front().gestart) << g.naam;
        // When nothing leaves, the monitor must not announce a request either.
        if (!g.verstuurd)
            EXPECT_TRUE(monitor.isEmpty()) << g.naam;
        // Lets a request that was started end before the circumstances are put back, so that it
        // cannot run on into the next row.
        draai();
        nsOnlineStatus::matchtoestand = 0;
        venster.db = &t.db;
        venster.export_ = false;
        alleenLezenModus = false;
        MH::CallMyHeritageFromKwendel = true;
        nsProgrammaSettings::matchmonitorAan = true;
    }
}

// The tree holds two people, so the id of Kees plus fifty belongs to nobody.
TEST_F(MatchPlanning, EenVerwijderdePersoonVooraanVerdwijntUitDeRij) {
    antwoordPerPersoon();
    zetInRij(kees + 50);
    zetInRij(jan);
    // One call is enough for both steps: it drops the entry without a person and goes on at once
    // with the next one, instead of waiting for another idle moment.
    planning->startVolgendeMatchAanvraag();
    EXPECT_EQ(log.regels().filter("Quelp: persoon is inmiddels verwijderd").size(), 1);
    EXPECT_EQ(rij(), std::vector<qint32>{qint32(jan)});
    EXPECT_TRUE(t.db.matchWachtrij.front().gestart);
    draai();
    EXPECT_EQ(paden(), (QStringList{QString::fromLatin1(tokenpad), matchpadVan(jan)}));
}

// The count begins at 5, and the failed attempt below brings it to 6. That is the maximum: the
// next idle moment sends nothing, logs an error and sets the state to 2.
TEST_F(MatchPlanning, TokenpogingenTotHetMaximum) {
    planning->accessToken().aantalPogingen = 5;
    server.zet(tokenpad, {200, envelop(5, nsTestMatchserver::foutJson(17, "nee"))});
    zetInRij(kees);
    planning->startVolgendeMatchAanvraag();
    QElapsedTimer klok;
    klok.start();
    // Waits here without draai, because draai would start the next attempt as soon as this one had
    // ended. The check on the received requests makes sure that the call really arrived.
    while (!planning->ondersteuning().isGestopt() || server.verzoeken().isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_LT(klok.elapsed(), nsWachten::kRuimMs) << "the token request never ended";
    }
    EXPECT_EQ(planning->accessToken().aantalPogingen, 6);
    // A failed token request says nothing about the match request itself, so Kees stays in the
    // queue.
    EXPECT_EQ(rij(), std::vector<qint32>{qint32(kees)});
    draai();
    // Still one call after more idle moments, so the maximum is tested before sending and not
    // after.
    EXPECT_EQ(server.verzoeken().size(), 1);
    EXPECT_TRUE(log.regels().contains("[FOUT] Maximum aantal pogingen voor het verkrijgen van een access token bereikt"));
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
}

// The server does answer with a token, but its thirty minutes are too short to use it.
TEST_F(MatchPlanning, EenTokenVanDertigMinutenIsNietGeldig) {
    planning->accessToken().aantalPogingen = 4;
    server.zet(tokenpad, {200, envelop(5, nsTestMatchserver::tokenJson("KORT", 30))});
    zetInRij(kees);
    planning->startVolgendeMatchAanvraag();
    QElapsedTimer klok;
    klok.start();
    while (server.verzoeken().isEmpty() || !planning->ondersteuning().isGestopt()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_LT(klok.elapsed(), nsWachten::kRuimMs) << "the token request never ended";
    }
    // From 4 the count goes to 1 and not to 5: receiving a token starts the counting afresh, and
    // the unusable one counts as the first new attempt.
    EXPECT_EQ(planning->accessToken().aantalPogingen, 1);
    EXPECT_EQ(rij(), std::vector<qint32>{qint32(kees)});
}

// What the end of each kind of request does to the queue.
TEST_F(MatchPlanning, HetEffectOpDeRij) {
    struct Geval {
        const char *naam;
        // direct chooses the route; metToken gives a valid token beforehand, so that the match
        // request itself goes out first.
        bool direct, metToken;
        QByteArray pad;
        nsTestWeb::LokaleHttpServer::Reactie reactie;
        // Given as 0 for Kees and 1 for Jan, because the table is written without the ids that the
        // tree hands out.
        std::vector<qint32> over; // of kees, jan
        qint32 toestand;
        QString regel; // the "Server: …" line, empty for none
    };
    const QByteArray tp = tokenpad;
    // Offline empties the queue on every route. With the other errors it depends on which call
    // failed: a match request that was refused takes Kees out and leaves Jan, so {1} remains, but
    // a failed token call leaves both, since no match request has been sent yet. On the server
    // route the first call is already the match request, which is why 429 leaves {0, 1} for a
    // token and {1} there.
    const std::vector<Geval> gevallen = {
        {"direct, bad request", true, true, matchpad, {400, "{}"}, {1}, 5, "Server: bad request"},
        {"direct, offline", true, true, matchpad, {404, ""}, {}, 2, "Server: offline"},
        {"token, wait", true, false, tp, {429, ""}, {0, 1}, 1, "Server: wait"},
        {"token, bad request", true, false, tp, {400, ""}, {0, 1}, 5, {}},
        {"token, offline", true, false, tp, {404, ""}, {}, 2, "Server: offline"},
        {"server route, wait", false, false, tp, {429, ""}, {1}, 1, "Server: wait"},
        {"server route, bad request", false, false, tp, {400, ""}, {1}, 5, {}},
        {"server route, offline", false, false, tp, {404, ""}, {}, 2, "Server: offline"},
    };
    for (const Geval &g : gevallen) {
        // A new object for each row, so that no token and no number of attempts comes along from
        // the row before.
        planning = std::make_unique<ClsMatchPlanning>(venster);
        snel();
        nsOnlineStatus::matchtoestand = 0;
        MH::CallMyHeritageFromKwendel = g.direct;
        if (g.metToken) {
            planning->accessToken().token = "TOK";
            ClsDatumEnTijd later;
            // An expiry of one day from now keeps the token well above the minimum, so no token
            // call comes in between.
            later.telDagenOp(1);
            planning->accessToken().zetVervaltijd(later);
        }
        server.zet(g.pad, g.reactie);
        log.wis();
        t.db.matchWachtrij.clear();
        zetInRij(kees);
        zetInRij(jan);
        planning->startVolgendeMatchAanvraag();
        // Waits for this one request and starts no other, so that the queue shows the effect of a
        // single ending.
        nsWachten::tot([&] { return planning->ondersteuning().isGestopt(); });
        std::vector<qint32> over;
        for (qint32 id : rij())
            over.push_back(id == qint32(kees) ? 0 : 1);
        EXPECT_EQ(over, g.over) << g.naam;
        EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), g.toestand) << g.naam;
        // The pattern is tied to the beginning of the line, so other log lines that mention the
        // server are not counted.
        EXPECT_EQ(log.regels().filter(QRegularExpression("^Server: ")),
                  g.regel.isEmpty() ? QStringList() : QStringList{g.regel})
            << g.naam;
        // Replies stay in force on the server until they are replaced, so a normal one is put back
        // for the rows that use the other path.
        server.zet(g.pad, {200, g.pad == tp ? envelop(5, nsTestMatchserver::tokenJson("TOK", 60)) : QByteArray("{}")});
    }
}

// A tree closes while a request hangs; the next tree's requests flow, and its handler is cut short
// again when that tree closes too.
TEST_F(MatchPlanning, NaHetSluitenTijdensEenAanvraagGaatHetVerder) {
    server.zet(tokenpad, {200, {}, {}, 0, Gedrag::Hangen});
    zetInRij(kees);
    planning->startVolgendeMatchAanvraag();
    // The rest has meaning only if the request is really under way at the moment of cutting short.
    ASSERT_FALSE(planning->ondersteuning().isGestopt());
    // Cutting short comes before emptying the queue, so that the running request cannot reach for
    // an entry that has gone.
    planning->breekMatchAf();
    t.db.matchWachtrij.clear();
    planning->herstelNaAfbreken(); // the next tree opens
    server.zet(tokenpad, {200, envelop(5, nsTestMatchserver::tokenJson("TOK", 60))});
    antwoordPerPersoon();
    zetInRij(jan);
    draai();
    EXPECT_TRUE(rij().empty());
    EXPECT_EQ(t.db.geefMyHeritageMatch(jan, 1).aantal, 3);
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 0);
    // Cut short once more: no effect of the cut request.
    server.zet(matchpad, {200, {}, {}, 0, Gedrag::Hangen});
    // antwoordPerPersoon gave Kees a reply for his full key, and that one goes before the general
    // reply. So it has to be made to hang as well.
    server.zet(matchpad + sleutelVan(kees).toLatin1(), {200, {}, {}, 0, Gedrag::Hangen});
    zetInRij(kees);
    planning->startVolgendeMatchAanvraag();
    ASSERT_FALSE(planning->ondersteuning().isGestopt());
    planning->breekMatchAf();
    // Checked without any events in between: the scheduling is stopped as soon as breekMatchAf
    // returns.
    EXPECT_TRUE(planning->ondersteuning().isGestopt());
}

TEST_F(MatchPlanning, EenPauzeTijdensEenAanvraagBlijft) {
    antwoordPerPersoon();
    server.zet(matchpad + sleutelVan(kees).toLatin1(),
               {200, nsTestMatchserver::matchJson(ClsMyHeritageMatchApi(t.db).individueelId(kees).toLatin1()), {}, 500});
    // With a valid token in place the first call is the match request of Kees, so that exactly one
    // call is expected at the end.
    planning->accessToken().token = "TOK";
    ClsDatumEnTijd later;
    later.telDagenOp(1);
    planning->accessToken().zetVervaltijd(later);
    zetInRij(kees);
    zetInRij(jan);
    planning->startVolgendeMatchAanvraag();
    // Set after the start, while the request is still running. Set earlier, nothing would have
    // been sent at all.
    nsOnlineStatus::matchtoestand = 2; // "Pauzeer matches"
    draai();
    // A request that ends well must not set the state back to 0, or the pause chosen by the user
    // would be undone.
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    EXPECT_EQ(rij(), std::vector<qint32>{qint32(jan)}); // handled, the rest waits
    EXPECT_EQ(server.verzoeken().size(), 1);
}

TEST_F(MatchPlanning, VerwijderenTijdensEenAanvraagStuurtNietsMeer) {
    server.zet(tokenpad, {200, {}, {}, 0, Gedrag::Hangen});
    zetInRij(kees);
    zetInRij(jan);
    planning->startVolgendeMatchAanvraag();
    // "Drop matches": the running request is stopped first.
    planning->stopGeforceerd();
    verwijderAlleMatches(t.db);
    // A short limit is enough, as nothing should start any more.
    draai(1000);
    // The state ends at 2, so the scheduling stays paused after the removal.
    EXPECT_EQ(nsOnlineStatus::matchtoestand.load(), 2);
    EXPECT_TRUE(rij().empty());
    // At most one: the hanging call may have been stopped before the server had even received it.
    EXPECT_LE(server.verzoeken().size(), 1);
    // A person id of 0 means that no match record was found for Kees.
    EXPECT_EQ(t.db.geefMyHeritageMatch(kees, 1).persoonId, 0u);
}

// A code without a text of its own gives "unknown" and not an empty text, including codes inside
// the range such as 4 and 5 for relations, and the negative -1 for reasons.
TEST(MatchPlanningTeksten, RelatieEnAanleidingAlsTekst) {
    const std::pair<qint32, const char *> relaties[] = {{0, "individual"}, {1, "spouse"}, {2, "parent"}, {3, "child"},
                                                        {4, "unknown"}, {5, "unknown"}, {6, "sibling"}, {7, "unknown"}};
    for (const auto &[code, tekst] : relaties)
        EXPECT_EQ(matchRelatieAlsTekst(code), QString::fromLatin1(tekst)) << code;
    const std::pair<qint32, const char *> aanleidingen[] = {{0, "unknown"},          {1, "unknown"},
                                                            {2, "new data"},         {3, "changed data"},
                                                            {4, "expired data"},     {5, "changed settings"},
                                                            {6, "forced"},           {-1, "unknown"}};
    for (const auto &[code, tekst] : aanleidingen)
        EXPECT_EQ(matchAanleidingAlsTekst(code), QString::fromLatin1(tekst)) << code;
}
