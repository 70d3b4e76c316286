// One exchange of the matching thread against the scripted local server: every HTTP outcome,
// the rate limits, the pacing and the lines it writes.
#include "QuelpFixture.h"

#include "online/ClsMyHeritageMatchApi.h"

#include <QUrlQuery>

using namespace nsTestMatchserver;

namespace {
// The same path is scripted on the server and requested by voer, so the reply set last for it is
// the one the next exchange gets.
const QByteArray pad = "/matchingrequest-0a1b2c";

bool bevatFoutregel(const QStringList &regels) {
    for (const QString &r : regels)
        if (r.startsWith(QStringLiteral("[FOUT] ")) && r.contains(QStringLiteral(" - URL http://127.0.0.1:")))
            return true;
    return false;
}
} // namespace

// Runs the rows through one fixture, so log, monitor and reply are renewed per row while the
// server keeps every request it received. That history is checked after the loop.
TEST_F(QuelpTest, UitkomstVanElkAntwoord) {
    using R = nsTestWeb::LokaleHttpServer::Reactie;
    struct Geval {
        const char *naam;
        R reactie;
        eMatchingStatus resultaat;
        bool foutregel;
        // Expected value of rateLimiting().wait in seconds; 0 means that the reply asks for no
        // wait.
        qint32 wachttijd;
    };
    // The person number is the part after the last dash: this id gives 45 below, and so does the
    // short "X-45" in other tests.
    const QByteArray goed = matchJson("12345678-1234-5678-9ABC-DEF012345678-45");
    // A wait can come from the Retry-After header (45) or from the JSON body (120). The body
    // counts for a 429 only if its own error code is 429 too: with 430 inside, its 99 is ignored
    // and the wait is 0. A 200 is not enough to be Online either, as an empty body, broken JSON
    // and a count of -3 all end Offline, while a count of 80.0 is accepted. The row after the
    // 86400 one expects 0 again, so an earlier wait must not linger.
    const Geval gevallen[] = {
        {"2xx met een matchantwoord", {200, goed}, eMatchingStatus::Online, false, 0},
        {"2xx zonder inhoud", {200, {}}, eMatchingStatus::Offline, true, 0},
        {"400", {400, "slecht"}, eMatchingStatus::OngeldigeAanvraag, true, 0},
        {"404", {404, "weg"}, eMatchingStatus::Offline, true, 0},
        {"418", {418, "theepot"}, eMatchingStatus::AndereFout, true, 0},
        // not followed, not even to the same server: the request stays where it was sent
        {"302", {302, "weg", "Location: " + server.adres("/gevolgd").toUtf8() + "\r\n"}, eMatchingStatus::AndereFout, true, 0},
        {"429 met Retry-After", {429, {}, "Retry-After: 45\r\n"}, eMatchingStatus::Wachten, true, 45},
        {"429 met retry_after", {429, foutJson(429, "rustig", 120)}, eMatchingStatus::Wachten, true, 120},
        {"429 met fout 430", {429, foutJson(430, "anders", 99)}, eMatchingStatus::Wachten, true, 0},
        {"503 met Retry-After", {503, {}, "Retry-After: 30\r\n"}, eMatchingStatus::Offline, true, 30},
        // a wait beyond one day is cut to a day, so matching goes on in this session
        {"429 met een enorme Retry-After", {429, {}, "Retry-After: 2000000000\r\n"}, eMatchingStatus::Wachten, true, 86400},
        {"429 met een enorme retry_after", {429, foutJson(429, "rustig", 2000000000)}, eMatchingStatus::Wachten, true, 86400},
        {"503 met een enorme Retry-After", {503, {}, "Retry-After: 2000000000\r\n"}, eMatchingStatus::Offline, true, 86400},
        {"telling 80.0", {200, matchJson("X-45", "80.0")}, eMatchingStatus::Online, false, 0},
        {"503 zonder Retry-After", {503, {}}, eMatchingStatus::Offline, true, 0},
        {"verbroken", {200, goed, {}, 0, Gedrag::SluitMeteen}, eMatchingStatus::Offline, true, 0},
        {"te kort", {200, goed, {}, 0, Gedrag::TeKort}, eMatchingStatus::Offline, true, 0},
        {"onleesbare statusregel", {200, goed, {}, 0, Gedrag::GebrokenStatus}, eMatchingStatus::Offline, true, 0},
        {"ongeldige JSON", {200, "{\"count\":"}, eMatchingStatus::Offline, true, 0},
        {"telling -3", {200, matchJson("X-45", "-3")}, eMatchingStatus::Offline, true, 0},
        {"hangt", {200, goed, {}, 0, Gedrag::Hangen}, eMatchingStatus::Offline, true, 0},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        snel();
        // Without clearing both, an error line of an earlier row would satisfy this one, or fail a
        // row that expects none.
        log.wis();
        monitor.clear();
        server.zet(pad, g.reactie);
        // Only the server that never answers meets a short limit.
        const bool hangt = g.reactie.gedrag == Gedrag::Hangen;
        ClsThreadQuelp::tijdslimietMs = hangt ? 1500 : 120000;
        QElapsedTimer klok;
        klok.start();
        const Uitkomst u = voer(adres(pad));
        EXPECT_EQ(u.resultaat, g.resultaat);
        EXPECT_EQ(bevatFoutregel(log.regels()), g.foutregel) << log.regels().join('\n').toStdString();
        // The monitor gets the error line under the same condition as the log.
        EXPECT_EQ(bevatFoutregel(monitor), g.foutregel);
        EXPECT_EQ(houder.rateLimiting().wait, g.wachttijd);
        // This link between status and reply holds for the rows above, not in general: a 401 with
        // a JSON body hands over a reply without being Online, and an envelope without JSON is
        // Online without a reply.
        EXPECT_EQ(u.antwoord != nullptr, g.resultaat == eMatchingStatus::Online);
        if (hangt)
            EXPECT_LT(klok.elapsed(), 60000); // the lowered limit, not the usual one of 120 s
    }
    // The last row left the static limit at 1500 ms, which would otherwise hold for the next
    // exchange as well.
    ClsThreadQuelp::tijdslimietMs = 120000;

    // The good reply's record, and what the server received each time.
    server.zet(pad, {200, goed});
    const Uitkomst u = voer(adres(pad));
    // Stops the test here on a null reply, because the lines below dereference it.
    ASSERT_TRUE(u.antwoord);
    EXPECT_EQ(u.antwoord->match.persoonId, 45u);
    EXPECT_EQ(u.antwoord->match.aantal, 3);
    EXPECT_EQ(u.antwoord->match.requestIdAlsTekst(), QStringLiteral("RQ-77"));
    const auto verzoeken = server.verzoeken();
    // The 21 rows and the good reply make 22 requests. One more would mean that a failed exchange
    // was retried or the redirect followed.
    ASSERT_EQ(verzoeken.size(), qsizetype(std::size(gevallen)) + 1);
    for (const auto &v : verzoeken) {
        EXPECT_EQ(v.methode, QByteArray("POST"));
        EXPECT_EQ(v.pad, pad);
        // Compared as one string, so the order of the parameters is fixed along with their values.
        EXPECT_EQ(v.query, "bearer_token=" + nsQuelptest::token.toLatin1() +
                               "&match_status=pending&minimal_match_confidence=10&list_matches=1");
        EXPECT_EQ(v.kop("Content-Type"), QByteArray("UTF-8"));
        // With an Expect header a client may hold back the body until the server gives a go-ahead.
        EXPECT_FALSE(v.heeftKop("Expect"));
        // The é travels as the single byte E9, not as the two bytes it has in UTF-8.
        EXPECT_EQ(v.inhoud, "{\"client_key\":\"" + nsQuelptest::partnersleutel + "\",\"first_name\":\"Jos\xe9\"}");
    }
    // With detailed logging and the monitor on, no line holds a secret.
    const QStringList regels = alleRegels();
    // The request line itself must still be logged, with the key's value emptied. Otherwise the
    // loop below would also pass if nothing had been written.
    EXPECT_TRUE(regels.join('\n').contains(QStringLiteral("Server request: {\"client_key\":\"\"")));
    for (const QString &regel : regels) {
        EXPECT_FALSE(regel.contains(nsQuelptest::token)) << regel.toStdString();
        EXPECT_FALSE(regel.contains(QString::fromLatin1(nsQuelptest::partnersleutel))) << regel.toStdString();
    }
}

// A 500 is treated unlike a 503: the status stays Online and the caller gets a made-up record with
// no matches, whose next date lies twelve hours on. The error line is written all the same.
TEST_F(QuelpTest, ServerfoutGeeftHetWachtrecordVoorTwaalfUur) {
    server.zet(pad, {500, "kapot"});
    const Uitkomst u = voer(adres(pad));
    EXPECT_EQ(u.resultaat, eMatchingStatus::Online);
    ASSERT_TRUE(u.antwoord);
    EXPECT_EQ(u.antwoord->error, 500);
    EXPECT_EQ(u.antwoord->match.provider, 1);
    EXPECT_EQ(u.antwoord->match.aantal, 0);
    // The expected moment is worked out from the record's own last date and time, not from the
    // clock, so a slow run makes no difference. Date and time are both compared because twelve
    // hours can pass midnight: 18:30 becomes 06:30 on the next date.
    ClsDatumEnTijd volgende(u.antwoord->match.laatsteDatum, u.antwoord->match.laatsteTijd);
    volgende.telTijdOp(12, 0, 0, 0);
    EXPECT_EQ(u.antwoord->match.volgendeDatum, volgende.datum);
    EXPECT_EQ(u.antwoord->match.volgendeTijd, volgende.tijd);
    EXPECT_TRUE(bevatFoutregel(log.regels()));
}

// The attempts are counted in toegang, which outlives a single exchange. Five refusals report a
// bad token; the sixth reaches the maximum, turns the status to Offline and writes the notice.
TEST_F(QuelpTest, ZesKeer401) {
    server.zet(pad, {401, foutJson(401, "token verlopen")});
    const QString maximum = QStringLiteral("[FOUT] Maximum aantal pogingen voor het verkrijgen van een access token bereikt");
    const QString maximumMonitor = QStringLiteral("[ERROR] Maximum number of attempts to obtain access token is reached");
    const eMatchingStatus verwacht[] = {eMatchingStatus::OngeldigeToken, eMatchingStatus::OngeldigeToken,
                                        eMatchingStatus::OngeldigeToken, eMatchingStatus::OngeldigeToken,
                                        eMatchingStatus::OngeldigeToken, eMatchingStatus::Offline};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        log.wis();
        monitor.clear();
        const Uitkomst u = voer(adres(pad));
        EXPECT_EQ(u.resultaat, verwacht[i]);
        ASSERT_TRUE(u.antwoord); // the body's error reply, owned by the handler
        EXPECT_EQ(u.antwoord->error, 401);
        EXPECT_EQ(toegang.aantalPogingen, i + 1);
        // QStringList::contains compares whole lines, so the notice has to match completely, and
        // it may appear at the sixth attempt but not before.
        EXPECT_EQ(log.regels().contains(maximum), i == 5);
        EXPECT_EQ(monitor.contains(maximumMonitor), i == 5);
    }
    // With detailed logging off the limit still reaches the log file, alone.
    const QString bestand = nieuwLogbestand();
    TFrmLog::OpenLog(bestand);
    // The counter still stands at six, so this seventh exchange is over the limit from the start.
    uitgebreidLoggen = false;
    voer(adres(pad));
    uitgebreidLoggen = true;
    // The log goes back to its usual file before the temporary one is read.
    TFrmLog::HerstelStandaardLog();
    const QString inhoud = leesLogbestand(bestand);
    EXPECT_TRUE(inhoud.contains(maximum)) << inhoud.toStdString();
    // A single line end means that the notice is the whole content: the other lines of this
    // exchange depend on detailed logging.
    EXPECT_EQ(inhoud.count(QStringLiteral("\r\n")), 1);
}

// Checks how header values become numbers. A value that is not taken over leaves 30, and a window
// has an upper bound.
TEST_F(QuelpTest, RateLimitKoppen) {
    struct Geval {
        const char *kop;
        qint32 remaining;
    };
    // "0" gives the same 30 as a missing header, whereas "00" is taken as 0. "30s" is expected to
    // give 30. 4294967296 is 2 to the power 32 and would wrap to 0 in 32 bits, so 30 shows that it
    // is refused.
    const Geval gevallen[] = {
        {"X-Rate-Limit-Remaining: 0\r\n", 30},  {"X-Rate-Limit-Remaining: 00\r\n", 0},
        {"X-Rate-Limit-Remaining: 30s\r\n", 30}, {"", 30},
        {"X-Rate-Limit-Remaining: 4294967296\r\n", 30}, {"X-Rate-Limit-Remaining: 12\r\n", 12},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.kop);
        snel();
        houder.rateLimiting().wait = 0;
        server.zet(pad, {200, matchJson("X-45"), QByteArray(g.kop)});
        EXPECT_EQ(voer(adres(pad)).resultaat, eMatchingStatus::Online);
        EXPECT_EQ(houder.rateLimiting().remaining, g.remaining);
        // No row sends a window header, so the window stays 1.
        EXPECT_EQ(houder.rateLimiting().window, 1);
    }
    server.zet(pad, {200, matchJson("X-45"), "X-Rate-Limit-Window: 2\r\nX-Rate-Limit-Limit: 50\r\n"});
    snel();
    voer(adres(pad));
    EXPECT_EQ(houder.rateLimiting().window, 2);
    EXPECT_EQ(houder.rateLimiting().limit, 50);
    // 2000000000 still fits a signed 32-bit number, so the result below comes from the upper bound
    // and not from an overflow check.
    server.zet(pad, {200, matchJson("X-45"), "X-Rate-Limit-Window: 2000000000\r\n"});
    snel();
    voer(adres(pad));
    EXPECT_EQ(houder.rateLimiting().window, 86400); // one day at most
}

// A token with "&" and "#" in it reaches the service whole, and adds no parameter.
TEST_F(QuelpTest, EenTokenMetAmpersandEnHekjeKomtHeelAan) {
    // The service address is a global; it is put back right after the exchange, before an ASSERT
    // can leave the test early.
    const QString api = nsWebadressen::myHeritageApi;
    nsWebadressen::myHeritageApi = server.basis();
    // Unescaped, the "&" would start a second list_matches with value 0 and the "#" would cut off
    // the rest of the query as a fragment.
    toegang.token = QStringLiteral("ab&list_matches=0#c d=");
    server.zet("/matchingrequest-", {200, matchJson("X-45")});
    const Uitkomst u = voer(ClsMyHeritageMatchApi::maakDirectAdres(QStringLiteral("0a1b"), toegang));
    nsWebadressen::myHeritageApi = api;
    EXPECT_EQ(u.resultaat, eMatchingStatus::Online);
    ASSERT_EQ(server.verzoeken().size(), 1);
    const QUrlQuery query(QString::fromLatin1(server.verzoeken().front().query));
    EXPECT_EQ(query.queryItemValue("bearer_token", QUrl::FullyDecoded), toegang.token);
    // The four are the token, match_status, minimal_match_confidence and list_matches; a token
    // that broke apart would make a fifth.
    EXPECT_EQ(query.queryItems().size(), 4);
    EXPECT_EQ(query.queryItemValue("list_matches"), QStringLiteral("1"));
}

TEST_F(QuelpTest, TempoVolgensHetVenster) {
    // The bounds below are far from any machine's speed: the wrong pacing waits the whole window.
    server.zet(pad, {200, matchJson("X-45")});
    houder.rateLimiting().window = 60;
    houder.rateLimiting().remaining = 120;
    QElapsedTimer klok;
    klok.start();
    voer(adres(pad));
    EXPECT_LT(klok.elapsed(), 30000); // 60 s over 120 remaining: below a second, so no wait
    // Set again because an exchange may write new figures into this record. Now 60 / 30 gives 2
    // seconds per request, which is no longer below one second and has to be waited out.
    houder.rateLimiting().window = 60;
    houder.rateLimiting().remaining = 30;
    klok.restart();
    voer(adres(pad));
    EXPECT_GE(klok.elapsed(), 2000); // the defaults: 60 / 30 seconds
    EXPECT_LT(klok.elapsed(), 30000);
}

// Plain http is accepted for the loopback address, as the other tests show, but another host is
// refused with a message about the address.
TEST_F(QuelpTest, GewoneHttpBuitenLoopbackGaatNietWeg) {
    const Uitkomst u = voer(QStringLiteral("http://quelp.example/Quelpserver.ashx?bearer_token=") + nsQuelptest::token);
    EXPECT_EQ(u.resultaat, eMatchingStatus::Offline);
    // The address in the message itself comes without its query. The expected text ends at
    // "bearer_token=", so what follows it is not compared.
    EXPECT_TRUE(log.regels().join('\n').contains(
        QStringLiteral("[FOUT] http://quelp.example/Quelpserver.ashx kan niet worden opgehaald: het adres is geen geldig "
                       "webadres. - URL http://quelp.example/Quelpserver.ashx?bearer_token=")));
    EXPECT_EQ(server.aantalVerzoeken(), 0);
}

TEST_F(QuelpTest, GeweigerdeVerbinding) {
    // The helper fills in the port it listens on. Closing that socket at once leaves a number on
    // which nothing listens, so the connection is refused.
    quint16 poort = 0;
    ::close(nsTestWeb::luisterOpLoopback(poort));
    const Uitkomst u = voer(QStringLiteral("http://127.0.0.1:%1/Quelpserver.ashx").arg(poort));
    EXPECT_EQ(u.resultaat, eMatchingStatus::Offline);
    EXPECT_TRUE(log.regels().join('\n').contains(QStringLiteral("er is geen verbinding met de server")));
}

// Two exchanges with the same server: the first fails on its certificate, the second gets past
// that check once the server's own certificate is configured.
TEST_F(QuelpTest, HttpsMetDeEigenCertificaatautoriteit) {
    nsTestWeb::LokaleHttpsServer https("x");
    if (!https.draait())
        GTEST_SKIP() << "openssl is not available";
    const QString certificaten = nsWebadressen::matchingCertificaten;
    const QString url = https.basis() + QStringLiteral("/Quelpserver.ashx");
    voer(url, ClsThreadQuelp::tokenAanvraag);
    EXPECT_TRUE(log.regels().join('\n').contains(QStringLiteral("het certificaat van de server is niet geldig")));
    // The first exchange logged a certificate error, and the check below demands that the word is
    // absent.
    log.wis();
    nsWebadressen::matchingCertificaten = https.certificaat();
    ClsThreadQuelp::tijdslimietMs = 3000; // the tool never answers the POST: only the limit ends it
    voer(url, ClsThreadQuelp::tokenAanvraag);
    nsWebadressen::matchingCertificaten = certificaten;
    // Past the certificate check; the test server then leaves a POST unanswered until the limit.
    EXPECT_FALSE(log.regels().join('\n').contains(QStringLiteral("certificaat"))) << log.regels().join('\n').toStdString();
    EXPECT_TRUE(log.regels().join('\n').contains(QStringLiteral("de server antwoordt niet op tijd")));
}

TEST_F(QuelpTest, TokenEnMatchViaDeServer) {
    // With this switch off, token and matches are fetched through the intermediate server, which
    // wraps its JSON in an envelope: type 5 for a token, type 4 for a match.
    nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel = false;
    server.zet("/Quelpserver.ashx", {200, envelop(5, tokenJson(nsQuelptest::token.toLatin1(), 90))});
    Uitkomst u = voer(server.adres(QStringLiteral("/Quelpserver.ashx")), ClsThreadQuelp::tokenAanvraag);
    EXPECT_EQ(u.resultaat, eMatchingStatus::Online);
    ASSERT_TRUE(u.antwoord);
    EXPECT_EQ(u.antwoord->accessToken.token, nsQuelptest::token);
    EXPECT_TRUE(u.antwoord->accessToken.geldig);
    EXPECT_TRUE(monitor.contains(QStringLiteral("Kwendel to Quelp: request access token")));

    // Replaces the token reply on the same path; the request below is an ordinary one, without
    // tokenAanvraag.
    server.zet("/Quelpserver.ashx", {200, envelop(4, matchJson("X-45"))});
    u = voer(server.adres(QStringLiteral("/Quelpserver.ashx")));
    ASSERT_TRUE(u.antwoord);
    EXPECT_EQ(u.antwoord->match.persoonId, 45u);
    // An envelope without JSON is no failure: there is just nothing to hand over.
    server.zet("/Quelpserver.ashx", {200, "<Message><MessageType>4</MessageType></Message>"});
    u = voer(server.adres(QStringLiteral("/Quelpserver.ashx")));
    EXPECT_EQ(u.resultaat, eMatchingStatus::Online);
    EXPECT_FALSE(u.antwoord);
    // The token came in through a reply body here, so logging that body unmasked would show up in
    // this loop.
    for (const QString &regel : alleRegels())
        EXPECT_FALSE(regel.contains(nsQuelptest::token)) << regel.toStdString();
}

TEST_F(QuelpTest, EenFoutregelInHetNederlands) {
    // A reply that breaks off early is reported as a lost connection, an unreadable status line as
    // an unreadable answer.
    const struct {
        Gedrag gedrag;
        const char *tekst;
    } gevallen[] = {{Gedrag::GebrokenStatus, "kan niet worden opgehaald: het antwoord van de server is onleesbaar"},
                    {Gedrag::TeKort, "er is geen verbinding met de server"}};
    for (const auto &g : gevallen) {
        log.wis();
        server.zet(pad, {200, matchJson("X-45"), {}, 0, g.gedrag});
        voer(adres(pad));
        QStringList fouten = log.regels().filter(QStringLiteral("[FOUT] "));
        // Fatal, because the next line reads the first element.
        ASSERT_EQ(fouten.size(), 1) << log.regels().join('\n').toStdString();
        EXPECT_TRUE(fouten[0].contains(QString::fromLatin1(g.tekst))) << fouten[0].toStdString();
    }
    log.wis();
    server.zet(pad, {200, "{\"count\":-3}"});
    voer(adres(pad));
    // A well-formed reply with an unusable value names the field at fault, and it too is reported
    // once.
    EXPECT_EQ(log.regels().filter(QStringLiteral("[FOUT] Het antwoord van de server is onbruikbaar: \"count\" is "
                                                 "geen geldig getal - URL "))
                  .size(),
              1);
}
