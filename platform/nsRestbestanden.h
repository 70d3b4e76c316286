// Temporary siblings of a backup or restore carry the writing process's id, so that a later run can
// tell the leftovers of a killed one from the work of a run still going, and remove them.
#pragma once

#include <QString>
#include <QList>
#include <QStringList>
#include <functional>

namespace nsRestbestanden {
// True while a process of that id runs (also one of another user); a note of a process that no
// longer runs names leftovers.
bool procesLeeft(qint64 pid);

// A process told apart from one that gets its id later (after it ended, or after a restart of the
// machine): its id, and the machine's boot with the moment within it that the process started.
// `start` is empty where the system does not say; then only the id tells.
struct ClsProces {
    qint64 pid = 0;
    QString start;
};
ClsProces ditProces();
// True while that very process runs.
bool leeft(const ClsProces &proces);
// "_kwtmp" + this process's id: appended to the final name of what is being written.
QString achtervoegsel();
// True for a name that carries such a suffix (of any process), also followed by an extension of up
// to six characters (a tree built under a temporary name, a ZIP writer's own temporary file) and
// then by the "_tmp" of a save of such a tree.
bool isRest(const QString &bestandsnaam);
// Removes the regular files, links and folders (a tree's working folder) with such a suffix of
// processes no longer running, in `map` and, when asked, its folders below (no link followed, the
// same file system). Returns the paths removed.
QStringList ruimOp(const QString &map, bool submappen);

// For a writer whose leftovers lie in a folder of the user's choice, which no later run need ever
// visit again: while the object lives, a note in `notitiemap` (the program folder) names that folder,
// so that the next start of the program finds what a kill left there (ruimGenoteerdeOp).
class ClsNotitie {
public:
    ClsNotitie(const QString &notitiemap, const QString &map);
    struct ClsMap {
        QString pad;
        bool submappen = false;  // its folders below too (media in their own folders)
    };
    ClsNotitie(const QString &notitiemap, const QList<ClsMap> &mappen);
    ~ClsNotitie();
    ClsNotitie(const ClsNotitie &) = delete;
    ClsNotitie &operator=(const ClsNotitie &) = delete;

private:
    QString m_pad;
};
// Removes the leftovers in every folder noted by a process no longer running, and its note. Returns
// the paths removed.
QStringList ruimGenoteerdeOp(const QString &notitiemap);
// The same, each noted folder handed to `ruim` (folder, with its folders below) in place of ruimOp:
// for the caller that knows of more leftovers than the suffix tells.
QStringList ruimGenoteerdeOp(const QString &notitiemap, const std::function<QStringList(const QString &, bool)> &ruim);
}  // namespace nsRestbestanden
