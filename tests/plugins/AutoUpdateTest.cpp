// The automatic update: the offered entries with the memo's lines, the update with the swap of
// the program file and its restart, and the put-off offer.
#include "plugins/ClsAutoUpdate.h"
#include "plugins/ClsThreadPlugin.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsWWWWrapper.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsWebadressen.h"
#include "settings/nsProgrammastatus.h"

#include "support/Bestandsinhoud.h"
#include "support/LokaleHttpServer.h"
#include "support/Pakketproef.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using nsTestPakket::maakZip;
using R = ClsMemoRegel;

namespace {
// Feeds both the program version and the entries below, so the texts stay plain dotted numbers
// such as "8.2.1"; for those, Latin-1 and UTF-8 are the same.
ClsVersie versie(const char *tekst) {
    ClsVersie v;
    v.leesTekst(QString::fromLatin1(tekst));
    return v;
}

// Builds an entry whose installed version is fixed at 1. So `nieuw` "1" means up to date and "2.5"
// an update, while `minimum` is the program version the entry demands: against program 8.2 the
// default "1" passes and "9" does not.
ClsPlugin entry(const char *naam, ePakketsoort soort, const char *nieuw, const char *minimum = "1") {
    ClsPlugin p(QString::fromUtf8(naam));
    p.pakketsoort = soort;
    p.version = versie("1");
    p.currentversion = versie(nieuw);
    p.kwendelversion = versie(minimum);
    return p;
}

const auto P = ePakketsoort::Programma;
const auto H = ePakketsoort::Help;
const auto A = ePakketsoort::Rapporten;
const auto I = ePakketsoort::Invoegtoepassing;

// Splices the configured web address into the text, so the expected messages follow
// nsWebadressen::site rather than repeating it.
QString site(const char *voor, const char *na) {
    return QString::fromUtf8(voor) + nsWebadressen::site + QString::fromUtf8(na);
}

// The flags after a line's text are, in order, bold, red, underlined and bullet point; those left
// out are false. The memo test compares whole lines, so a wrong flag fails it just as a wrong word
// does.
const R kLeeg{};
const R kEnkelKop{"Nieuwe versie beschikbaar", true};
const R kMeervoudKop{"Nieuwe versies beschikbaar", true};
const R kEnkelTekst{"Van het onderstaande onderdeel is een nieuwe versie beschikbaar. Klik op de knop 'Installeren' "
                    "om de nieuwe versie te installeren."};
const R kMeervoudTekst{"Van de onderstaande onderdelen is een nieuwe versie beschikbaar. Klik op de knop "
                       "'Installeren' om de nieuwe versies te installeren."};
const R kMenu{"De installatie kan eventueel ook via menu Help - Versiebeheer uitgevoerd worden."};
const R kKopProgramma{"Nieuwe versie Kwendel:", false, false, true};
const R kKopInvoeg{"Nieuwe versie invoegtoepassing:", false, false, true};
R punt(const char *tekst) { return {QString::fromUtf8(tekst), false, false, false, true}; }
// Starts with one blank line and ends with two, which come on top of the blank line the callers
// put after kMenu. It is a function, so nsWebadressen::site is read while a test runs and not
// during static initialisation, whose order across source files is not fixed.
std::vector<R> waarschuwing() {
    return {kLeeg,
            {"LET OP!", true, true},
            {site("De automatische installatie van de nieuwe versie van Kwendel is afhankelijk van de ingestelde "
                  "gebruikersrechten op uw computer. Als de automatische installatie niet lukt, kan de nieuwe versie "
                  "via ",
                  " gedownload en geïnstalleerd worden."),
             true, true},
            kLeeg,
            kLeeg};
}
// Takes `a` by value and returns it extended, so calls can be nested to chain several blocks of
// lines and the caller's own vector stays as it was.
std::vector<R> plus(std::vector<R> a, const std::vector<R> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
} // namespace

TEST(AutoUpdateMemo, RegelsEnAangebodenOnderdelen) {
    // Lies between the minimum versions in the table: entries with minimum 1 can be offered, those
    // with minimum 9 cannot.
    const ClsVersie programma = versie("8.2");
    struct Geval {
        const char *naam;
        std::vector<ClsPlugin> lijst;
        // Passed on to memo(), which then gives the fixed bonus text in place of the headings and
        // bullets; that text names no version.
        bool bonus;
        std::vector<R> regels;
        // Names in the order of `lijst`, because the comparison below is on an ordered list.
        QStringList installatie;
    };
    // The wording counts offered entries, not list entries. In the second case Kwendel 8.2.1,
    // Rapporten 2 and Kaart 3 are newer than 1 and Help is not: three offers, so the plural texts.
    // In the third, Kwendel 9 needs program 9 and drops out, which leaves one offer and the
    // singular, though the warning stays. Rapporten comes under the program's heading but does not
    // bring the warning by itself, as the fifth case shows; there the headings also follow the
    // list's order.
    const std::vector<Geval> gevallen = {
        {"één invoegtoepassing na de drie vaste pakketten",
         {entry("Kwendel", P, "1"), entry("Help", H, "1"), entry("Rapporten", A, "1"), entry("Stamboomkaart", I, "2.5")},
         false,
         {kEnkelKop, kLeeg, kEnkelTekst, kMenu, kLeeg, kKopInvoeg, punt("Stamboomkaart: 2.5")},
         {"Stamboomkaart"}},
        {"beide koppen met een lege regel ertussen",
         {entry("Kwendel", P, "8.2.1"), entry("Help", H, "1"), entry("Rapporten", A, "2"), entry("Kaart", I, "3")},
         false,
         plus(plus({kMeervoudKop, kLeeg, kMeervoudTekst, kMenu, kLeeg}, waarschuwing()),
              {kKopProgramma, punt("Kwendel: 8.2.1"), punt("Rapporten: 2"), kLeeg, kKopInvoeg, punt("Kaart: 3")}),
         {"Kwendel", "Rapporten", "Kaart"}},
        {"een programma dat te oud is voor de nieuwe versie: wel de waarschuwing, niet aangeboden",
         {entry("Kwendel", P, "9", "9"), entry("Help", H, "1"), entry("Rapporten", A, "1"), entry("Kaart", I, "3")},
         false,
         plus(plus({kEnkelKop, kLeeg, kEnkelTekst, kMenu, kLeeg}, waarschuwing()), {kKopInvoeg, punt("Kaart: 3")}),
         {"Kaart"}},
        {"een invoegtoepassing die Kwendel heet is het programma niet",
         {entry("Kwendel", I, "3")},
         false,
         {kEnkelKop, kLeeg, kEnkelTekst, kMenu, kLeeg, kKopInvoeg, punt("Kwendel: 3")},
         {"Kwendel"}},
        {"een invoegtoepassing vooraan, zonder de vaste pakketten",
         {entry("Kaart", I, "3"), entry("Rapporten", A, "2")},
         false,
         {kMeervoudKop, kLeeg, kMeervoudTekst, kMenu, kLeeg, kKopInvoeg, punt("Kaart: 3"), kLeeg, kKopProgramma,
          punt("Rapporten: 2")},
         {"Kaart", "Rapporten"}},
        {"niets aangeboden", {entry("Kwendel", P, "1"), entry("Kaart", I, "3", "9")}, false, {}, {}},
        {"bonusrapporten",
         {entry("Bonus rapporten", I, "0")},
         true,
         {{"LET OP!", true},
          kLeeg,
          {"De geïnstalleerde bonusrapporten zijn verouderd en kunnen niet meer worden gebruikt."},
          kLeeg,
          {"De nieuwe bonusrapporten kunnen automatisch ingevoegd worden door onderaan dit venster op de knop "
           "'Installeren' te klikken."},
          {"De map met de oude bonusrapporten wordt tijdens de installatie van de nieuwe bonusrapporten automatisch "
           "verwijderd."},
          kLeeg,
          {"Na installatie zijn de nieuwe bonusrapporten te vinden onder de rubriek 'Overige rapporten'", true}},
         {"Bonus rapporten"}},
    };
    for (const Geval &g : gevallen) {
        // A new vector for each case, so offers from an earlier case cannot end up in this one's
        // names.
        std::vector<ClsPlugin> installatie;
        EXPECT_EQ(nsAutoUpdate::memo(g.lijst, programma, g.bonus, installatie), g.regels) << g.naam;
        QStringList namen;
        for (const ClsPlugin &p : installatie)
            namen << p.pluginname;
        EXPECT_EQ(namen, g.installatie) << g.naam;
    }
}

// Lets GoogleTest print a differing memo line readably, flags included. It finds PrintTo through
// the namespace of the argument's type, so this has to stay outside the anonymous namespace above.
void PrintTo(const ClsMemoRegel &r, std::ostream *os) {
    *os << r.tekst.toStdString() << (r.vet ? " [vet]" : "") << (r.rood ? " [rood]" : "")
        << (r.onderstreept ? " [onderstreept]" : "") << (r.opsomming ? " [punt]" : "");
}

// Walks the stored date through three states: tomorrow hides the offer and is kept, today shows it
// and is reset to 0, and with 0 the list alone decides. The steps build on one another, so their
// order matters.
TEST(AutoUpdateUitstel, AnnuleerZetMorgenEnDeStartVanDieDagBiedtNietsAan) {
    const std::vector<ClsPlugin> lijst = {entry("Kaart", I, "3")};
    const ClsVersie programma = versie("8.2");
    // A reference to the program-wide setting itself: what is written here is what isUpdateTeTonen
    // reads, and its reset to 0 can be seen through the same name.
    auto &uitstel = nsProgrammaSettings::Main::ShowAutoUpdate;
    uitstel = qint32(nsAutoUpdate::morgen().waarde());
    EXPECT_FALSE(nsAutoUpdate::isUpdateTeTonen(lijst, programma));
    EXPECT_EQ(uitstel, qint32(nsAutoUpdate::morgen().waarde()));
    // The next day "tomorrow" is today: offered again, and the setting cleared.
    uitstel = qint32(ClsDatum::vandaag().waarde());
    EXPECT_TRUE(nsAutoUpdate::isUpdateTeTonen(lijst, programma));
    EXPECT_EQ(uitstel, 0);
    // The put-off date is already cleared here, so the refusal comes from the list: new version 1
    // equals installed version 1.
    EXPECT_FALSE(nsAutoUpdate::isUpdateTeTonen({entry("Kaart", I, "1")}, programma));
}

// Of the four entries, Kwendel is refused but left out as the program, A is refused with its own
// reason, B is not refused, and C is refused without a reason and so gets the text about files in
// use.
TEST(AutoUpdateWeigeringen, ElkMetZijnEigenRedenZonderHetProgramma) {
    std::vector<ClsPlugin> lijst = {entry("Kwendel", P, "9"), entry("A", I, "2"), entry("B", I, "2"),
                                    entry("C", I, "2")};
    // Loops over pointers so that the flags land in the entries of `lijst` and not in copies.
    for (ClsPlugin *p : {&lijst[0], &lijst[1], &lijst[3]})
        p->nietGeinstalleerd = true;
    lijst[1].redenNietGeinstalleerd = "kan niet worden geïnstalleerd: de handtekening klopt niet";
    EXPECT_EQ(nsAutoUpdate::weigeringen(lijst),
              "De volgende invoegtoepassingen zijn niet geïnstalleerd:\r\n"
              "A: kan niet worden geïnstalleerd: de handtekening klopt niet\r\n"
              "C: één of meer bestanden/mappen van de invoegtoepassing zijn in gebruik\r\n");
    EXPECT_EQ(nsAutoUpdate::weigeringen({lijst[2]}), "");
}

// The self-update on the signed program package from the local server, in a fake program folder.
class ZelfUpdate : public ::testing::Test {
protected:
    // Points the process-wide settings at this fixture. The folders are set and created before the
    // old program file is written, since its path is asked from nsAutoUpdate. The public key is
    // swapped for the test key's, so that packages signed with `sleutel` pass the signature check;
    // the real one is kept for TearDown.
    void SetUp() override {
        ClsThreadPlugin::zetMappen(map.pad("programma/"), map.pad("plug/"));
        QDir().mkpath(map.pad("programma"));
        QDir().mkpath(map.pad("plug"));
        ClsWWWWrapper::zetVerbindingstest([] { return true; });
        oudeSleutel = nsWebadressen::updateSleutel;
        nsWebadressen::updateSleutel = sleutel.publiekHex();
        nsShell::Diensten d;
        // Records the path instead of starting a process, and reports success so that the restart
        // carries on.
        d.start = [this](const QString &programma, const QStringList &) {
            gestart << programma;
            return true;
        };
        nsShell::zetDiensten(d);
        schrijf(nsAutoUpdate::programmapad(), "oud");
    }
    // Undoes the global settings, which outlive the fixture. The start service in particular
    // captures `this` and would point at a destroyed object in the next test.
    void TearDown() override {
        ClsThreadPlugin::zetMappen({}, {});
        ClsWWWWrapper::zetVerbindingstest({});
        nsWebadressen::updateSleutel = oudeSleutel;
        nsShell::zetDiensten({});
    }
    // ASSERT_TRUE needs a function returning void and leaves just this helper: after a failed
    // write the calling test is marked as failed but runs on.
    static void schrijf(const QString &pad, const QByteArray &inhoud) {
        ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
    }
    // The marker "<geen>" keeps a file that is missing or cannot be opened apart from one that is
    // empty.
    static QByteArray lees(const QString &pad) {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen>");
    }
    // The program's package, signed, served at /kwendel.zip; with or without the program file.
    ClsPlugin programmapakket(bool metProgramma) {
        // The descriptor is always in the package; leaving out the program file gives a correctly
        // signed package that still brings no new program.
        std::vector<nsTestPakket::Item> items = {{"kwendel.kplg", "pluginname=Kwendel\r\nversion=9\r\n"}};
        if (metProgramma)
            items.push_back({ClsThreadPlugin::programmabestand().toUtf8(), "nieuw"});
        const QByteArray zip = maakZip(items);
        server.zet("/kwendel.zip", {200, zip});
        // The signature is made over the very bytes served above. Building the zip a second time
        // for it could give other bytes and a refusal.
        server.zet("/kwendel.zip.sig", {200, sleutel.teken(zip)});
        ClsPlugin p = entry("Kwendel", P, "9");
        p.doelmap = map.pad("programma/");
        p.download = server.adres("/kwendel.zip");
        return p;
    }
    // Unlike the program's package, this one is a zip on disk with its path as the download and no
    // signature beside it. It goes into its own folder below plug/, named after the plug-in.
    ClsPlugin invoegtoepassing(const char *naam) {
        const QByteArray zip = maakZip({{"kaart.txt", "kaart"}});
        ClsPlugin p = entry(naam, I, "2");
        p.doelmap = map.pad("plug/") + naam + "/";
        p.download = map.pad(QString::fromUtf8(naam) + ".zip");
        schrijf(p.download, zip);
        return p;
    }
    // Takes the list by value, so refusal flags set during the installation are not visible to the
    // caller; the tests look at the files and the dialogs instead.
    bool installeer(std::vector<ClsPlugin> lijst, qint32 opslaan = 2) {
        ClsUpdateHaken haken;
        // Stands in for the question about saving and hands back the chosen answer. In the restart
        // test, 2 lets the restart go on and 0 cancels it.
        haken.vraagOpslaanEnSluit = [this, opslaan] {
            ++opslaanGevraagd;
            return opslaan;
        };
        // Counts instead of ending the process, which would take the test run down with it.
        haken.beeindig = [this] { ++beeindigd; };
        return nsAutoUpdate::installeer(lijst, false, haken);
    }

    TijdelijkeMap map;
    nsTestWeb::LokaleHttpServer server;
    nsTestPakket::Sleutel sleutel;
    QString oudeSleutel;
    // Answers have to be queued before the call that asks for them. The list of shown dialogs
    // keeps growing during a test, which is why tests with several calls look at the last one.
    ClsGescripteVraagDialoog dialoog;
    QStringList gestart;
    int opslaanGevraagd = 0, beeindigd = 0;
};

// The swap is the same in all three cases; the answers decide just about the restart. With Ja (6)
// and a cancelled save (0), the save question is asked once, nothing is started or ended, and the
// result is false although the new program is in place.
TEST_F(ZelfUpdate, Herstarten) {
    const QString vraag = "De nieuwe versie van Kwendel (9) is geïnstalleerd. Kwendel opnieuw opstarten?\r\n\r\n"
                          "N.B. Afhankelijk van de Windowsversie moet Kwendel mogelijk handmatig opnieuw opgestart "
                          "worden";
    struct Geval {
        const char *naam;
        qint32 antwoord, opslaan;
        bool herstart;
    };
    for (const Geval &g : {Geval{"Ja", 6, 2, true}, Geval{"Ja, maar Annuleer bij opslaan", 6, 0, false},
                           Geval{"Nee", 7, 2, false}}) {
        SCOPED_TRACE(g.naam);
        // The previous round left "nieuw" as the program and "oud" as the backup. Without putting
        // both back, the checks below could pass on that round's files.
        schrijf(nsAutoUpdate::programmapad(), "oud");
        QFile::remove(nsAutoUpdate::reservepad());
        gestart.clear();
        opslaanGevraagd = beeindigd = 0;
        dialoog.voegAntwoordToe(g.antwoord);
        EXPECT_EQ(installeer({programmapakket(true)}, g.opslaan), g.herstart);
        // Stops here if no dialog was shown, because last() may not be called on an empty list.
        ASSERT_EQ(dialoog.getoond().size() > 0, true);
        EXPECT_EQ(dialoog.getoond().last().tekst, vraag);
        EXPECT_EQ(lees(nsAutoUpdate::programmapad()), "nieuw");
        EXPECT_EQ(lees(nsAutoUpdate::reservepad()), "oud");
        EXPECT_EQ(opslaanGevraagd, g.antwoord == 6 ? 1 : 0);
        EXPECT_EQ(gestart, g.herstart ? QStringList{nsAutoUpdate::programmapad()} : QStringList{});
        EXPECT_EQ(beeindigd, g.herstart ? 1 : 0);
    }
}

// The package installs but holds no program file, so the old program has to be back under its own
// name, with no backup left and one message pointing to the manual download.
TEST_F(ZelfUpdate, GeenNieuwProgrammabestandGeeftDeOudeNaamTerug) {
    EXPECT_FALSE(installeer({programmapakket(false)}));
    EXPECT_EQ(lees(nsAutoUpdate::programmapad()), "oud");
    EXPECT_FALSE(QFile::exists(nsAutoUpdate::reservepad()));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, site("De nieuwe versie van Kwendel kan niet automatisch geïnstalleerd "
                                               "worden. Download Kwendel van ",
                                               " om het handmatig te kunnen installeren."));
    EXPECT_TRUE(gestart.isEmpty());
}

TEST_F(ZelfUpdate, EenOudReservebestandWordtEerstVerwijderd) {
    schrijf(nsAutoUpdate::reservepad(), "heel oud");
    dialoog.voegAntwoordToe(7);
    // The restart is declined with 7, so this is about the swap alone: the backup must hold the
    // program just replaced, "oud", and not the older leftover.
    installeer({programmapakket(true)});
    EXPECT_EQ(lees(nsAutoUpdate::programmapad()), "nieuw");
    EXPECT_EQ(lees(nsAutoUpdate::reservepad()), "oud");
}

// A backup that cannot be cleared (here a folder with something in it) blocks the rename as a
// read-only program folder would: the program is left alone and the other packages are installed.
TEST_F(ZelfUpdate, HetProgrammaNietOpzijKunnenZettenLaatDeAnderePakkettenDoor) {
    QDir().mkpath(nsAutoUpdate::reservepad() + "/x");
    EXPECT_FALSE(installeer({programmapakket(true), invoegtoepassing("Kaart")}));
    EXPECT_EQ(lees(nsAutoUpdate::programmapad()), "oud");
    EXPECT_EQ(lees(map.pad("plug/Kaart/kaart.txt")), "kaart");
    // One dialog in all: the message about the program. Kaart was installed, so no list of refused
    // plug-ins follows.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, site("De nieuwe versie van Kwendel kan niet automatisch geïnstalleerd "
                                               "worden. Download Kwendel van ",
                                               " om het handmatig te kunnen installeren."));
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
}

// The package kind decides what counts as the program, not the name, as in the memo. Hence no
// backup, no restart question, and the files go to the plug-in's own folder.
TEST_F(ZelfUpdate, EenInvoegtoepassingDieKwendelHeetRaaktHetProgrammaNiet) {
    EXPECT_FALSE(installeer({invoegtoepassing("Kwendel")}));
    EXPECT_EQ(lees(nsAutoUpdate::programmapad()), "oud");
    EXPECT_FALSE(QFile::exists(nsAutoUpdate::reservepad()));
    EXPECT_EQ(lees(map.pad("plug/Kwendel/kaart.txt")), "kaart");
    EXPECT_TRUE(dialoog.getoond().isEmpty());
}

TEST_F(ZelfUpdate, GeweigerdePakkettenInEenFoutvensterMetHunReden) {
    ClsPlugin vals = invoegtoepassing("Vals");
    // Overwrites the good zip the helper wrote, so the package is found but cannot be unpacked. It
    // comes first in the list, which shows that a refusal does not stop Kaart after it.
    schrijf(vals.download, "geen zip");
    EXPECT_FALSE(installeer({vals, invoegtoepassing("Kaart")}));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.startsWith("De volgende invoegtoepassingen zijn niet geïnstalleerd:\r\nVals: "));
    EXPECT_EQ(lees(map.pad("plug/Kaart/kaart.txt")), "kaart");
}

TEST_F(ZelfUpdate, BijwerkenUitHetVersiebeheer) {
    ClsUpdateHaken haken;
    // The hook for the save question stays unset here; on this route Ja leads to the restart
    // without it.
    haken.beeindig = [this] { ++beeindigd; };
    // Mode 2 never touches the program file, also not for the program's entry.
    ClsPlugin programma = programmapakket(true);
    EXPECT_FALSE(nsAutoUpdate::werkBij(programma, false, "9", haken));
    EXPECT_FALSE(QFile::exists(nsAutoUpdate::reservepad()));
    // Mode 1: swapped, and Ja restarts.
    schrijf(nsAutoUpdate::programmapad(), "oud");
    dialoog.voegAntwoordToe(6);
    // Starts from a new entry and a package served again, so nothing the first call did to the
    // entry carries over.
    programma = programmapakket(true);
    EXPECT_TRUE(nsAutoUpdate::werkBij(programma, true, "9", haken));
    EXPECT_EQ(dialoog.getoond().last().tekst, "De nieuwe versie van Kwendel (9) is geïnstalleerd. Kwendel opnieuw "
                                              "opstarten?\r\n\r\nN.B. Als dit niet automatisch gebeurt, moet Kwendel "
                                              "handmatig opnieuw opgestart worden");
    EXPECT_EQ(lees(nsAutoUpdate::reservepad()), "oud");
    // Counted over both calls so far, so it also shows that the mode 2 call did not end the
    // program.
    EXPECT_EQ(beeindigd, 1);
    // A refused plug-in: an error box with its reason.
    ClsPlugin vals = invoegtoepassing("Vals");
    schrijf(vals.download, "geen zip");
    EXPECT_FALSE(nsAutoUpdate::werkBij(vals, true, "9", haken));
    // werkBij works on the caller's own entry, so the refusal can be read from it afterwards,
    // unlike with the list copy in installeer above.
    EXPECT_TRUE(vals.nietGeinstalleerd);
    EXPECT_TRUE(dialoog.getoond().last().tekst.startsWith("De invoegtoepassing is niet geïnstalleerd: "));
    EXPECT_EQ(dialoog.getoond().last().soort, 2);
}
