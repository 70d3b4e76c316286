// An import into a new tree moves the tree it replaces aside and builds the new one at its path.
// While it runs, a note in the program folder names that path, so that a start after a kill puts
// the old tree back (or removes the new one, where no tree was) and nothing of the import stays;
// and once the import has ended, removes what is left of the old tree. Only what the import left
// is undone: a tree at the path that is not the import's, or that changed since, stays.
#pragma once

#include <QString>
#include <QStringList>

namespace nsOnderbrokenImport {
// The note of this process's import: written (and synced) before anything at the path is moved,
// removed by vergeet or the destructor once the import has ended and its tree is in place. It
// names this process with its start (so that a process that later gets the same id is not taken
// for it), the path made absolute, whether a tree stood there, and the mark of the new tree: the
// identifier that the import gives it (merk).
class ClsNotitie {
public:
    // oudBestand: a tree stands at the path and is about to be moved aside.
    ClsNotitie(const QString &notitiemap, const QString &stamboompad, bool oudBestand);
    ~ClsNotitie() { vergeet(); }
    ClsNotitie(const ClsNotitie &) = delete;
    ClsNotitie &operator=(const ClsNotitie &) = delete;
    // False when the note could not be written: the import must then not move the old tree.
    bool isGeschreven() const { return !m_pad.isEmpty(); }
    // The identifier the new tree must carry (as ClsDatabaseHeader::guidTekst writes it).
    const QString &merk() const { return m_merk; }
    // The new tree stands whole at the path: its file's size, time and inode go into the note, so
    // that a later start tells it from a tree saved or written there since. False when the note
    // could not be rewritten (it then stays as it was).
    bool zetBoomGeschreven();
    // The import has ended and its tree is in place: what a kill leaves from here on is only the
    // rest of the old tree. False when the note could not be rewritten.
    bool zetKlaar();
    void vergeet();

private:
    bool schrijf();

    QString m_pad;
    QString m_stamboompad;
    bool m_oudBestand = false;
    bool m_oudeWerkmap = false; // the path's working folder stood there too, and goes aside with it
    QString m_merk;
    QString m_boom;
    bool m_klaar = false;
};

// For every note of a process that no longer runs: undoes what its import left, and the note goes.
// A note whose tree is open in a session (its working folder locked) waits for a later start; one
// that names no absolute path, or that this program cannot read, is ignored (it goes, nothing else
// is touched). The log lines.
QStringList herstelGenoteerde(const QString &notitiemap);
} // namespace nsOnderbrokenImport
