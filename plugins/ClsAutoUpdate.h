// What the automatic-update dialog decides: the entries it offers with the memo's lines, and the
// update itself, with the swap of the running program file and the restart.
#pragma once

#include "plugins/ClsPlugin.h"

#include "dates/ClsDatum.h"

#include <functional>
#include <vector>

class ClsPluginCallback;

// One line of the memo with its style.
struct ClsMemoRegel {
    QString tekst;
    bool vet = false;
    bool rood = false;
    bool onderstreept = false;
    bool opsomming = false;
    bool operator==(const ClsMemoRegel &) const = default;
};

// What the window hands the update: its bars, its label and panel, the main window's save-and-close
// question and the end of the application.
struct ClsUpdateHaken {
    ClsPluginCallback *download = nullptr;
    ClsPluginCallback *uitpakken = nullptr;
    ClsPluginCallback *totaal = nullptr;
    std::function<void(const QString &)> label;
    std::function<void(bool zichtbaar)> toonVoortgang;
    std::function<qint32()> vraagOpslaanEnSluit; // 0: the user cancelled, the tree stays open
    std::function<void()> beeindig;              // ends the application after a restart
};

namespace nsAutoUpdate {
inline constexpr const char *kReserveExtensie = ".exeold";

// The program's own entry; only its kind says so, a plug-in may carry any name.
inline bool isProgramma(const ClsPlugin &plugin) { return plugin.pakketsoort == ePakketsoort::Programma; }
// The running program file and its backup name.
QString programmapad();
QString reservepad();
// The folder the old bonus reports were moved aside into.
QString oudeBonusmap();

// The memo's lines; every offered entry (the first one in bonus mode) is appended to installatie.
std::vector<ClsMemoRegel> memo(const std::vector<ClsPlugin> &lijst, const ClsVersie &programma, bool bonus,
                               std::vector<ClsPlugin> &installatie);

// Gives the running program file the backup name, a stale backup removed first; false when that fails.
bool zetProgrammaOpzij();
// The backup gets the program's name back.
void zetProgrammaTerug();

// The install job on the list, waited for while its lines and bars keep moving; the bars are shown
// meanwhile.
void draai(std::vector<ClsPlugin> &installatie, const ClsUpdateHaken &haken);

// The update of the install list (the dialog's "Installeren"); true when the program restarts.
bool installeer(std::vector<ClsPlugin> &installatie, bool bonus, const ClsUpdateHaken &haken);

// The plug-in manager's "Bijwerken" of one entry; the program file is swapped only in mode 1 for the
// program's entry. versie: the newest version named in the restart question. True when it restarts.
bool werkBij(ClsPlugin &plugin, bool programmamodus, const QString &versie, const ClsUpdateHaken &haken);

// The box text of the packages the job refused, each with its own reason; empty when none.
QString weigeringen(const std::vector<ClsPlugin> &installatie);

// The date from which updates are offered again after Annuleer: tomorrow.
ClsDatum morgen();
// The start-up check's end: false while ShowAutoUpdate lies ahead; otherwise the setting is
// cleared and true when an entry can be updated.
bool isUpdateTeTonen(const std::vector<ClsPlugin> &lijst, const ClsVersie &programma);

// At start: the old language folder moved to its new place, and an outdated set of bonus reports
// moved aside; true when the new bonus reports are to be offered (also when moved aside before).
bool verplaatsBonusrapporten(const QString &programmamap);
// The maker's bonus report package, signed like the program's own parts.
ClsPlugin bonuspakket();
} // namespace nsAutoUpdate
