// The program-wide values that many subsystems share, and the count of running instances.
#pragma once

#include "foundation/ClsOpenVensters.h"
#include "foundation/ClsPrivacyModusPerThread.h"

#include <QString>
#include <atomic>

namespace nsKwendel {
// The program's window title; the application title too.
inline const QString programmatitel = QStringLiteral("Kwendel - Gratis stamboomprogramma");

// The file name last chosen in the main window's backup command.
extern QString laatsteVeiligheidskopie;
// The version text of the log lines ("versie 8.0.0.1 (Beta)"): set by the start routine and
// possibly again later, read by every thread that logs, so both go through a lock.
QString versieTekst();
void zetVersieTekst(const QString &tekst);
// The token server's request handler; the main window may switch it to a local test address.
extern QString quelpServerAdres;
// The text the instance counter appends to window titles while more than one instance runs.
extern QString titelToevoeging;
extern ClsOpenVensters openVensters;
extern ClsPrivacyModusPerThread privacyModusPerThread;
// The edition flags, set at start from the program's version.
extern std::atomic<bool> isBetaEditie;
extern std::atomic<bool> isRcEditie;
// Suppresses the error and information boxes.
extern std::atomic<bool> stilleModus;
// The template language's test block: fixed values where output would differ from run to run.
extern std::atomic<bool> testmodusActief;
// The count of running instances as telProgrammavensters last found it.
extern qint32 aantalProgrammavensters;

// Up while a window sets its controls from data: change and click handlers that test it do
// nothing meanwhile. Main thread only.
inline bool bezigMetVullen = false;
// --- The main window's life flags, read by the dialogs. Main thread only.
// Up from the program's start until the main window's start routine has ended: closing the main
// window then asks nothing.
inline bool programmaStartOp = false;
// Up while the close procedure of the open tree runs, until the tree is torn down or another opens.
inline bool bezigMetSluiten = false;
// A run-time switch of the developer's test page, false at every start and never stored: while it
// is on, cleaning up a tree file and checking and repairing it skip the check of the data-file
// sizes that otherwise refuses a file that was not saved correctly last time.
inline bool herstelBijCorruptBestand = false;

// The program settings file: the program folder, the executable's name, ".iniprogram".
QString programmaIniPad();

// Enters this process among the running instances: a lock file of its own, held while it runs, in
// the user's runtime folder (below KWENDEL_HOME when that is set). Once per process; later calls
// do nothing. Returns false when the file cannot be made; the instance then does not count itself.
bool meldInstantieAan();
// The number of running instances, this one included once it has registered; stores it in
// aantalProgrammavensters. Lock files whose instance has gone are removed on the way.
qint32 telProgrammavensters();
// The folder of the instance lock files, ending with "/".
QString instantiemap();
} // namespace nsKwendel
