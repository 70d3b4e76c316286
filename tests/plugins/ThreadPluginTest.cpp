// The plug-in thread's scans of made-up folders, its version checks against a local server, and
// the holder's lines.
#include "plugins/ClsThreadOndersteuningPlugin.h"

#include "foundation/ClsWWWWrapper.h"

#include "support/Bestandsinhoud.h"
#include "support/LogOpvanger.h"
#include "support/LokaleHttpServer.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QDir>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <QFile>
#include <gtest/gtest.h>

using nsTestWeb::LokaleHttpServer;

namespace {
// Each test writes descriptors into a temporary folder, runs one task to its end with draai and
// then looks at lijst, the same vector that the thread fills. Writing must therefore come before
// draai and reading after it. The connection state is asked through a lambda that reads verbonden
// at each call, so a test can change it between two runs. Tests that need a stop or an end handler
// use a holder of their own instead of draai.
class ThreadPlugin : public ::testing::Test {
protected:
    void SetUp() override {
        ClsThreadPlugin::zetMappen(programma(), invoegtoepassingen());
        ClsWWWWrapper::zetVerbindingstest([this] { return verbonden; });
    }
    void TearDown() override {
        ClsThreadPlugin::zetMappen({}, {});
        // The installed lambda holds a pointer to this fixture and must be gone before the fixture
        // is.
        ClsWWWWrapper::zetVerbindingstest({});
    }
    QString programma() const { return map.pad("programma/"); }
    QString invoegtoepassingen() const { return map.pad("Invoegtoepassingen/"); }
    void schrijf(const QString &pad, const QByteArray &inhoud) {
        // A failed ASSERT leaves only this helper: the test is marked as failed but carries on, so
        // later errors may merely follow from a file that was not written.
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    }
    void draai(eInvoegtoepassingTaak taak) {
        ClsThreadOndersteuningPlugin houder;
        houder.start(&lijst, taak, {});
        // The wait keeps the holder alive until the thread is done and makes lijst free to read
        // once draai returns.
        houder.wachtOpEinde();
    }
    QStringList namen() const {
        QStringList n;
        for (const ClsPlugin &p : lijst)
            n << p.pluginname;
        return n;
    }

    TijdelijkeMap map;
    std::vector<ClsPlugin> lijst;
    bool verbonden = true;
};
} // namespace

TEST_F(ThreadPlugin, DriePakketten) {
    schrijf(programma() + "kwendel.kplg", "pluginname=Kwendel\r\nversion=8.1\r\n");
    schrijf(invoegtoepassingen() + "Beta/beta.kplg", "version=2\r\n");
    // The first line is not a descriptor line, so the version=3 below it is not taken and the
    // version stays 0, while the package is still listed under its file name.
    schrijf(invoegtoepassingen() + "alfa/Alfa.kplg", "# geen beschrijving\r\nversion=3\r\n");
    // A leftover entry that no folder backs; a scan has to rebuild the list, not add to it.
    lijst.emplace_back("weg", "");
    draai(eInvoegtoepassingTaak::ControleerAlles);
    // Names come from pluginname or else from the file name, hence "beta" from the folder "Beta".
    // The program comes first, and the folder alfa comes before Beta because case is ignored;
    // ordinal order would turn those two around.
    EXPECT_EQ(namen(), (QStringList{"Kwendel", "Alfa", "beta"}));
    ASSERT_EQ(lijst.size(), 3u);
    EXPECT_EQ(lijst[0].pakketsoort, ePakketsoort::Programma);
    EXPECT_EQ(lijst[0].doelmap, programma());
    EXPECT_EQ(lijst[0].version.alsTekst(), "8.1");
    EXPECT_EQ(lijst[1].pakketsoort, ePakketsoort::Invoegtoepassing);
    EXPECT_EQ(lijst[1].doelmap, invoegtoepassingen() + "alfa/");
    EXPECT_EQ(lijst[1].version.alsTekst(), "0"); // no descriptor: the name and folder only
    EXPECT_EQ(lijst[2].version.alsTekst(), "2");
}

TEST_F(ThreadPlugin, VasteVolgordeInDeProgrammamap) {
    // Written in another order than expected. Alphabetical order would put help first, so the
    // expected result shows that the program's own package leads.
    schrijf(programma() + "rapporten.kplg", "version=1\r\n");
    schrijf(programma() + "help.kplg", "version=2\r\n");
    schrijf(programma() + "kwendel.kplg", "version=3\r\n");
    schrijf(invoegtoepassingen() + "x/x.kplg", "version=4\r\n");
    draai(eInvoegtoepassingTaak::ControleerProgramma);
    EXPECT_EQ(namen(), (QStringList{"kwendel", "help", "rapporten"}));
    EXPECT_EQ(lijst[1].pakketsoort, ePakketsoort::Help);
    EXPECT_EQ(lijst[2].pakketsoort, ePakketsoort::Rapporten);
    // The same list is used again: the program packages must disappear, just as x was left out of
    // the program check.
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    EXPECT_EQ(namen(), QStringList{"x"});
}

TEST_F(ThreadPlugin, PakketInDeHoofdmapEnOvergeslagenMappen) {
    // HELP.kplg is passed over whatever its case, but wortel.kplg makes the main folder itself a
    // package. The search then goes no deeper, so "onder" stays out of the list.
    schrijf(invoegtoepassingen() + "HELP.kplg", "version=1\r\n");
    schrijf(invoegtoepassingen() + "wortel.kplg", "version=1\r\n");
    schrijf(invoegtoepassingen() + "onder/onder.kplg", "version=1\r\n");
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    EXPECT_EQ(namen(), QStringList{"wortel"});

    // Without this file the main folder holds no package any more, so its subfolders are searched
    // and "onder" turns up.
    QFile::remove(invoegtoepassingen() + "wortel.kplg");
    // Each of these folders holds a p.kplg that would be listed as "p" if the folder were
    // searched. The spellings show that the skipped names match in any case.
    for (const char *naam : {"LIB Kwendel", "Kwendel-Rapporten", "zav-RAPPORTEN", "Grafische Rapporten", "lib user"})
        schrijf(invoegtoepassingen() + naam + "/p.kplg", "version=1\r\n");
    schrijf(invoegtoepassingen() + "eigen/Help.kplg", "version=1\r\n");
    schrijf(invoegtoepassingen() + "eigen/diep/diep.kplg", "version=1\r\n");
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    // "Help.kplg" is one of the fixed names, so the folder holds no package and is searched below.
    EXPECT_EQ(namen(), (QStringList{"diep", "onder"}));
}

TEST_F(ThreadPlugin, OngeldigeVersieBeeindigtDeTaak) {
    LogOpvanger log;
    schrijf(invoegtoepassingen() + "a/a.kplg", "version=1\r\n");
    // The double dot makes the version invalid. The package before it stays in the list, b itself
    // is not added, and c, though valid, is no longer reached.
    schrijf(invoegtoepassingen() + "b/b.kplg", "version=1..2\r\n");
    schrijf(invoegtoepassingen() + "c/c.kplg", "version=1\r\n");
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    EXPECT_EQ(namen(), QStringList{"a"});
    EXPECT_TRUE(log.regels().contains("[FOUT] Beschrijving niet gelezen: \"1..2\" is geen geldig versienummer"));
}

TEST_F(ThreadPlugin, Versiecontroles) {
    LokaleHttpServer server;
    ASSERT_TRUE(server.draait());
    // The version file also tries to change the name, the installed version, its own address and
    // the automatic check. Those must keep their local values; only the available version, the
    // minimum program version, the download address and the checksum are taken over.
    server.zet("/a.txt", {200, "currentversion=2.1\r\npluginname=Kwaad\r\nversion=9\r\nversionfile=https://kwaad/\r\n"
                               "checkautoupdate=false\r\nkwendelversion=8.1\r\ndownload=" +
                               server.adres("/a.zip").toUtf8() + "\r\nsha256=00ff\r\n"});
    server.zet("/c.txt", {200, "currentversion=3\r\ndownload=http://kwaad.example/c.zip\r\n"});
    // Every descriptor starts with version 1 and the same old download address, so a changed value
    // can only come from the version file.
    const auto plugin = [&](const char *naam, const char *pad, bool controle) {
        schrijf(invoegtoepassingen() + naam + "/" + naam + ".kplg",
                QByteArray("version=1\r\ndownload=https://oud/x.zip\r\nversionfile=") + server.adres(pad).toUtf8() +
                    "\r\ncheckautoupdate=" + (controle ? "true" : "false") + "\r\n");
    };
    plugin("a", "/a.txt", true);
    plugin("b", "/a.txt", false);
    plugin("c", "/c.txt", true);
    plugin("d", "/ontbreekt.txt", true);
    LogOpvanger log;
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    ASSERT_EQ(namen(), (QStringList{"a", "b", "c", "d"}));
    const ClsPlugin &a = lijst[0];
    EXPECT_FALSE(a.versiebestandOngelezen);
    EXPECT_EQ(a.pluginname, "a");
    EXPECT_EQ(a.version.alsTekst(), "1");
    EXPECT_TRUE(a.checkautoupdate);
    EXPECT_EQ(a.versionfile, server.adres("/a.txt"));
    EXPECT_EQ(a.currentversion.alsTekst(), "2.1");
    EXPECT_EQ(a.kwendelversion.alsTekst(), "8.1");
    EXPECT_EQ(a.download, server.adres("/a.zip"));
    EXPECT_EQ(a.sha256, "00ff");
    // b names the same version file as a but has its check turned off, so it stays unread with
    // version 0.
    EXPECT_TRUE(lijst[1].versiebestandOngelezen);
    EXPECT_EQ(lijst[1].currentversion.alsTekst(), "0");
    // A plain-http address elsewhere is refused; the version is taken.
    EXPECT_EQ(lijst[2].currentversion.alsTekst(), "3");
    EXPECT_EQ(lijst[2].download, "https://oud/x.zip");
    EXPECT_TRUE(log.regels().contains("[FOUT] Downloadadres van c geweigerd: http://kwaad.example/c.zip"));
    // 404: read, values kept.
    EXPECT_FALSE(lijst[3].versiebestandOngelezen);
    EXPECT_EQ(lijst[3].download, "https://oud/x.zip");
    // One request each for a, c and d. A fourth would mean that b was fetched after all.
    EXPECT_EQ(server.aantalVerzoeken(), 3);
    int gelezen = 0;
    // b is left out of the pattern, so the count must come from the three packages that were
    // checked; the one answered with 404 gets its line too.
    for (const QString &regel : log.regels())
        gelezen += regel.contains(QRegularExpression("^[acd] gelezen in \\d\\d:\\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_EQ(gelezen, 3) << log.regels().join("\n").toStdString();
}

TEST_F(ThreadPlugin, GeenVerbindingEnGewoneHttpElders) {
    schrijf(invoegtoepassingen() + "a/a.kplg", "versionfile=http://kwendel.example/v.txt\r\ncheckautoupdate=true\r\n");
    // Without a connection the version file stays unread. In the second run the address is
    // refused, and that counts as read with the values kept, so the two outcomes can be told
    // apart.
    verbonden = false;
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_TRUE(lijst[0].versiebestandOngelezen);
    verbonden = true;
    QElapsedTimer klok;
    klok.start();
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen); // refused before any connection
    EXPECT_FALSE(lijst[0].versiebestandOngelezen);
    EXPECT_EQ(lijst[0].currentversion.alsTekst(), "0");
    EXPECT_LT(klok.elapsed(), 10000); // far below the connection limit of 15 s
}

// A version file redirected to plain http elsewhere is not read from there.
TEST_F(ThreadPlugin, EenVersiebestandNaEenOmleidingNaarGewoneHttpElders) {
    LokaleHttpServer server;
    // The name under .invalid can never resolve. The single request counted below is the one that
    // received the redirect, and the version stays 0.
    server.zet("/v.txt", {302, {}, "Location: http://kwendel.invalid/v.txt\r\n"});
    schrijf(invoegtoepassingen() + "a/a.kplg",
            "version=1\r\ncheckautoupdate=true\r\nversionfile=" + server.adres("/v.txt").toUtf8() + "\r\n");
    draai(eInvoegtoepassingTaak::ControleerInvoegtoepassingen);
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_FALSE(lijst[0].versiebestandOngelezen);
    EXPECT_EQ(lijst[0].currentversion.alsTekst(), "0");
    EXPECT_EQ(server.aantalVerzoeken(), 1);
}

TEST_F(ThreadPlugin, HouderregelsEnStopTussenVersiebestanden) {
    LokaleHttpServer server;
    LokaleHttpServer::Reactie hangen;
    // The first fetch gets no answer, which holds the thread at a known point until the test stops
    // it.
    hangen.gedrag = LokaleHttpServer::eGedrag::Hangen;
    server.zet("/a.txt", hangen);
    // Both packages name the same address, so the number of requests alone tells whether the
    // second file was reached.
    for (const char *naam : {"a", "b"})
        schrijf(invoegtoepassingen() + naam + "/" + naam + ".kplg",
                "checkautoupdate=true\r\nversionfile=" + server.adres("/a.txt").toUtf8() + "\r\n");
    LogOpvanger log;
    ClsThreadOndersteuningPlugin houder;
    // Stopping a holder that was never started is allowed: it only logs a line, with zeros for the
    // thread number.
    houder.stop(false);
    EXPECT_TRUE(log.regels().value(0).endsWith(" stop auto-update-thread [00000000]: thread was niet gestart"));
    log.wis();

    bool handler = false;
    houder.start(&lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, [&] { handler = true; });
    ASSERT_FALSE(houder.isGestopt());
    EXPECT_EQ(log.regels().filter(" start auto-update-thread [").size(), 1);
    // A second start while the thread runs is refused with a log line and leaves the running task
    // alone, as the single request further down confirms.
    houder.start(&lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, {});
    EXPECT_TRUE(log.regels().last().endsWith("]: [FOUT] thread loopt nog"));

    // Waits until the request has really arrived. A stop before that moment could end the thread
    // without a fetch to cut short, and the timing below would prove nothing.
    for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); server.aantalVerzoeken() == 0 && !uiterlijk.hasExpired();)
        QThread::msleep(10);
    ASSERT_EQ(server.aantalVerzoeken(), 1);
    log.wis();
    QElapsedTimer klok;
    klok.start();
    houder.stop(false); // during the hanging fetch of the first file
    EXPECT_LT(klok.elapsed(), 30000); // far below the fetch's own limit of a minute: it was cut short
    EXPECT_TRUE(houder.isGestopt());
    // The end handler arrives through the event loop, so waiting events are handled first;
    // otherwise a handler that was still queued would go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(handler);
    EXPECT_EQ(server.aantalVerzoeken(), 1); // the second file was not fetched
    // A single line means that the fetch that was cut short adds no read or error line of its own.
    ASSERT_EQ(log.regels().size(), 1);
    EXPECT_TRUE(log.regels()[0].endsWith("]: afgebroken"));
}

TEST_F(ThreadPlugin, NormaalEinde) {
    LogOpvanger log;
    ClsThreadOndersteuningPlugin houder;
    bool klaar = false;
    // The log file is open only around start, so it holds just the start line. The handler cannot
    // log in between, since it waits for the event loop.
    TFrmLog::OpenLog(map.pad("kwendel.log"));
    houder.start(&lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, [&] {
        houder.stop(true);
        klaar = true;
    });
    TFrmLog::SluitLog();
    ASSERT_EQ(log.regels().size(), 1);
    // The time is counted from the start of the task, hence all zeros here; the thread number is
    // eight hexadecimal digits.
    EXPECT_TRUE(QRegularExpression("^00:00:00:00 start auto-update-thread \\[[0-9A-F]{8}\\]$").match(log.regels()[0]).hasMatch())
        << log.regels()[0].toStdString();
    QFile bestand(map.pad("kwendel.log"));
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray bytes = bestand.readAll();
    // The file is UTF-16 and its first two bytes, the byte order mark, are skipped. The rest is
    // counted in units of two bytes, so 102 bytes give 50 units.
    const QString inhoud = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(inhoud.startsWith("\r\n") && inhoud.endsWith(" -> " + log.regels()[0] + "\r\n")) << inhoud.toStdString();
    // The handler runs only when this thread handles its events, so a plain sleep would never see
    // klaar change. The deadline keeps a missing handler from hanging the test.
    for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); !klaar && !uiterlijk.hasExpired();) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    ASSERT_TRUE(klaar);
    EXPECT_TRUE(houder.isGestopt());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d stop auto-update-thread \\[[0-9A-F]{8}\\]: normaal gestopt$")
                    .match(log.regels().last())
                    .hasMatch())
        << log.regels().last().toStdString();

    log.wis();
    lijst.clear();
    // With an empty list and no handler there is nothing to install, and the end comes through
    // wachtOpEinde. Its closing line has no thread number, unlike the one that stop(true) writes.
    houder.start(&lijst, eInvoegtoepassingTaak::Installeer, {});
    houder.wachtOpEinde();
    ASSERT_EQ(log.regels().size(), 2);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d:\\d\\d stop auto-update-thread: normaal gestopt$")
                    .match(log.regels()[1])
                    .hasMatch())
        << log.regels()[1].toStdString();
}
