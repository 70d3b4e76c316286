// The program start's decisions.
#include "mainwindow/core/nsStartbeslissing.h"

#include "settings/nsInstellingen.h"
#include "settings/nsSettingsStart.h"

namespace {
// The switch is kept lowered by a fixed amount, so that it does not show among the program's
// texts; it is restored just before the search.
constexpr char16_t kVerschuiving = 11;
// The closing 0 is not lowered, because the loop that restores the text stops at it. A character
// added here needs the same subtraction, or it comes back 11 too high.
constexpr char16_t kVersleuteld[] = {u'-' - kVerschuiving, u'-' - kVerschuiving, u'k' - kVerschuiving,
                                     u'w' - kVerschuiving, u'o' - kVerschuiving, u'n' - kVerschuiving,
                                     u't' - kVerschuiving, u'w' - kVerschuiving, u'i' - kVerschuiving,
                                     u'k' - kVerschuiving, u'k' - kVerschuiving, u'e' - kVerschuiving,
                                     u'l' - kVerschuiving, u'a' - kVerschuiving, u'a' - kVerschuiving,
                                     u'r' - kVerschuiving, 0};
} // namespace

// The values are matched to the fields by position. All four are bool, so a changed order in the
// struct would still compile and silently swap preferences.
nsStartbeslissing::ClsTestvoorkeuren nsStartbeslissing::ClsTestvoorkeuren::uitInstellingen() {
    namespace test = nsInstellingen::PreferencesTest;
    return {nsInstellingen::Mystery::ShowTestInfo, test::SimulatieProduction, test::MyHeritageMonitor,
            test::SimulateXP};
}

QString nsStartbeslissing::ontwikkelaarsschakelaar() {
    QString tekst;
    for (const char16_t *c = kVersleuteld; *c; ++c)
        tekst += QChar(char16_t(*c + kVerschuiving));
    return tekst;
}

// Looks for the switch as a substring, so it also counts inside a longer argument. An absent
// command line gives false before it is dereferenced.
bool nsStartbeslissing::heeftOntwikkelaarsschakelaar(const std::optional<QString> &opdrachtregel) {
    return opdrachtregel && opdrachtregel->contains(ontwikkelaarsschakelaar(), Qt::CaseSensitive);
}

nsStartbeslissing::ClsBeslissing nsStartbeslissing::bepaal(const ClsVersie &versie,
                                                           const std::optional<QString> &opdrachtregel,
                                                           bool rapporteurAan, const ClsTestvoorkeuren &voorkeuren,
                                                           bool windows7) {
    ClsBeslissing b;
    b.rcEditie = versie.release != 0;
    // A release number rules out the test edition even when isTestversie is true: with release 2
    // only rcEditie is set.
    b.testEditie = versie.isTestversie() && versie.release == 0;
    b.ontwikkelaar = heeftOntwikkelaarsschakelaar(opdrachtregel);
    b.windows7 = windows7;
    // A test edition must run with the reporter and any other edition without it. A refusal
    // returns at once, so the edition, switch and windows7 are filled in, while the logging and
    // match monitor flags keep their false.
    if (b.testEditie && !rapporteurAan) {
        b.weigering = QStringLiteral("madExcept is niet geactiveerd.");
        return b;
    }
    if (!b.testEditie && rapporteurAan) {
        b.weigering = QStringLiteral("madExcept is geactiveerd.");
        return b;
    }
    // Comes after the reporter rule, so that a simulated edition cannot change which reporter
    // state is demanded.
    const nsProgrammaSettings::ClsTestmodus modus = nsProgrammaSettings::bepaalTestmodus(
        b.testEditie, voorkeuren.toonTestinfo, voorkeuren.simulatieProductie, voorkeuren.myHeritageMonitor,
        voorkeuren.simuleerXp, windows7);
    // Without an active test mode the values set above stand. With one, windows7 takes the outcome
    // for natural sorting instead of the parameter, while rcEditie and ontwikkelaar stay as they
    // were.
    if (modus.actief) {
        b.testEditie = modus.testEditie;
        b.uitgebreidLoggen = modus.uitgebreidLoggen;
        b.matchmonitor = modus.matchmonitor;
        b.windows7 = modus.natuurlijkSorteren;
    }
    return b;
}
