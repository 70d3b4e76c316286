// The program start's decisions as a table: edition, reporter, test preferences, command line.
#include "mainwindow/core/nsStartbeslissing.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace sb = nsStartbeslissing;

namespace {
ClsVersie versie(const char *tekst) {
    ClsVersie v;
    v.leesTekst(QString::fromLatin1(tekst));
    return v;
}
const ClsVersie kTest = versie("8.2.0.15");
const ClsVersie kRc = versie("8.2.3.0");
const ClsVersie kRelease = versie("8.2");
} // namespace

TEST(Startbeslissing, DeRapporteurMoetBijDeEditiePassen) {
    // The reporter must be on in a test edition and off in a release or a release candidate; the
    // other combinations are refused with a text. An empty weigering means that the program may
    // start.
    const struct {
        const char *naam;
        ClsVersie versie;
        bool rapporteur;
        const char *weigering;
        bool test, rc;
    } gevallen[] = {
        {"test build, reporter on", kTest, true, "", true, false},
        {"test build, reporter off", kTest, false, "madExcept is niet geactiveerd.", true, false},
        {"release, reporter on", kRelease, true, "madExcept is geactiveerd.", false, false},
        {"release, reporter off", kRelease, false, "", false, false},
        {"release candidate, reporter off", kRc, false, "", false, true},
        {"release candidate, reporter on", kRc, true, "madExcept is geactiveerd.", false, true},
    };
    for (const auto &g : gevallen) {
        // No command line, no test preferences and Windows 7 present, so that only the version and
        // the reporter decide.
        const sb::ClsBeslissing b = sb::bepaal(g.versie, std::nullopt, g.rapporteur, {}, true);
        EXPECT_EQ(b.weigering, QString::fromUtf8(g.weigering)) << g.naam;
        EXPECT_EQ(b.testEditie, g.test) << g.naam;
        EXPECT_EQ(b.rcEditie, g.rc) << g.naam;
    }
}

TEST(Startbeslissing, DeTestvoorkeurenNaDeRapporteurregel) {
    // The four preferences are, in order, ShowTestInfo, simulating the release, the match monitor
    // and simulating XP. They count in a test build, or in a release once ShowTestInfo is on.
    // Simulating the release then switches off test edition, logging and monitor, even when the
    // monitor is asked for, but XP still takes effect: {true, true, true, true} in a release gives
    // false for all four results.
    const struct {
        const char *naam;
        ClsVersie versie;
        bool rapporteur;
        sb::ClsTestvoorkeuren voorkeuren;
        // The input, whether the system has Windows 7; natuurlijk below is the value expected
        // after the preferences. Simulating XP can turn true into false, but false never becomes
        // true.
        bool windows7;
        bool weigert, test, loggen, monitor, natuurlijk;
    } gevallen[] = {
        {"test build as is", kTest, true, {}, true, false, true, true, false, true},
        // The reporter rule still sees the test build; afterwards the program runs as a release.
        {"test build simulating the release", kTest, true, {false, true, true, false}, true, false, false, false,
         false, true},
        {"test build without reporter simulating the release", kTest, false, {false, true, false, false}, true, true,
         true, false, false, true},
        {"monitor", kTest, true, {false, false, true, false}, true, false, true, true, true, true},
        {"simulated XP", kTest, true, {false, false, false, true}, true, false, true, true, false, false},
        {"ShowTestInfo in a release", kRelease, false, {true, false, false, false}, true, false, true, true, false,
         true},
        {"ShowTestInfo simulating the release", kRelease, false, {true, true, true, true}, true, false, false,
         false, false, false},
        {"release ignores the test section", kRelease, false, {false, false, true, true}, true, false, false, false,
         false, true},
        {"no Windows 7 stays so", kRelease, false, {}, false, false, false, false, false, false},
    };
    for (const auto &g : gevallen) {
        const sb::ClsBeslissing b = sb::bepaal(g.versie, std::nullopt, g.rapporteur, g.voorkeuren, g.windows7);
        EXPECT_EQ(!b.weigering.isEmpty(), g.weigert) << g.naam;
        // After a refusal only the refusal itself counts; the other results are not compared.
        if (g.weigert)
            continue;
        // With ShowTestInfo a release counts as a test edition here, yet it was not refused for
        // its missing reporter: that rule looks at the version itself.
        EXPECT_EQ(b.testEditie, g.test) << g.naam;
        EXPECT_EQ(b.uitgebreidLoggen, g.loggen) << g.naam;
        EXPECT_EQ(b.matchmonitor, g.monitor) << g.naam;
        EXPECT_EQ(b.windows7, g.natuurlijk) << g.naam;
    }
}

TEST(Startbeslissing, DeOntwikkelaarsschakelaarStaatOveralInDeOpdrachtregel) {
    const QString s = sb::ontwikkelaarsschakelaar();
    // An empty switch would be found in every command line, and the cases below would then prove
    // nothing.
    ASSERT_FALSE(s.isEmpty());
    const struct {
        const char *naam;
        // Keeps a missing command line apart from an empty one; both count as without the switch.
        std::optional<QString> regel;
        bool aan;
    } gevallen[] = {
        {"no command line", std::nullopt, false},
        {"empty", QString(), false},
        {"absent", QStringLiteral("stamboom=\"/home/a/Jansen.kwst\""), false},
        {"alone", s, true},
        {"inside a quoted path", "stamboom=\"/home/a" + s + "/Jansen.kwst\"", true},
        {"other letter case", s.toUpper(), false},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(sb::heeftOntwikkelaarsschakelaar(g.regel), g.aan) << g.naam;
        // The same table goes through bepaal, to show that the decision takes over the answer of
        // the separate function.
        EXPECT_EQ(sb::bepaal(kRelease, g.regel, false, {}, true).ontwikkelaar, g.aan) << g.naam;
    }
}
