// An import into a new tree moves the tree it replaces aside and builds the new one at its path.
// While it runs, a note in the program folder names that path, so that a start after a kill puts
// the old tree back (or removes the new one, where no tree was) and nothing of the import stays.
#pragma once

#include <QString>
#include <QStringList>

namespace nsOnderbrokenImport {
// The note of this process's import: written (and synced) before anything at the path is moved,
// removed by vergeet or the destructor once the import has ended and its tree is in place.
class ClsNotitie {
public:
    // oudBestand: a tree stands at the path and is about to be moved aside.
    ClsNotitie(const QString &notitiemap, const QString &stamboompad, bool oudBestand);
    ~ClsNotitie() { vergeet(); }
    ClsNotitie(const ClsNotitie &) = delete;
    ClsNotitie &operator=(const ClsNotitie &) = delete;
    // False when the note could not be written: the import must then not move the old tree.
    bool isGeschreven() const { return !m_pad.isEmpty(); }
    void vergeet();

private:
    QString m_pad;
};

// Undoes what an import that did not finish left at the path: with an old tree moved aside, the
// new tree and its working folder go and the old ones come back; without one, the new tree and
// its working folder go. The save's temporary sibling of the path goes too. The log lines.
QStringList herstel(const QString &stamboompad, bool oudBestand);
// herstel for every note of a process no longer running, and the note removed; a note whose tree
// is open in a session (its working folder locked) waits for a later start. The log lines.
QStringList herstelGenoteerde(const QString &notitiemap);
} // namespace nsOnderbrokenImport
