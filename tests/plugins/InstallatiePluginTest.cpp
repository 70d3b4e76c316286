// The install job on fixture archives: local and downloaded packages, their checks, hostile
// entries, and what stays in the target.
#include "plugins/ClsPluginCallback.h"
#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsWWWWrapper.h"
#include "foundation/nsWebadressen.h"

#include "support/LogOpvanger.h"
#include "support/Bestandsinhoud.h"
#include "support/Pakketproef.h"
#include "support/LokaleHttpServer.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using nsTestPakket::Item;
using nsTestPakket::maakZip;
using nsTestPakket::Sleutel;
using nsTestWeb::LokaleHttpServer;

using nsBestandsinhoud::inhoud;

namespace {
// Runs the install job on a temporary tree with a program folder and a plug-in folder. A test
// writes packages and old versions into it, fills lijst, calls installeer() and then reads the
// outcome from the entries of lijst, from the files on disk and from the progress values the
// callbacks stored. The folders, the connection test and the update key are static state of other
// classes, so SetUp must set them before a thread starts and TearDown must put them back.
class InstallatiePlugin : public ::testing::Test {
protected:
    void SetUp() override {
        ClsThreadPlugin::zetMappen(programma(), plug());
        // Reports a connection at all times, so the outcome does not depend on the network of the
        // machine that runs the tests.
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
        QDir().mkpath(programma());
        QDir().mkpath(plug());
        // The key has to be saved before the next line overwrites it. One test also puts it back
        // on purpose to see the refusal that belongs to it.
        oudeSleutel = nsWebadressen::updateSleutel;
        // The job checks against this static key, so signatures made with sleutel.teken() now
        // match it.
        nsWebadressen::updateSleutel = sleutel.publiekHex();
    }
    void TearDown() override {
        // These statics outlive the fixture object. Without the reset, a later test in the same
        // process would start with the folders, the connection test and the key of a finished one.
        ClsThreadPlugin::zetMappen({}, {});
        ClsWWWWrapper::zetVerbindingstest({});
        nsWebadressen::updateSleutel = oudeSleutel;
    }
    QString programma() const { return map.pad("programma/"); }
    QString plug() const { return map.pad("plug/"); }
    // An ASSERT leaves only the function it stands in, so a failed write is reported as a failure
    // while the calling test carries on. The parameter hides the function inhoud() inside this
    // body.
    static void schrijf(const QString &pad, const QByteArray &inhoud) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    }
    // Fills in just the kind and the source. The sha256 stays at its default, so a test that
    // downloads an ordinary plug-in has to set it itself. The download may be a local path or an
    // address.
    ClsPlugin pakket(const QString &naam, ePakketsoort soort, const QString &doelmap, const QString &download) {
        ClsPlugin p(naam, doelmap);
        p.pakketsoort = soort;
        p.download = download;
        return p;
    }
    // Runs one job from start to end on lijst and returns after the thread has finished, so the
    // results can be read without further waiting. The progress fields are not cleared first:
    // totaalMax and totaalPos keep the last report, and downloadbalk grows over successive calls
    // within one test.
    void installeer() {
        ClsPluginCallback totaal([this](qint32 max, qint32 pos) {
            totaalMax = max;
            totaalPos = pos;
            // Asks for the stop from inside the progress report, so it falls at an exact step and
            // not at a moment that depends on timing. With stopBij at -1 the condition is false.
            if (stopBij >= 0 && pos == stopBij && draad)
                draad->Terminate();
        });
        ClsPluginCallback download([this](qint32 max, qint32 pos) { downloadbalk.append({max, pos}); });
        // The job gets the address of lijst, so flags such as nietGeinstalleerd end up in the
        // entries that the test reads afterwards.
        ClsThreadPlugin thread(&lijst, eInvoegtoepassingTaak::Installeer, &download, &totaal, nullptr);
        // Must be set before Start(), because the progress callback may run as soon as the thread
        // does.
        draad = &thread;
        thread.Start();
        thread.WaitFor();
        // The thread object is local to this method, so the pointer is cleared before it would
        // dangle.
        draad = nullptr;
    }

    TijdelijkeMap map;
    Sleutel sleutel;
    QString oudeSleutel;
    std::vector<ClsPlugin> lijst;
    // A value of -1 in the totals means that no progress was reported yet, which keeps it apart
    // from a real position 0.
    qint32 totaalMax = -1, totaalPos = -1, stopBij = -1;
    // Each pair holds the maximum first and the position second, in the order of the callback's
    // arguments.
    QList<QPair<qint32, qint32>> downloadbalk;
    ClsThreadPlugin *draad = nullptr;
};
} // namespace

// A failed download in the middle must not keep the packages around it from being installed. The
// test also pins the log of a successful and of a failed package, and which files of an old
// version survive.
TEST_F(InstallatiePlugin, DriePakkettenVanDeTweedeMisluktHetDownloaden) {
    LokaleHttpServer server;
    const QByteArray zip = maakZip({{"nieuw.txt", "nieuw"}, {"sub/map/diep.txt", "diep"}});
    schrijf(map.pad("a.zip"), zip);
    schrijf(plug() + "a/a.kplg", "version=1");
    schrijf(plug() + "a/a.cfg", "instelling");
    schrijf(plug() + "a/oud.txt", "oud");
    schrijf(plug() + "a/oude map/x.txt", "x");
    // Packages a and c share one local archive, while the server has nothing set for the address
    // of b.
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("a.zip")),
             pakket("b", ePakketsoort::Invoegtoepassing, plug() + "b/", server.adres("/ontbreekt.zip")),
             pakket("c", ePakketsoort::Invoegtoepassing, plug() + "c/", map.pad("a.zip"))};
    LogOpvanger log;
    installeer();
    // The total bar counts two steps for each package, so three packages give 3 * 2 = 6. The
    // failed download of b uses up its steps too, or the bar would stop short of the end.
    EXPECT_EQ(totaalMax, 6);
    EXPECT_EQ(totaalPos, 6);
    EXPECT_FALSE(lijst[0].nietGeinstalleerd);
    // A failed download is logged but does not set this flag, unlike a package that is refused or
    // cannot be opened.
    EXPECT_FALSE(lijst[1].nietGeinstalleerd);
    EXPECT_FALSE(lijst[2].nietGeinstalleerd);
    EXPECT_TRUE(QFile::exists(map.pad("a.zip"))); // a local package stays
    // The archive brings no descriptor, so the old a.kplg is kept, as is the settings file a.cfg.
    // The rest of the old version, oud.txt and the folder "oude map", is gone and does not mix
    // with the new files.
    const std::map<QString, QByteArray> verwacht = {{"a.cfg", "instelling"},
                                                    {"a.kplg", "version=1"},
                                                    {"nieuw.txt", "nieuw"},
                                                    {"sub/map/diep.txt", "diep"}};
    EXPECT_EQ(inhoud(plug() + "a/"), verwacht);
    EXPECT_FALSE(QDir(plug() + "b").exists());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(plug() + "a/nieuw.txt").constData(), &st), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also holds.
    // Installed files are to be readable for everyone and writable for the owner.
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    const QStringList verwachteRegels = {
        "*** invoegtoepassing installeren ***",
        "Invoegtoepassing b",
        "Type 3",
        "Bron " + server.adres("/ontbreekt.zip"),
        "Doel " + plug() + "b/",
        "Invoegtoepassing b downloaden van " + server.adres("/ontbreekt.zip"),
        "FOUT: Downloaden is niet gelukt",
    };
    const QStringList regels = log.regels();
    // The line with the stars is the same for each package and cannot be searched for by itself,
    // so the block of b is found by its name line and starts one line earlier. When the name is
    // missing, indexOf gives -1 and b becomes -2, which the next check catches.
    const qsizetype b = regels.indexOf("Invoegtoepassing b") - 1;
    ASSERT_GE(b, 0) << regels.join("\n").toStdString();
    // Comparing a slice of the same length demands that these lines follow each other directly,
    // with nothing logged in between.
    EXPECT_EQ(regels.mid(b, verwachteRegels.size()), verwachteRegels);
    const QStringList regelsA = {"*** invoegtoepassing installeren ***",
                                 "Invoegtoepassing a",
                                 "Type 3",
                                 "Bron " + map.pad("a.zip"),
                                 "Doel " + plug() + "a/",
                                 "Status Alleen-lezen opheffen",
                                 "Invoegtoepassing a.zip uitpakken in " + plug() + "a/",
                                 "Invoegtoepassing a.zip uitgepakt",
                                 "Status Alleen-lezen zetten",
                                 "Invoegtoepassing a geïnstalleerd"};
    // The lines before b belong to a. The traces for single files and attributes are left out, so
    // the comparison covers just the fixed steps of an install and their order.
    QStringList zonderSporen;
    for (const QString &r : regels.mid(0, b))
        if (!r.startsWith("Zet attribuut") && !r.startsWith("Verwijder"))
            zonderSporen << r;
    EXPECT_EQ(zonderSporen, regelsA);
}

// A reports package is laid over the program folder instead of replacing it. The second half tries
// a program package whose target lies under /usr/lib/.
TEST_F(InstallatiePlugin, RapportenMetEenOntbrekendeMapEnHetProgrammaBuitenDeToegestaneMap) {
    // The Wizard folder is in the package but not yet on disk, so the install has to create it.
    schrijf(map.pad("r.zip"), maakZip({{"rapporten.kplg", "version=2"},
                                       {"Kwendel-sjablonen/kwendel.css", "nieuw"},
                                       {"Kwendel-sjablonen/Wizard/w.html", "w"}}));
    schrijf(programma() + "rapporten.kplg", "version=1");
    schrijf(programma() + "Kwendel-sjablonen/kwendel.css", "oud");
    schrijf(programma() + "Kwendel-sjablonen/Lib Kwendel/lib.js", "oud");
    schrijf(programma() + "Kwendel-sjablonen/eigen.html", "eigen");
    lijst = {pakket("rapporten", ePakketsoort::Rapporten, programma(), map.pad("r.zip"))};
    installeer();
    EXPECT_FALSE(lijst[0].nietGeinstalleerd);
    // The job overwrites kwendel.css and keeps eigen.html, which the package does not mention. The
    // old "Lib Kwendel" folder is removed although the package has no such folder, so not
    // everything outside the package survives.
    const std::map<QString, QByteArray> verwacht = {{"rapporten.kplg", "version=2"},
                                                    {"Kwendel-sjablonen/kwendel.css", "nieuw"},
                                                    {"Kwendel-sjablonen/Wizard/w.html", "w"},
                                                    {"Kwendel-sjablonen/eigen.html", "eigen"}};
    EXPECT_EQ(inhoud(programma()), verwacht);
    // For root a file counts as writable whatever its mode, so this check is skipped for that
    // user. The next line looks at the permission bit itself and holds for root as well.
    EXPECT_FALSE(QFileInfo(programma() + "rapporten.kplg").isWritable() && ::geteuid() != 0);
    EXPECT_EQ(QFileInfo(programma() + "rapporten.kplg").permissions() & QFileDevice::WriteOwner, 0);

    // A program that its package manager installed is not updated by itself.
    ClsThreadPlugin::zetMappen("/usr/lib/kwendel-proef/", plug());
    LogOpvanger log;
    // The archive is the same one that was just installed without trouble, so the refusal comes
    // from the target folder and not from the contents.
    lijst = {pakket("Kwendel", ePakketsoort::Programma, "/usr/lib/kwendel-proef/", map.pad("r.zip"))};
    installeer();
    EXPECT_TRUE(lijst[0].nietGeinstalleerd);
    EXPECT_TRUE(log.regels().contains(
        "[FOUT] Invoegtoepassing Kwendel kan niet in de map /usr/lib/ worden geïnstalleerd"));
    // A refused package still moves the bar over both of its steps.
    EXPECT_EQ(totaalPos, 2);
    // The refusal has to come before the target folder is created.
    EXPECT_FALSE(QDir("/usr/lib/kwendel-proef").exists());
}

// A stop between two packages leaves the first one fully installed and the second one untouched.
TEST_F(InstallatiePlugin, StopTussenPakketten) {
    schrijf(map.pad("a.zip"), maakZip({{"x.txt", "x"}}));
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("a.zip")),
             pakket("b", ePakketsoort::Invoegtoepassing, plug() + "b/", map.pad("a.zip"))};
    // With two steps for each package, position 2 is reported when a is done and before b begins.
    stopBij = 2;
    installeer();
    EXPECT_TRUE(QFile::exists(plug() + "a/x.txt"));
    EXPECT_FALSE(QDir(plug() + "b").exists());
    // A package that was not reached because of the stop is not marked as refused.
    EXPECT_FALSE(lijst[1].nietGeinstalleerd);
    // The full run would have reached 4, so the job reported nothing more after the stop.
    EXPECT_EQ(totaalPos, 2);
}

// One bad entry must refuse the whole package before anything is written, including the good
// entries beside it.
TEST_F(InstallatiePlugin, OnveiligeItemsLatenHetDoelOngemoeid) {
    struct Geval {
        const char *naam;
        Item item;
    };
    // The names cover a step to the parent folder, an absolute path, a drive letter and a parent
    // step written with backslashes. The last item has an ordinary name but is a link, and its
    // content is the path it points to.
    const Geval gevallen[] = {
        {"..", {"../x", "x"}},
        {"absoluut", {"/etc/x", "x"}},
        {"station", {"C:\\x", "x"}},
        {"backslashes", {"a\\..\\..\\x", "x"}},
        {"koppeling", {"link", "/etc/passwd", true}},
    };
    schrijf(plug() + "a/a.kplg", "version=1");
    schrijf(plug() + "a/data.txt", "blijft");
    const auto voor = inhoud(map.pad());
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The good item comes first on purpose. A job that checked entries while unpacking would
        // already have written goed.txt before it met the bad one.
        schrijf(map.pad("z/p.zip"), maakZip({{"goed.txt", "g"}, g.item}));
        // The snapshot is taken after the archive is written, since the archive lies in the same
        // tree. Comparing the whole temporary folder, and not just the plug-in, also shows files
        // that landed outside the target.
        const auto voorZip = inhoud(map.pad());
        lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("z/p.zip"))};
        LogOpvanger log;
        installeer();
        EXPECT_TRUE(lijst[0].nietGeinstalleerd);
        EXPECT_EQ(inhoud(map.pad()), voorZip);
        // The log quotes the name exactly as it is in the archive, so the backslashes and the ".."
        // remain visible. The ending tells a link from a bad name.
        EXPECT_TRUE(log.regels().contains("[FOUT] Invoegtoepassing a kan niet worden geïnstalleerd: het pakket bevat "
                                          "een onveilig item: " +
                                          QString::fromUtf8(g.item.naam) +
                                          (g.item.link ? " (een koppeling)" : " (onveilige naam)")))
            << log.regels().join("\n").toStdString();
        EXPECT_EQ(totaalPos, 2);
    }
    EXPECT_FALSE(QFile::exists(map.pad("x")));
}

// The target folder must lie strictly inside the folder that belongs to the kind of package. All
// four entries fail on this one rule, in a single run.
TEST_F(InstallatiePlugin, DoelmappenDieNietMogen) {
    schrijf(map.pad("a.zip"), maakZip({{"x.txt", "x"}}));
    schrijf(plug() + "b/b.kplg", "version=1");
    const QString reden = " kan niet worden geïnstalleerd: de doelmap ligt buiten de toegestane map";
    // In turn: the plug-in folder itself, a folder beside it, a path that starts in b but resolves
    // to the plug-in folder, and a help package aimed at a plug-in's folder. Taking the first or
    // third as a target would replace all installed plug-ins at once.
    lijst = {pakket("wortel", ePakketsoort::Invoegtoepassing, plug(), map.pad("a.zip")),
             pakket("erbuiten", ePakketsoort::Invoegtoepassing, map.pad("elders/"), map.pad("a.zip")),
             pakket("omhoog", ePakketsoort::Invoegtoepassing, plug() + "b/../", map.pad("a.zip")),
             pakket("help", ePakketsoort::Help, plug() + "b/", map.pad("a.zip"))};
    LogOpvanger log;
    installeer();
    for (const ClsPlugin &p : lijst) {
        EXPECT_TRUE(p.nietGeinstalleerd) << p.pluginname.toStdString();
        EXPECT_TRUE(log.regels().contains("[FOUT] Invoegtoepassing " + p.pluginname + reden)) << p.pluginname.toStdString();
    }
    // The existing plug-in b was named in two of the targets and must still have its descriptor.
    EXPECT_EQ(inhoud(plug()), (std::map<QString, QByteArray>{{"b/b.kplg", "version=1"}}));
    EXPECT_FALSE(QDir(map.pad("elders")).exists());
}

TEST_F(InstallatiePlugin, EenArchiefDatNietOpentIsNietGeinstalleerd) {
    // The text starts with the signature of a ZIP local header but has no central directory behind
    // it, so it looks like an archive at first sight and still cannot be opened.
    schrijf(map.pad("kapot.zip"), "PK\x03\x04 geen archief");
    schrijf(plug() + "a/data.txt", "blijft");
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("kapot.zip"))};
    LogOpvanger log;
    installeer();
    EXPECT_TRUE(lijst[0].nietGeinstalleerd);
    // The entry itself carries a reason as well, so a caller does not need the log to explain the
    // failure.
    EXPECT_FALSE(lijst[0].redenNietGeinstalleerd.isEmpty());
    const QStringList regels = log.regels();
    EXPECT_TRUE(std::any_of(regels.begin(), regels.end(), [](const QString &r) { return r.startsWith("[FOUT] ZIP-archief "); }))
        << regels.join("\n").toStdString();
    EXPECT_EQ(inhoud(plug() + "a/"), (std::map<QString, QByteArray>{{"data.txt", "blijft"}}));
    // An archive that does not open ends after one step, while a package refused for its contents
    // reaches 2.
    EXPECT_EQ(totaalPos, 1);
}

// A downloaded help package needs a signature, which the job fetches from the package's own
// address with ".sig" added. Each case has the same archive bytes and differs in the signature or
// the key.
TEST_F(InstallatiePlugin, HandtekeningVanDeMaker) {
    LokaleHttpServer server;
    const QByteArray zip = maakZip({{"help.kplg", "version=2"}});
    server.zet("/help.zip", {200, zip});
    server.zet("/help.zip.sig", {200, sleutel.teken(zip)});
    server.zet("/vals.zip", {200, zip});
    // This is a well-formed signature by the right key, but made over one byte more than the
    // package has. It must fail on the comparison and not on its form.
    server.zet("/vals.zip.sig", {200, sleutel.teken(zip + "x")});
    // No signature is set for this address, so fetching it fails.
    server.zet("/zonder.zip", {200, zip});
    struct Geval {
        const char *naam, *pad;
        bool sleutelIngesteld;
        const char *reden; // empty: installed
    };
    const Geval gevallen[] = {
        {"geldig", "/help.zip", true, ""},
        {"ongeldig", "/vals.zip", true, "de handtekening klopt niet"},
        {"ontbreekt", "/zonder.zip", true, "de handtekening ontbreekt of is onleesbaar"},
        {"plaatshouder", "/help.zip", false, "er is geen sleutel voor de handtekening ingesteld"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The key is chosen again in each round, because the last case runs with the key that was
        // in place before SetUp.
        nsWebadressen::updateSleutel = g.sleutelIngesteld ? sleutel.publiekHex() : oudeSleutel;
        schrijf(programma() + "help.kplg", "version=1");
        lijst = {pakket("help", ePakketsoort::Help, programma(), server.adres(g.pad))};
        LogOpvanger log;
        installeer();
        EXPECT_EQ(lijst[0].nietGeinstalleerd, *g.reden != 0);
        if (*g.reden) {
            EXPECT_TRUE(log.regels().contains(QString("[FOUT] Invoegtoepassing help kan niet worden geïnstalleerd: ") +
                                              g.reden))
                << log.regels().join("\n").toStdString();
            EXPECT_EQ(inhoud(programma()), (std::map<QString, QByteArray>{{"help.kplg", "version=1"}}));
        } else {
            EXPECT_EQ(inhoud(programma()), (std::map<QString, QByteArray>{{"help.kplg", "version=2"}}));
        }
        // Installing can leave the descriptor read-only. The owner's rights are restored and the
        // file is removed, so that the next round can write version=1 again.
        QFile(programma() + "help.kplg").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(programma() + "help.kplg");
    }
}

// An ordinary plug-in is checked against the SHA-256 from its description. The server offers no
// signature here, and the first case installs without one.
TEST_F(InstallatiePlugin, Sha256VanEenAndereInvoegtoepassing) {
    LokaleHttpServer server;
    const QByteArray zip = maakZip({{"x.txt", "x"}});
    server.zet("/a.zip", {200, zip});
    const QString goed = QString::fromLatin1(QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex());
    struct Geval {
        const char *naam;
        QString sha256;
        const char *reden;
    };
    // The first case has the hash in capitals, so the comparison must ignore the case of the hex
    // digits. The second has the 64 digits of a SHA-256, which leaves the value as the ground for
    // refusal.
    const Geval gevallen[] = {
        {"klopt", goed.toUpper(), ""}, // the first: the download bar is checked on it
        {"fout", QString(64, u'0'), "de SHA-256 van het pakket klopt niet"},
        {"ontbreekt", "", "de beschrijving noemt geen SHA-256"},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Without this, the x.txt installed by the first case would still be there when the later
        // cases check that nothing was installed.
        QDir(plug() + "a").removeRecursively();
        ClsPlugin p = pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", server.adres("/a.zip"));
        p.sha256 = g.sha256;
        lijst = {p};
        LogOpvanger log;
        installeer();
        EXPECT_EQ(lijst[0].nietGeinstalleerd, *g.reden != 0);
        EXPECT_EQ(QFile::exists(plug() + "a/x.txt"), *g.reden == 0);
        // downloadbalk keeps growing over the rounds, so first() and last() both belong to this
        // case just while it is the first one.
        if (!*g.reden) {
            // 0 of 100, then the transfer's bytes, then 100 of 100 once the package is at hand.
            EXPECT_EQ(downloadbalk.first(), (QPair<qint32, qint32>(100, 0)));
            EXPECT_TRUE(downloadbalk.contains(QPair<qint32, qint32>(qint32(zip.size()), qint32(zip.size()))));
            EXPECT_EQ(downloadbalk.last(), (QPair<qint32, qint32>(100, 100)));
        }
        if (*g.reden)
            EXPECT_TRUE(log.regels().contains(QString("[FOUT] Invoegtoepassing a kan niet worden geïnstalleerd: ") +
                                              g.reden))
                << log.regels().join("\n").toStdString();
    }
}

TEST_F(InstallatiePlugin, HetProgrammabestandWordtUitvoerbaarDeRestNiet) {
    // The local name hides the fixture's method programma(), which is why the calls below go
    // through this.
    const QByteArray programma = ClsThreadPlugin::programmabestand().toUtf8();
    schrijf(map.pad("k.zip"), maakZip({{programma, "nieuw programma"}, {"kwendel.kplg", "version=9"}, {"lees.txt", "l"}}));
    lijst = {pakket("Kwendel", ePakketsoort::Programma, this->programma(), map.pad("k.zip"))};
    installeer();
    ASSERT_FALSE(lijst[0].nietGeinstalleerd);
    // Gives the permission bits without the file type. The struct starts zeroed, so a missing file
    // yields 0 and fails the comparisons with 0755 and 0644.
    const auto modus = [this](const QString &naam) {
        struct stat st {};
        ::stat(QFile::encodeName(this->programma() + naam).constData(), &st);
        return st.st_mode & 07777;
    };
    EXPECT_EQ(modus(QString::fromUtf8(programma)), 0755u);
    EXPECT_EQ(modus("lees.txt"), 0644u);
    EXPECT_EQ(modus("kwendel.kplg") & 0200, 0u); // read-only again after the install
}

namespace {
// The package with one field of the k-th central-directory record (offset within the record) set.
QByteArray metCentraalVeld(QByteArray zip, int k, int offset, quint32 waarde) {
    // Starting at -1 makes the first search begin at 0. The loop runs k + 1 times, so k counts
    // from zero, and the archive must have at least that many records.
    qsizetype pos = -1;
    for (int i = 0; i <= k; ++i)
        pos = zip.indexOf("PK\x01\x02", pos + 1);
    // ZIP stores numbers with the lowest byte first: the value 10 is written as 0a 00 00 00.
    for (int b = 0; b < 4; ++b)
        zip[pos + offset + b] = char((waarde >> (8 * b)) & 0xff);
    return zip;
}

// The package with a byte in the middle of the k-th entry's packed data flipped.
QByteArray metKapotItem(QByteArray zip, int k) {
    qsizetype pos = -1;
    for (int i = 0; i <= k; ++i)
        pos = zip.indexOf("PK\x03\x04", pos + 1);
    // Reads a 16-bit field of the local header, lowest byte first.
    const auto veld = [&](int o) { return quint8(zip[pos + o]) | quint8(zip[pos + o + 1]) << 8; };
    // A local header has 30 fixed bytes, followed by the name and the extra field, whose lengths
    // are at offsets 26 and 28. For twee.txt without an extra field the data starts at pos + 30 +
    // 8 + 0 = pos + 38.
    const qsizetype data = pos + 30 + veld(26) + veld(28);
    // The packed length is a four-byte field at offset 18, of which the lower two bytes are read.
    // That is enough for entries that pack to less than 64 KB, such as the texts of 4000 bytes
    // used here.
    const quint32 lengte = quint32(quint8(zip[pos + 18])) | quint32(quint8(zip[pos + 19])) << 8;
    // XOR with a value other than zero changes the byte whatever it was, while the length and all
    // offsets in the archive stay right.
    zip[data + lengte / 2] = char(zip[data + lengte / 2] ^ 0x5a);
    return zip;
}

// Builds repeatable text that varies, "0 7919 15838 " and so on, so that an entry keeps a fair
// amount of packed data to damage. The size is tested before each addition, so the result can be
// slightly longer than n.
QByteArray tekst(int n) {
    QByteArray t;
    for (int i = 0; t.size() < n; ++i)
        t += QByteArray::number(i * 7919) + ' ';
    return t;
}
} // namespace

// Every bad package is refused with its reason, and the installed version stays as it was, byte for
// byte, with nothing left beside it.
TEST_F(InstallatiePlugin, EenSlechtPakketLaatDeGeinstalleerdeVersieHeel) {
    // The tests damage entry 1, twee.txt, so een.txt before it is still intact when the fault
    // turns up.
    const QByteArray goed = maakZip({{"een.txt", tekst(4000)}, {"twee.txt", tekst(4000)}, {"drie.txt", "3"}});
    std::vector<Item> diep;
    QByteArray diepPad;
    // Forty folders, eight more than the limit of 32 that the refusal mentions.
    for (int i = 0; i < 40; ++i)
        diepPad += "d/";
    std::vector<Item> veel;
    // The <= makes 50001 items, exactly one above the limit.
    for (int i = 0; i <= 50000; ++i)
        veel.push_back({"f" + QByteArray::number(i), {}});
    const QString niet = "[FOUT] Invoegtoepassing a kan niet worden geïnstalleerd: ";
    struct Geval {
        const char *naam;
        QByteArray zip;
        QString regel; // the start of the refusal's log line
    };
    // Offset 24 in a central record is the unpacked size. Writing 10 there contradicts the 4000
    // bytes of twee.txt, and 0x7fffffff, or 2147483647, passes the limit of 1073741824 without the
    // archive holding that much. The 40 MB of zeros stay below that limit, so there the packing
    // ratio is what counts. In "SUB\Een.txt" the backslash is read as a slash and capitals are
    // ignored, which makes it the same name as sub/een.txt.
    const Geval gevallen[] = {
        {"CRC-fout halverwege", metKapotItem(goed, 1), "[FOUT] ZIP-archief "},
        {"liegende grootte", metCentraalVeld(goed, 1, 24, 10), "[FOUT] ZIP-archief "},
        {"bestand en map", maakZip({{"een.txt", "1"}, {"x", "x"}, {"x/y.txt", "y"}}),
         niet + "het pakket noemt x als bestand en als map"},
        {"te lange naam", maakZip({{"een.txt", "1"}, {QByteArray(300, 'n'), "n"}}),
         niet + "het pakket bevat een te lange naam"},
        {"te diep", maakZip({{"een.txt", "1"}, {diepPad + "f.txt", "f"}}),
         niet + "het pakket gaat te diep (40 mappen, ten hoogste 32)"},
        {"te veel items", maakZip(veel), niet + "het pakket heeft te veel items (50001, ten hoogste 50000)"},
        {"te groot", metCentraalVeld(goed, 0, 24, 0x7fffffff),
         niet + "het pakket is uitgepakt te groot (meer dan 1073741824 bytes)"},
        {"bom", maakZip({{"een.txt", "1"}, {"nul.bin", QByteArray(40 << 20, '\0')}}),
         niet + "het pakket is verdacht sterk ingepakt"},
        {"beschrijving als map", maakZip({{"een.txt", "1"}, {"plugin.kplg/x.txt", "x"}}),
         niet + "de beschrijving plugin.kplg in het pakket is geen bestand"},
        {"beschrijving als lege map", maakZip({{"een.txt", "1"}, {"Plugin.KPLG/", {}}}),
         niet + "de beschrijving Plugin.KPLG in het pakket is geen bestand"},
        // libzip writes no name twice: the second name is made the first afterwards, in the local
        // header and the central directory alike.
        {"beschrijving twee keer",
         maakZip({{"plugin.kplg", "version=2"}, {"een.txt", "1"}, {"plugin.kplX", "version=3\nversionfile=elders"}})
             .replace("plugin.kplX", "plugin.kplg"),
         niet + "het pakket noemt plugin.kplg twee keer"},
        {"naam in een andere schrijfwijze", maakZip({{"sub/een.txt", "1"}, {"SUB\\Een.txt", "2"}}),
         niet + "het pakket noemt SUB/Een.txt twee keer"},
        // The plug-in's folder would hold two descriptors: the check reads one, the scan another.
        {"twee beschrijvingen", maakZip({{"a.kplg", "version=2"}, {"een.txt", "1"}, {"B.KPLG", "version=3"}}),
         niet + "het pakket bevat meer dan één beschrijving (a.kplg en B.KPLG)"},
        {"een beschrijving in een submap erbij", maakZip({{"sub/x.kplg", "version=3"}, {"a.kplg", "version=2"}}),
         niet + "het pakket bevat meer dan één beschrijving (sub/x.kplg en a.kplg)"},
        {"de beschrijving in een submap", maakZip({{"een.txt", "1"}, {"sub/a.kplg", "version=2"}}),
         niet + "de beschrijving sub/a.kplg staat niet bovenaan in het pakket"},
        {"een verborgen beschrijving", maakZip({{".a.kplg", "version=2"}}),
         niet + "de beschrijving .a.kplg is een verborgen bestand"},
        {"de naam van een eigen beschrijving", maakZip({{"Help.kplg", "version=2"}}),
         niet + "de beschrijving Help.kplg draagt de naam van een beschrijving van het programma"},
    };
    schrijf(plug() + "a/a.kplg", "version=1");
    schrijf(plug() + "a/a.cfg", "instelling");
    schrijf(plug() + "a/data.txt", "blijft");
    schrijf(plug() + "a/sub/diep.txt", "ook");
    // Taken once for all cases: as each refusal must change nothing, the same snapshot stays valid
    // from round to round. The archive itself is written outside this folder.
    const auto voor = inhoud(plug());
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        schrijf(map.pad("p.zip"), g.zip);
        lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("p.zip"))};
        LogOpvanger log;
        installeer();
        EXPECT_TRUE(lijst[0].nietGeinstalleerd);
        const QStringList regels = log.regels();
        // Only the start is compared, because the lines about a damaged archive go on with details
        // that are not fixed here.
        EXPECT_TRUE(std::any_of(regels.begin(), regels.end(), [&](const QString &r) { return r.startsWith(g.regel); }))
            << regels.join("\n").toStdString();
        EXPECT_FALSE(regels.contains("Invoegtoepassing a geïnstalleerd")) << regels.join("\n").toStdString();
        EXPECT_EQ(inhoud(plug()), voor);
        // Hidden names are listed too, since the job's working folders start with a dot, such as
        // .a.nieuw and .a.oud.
        EXPECT_EQ(QDir(plug()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"a"});
    }
    // The good package then installs over the same version.
    schrijf(map.pad("p.zip"), goed);
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("p.zip"))};
    installeer();
    EXPECT_FALSE(lijst[0].nietGeinstalleerd);
    // The old data.txt and sub are gone, while the settings and the old descriptor are carried
    // over because this package has no descriptor of its own.
    EXPECT_EQ(QDir(plug() + "a").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"a.cfg", "a.kplg", "drie.txt", "een.txt", "twee.txt"}));
    EXPECT_EQ(QDir(plug()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"a"});
}

// A package with a descriptor of its own under another name replaces the old descriptor, so the
// scan lists the version that was installed; the settings stay.
TEST_F(InstallatiePlugin, EenNieuweBeschrijvingVervangtDeOude) {
    schrijf(plug() + "a/a.kplg", "pluginname=a\r\nversion=1");
    schrijf(plug() + "a/a.cfg", "instelling");
    // Both descriptors name the same plug-in but the files are called differently, so plain
    // overwriting would leave a.kplg beside nieuw.kplg.
    schrijf(map.pad("p.zip"), maakZip({{"nieuw.txt", "n"}, {"nieuw.kplg", "pluginname=a\r\nversion=2"}}));
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("p.zip"))};
    installeer();
    ASSERT_FALSE(lijst[0].nietGeinstalleerd);
    EXPECT_EQ(inhoud(plug() + "a/"), (std::map<QString, QByteArray>{{"a.cfg", "instelling"},
                                                                    {"nieuw.kplg", "pluginname=a\r\nversion=2"},
                                                                    {"nieuw.txt", "n"}}));
    // From here there is no connection, so the scan has to take the version from the folder on
    // disk.
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    // lijst still holds the entry from the install. The size check below shows that the scan does
    // not add the same plug-in a second time.
    ClsThreadPlugin thread(&lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, nullptr, nullptr, nullptr);
    thread.Start();
    thread.WaitFor();
    ASSERT_EQ(lijst.size(), 1u);
    EXPECT_EQ(lijst[0].version.alsTekst(), "2");
}

// A program-folder package that fails half-way leaves every old file as it was: the new files
// were written under temporary names, and none of them is left.
TEST_F(InstallatiePlugin, EenSlechtProgrammapakketLaatDeOudeBestandenHeel) {
    schrijf(programma() + "help.kplg", "version=1");
    schrijf(programma() + "Kwendel.chm", "oude hulp");
    schrijf(programma() + "een.txt", "oud");
    const auto voor = inhoud(programma());
    const QByteArray goed = maakZip({{"een.txt", tekst(4000)}, {"Kwendel.chm", tekst(4000)}, {"help.kplg", "version=2"}});
    // Entry 1 is Kwendel.chm. By the time it fails, een.txt has unpacked well, yet the old een.txt
    // must not have been replaced.
    schrijf(map.pad("h.zip"), metKapotItem(goed, 1));
    lijst = {pakket("help", ePakketsoort::Help, programma(), map.pad("h.zip"))};
    {
        // The block ends this log catcher before the second install gets its own, so the success
        // line of that run cannot be mistaken for one of this run.
        LogOpvanger mislukt;
        installeer();
        EXPECT_FALSE(mislukt.regels().contains("Invoegtoepassing help geïnstalleerd"))
            << mislukt.regels().join("\n").toStdString();
    }
    EXPECT_TRUE(lijst[0].nietGeinstalleerd);
    EXPECT_EQ(inhoud(programma()), voor);
    schrijf(map.pad("h.zip"), goed);
    lijst = {pakket("help", ePakketsoort::Help, programma(), map.pad("h.zip"))};
    LogOpvanger log;
    installeer();
    EXPECT_FALSE(lijst[0].nietGeinstalleerd) << log.regels().join("\n").toStdString();
    EXPECT_EQ(inhoud(programma()).at("help.kplg"), "version=2");
    // Still three files: each new one took the place of its old namesake and no temporary name
    // stayed behind.
    EXPECT_EQ(inhoud(programma()).size(), 3u);
}

// An old version hundreds of folders deep is replaced, and the chain removed, in one pass.
TEST_F(InstallatiePlugin, EenDiepeOudeVersieWordtVervangen) {
    QDir().mkpath(plug() + "a");
    // The chain is built from an open folder downwards, so no call has to spell out the growing
    // path.
    int fd = ::open(QFile::encodeName(plug() + "a").constData(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 400; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        // The child is opened before its parent is closed, so the loop holds at most two
        // descriptors however deep it goes.
        const int volgende = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = volgende;
    }
    ::close(::openat(fd, "a.cfg", O_WRONLY | O_CREAT, 0644)); // too deep to be carried over by path
    ::close(fd);
    schrijf(map.pad("p.zip"), maakZip({{"x.txt", "x"}}));
    lijst = {pakket("a", ePakketsoort::Invoegtoepassing, plug() + "a/", map.pad("p.zip"))};
    installeer();
    // The settings file at the bottom is not carried over, and that must not make the install
    // fail.
    EXPECT_FALSE(lijst[0].nietGeinstalleerd);
    // The old version, with its 400 nested folders, may not remain under a hidden name either.
    EXPECT_EQ(QDir(plug()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"a"});
    EXPECT_TRUE(QFile::exists(plug() + "a/x.txt"));
}

// What a killed install left beside a plug-in is cleared by the next scan; a plug-in whose folder
// was already moved aside gets its old version back.
TEST_F(InstallatiePlugin, DeVolgendeScanRuimtAchtergelatenMappenOp) {
    schrijf(plug() + "a/a.kplg", "version=1");
    schrijf(plug() + ".a.nieuw/half.txt", "half");
    schrijf(plug() + ".b.oud/b.kplg", "version=1");
    schrijf(plug() + ".b.nieuw/b.kplg", "version=2");
    schrijf(plug() + ".eigen/x.txt", "van de gebruiker");
    ClsWWWWrapper::zetVerbindingstest([] { return false; });
    ClsThreadPlugin thread(&lijst, eInvoegtoepassingTaak::ControleerInvoegtoepassingen, nullptr, nullptr, nullptr);
    thread.Start();
    thread.WaitFor();
    EXPECT_EQ(QDir(plug()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{".eigen", "a", "b"}));
    // The version that was moved aside returns, and not the one in .b.nieuw, since a killed job
    // gives no certainty that the new folder was complete.
    EXPECT_EQ(inhoud(plug() + "b"), (std::map<QString, QByteArray>{{"b.kplg", "version=1"}}));
    // Both a and the restored b are listed, so the clearing up has to come before the scan reads
    // the folders.
    ASSERT_EQ(lijst.size(), 2u);
}

// A package or its signature redirected to plain http elsewhere is not fetched from there.
TEST_F(InstallatiePlugin, EenOmleidingNaarGewoneHttpEldersWordtNietGevolgd) {
    LokaleHttpServer server;
    const QByteArray zip = maakZip({{"help.kplg", "version=2"}});
    const QByteArray elders = "Location: http://kwendel.invalid/p.zip\r\n";
    // The package itself is redirected here, and the outcome counts as a failed download. For
    // goed.zip only the signature is redirected, and the outcome is a refusal for a missing
    // signature.
    server.zet("/weg.zip", {302, {}, elders});
    server.zet("/goed.zip", {200, zip});
    server.zet("/goed.zip.sig", {302, {}, elders});
    server.zet("/om.zip", {302, {}, "Location: " + server.adres("/goed2.zip").toUtf8() + "\r\n"});
    server.zet("/goed2.zip", {200, zip});
    // The signature belongs to the address that was asked for, /om.zip, and not to the redirect's
    // target. No signature is set for /goed2.zip.
    server.zet("/om.zip.sig", {200, sleutel.teken(zip)});
    struct Geval {
        const char *pad, *regel;
    };
    const Geval gevallen[] = {
        {"/weg.zip", "FOUT: Downloaden is niet gelukt"},
        {"/goed.zip", "[FOUT] Invoegtoepassing help kan niet worden geïnstalleerd: de handtekening ontbreekt of is onleesbaar"},
        {"/om.zip", "Invoegtoepassing help geïnstalleerd"}, // a redirect on loopback is followed
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.pad);
        // Each round starts from an installed version 1, and the end of the loop removes whatever
        // version is there by then.
        schrijf(programma() + "help.kplg", "version=1");
        lijst = {pakket("help", ePakketsoort::Help, programma(), server.adres(g.pad))};
        LogOpvanger log;
        installeer();
        EXPECT_TRUE(log.regels().contains(QString::fromUtf8(g.regel))) << log.regels().join("\n").toStdString();
        QFile(programma() + "help.kplg").setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::remove(programma() + "help.kplg");
    }
}
