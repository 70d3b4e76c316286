#include "settings/nsSettingsStart.h"

#include "foundation/Systeemfuncties.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsStringTool.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsCfgImport.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"

namespace ps = nsProgrammaSettings;

namespace {
// The profile the import writes into, and the file whose settings it starts from.
QString standaardprofiel() {
    return nsKwendelFolder::programmamap() + "Kwendel.ini";
}

// An unreadable legacy file must not end every start: it is reported once and put aside, so that
// nothing of it is lost and the next start does not try again.
void zetOnleesbaarOpzij(const EKwendelFout &fout) {
    TFrmLog::Log(fout.bericht());
    const QString opzij = ps::cfgPad() + ".onleesbaar";
    if (nsBestand::hernoemBestand(ps::cfgPad(), opzij))
        TFrmLog::Log(QStringLiteral("Bewaard als ") + opzij);
    else
        TFrmLog::Log(QStringLiteral("FOUT: Hernoemen bestand ") + ps::cfgPad() + " is niet gelukt");
    toonFout(fout.bericht());
}

// Takes a legacy file of the right size over into both ini files. The preferences are read from
// the profile first, so that those the legacy file does not hold keep their stored values.
bool importeer() {
    ps::lees(standaardprofiel());
    nsInstellingen::leesIni(standaardprofiel());
    try {
        ps::importeerCfg();
    } catch (const EKwendelFout &fout) {
        zetOnleesbaarOpzij(fout);
        return false;
    }
    ps::bewaar();
    nsInstellingen::bewaar(nsInstellingen::profielbestand());
    return true;
}

void verwerkOudBestand() {
    const QString cfg = ps::cfgPad();
    if (!nsBestandssysteem::bestaatBestand(cfg))
        return;
    if (nsBestand::bestandsgrootte(cfg) == ps::kCfgGrootte && !importeer())
        return;
    // Either step may fail; the file then stays without a message.
    nsBestand::zetAttributen(cfg, FILE_ATTRIBUTE_NORMAL);
    nsBestand::verwijderBestand(cfg);
}
} // namespace

void ps::laadBijStart() {
    verwerkOudBestand();
    lees();
    nsInstellingen::lees(nsInstellingen::profielbestand());
    if (!nsBestandssysteem::bestaatBestand(nsKwendel::programmaIniPad()))
        bewaar();
}

ps::ClsTestmodus ps::bepaalTestmodus(bool testEditie, bool toonTestinfo, bool simulatieProductie,
                                     bool myHeritageMonitor, bool simuleerXp, bool windows7) {
    ClsTestmodus modus;
    modus.actief = testEditie || toonTestinfo;
    if (!modus.actief)
        return modus;
    modus.testEditie = !simulatieProductie;
    modus.uitgebreidLoggen = !simulatieProductie;
    modus.matchmonitor = !simulatieProductie && myHeritageMonitor;
    modus.natuurlijkSorteren = windows7 && !simuleerXp;
    return modus;
}

void ps::pasTestmodusToe() {
    namespace test = nsInstellingen::PreferencesTest;
    const ClsTestmodus modus =
        bepaalTestmodus(nsKwendel::isBetaEditie, nsInstellingen::Mystery::ShowTestInfo, test::SimulatieProduction,
                        test::MyHeritageMonitor, test::SimulateXP, isWindows7OfNieuwer());
    if (!modus.actief)
        return;
    nsKwendel::isBetaEditie = modus.testEditie;
    uitgebreidLoggen = modus.uitgebreidLoggen;
    matchmonitorAan = modus.matchmonitor;
    nsStringTool::natuurlijkSorteren = modus.natuurlijkSorteren;
}

void ps::bewaarAlles() {
    bewaar();
    nsInstellingen::bewaar(Profile::Ini.isEmpty() ? QString() : nsInstellingen::profielbestand());
}

QString ps::profielnaam() {
    return nsBestand::zonderExtensie(nsBestand::bestandsnaamUitPad(Profile::Ini));
}
