/*
 * Runs nsHttp::haal and nsHttp::post against small servers on this machine and checks the answer
 * they return. A test registers replies by path, fetches the server's address for that path and
 * then looks at two separate results: fout tells whether the exchange itself went well, status
 * what the server said. Where it matters that something was not sent, the test also counts the
 * requests that reached the server.
 */
#include "platform/nsHttp.h"
#include "tests/support/LokaleHttpServer.h"

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using nsHttp::eHttpFout;
using nsTestWeb::LokaleHttpServer;

namespace {
// The program's own limits: far above what a fetch from the local server needs on any machine, so
// they only end a hang. A case that tests a limit sets its own short one against a server that
// never answers.
nsHttp::Opties ruim() { return {}; }
constexpr int kKorteLimietMs = 400;
} // namespace

TEST(Http, HaaltEenPaginaMetAgent) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    const QByteArray pagina(2500, 'k');
    // A reply is a status, a body and extra header lines, each of which ends in CRLF.
    server.zet("/pagina", {200, pagina, {}, 0});
    const nsHttp::Antwoord antwoord = nsHttp::haal(server.adres("/pagina"), ruim());
    EXPECT_TRUE(antwoord.isOk()) << antwoord.melding.toStdString();
    EXPECT_EQ(antwoord.inhoud, pagina);
    EXPECT_TRUE(server.laatsteVerzoek().contains("User-Agent: InetURL/1.0\r\n"));
}

TEST(Http, FoutenWordenNetGemeld) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    // 5000 bytes against the limit of 4096 set below. The headers have come in by then, so the
    // status is still 200.
    server.zet("/groot", {200, QByteArray(5000, 'x'), {}, 0});
    server.zet("/hangt", {200, {}, {}, 0, LokaleHttpServer::eGedrag::Hangen});
    // Points to itself, so following it never reaches a page and only a bound on redirects ends
    // it.
    server.zet("/lus", {302, {}, "Location: /lus\r\n", 0});
    server.zet("/naarbestand", {302, {}, "Location: file:///etc/passwd\r\n", 0});
    // One header line of 20 MB, and many lines together past any real server's headers.
    server.zet("/grotekop", {200, "x", "X-Groot: " + QByteArray(20 * 1024 * 1024, 'k') + "\r\n", 0});
    // Each line is only 101 to 104 bytes, 414890 bytes together, so a limit per line would not
    // notice them; the total has to be counted.
    QByteArray veel;
    for (int i = 0; i < 4000; ++i)
        veel += "X-Kop-" + QByteArray::number(i) + ": " + QByteArray(90, 'k') + "\r\n";
    server.zet("/veelkoppen", {200, "x", veel, 0});

    struct Geval {
        const char *pad;
        eHttpFout fout;
        long status;
    };
    // A 404 is a complete answer and therefore no fout, yet isOk() is false for it. The hanging
    // server sends no status line, which leaves status at 0.
    const Geval gevallen[] = {
        {"/bestaatniet", eHttpFout::Geen, 404}, {"/groot", eHttpFout::TeGroot, 200},
        {"/lus", eHttpFout::Omleiding, 302},    {"/naarbestand", eHttpFout::Omleiding, 302},
        {"/grotekop", eHttpFout::KopTeGroot, 200}, {"/veelkoppen", eHttpFout::KopTeGroot, 200},
        {"/hangt", eHttpFout::Tijdslimiet, 0},
    };
    for (const Geval &geval : gevallen) {
        SCOPED_TRACE(geval.pad);
        // Only the case of the limit has a short one: the others end as they do because the
        // program stops reading, however slow the machine.
        nsHttp::Opties opties = ruim();
        opties.maxBytes = 4096;
        if (geval.fout == eHttpFout::Tijdslimiet)
            opties.tijdslimietMs = kKorteLimietMs;
        const nsHttp::Antwoord antwoord = nsHttp::haal(server.adres(geval.pad), opties);
        EXPECT_EQ(antwoord.fout, geval.fout);
        EXPECT_EQ(antwoord.status, geval.status);
        EXPECT_FALSE(antwoord.isOk());
        if (geval.fout != eHttpFout::Geen) {
            // A failed fetch hands over no partial body, even where some of it may have come in,
            // as with /groot.
            EXPECT_TRUE(antwoord.inhoud.isEmpty());
            EXPECT_TRUE(antwoord.melding.contains(QStringLiteral("kan niet worden opgehaald")));
        }
        if (geval.fout == eHttpFout::KopTeGroot) {
            EXPECT_TRUE(antwoord.melding.endsWith(QStringLiteral(": de kop van het antwoord is te groot.")))
                << antwoord.melding.toStdString();
        }
    }
}

TEST(Http, VolgtOmleidingBinnenHttp) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/oud", {301, {}, "Location: /nieuw\r\n", 0});
    server.zet("/nieuw", {200, "hier", {}, 0});
    const nsHttp::Antwoord antwoord = nsHttp::haal(server.adres("/oud"), ruim());
    EXPECT_TRUE(antwoord.isOk());
    EXPECT_EQ(antwoord.inhoud, QByteArray("hier"));
}

// A redirect passes the same rule as the first address: plain http only to loopback.
TEST(Http, EenOmleidingVolgtDeRegelVanHetEersteAdres) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    // The .invalid domain is reserved and never resolves. Expecting Omleiding rather than
    // Verbinding shows that the rule refused the address, not a failed lookup.
    server.zet("/elders", {302, "weg", "Location: http://kwendel.invalid/x\r\n", 0});
    server.zet("/eigen", {302, "weg", "Location: " + server.adres("/doel").toUtf8() + "\r\n", 0});
    // Without a leading slash the target is resolved against the folder of /relatief, which gives
    // /doel.
    server.zet("/relatief", {307, "weg", "Location: doel\r\n", 0});
    server.zet("/doel", {200, "hier", {}, 0});
    nsHttp::Opties opties = ruim();
    opties.httpAlleenLoopback = true;
    struct Geval {
        const char *pad;
        eHttpFout fout;
    };
    for (const Geval &g : {Geval{"/elders", eHttpFout::Omleiding}, Geval{"/eigen", eHttpFout::Geen},
                           Geval{"/relatief", eHttpFout::Geen}}) {
        SCOPED_TRACE(g.pad);
        // The server is shared by the three cases, so each counts from here: 2 requests when the
        // redirect is followed, 1 when it is refused.
        const int voor = server.aantalVerzoeken();
        const nsHttp::Antwoord antwoord = nsHttp::haal(server.adres(g.pad), opties);
        EXPECT_EQ(antwoord.fout, g.fout) << antwoord.melding.toStdString();
        // The body "weg" of the redirect itself must never end up in the answer.
        EXPECT_EQ(antwoord.inhoud, g.fout == eHttpFout::Geen ? QByteArray("hier") : QByteArray());
        EXPECT_EQ(server.aantalVerzoeken() - voor, g.fout == eHttpFout::Geen ? 2 : 1);
    }
}

TEST(Http, WeigertAndereSchemasEnGewoneHttpWanneerHttpsVereistIs) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/p", {200, "p", {}, 0});
    nsHttp::Opties alleenVeilig = ruim();
    alleenVeilig.alleenHttps = true;
    EXPECT_EQ(nsHttp::haal(server.adres("/p"), alleenVeilig).fout, eHttpFout::OngeldigAdres);
    EXPECT_EQ(nsHttp::haal(QStringLiteral("file:///etc/passwd")).fout, eHttpFout::OngeldigAdres);
    EXPECT_EQ(nsHttp::haal(QStringLiteral("geen adres")).fout, eHttpFout::OngeldigAdres);
    // All three addresses were refused before a connection was made, including the one the server
    // would have answered.
    EXPECT_EQ(server.aantalVerzoeken(), 0);
}

TEST(Http, GeenServerIsGeenVerbinding) {
    // The port is filled in by the call and freed by the close, so the address can only be built
    // after it.
    quint16 poort = 0;
    ::close(nsTestWeb::luisterOpLoopback(poort)); // a port on which nothing listens now
    const auto antwoord = nsHttp::haal(QStringLiteral("http://127.0.0.1:%1/").arg(poort), ruim());
    EXPECT_EQ(antwoord.fout, eHttpFout::Verbinding);
}

TEST(Http, CertificaatWordtGecontroleerd) {
    nsTestWeb::LokaleHttpsServer server("beveiligd");
    if (!server.draait())
        GTEST_SKIP() << "openssl is not available";
    // The server's certificate is not among those trusted by default, so the fetch must stop
    // without passing on the body.
    const nsHttp::Antwoord vreemd = nsHttp::haal(server.adres(), ruim());
    EXPECT_EQ(vreemd.fout, eHttpFout::Certificaat) << vreemd.melding.toStdString();
    EXPECT_TRUE(vreemd.inhoud.isEmpty());

    nsHttp::Opties vertrouwd = ruim();
    vertrouwd.alleenHttps = true;
    // The same server passes once its own certificate is given as the CA file, so the refusal
    // above was about trust alone.
    vertrouwd.caBestand = server.certificaat();
    const nsHttp::Antwoord goed = nsHttp::haal(server.adres(), vertrouwd);
    EXPECT_TRUE(goed.isOk()) << goed.melding.toStdString();
    EXPECT_EQ(goed.inhoud, QByteArray("beveiligd"));
}

TEST(Http, EersteOphalingVanuitMeerdereDradenTegelijk) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/p", {200, "p", {}, 0});
    std::vector<std::thread> draden;
    // Atomic because four threads add to it. They also use the server by reference, so they must
    // be joined before the test ends.
    std::atomic<int> gelukt{0};
    for (int i = 0; i < 4; ++i)
        draden.emplace_back([&] { gelukt += nsHttp::haal(server.adres("/p"), ruim()).isOk() ? 1 : 0; });
    for (auto &draad : draden)
        draad.join();
    EXPECT_EQ(gelukt, 4);
}

TEST(Http, PostStuurtDeInhoudEnGeeftElkeStatusMetKoppenEnInhoud) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    // Neither a success nor a redirect status, with a Location header all the same: post has to
    // return it as it came. The reply also serves /post/pad, the path asked for below.
    server.zet("/post", {418, "theepot", "X-Rate-Limit-Window: 30\r\nLocation: /elders\r\n", 0});
    nsHttp::Opties opties = ruim();
    opties.inhoudType = "UTF-8";
    // Eleven bytes: the ten characters and the closing null byte, so the body must be sent by its
    // size and not up to a null. A lone 0xe9 is not valid UTF-8 either, so any text conversion on
    // the way would change it.
    const QByteArray inhoud("caf\xe9 & <b>", 11);
    const nsHttp::Antwoord antwoord = nsHttp::post(server.adres("/post/pad?sleutel=geheim"), inhoud, opties);
    EXPECT_EQ(antwoord.fout, eHttpFout::Geen) << antwoord.melding.toStdString();
    EXPECT_EQ(antwoord.status, 418);
    EXPECT_EQ(antwoord.inhoud, QByteArray("theepot"));
    EXPECT_EQ(antwoord.statusregel, QByteArray("HTTP/1.0 418 X"));
    QByteArray waarde;
    // Header names are found regardless of case; the server sent this one with capitals.
    EXPECT_TRUE(antwoord.kop("x-rate-limit-window", waarde));
    EXPECT_EQ(waarde, QByteArray("30"));
    EXPECT_FALSE(antwoord.kop("Retry-After", waarde));

    ASSERT_EQ(server.verzoeken().size(), 1); // the redirect was not followed
    const auto verzoek = server.verzoeken().front();
    EXPECT_EQ(verzoek.methode, QByteArray("POST"));
    EXPECT_EQ(verzoek.pad, QByteArray("/post/pad"));
    EXPECT_EQ(verzoek.query, QByteArray("sleutel=geheim"));
    EXPECT_EQ(verzoek.kop("Content-Type"), QByteArray("UTF-8"));
    // With an Expect header a client could wait for a go-ahead from the server before it sends the
    // body.
    EXPECT_FALSE(verzoek.heeftKop("Expect"));
    EXPECT_EQ(verzoek.inhoud, inhoud);
}

TEST(Http, PostFoutenNoemenHetAdresZonderQuery) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/hangt", {200, {}, {}, 0, LokaleHttpServer::eGedrag::Hangen});
    server.zet("/kort", {200, QByteArray(400, 'k'), {}, 0, LokaleHttpServer::eGedrag::TeKort});
    server.zet("/dicht", {200, {}, {}, 0, LokaleHttpServer::eGedrag::SluitMeteen});
    struct Geval {
        const char *pad;
        eHttpFout fout;
    };
    // A connection that breaks off is reported as Verbinding, whether or not the server had begun
    // to answer; silence is a Tijdslimiet.
    for (const Geval &geval : {Geval{"/kort", eHttpFout::Verbinding}, Geval{"/dicht", eHttpFout::Verbinding},
                               Geval{"/hangt", eHttpFout::Tijdslimiet}}) {
        SCOPED_TRACE(geval.pad);
        nsHttp::Opties opties = ruim();
        if (geval.fout == eHttpFout::Tijdslimiet)
            opties.tijdslimietMs = kKorteLimietMs;
        // The query can carry a token. The message must name the address without it, so that the
        // token does not end up in a log or on screen.
        const auto antwoord = nsHttp::post(server.adres(geval.pad) + "?bearer_token=geheim", "x", opties);
        EXPECT_EQ(antwoord.fout, geval.fout);
        EXPECT_TRUE(antwoord.inhoud.isEmpty());
        EXPECT_TRUE(antwoord.melding.contains(server.adres(geval.pad))) << antwoord.melding.toStdString();
        EXPECT_FALSE(antwoord.melding.contains(QStringLiteral("geheim")));
    }
}

TEST(Http, PostStoptOpDeAfbreekvlag) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/hangt", {200, {}, {}, 0, LokaleHttpServer::eGedrag::Hangen});
    std::atomic<bool> afbreken{false};
    nsHttp::Opties opties = ruim();
    // Long enough that the limit cannot be what ends the post: the check at the end allows half of
    // it, 30 seconds.
    opties.tijdslimietMs = 60000;
    opties.afbreken = &afbreken;
    // The flag goes up once the server holds the request, so the post is waiting for its answer.
    std::atomic<bool> klaar{false};
    std::thread zetter([&] {
        // Stops on klaar too: if the post fails before it reaches the server, the count stays 0
        // and the join below would otherwise wait forever.
        while (server.aantalVerzoeken() == 0 && !klaar)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        afbreken = true;
    });
    const auto begin = std::chrono::steady_clock::now();
    const auto antwoord = nsHttp::post(server.adres("/hangt"), "x", opties);
    // Must come before the join, as it is what releases the thread in that case.
    klaar = true;
    zetter.join();
    EXPECT_EQ(antwoord.fout, eHttpFout::Afgebroken);
    EXPECT_EQ(server.aantalVerzoeken(), 1);
    // The server never answers: only the flag ends the post before its limit.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(opties.tijdslimietMs / 2));
}

TEST(Http, GewoneHttpAlleenNaarLoopbackWanneerGevraagd) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    server.zet("/p", {200, "p", {}, 0});
    nsHttp::Opties opties = ruim();
    opties.httpAlleenLoopback = true;
    EXPECT_EQ(nsHttp::post(server.adres("/p"), "x", opties).status, 200);
    // An address from the range reserved for documentation. OngeldigAdres means it was refused by
    // the rule, without waiting for a connection.
    EXPECT_EQ(nsHttp::post(QStringLiteral("http://192.0.2.1/p"), "x", opties).fout, eHttpFout::OngeldigAdres);
    EXPECT_EQ(nsHttp::post(QStringLiteral("http://quelp.example/p"), "x", opties).fout, eHttpFout::OngeldigAdres);
    // The whole of 127.x.x.x counts as loopback, but only when written with four parts, so
    // "127.0.0" does not. The name must be exactly localhost, not merely begin with it, and ::1 is
    // accepted with or without brackets.
    const struct {
        const char *host;
        bool loopback;
    } hosts[] = {{"localhost", true}, {"127.0.0.1", true}, {"127.8.9.10", true}, {"::1", true},   {"[::1]", true},
                 {"128.0.0.1", false}, {"127.0.0", false}, {"localhost.example", false}, {"10.0.0.1", false}};
    for (const auto &h : hosts)
        EXPECT_EQ(nsHttp::isLoopbackHost(QString::fromLatin1(h.host)), h.loopback) << h.host;
}
