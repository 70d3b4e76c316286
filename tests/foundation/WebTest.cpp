/*
 * Fetches pages from servers on this machine to test the web wrapper, the check for a newer
 * version and the daily version warning. The code under test gets its address, certificates and
 * connection test from global settings, so a test sets these before it fetches. Site does that for
 * HTTPS and takes the connection test away again, but leaves the address as it was last set. The
 * warning tests also replace the settings and the calendar, which lets them move to another day by
 * changing a number.
 */
#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsFundamentHaken.h"
#include "foundation/nsKwendelUpdate.h"
#include "foundation/nsVersieWaarschuwing.h"
#include "foundation/nsWebadressen.h"
#include "support/QStringAfdruk.h"
#include "tests/support/LokaleHttpServer.h"

#include <gtest/gtest.h>

using nsTestWeb::LokaleHttpServer;
using nsTestWeb::LokaleHttpsServer;

namespace {
const QString kDownloadpad = QStringLiteral("site/files/downloads/kwendel.html");

QString waarschuwingspad() {
    const ClsVersie eigen = ClsVersie::vanProgramma();
    return QStringLiteral("site/files/downloads/Waarschuwing_%1.%2.txt").arg(eigen.major).arg(eigen.minor);
}

// A newer and an older version than the running one, as descriptor texts.
QString versieTekst(int verschil) {
    const ClsVersie eigen = ClsVersie::vanProgramma();
    return QStringLiteral("%1.%2.0.0").arg(eigen.major).arg(int(eigen.minor) + verschil);
}

class Site {
public:
    explicit Site(const QMap<QString, QByteArray> &bestanden) : server(bestanden) {
        // If the server did not start the addresses stay as they were, so a test has to check
        // draait() before it fetches anything.
        if (server.draait()) {
            nsWebadressen::site = server.basis();
            nsWebadressen::siteCertificaten = server.certificaat();
        }
        // Always reports a connection, so the tests do not depend on the network of the machine
        // they run on.
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
    }
    // The connection test is static and would otherwise still apply in the next test.
    ~Site() { ClsWWWWrapper::zetVerbindingstest({}); }
    LokaleHttpsServer server;
};
} // namespace

TEST(WWWWrapper, HaaltTekstOfNiets) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    QByteArray pagina(2500, 'a');
    pagina[1000] = '\xE9'; // Windows-1252 é
    pagina[1500] = '\0';   // the rest of that block is not text
    server.zet("/pagina", {200, pagina, {}, 0});
    const QString tekst = ClsWWWWrapper().haalUrl(server.adres("/pagina"));
    // The text is read in blocks of 1023 bytes, and a zero byte ends the text of its own block
    // only. The first block gives 1023, the second runs from 1023 and stops at 1500, giving 477,
    // and the third gives the 454 bytes from 2046 on: 1954 in all.
    EXPECT_EQ(tekst.size(), 1023 + (1500 - 1023) + (2500 - 2046));
    EXPECT_EQ(tekst[1000], QChar(0xE9));
    EXPECT_TRUE(ClsWWWWrapper().haalUrl(server.adres("/weg")).isEmpty());
    // The program's own site is reached over HTTPS only.
    EXPECT_TRUE(ClsWWWWrapper(ClsWWWWrapper::veiligeOpties(4096)).haalUrl(server.adres("/pagina")).isEmpty());
    // Only /pagina and /weg were requested; the wrapper with the HTTPS-only options gave up before
    // it sent a request.
    EXPECT_EQ(server.aantalVerzoeken(), 2);
}

TEST(Update, NieuwereVersieOpDeDownloadpagina) {
    Site nieuwer(
        {{kDownloadpad, ("pluginname=Kwendel\r\ncurrentversion=" + versieTekst(1) + "\r\n").toUtf8()}});
    // This check stands in the test body because GTEST_SKIP returns from the function it is in;
    // inside Site's constructor the test would simply go on.
    if (!nieuwer.server.draait())
        GTEST_SKIP() << "openssl is not available";
    EXPECT_TRUE(nsKwendel::isNieuwereVersieBeschikbaar());
}

TEST(Update, GeenNieuwereVersie) {
    Site site({{kDownloadpad, ("currentversion=" + versieTekst(-1) + "\n").toUtf8()},
               {"geen/kwendel.html", "<html>currentversion=99.0</html>"}});
    if (!site.server.draait())
        GTEST_SKIP() << "openssl is not available";
    EXPECT_FALSE(nsKwendel::isNieuwereVersieBeschikbaar());
    const QString basis = nsWebadressen::site;
    // The page does contain currentversion=99.0, so a search through the whole text would wrongly
    // report a newer version.
    nsWebadressen::site = basis + "/geen"; // a page that is no descriptor
    EXPECT_FALSE(nsKwendel::isNieuwereVersieBeschikbaar());
    // A certificate that nobody trusts counts as no page.
    nsWebadressen::site = basis;
    nsWebadressen::siteCertificaten.clear();
    EXPECT_FALSE(nsKwendel::isNieuwereVersieBeschikbaar());
}

TEST(Update, BeschrijvingMoetMetBekendeSleutelBeginnen) {
    using nsKwendel::huidigeVersieUitBeschrijving;
    EXPECT_EQ(huidigeVersieUitBeschrijving({"currentversion=8.2.0.15"}).alsTekst(), "8.2.0.15");
    // Case and the spaces around the equals sign do not matter, and once a known key has opened
    // the text an unknown line is passed over.
    EXPECT_EQ(huidigeVersieUitBeschrijving({"Info = x", "onbekend", "CurrentVersion = 8.3"}).alsTekst(),
              "8.3");
    // An unknown first line rejects the whole text, even with a valid version on the next line;
    // version 0 means none found.
    EXPECT_EQ(huidigeVersieUitBeschrijving({"<html>", "currentversion=8.3"}).alsTekst(), "0");
    EXPECT_EQ(huidigeVersieUitBeschrijving({"currentversion=acht"}).alsTekst(), "0");
    EXPECT_EQ(huidigeVersieUitBeschrijving({}).alsTekst(), "0");
}

TEST(Update, ZonderVerbindingGeenVerzoek) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    nsWebadressen::site = server.adres("");
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    EXPECT_FALSE(nsKwendel::isNieuwereVersieBeschikbaar());
    ClsWWWWrapper::zetVerbindingstest({});
    EXPECT_EQ(server.aantalVerzoeken(), 0);
}

namespace {
// Settings and dates as the layers above would give them: dates are day numbers here.
class WaarschuwingTest : public ::testing::Test {
protected:
    void SetUp() override {
        nsFundamentHaken::Instellingen instellingen;
        // The hooks capture this fixture and work on its own field, so a test can set the next
        // check date and read back what the code stored. Any other setting reads as 0.
        instellingen.lees = [this](nsFundamentHaken::eInstelling soort) {
            return soort == nsFundamentHaken::eInstelling::DateCheckWarning ? volgendeControle : 0;
        };
        instellingen.schrijf = [this](nsFundamentHaken::eInstelling soort, qint32 waarde) {
            if (soort == nsFundamentHaken::eInstelling::DateCheckWarning)
                volgendeControle = waarde;
        };
        nsFundamentHaken::zetInstellingen(instellingen);
        // Today, the day after and the comparison, on plain numbers: the day after 1000 is 1001.
        nsFundamentHaken::zetDatums({[this] { return vandaag; }, [](quint32 dag) { return dag + 1; },
                                     [](quint32 a, quint32 b) { return a < b   ? -1
                                                                       : a > b ? 1
                                                                               : 0; }});
    }
    // The hooks point into this fixture, which is about to be destroyed, so they may not stay
    // installed.
    void TearDown() override {
        nsFundamentHaken::zetInstellingen({});
        nsFundamentHaken::zetDatums({});
    }
    QString haal() {
        // Starts with a text, so an empty result proves that the call cleared it and did not just
        // leave it alone.
        QString tekst = "oud";
        nsBestand::haalVersieWaarschuwing(tekst);
        return tekst;
    }
    qint32 volgendeControle = 0;
    quint32 vandaag = 1000;
};
} // namespace

TEST_F(WaarschuwingTest, EenmaalPerDag) {
    Site site({{waarschuwingspad(), "Let op:\r\nwerk bij.\x07<b>vet</b>"}});
    if (!site.server.draait())
        GTEST_SKIP() << "openssl is not available";
    // The control character 7 is dropped, while the line break stays.
    EXPECT_EQ(haal(), "Let op:\r\nwerk bij.<b>vet</b>"); // plain text: the markup is shown as it is
    EXPECT_EQ(volgendeControle, 1001);
    // Today is still 1000 and the next check is set for 1001, so there is no warning and the date
    // does not move.
    EXPECT_EQ(haal(), "");
    EXPECT_EQ(volgendeControle, 1001);
    vandaag = 1001;
    EXPECT_EQ(haal(), "Let op:\r\nwerk bij.<b>vet</b>");
    EXPECT_EQ(volgendeControle, 1002);
}

// The start fetches the warning ahead: the next fetch for that address takes that answer, once; a
// later fetch, or one for another address, asks the site again.
TEST_F(WaarschuwingTest, VooruitGehaaldGeldtEenmaalEnVoorZijnAdres) {
    Site site({{waarschuwingspad(), "EERST"}, {"ander/" + waarschuwingspad(), "ANDER"}});
    if (!site.server.draait())
        GTEST_SKIP() << "openssl is not available";
    const QString basis = nsWebadressen::site;
    nsBestand::haalVersieWaarschuwingVooruit();
    EXPECT_EQ(haal(), "EERST");
    // The site now has another text, so TWEEDE below shows that the answer fetched ahead was used
    // up.
    ASSERT_TRUE(site.server.zet(waarschuwingspad(), "TWEEDE"));
    vandaag = 1001;
    EXPECT_EQ(haal(), "TWEEDE");
    nsWebadressen::site = basis + "/ander";
    nsBestand::haalVersieWaarschuwingVooruit();
    // The answer fetched ahead belongs to the other address. Back at the first one it must not be
    // used, or ANDER would appear.
    nsWebadressen::site = basis;
    vandaag = 1002;
    EXPECT_EQ(haal(), "TWEEDE");
    EXPECT_EQ(volgendeControle, 1003);
}

TEST_F(WaarschuwingTest, GeenWaarschuwingWistDeDatum) {
    // Listening briefly and closing again yields a port number where a connection is refused.
    quint16 poort = 0;
    ::close(nsTestWeb::luisterOpLoopback(poort)); // nothing listens there now
    nsWebadressen::site = QStringLiteral("https://127.0.0.1:%1").arg(poort);
    ClsWWWWrapper::zetVerbindingstest([] { return true; });
    // Five days ahead of today, which is 1000. The call has to put it back to 0, the value the
    // fixture starts with and from which a fetch goes ahead.
    volgendeControle = 1005;
    EXPECT_EQ(haal(), "");
    EXPECT_EQ(volgendeControle, 0);
    EXPECT_TRUE(nsBestand::versieWaarschuwingAdres(ClsVersie::vanProgramma())
                    .endsWith("/site/files/downloads/" + waarschuwingspad().section('/', -1)));
    ClsWWWWrapper::zetVerbindingstest({});
}
