// The steps around one backup that need no window: the log closed before and reopened after, the
// archive name and checks of the closing road, and the pruning of old archives after a success.
#pragma once

#include <QDateTime>
#include <QString>

class ClsDatabase;
class ClsWeggelatenMateriaal;

namespace nsVeiligheidskopie {
enum class eUitkomst { Gereed, Gestopt, Fout };

// Logs the start and closes the log files, so that the tree's log can go into the archive whole.
void voorbereiden();
// Reopens the tree's log whatever the outcome. Gereed clears the log (it is in the archive), logs
// the completion and the media left out, and tells how many; Fout shows and logs the error.
void afronden(const ClsDatabase &db, eUitkomst uitkomst, const QString &fout, const ClsWeggelatenMateriaal &weggelaten);

// backup folder + tree name + "_" + year, month, day, hours and minutes + ".kwx".
QString archiefnaamBijSluiten(const QString &backupmap, const QString &stamboomnaam, const QDateTime &moment);
// The path-length and missing-folder checks of the closing road; false after the error was shown
// and logged.
bool magKopieBijSluiten(const QString &backupmap, const QString &archiefpad);
// After a complete archive: keeps the newest BackupMaximum archives of the tree, the new one among
// them; 0 or less keeps all.
void ruimOpNaSucces(const QString &backupmap, const QString &stamboomnaam);
}  // namespace nsVeiligheidskopie
