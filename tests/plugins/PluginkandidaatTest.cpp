// A package named in the plug-in manager: where its descriptor lines come from, the checks before
// it may be installed, and the descriptor it is installed as.
#include "plugins/nsPluginkandidaat.h"
#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsWWWWrapper.h"
#include "platform/nsBestandssysteem.h"

#include "support/Doorgeefbestandssysteem.h"
#include "support/LokaleHttpServer.h"
#include "support/Pakketproef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
using nsBestandsinhoud::verplicht::schrijf;

// Fills just the fields that the checks compare with a candidate: name, version, automatic check,
// version file and author. The underscore in auto_ is needed because auto is a keyword.
ClsPlugin geinstalleerd(const char *naam, const char *versie, bool auto_ = false, const char *versiebestand = "",
                        const char *auteur = "") {
    ClsPlugin p(QString::fromUtf8(naam));
    p.version.leesTekst(QString::fromLatin1(versie));
    p.checkautoupdate = auto_;
    p.versionfile = QString::fromUtf8(versiebestand);
    p.author = QString::fromUtf8(auteur);
    return p;
}

// The result of `lezen`, which must not wait on the pipe at `pijp`: after a minute a writer
// releases it and the test fails instead of hanging.
QStringList binnenEenMinuut(const QString &pijp, const std::function<QStringList()> &lezen) {
    // The explicit launch policy matters: a deferred task would start only in get(), on this
    // thread, and the minute would guard nothing.
    auto klaar = std::async(std::launch::async, lezen);
    if (klaar.wait_for(std::chrono::minutes(1)) == std::future_status::timeout) {
        ADD_FAILURE() << "the read waits on the pipe";
        // A reader blocked in opening a pipe goes on once a writer opens it, and closing that
        // writer gives it end of file. With O_NONBLOCK this open fails instead of waiting when
        // there is no reader, so the release cannot hang itself.
        const int fd = ::open(QFile::encodeName(pijp).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    // get() waits for the reader without a limit, which is why the release has to come first.
    return klaar.get();
}

// The real file system, which puts a pipe in the place of a file just before the file is opened.
class Pijpwissel final : public ClsDoorgeefbestandssysteem {
public:
    // The object is the installed file system for exactly as long as it lives, so it must outlast
    // the read under test. m_pad is filled before the body installs the object, so an open can
    // compare with it from the start.
    explicit Pijpwissel(const QString &pad) : m_pad(QFile::encodeName(pad)) { nsBestandssysteem::installeer(this); }
    ~Pijpwissel() override { nsBestandssysteem::installeer(nullptr); }
    // Swaps on the first open of exactly this path and then passes the open on with its flags
    // unchanged, so the caller meets the pipe with the flags it chose for a file. The qualified
    // call bypasses virtual dispatch and therefore does not come back here.
    int openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) override {
        if (naam == m_pad && !gewisseld)
            gewisseld = ::unlink(m_pad.constData()) == 0 && ::mkfifo(m_pad.constData(), 0600) == 0;
        return IBestandssysteem::openOnder(mapFd, naam, vlaggen, modus);
    }
    // Becomes true only when both the unlink and the mkfifo succeed. The test checks it, because a
    // read that never came through openOnder would prove nothing about the swap.
    bool gewisseld = false;

private:
    QByteArray m_pad;
};

// The folders and the connection test are static, so they are set before each test and cleared
// after it. The connection test simply answers yes, which keeps the outcome independent of the
// network state of the machine.
class Pluginkandidaat : public ::testing::Test {
protected:
    void SetUp() override {
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
    }
    void TearDown() override {
        ClsThreadPlugin::zetMappen({}, {});
        ClsWWWWrapper::zetVerbindingstest({});
    }
    TijdelijkeMap map;
};
} // namespace

TEST_F(Pluginkandidaat, WaarDeRegelsVandaanKomen) {
    nsTestWeb::LokaleHttpServer server;
    server.zet("/kaart.kplg", {200, "pluginname=Web\r\nversion=2\r\n"});
    server.zet("/weg.kplg", {302, {}, "Location: http://kwendel.invalid/kaart.kplg\r\n"});
    // The descriptor is found by its extension whatever the case, and also when it is not the
    // first item in the package.
    schrijf(map.pad("met.zip"), nsTestPakket::maakZip({{"lees mij.txt", "x"}, {"KAART.KPLG", "pluginname=Zip\r\n"}}));
    // One descriptor lies in a subfolder and one at the top. Both count, so the package is refused
    // as ambiguous instead of the top one being chosen.
    schrijf(map.pad("twee.zip"), nsTestPakket::maakZip({{"lees mij.txt", "x"}, {"Sub/KAART.KPLG", "pluginname=Zip\r\n"},
                                                        {"b.kplg", "pluginname=Tweede\r\n"}}));
    schrijf(map.pad("onder.zip"), nsTestPakket::maakZip({{"Sub/kaart.kplg", "pluginname=Zip\r\n"}}));
    schrijf(map.pad("onveilig.zip"), nsTestPakket::maakZip({{"../kaart.kplg", "pluginname=Zip\r\n"}}));
    schrijf(map.pad("zonder.zip"), nsTestPakket::maakZip({{"lees mij.txt", "x"}}));
    schrijf(map.pad("kaart.kplg"), "pluginname=Tekst\r\nversion=1\r\n");
    // An ordinary open of this pipe for reading would block, as nobody writes to it. The .zip name
    // makes it look like a package, so the refusal has to come from the kind of file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(map.pad("pijp.zip")).constData(), 0600), 0);
    struct Geval {
        QString kandidaat;
        QStringList regels;
        QString reden; // why a local candidate is refused
    };
    // Rows without a third value expect an empty reason. A package without a descriptor, a missing
    // page and a refused address all give no lines and stay silent; a reason appears only for a
    // local candidate that is refused. /dev/zero has no end, so reading it whole would never
    // finish.
    const std::vector<Geval> gevallen = {
        {map.pad("met.zip"), {"pluginname=Zip"}},
        {map.pad("twee.zip"), {}, "het pakket bevat meer dan één beschrijving (Sub/KAART.KPLG en b.kplg)"},
        {map.pad("onder.zip"), {}, "de beschrijving Sub/kaart.kplg staat niet bovenaan in het pakket"},
        {map.pad("onveilig.zip"), {}, "het pakket bevat een onveilig item: ../kaart.kplg (onveilige naam)"},
        {map.pad("zonder.zip"), {}},
        {map.pad("kaart.kplg"), {"pluginname=Tekst", "version=1"}},
        {map.pad("pijp.zip"), {}, "het is geen gewoon bestand"},
        {"/dev/zero", {}, "het is geen gewoon bestand"},
        {server.adres("/kaart.kplg"), {"pluginname=Web", "version=2"}},
        {server.adres("/ontbreekt"), {}},
        {server.adres("/weg.kplg"), {}}, // redirected to plain http elsewhere
        {"ftp://127.0.0.1/kaart.kplg", {}},
    };
    for (const Geval &g : gevallen) {
        // Declared anew for each row, so a reason left by an earlier candidate cannot make a later
        // row pass or fail.
        QString reden;
        EXPECT_EQ(binnenEenMinuut(map.pad("pijp.zip"), [&] { return nsPluginkandidaat::leesRegels(g.kandidaat, &reden); }),
                  g.regels)
            << g.kandidaat.toStdString();
        EXPECT_EQ(reden, g.reden) << g.kandidaat.toStdString();
    }
}

// A file that is swapped for a pipe between the look at it and its open is refused after the open,
// at once, instead of waiting for a writer.
TEST_F(Pluginkandidaat, EenBestandDatEenPijpWordtWachtNiet) {
    const QString pad = map.pad("kaart.zip");
    schrijf(pad, nsTestPakket::maakZip({{"kaart.kplg", "pluginname=Kaart\r\n"}}));
    // The same file is read normally first, which shows that the later refusal comes from the swap
    // and not from the package.
    ASSERT_EQ(nsPluginkandidaat::leesRegels(pad), QStringList{"pluginname=Kaart"});
    QString reden;
    {
        // The block ends the swap before the test goes on. binnenEenMinuut returns only after its
        // reader has finished, so the reader never uses a file system object that is already gone.
        Pijpwissel wissel(pad);
        EXPECT_EQ(binnenEenMinuut(pad, [&] { return nsPluginkandidaat::leesRegels(pad, &reden); }), QStringList());
        EXPECT_TRUE(wissel.gewisseld);
    }
    EXPECT_EQ(reden, "het is geen gewoon bestand");
}

TEST(PluginkandidaatAdres, EenKaalAdresKrijgtHttpsEenAnderSchemaWordtGeweigerd) {
    EXPECT_EQ(nsPluginkandidaat::adres("www.voorbeeld.nl/kaart.kplg"), "https://www.voorbeeld.nl/kaart.kplg");
    EXPECT_EQ(nsPluginkandidaat::adres("https://www.voorbeeld.nl/k"), "https://www.voorbeeld.nl/k");
    EXPECT_EQ(nsPluginkandidaat::adres("http://127.0.0.1:8080/k"), "http://127.0.0.1:8080/k");
    EXPECT_EQ(nsPluginkandidaat::adres("http://www.voorbeeld.nl/k"), "");
    EXPECT_EQ(nsPluginkandidaat::adres("file:///etc/passwd"), "");
}

TEST(PluginkandidaatLink, PluginLinks) {
    // What follows the marker is the candidate, whatever comes before it. The marker matches in
    // either case and the rest is percent-decoded, so %20 becomes a space. A link without the
    // marker gives no value at all, which differs from an empty candidate.
    EXPECT_EQ(nsPluginkandidaat::uitLink("https://s/pagina#[PLUGIN]https://s/mijn%20kaart.kplg"),
              "https://s/mijn kaart.kplg");
    EXPECT_EQ(nsPluginkandidaat::uitLink("about:[plugin]/tmp/a%20b.zip"), "/tmp/a b.zip");
    EXPECT_FALSE(nsPluginkandidaat::uitLink("https://s/pagina.html").has_value());
}

TEST_F(Pluginkandidaat, DeControles) {
    ClsVersie programma;
    programma.leesTekst("8.2");
    // Both folders exist but are empty. What tells them apart is the list: it has an entry
    // "vreemd" and none for Leeg, hence the two different messages further down.
    QDir().mkpath(map.pad("plug/Vreemd"));
    QDir().mkpath(map.pad("plug/Leeg"));
    // The entry is "vreemd" while the folder and the candidate are "Vreemd": names are compared
    // without regard to case, and so are authors, since PIET is accepted for Piet.
    const std::vector<ClsPlugin> lijst = {
        geinstalleerd("Auto", "1", true), geinstalleerd("Elders", "1", false, "https://a/v.txt"),
        geinstalleerd("Kaart", "2"), geinstalleerd("vreemd", "1", false, "", "Piet")};
    // toegestaan stands for no message at all. fout and tekst are compared only when there is a
    // message, so in the permitted rows they are mere filler.
    struct Geval {
        const char *regels;
        bool toegestaan, fout;
        QString tekst;
    };
    const QString hernoem = "\r\n\r\nHernoem of verwijder deze map om de invoegtoepassing te kunnen installeren.";
    // With Kaart 2 installed, candidate 2 is already there, 1.5 is older and 3 passes. Auto is
    // refused even though 5 is newer than 1, and it is the only refusal that is not an error. A
    // name such as "..", "a/b" or "C:x" would not stay a single folder below the plug-in folder,
    // and a missing name is treated the same way.
    const std::vector<Geval> gevallen = {
        {"pluginname=Nieuw\nversion=1\nkwendelversion=9", false, true,
         "Deze invoegtoepassing is alleen geschikt vanaf Kwendelversie 9"},
        {"pluginname=Auto\nversion=5", false, false, "Auto is reeds geïnstalleerd en wordt automatisch bijgewerkt."},
        {"pluginname=Elders\nversion=5", false, true,
         "Elders komt van een andere locatie dan de geïnstalleerde versie.\r\nUit veiligheidsoverweging wordt de "
         "geïnstalleerde invoegtoepassing niet overschreven."},
        {"pluginname=Kaart\nversion=2", false, true, "Kaart 2 is al geïnstalleerd."},
        {"pluginname=Kaart\nversion=1.5", false, true, "Kaart 1.5 is ouder dan de geïnstalleerde versie."},
        {"pluginname=Kaart\nversion=3", true, false, ""},
        {"pluginname=Vreemd\nversion=1\nauthor=Jan", false, true,
         "De map " + map.pad("plug/Vreemd/") + " bevat een invoegtoepassing die door iemand anders is gemaakt." + hernoem},
        {"pluginname=Vreemd\nversion=1\nauthor=PIET", true, false, ""},
        {"pluginname=Leeg\nversion=1", false, true,
         "De map " + map.pad("plug/Leeg/") + " is in gebruik, maar bevat geen invoegtoepassing." + hernoem},
        {"pluginname=..\nversion=1", false, true, "De naam van deze invoegtoepassing kan niet als mapnaam worden gebruikt."},
        {"pluginname=a/b\nversion=1", false, true, "De naam van deze invoegtoepassing kan niet als mapnaam worden gebruikt."},
        {"pluginname=C:x\nversion=1", false, true, "De naam van deze invoegtoepassing kan niet als mapnaam worden gebruikt."},
        {"version=1", false, true, "De naam van deze invoegtoepassing kan niet als mapnaam worden gebruikt."},
        {"pluginname=Nieuw\nversion=1", true, false, ""},
    };
    for (const Geval &g : gevallen) {
        const auto m = nsPluginkandidaat::controleer(QString::fromUtf8(g.regels).split('\n'), lijst, programma);
        EXPECT_EQ(!m.has_value(), g.toegestaan) << g.regels;
        if (m) {
            EXPECT_EQ(m->fout, g.fout) << g.regels;
            EXPECT_EQ(m->tekst, g.tekst) << g.regels;
        }
    }
}

TEST_F(Pluginkandidaat, EenBestandWordtOnderZijnPluginnameGeinstalleerd) {
    // The file name carries a version and differs from the plug-in name, so the target folder can
    // only have come from the descriptor.
    const QString zip = map.pad("downloads/kaart-1.2.zip");
    schrijf(zip, nsTestPakket::maakZip({{"kaart.kplg", "pluginname=Kaart\r\n"}}));
    ClsPlugin pakket;
    ASSERT_TRUE(nsPluginkandidaat::installatiepakket(zip, nsPluginkandidaat::leesRegels(zip), pakket));
    EXPECT_EQ(pakket.pluginname, "Kaart");
    // Without a download line the candidate itself is what gets installed; the last case below
    // shows such a line replacing the candidate's address.
    EXPECT_EQ(pakket.download, zip);
    EXPECT_EQ(pakket.doelmap, map.pad("plug/Kaart/"));
    EXPECT_EQ(pakket.pakketsoort, ePakketsoort::Invoegtoepassing);
    // A name that leads out of the plug-in folder and a descriptor without lines both give false,
    // and then there is nothing to install.
    EXPECT_FALSE(nsPluginkandidaat::installatiepakket("https://a/b", {"pluginname=../x"}, pakket));
    EXPECT_FALSE(nsPluginkandidaat::installatiepakket("https://a/b", {}, pakket));
    ASSERT_TRUE(nsPluginkandidaat::installatiepakket("https://a/b", {"pluginname=Web", "download=https://a/w.zip"}, pakket));
    EXPECT_EQ(pakket.download, "https://a/w.zip");
}
