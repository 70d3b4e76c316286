// The working folder of an open tree: its lock, what a crashed run left in it, and removing it.
#pragma once

#include "platform/ClsStroom.h"

#include <QString>
#include <memory>
#include <optional>

class ClsDatabase;

namespace nsWerkmap {
// Creates the lock file "HK" in the working folder and holds it without sharing (the database's
// `slot`); false when another open holds it. True at once when the database holds it already. A lock
// file that nobody holds is stale whatever its attributes (a killed run may leave it read-only) and
// is taken over; its content is kept.
bool neemSlot(ClsDatabase &db);
// The same for a working folder that exists: the held lock file, or nullptr.
std::unique_ptr<ClsStroom> neemSlot(const QString &werkmap);

// The lock of a tree that is not opened, taken as an open takes it, so that no other program has the
// tree open while its file is replaced (a restore). Without a working folder one is made to hold the
// lock file; it goes again, the lock file last, when the lock is given up. A folder that was there
// stays as it was, its lock file included, unless verwijderVervangenWerk removes it.
class ClsStamboomslot {
public:
    explicit ClsStamboomslot(const QString &stamboompad);
    ~ClsStamboomslot() { geefVrij(); }
    ClsStamboomslot(const ClsStamboomslot &) = delete;
    ClsStamboomslot &operator=(const ClsStamboomslot &) = delete;

    // False when another program holds the lock (isBezet), or the folder or lock file cannot be
    // made (the reason in reden).
    bool isGenomen() const { return m_slot != nullptr; }
    bool isBezet() const { return m_bezet; }
    const QString &reden() const { return m_reden; }
    const QString &werkmap() const { return m_werkmap; }
    // Only once the tree was replaced, with the lock held: a working folder that was there with
    // member files (or copies) of the replaced tree, which the next open would reuse in place of
    // the new tree, goes with everything in it, the lock file last; the lock is then given up. It is
    // marked first as holding no work of a session, so that an open after a kill halfway does not
    // reuse what is left of it. Empty when there was no such folder, else whether it is gone.
    std::optional<bool> verwijderVervangenWerk();
    void geefVrij();

private:
    QString m_werkmap, m_stamboomnaam, m_reden;
    bool m_mapGemaakt = false;
    bool m_bezet = false;
    std::unique_ptr<ClsStroom> m_slot;
};
// What the held lock file says the folder is in the middle of: unpacking (set before the first
// member file is written, cleared once the last one is complete) or creating a new tree. A folder
// left with either mark by a killed run holds no session's work and is never reused.
// A third mark, saving, is set once every member of a save lies whole beside its file and cleared
// when all are swapped in: a folder left with it is finished (`maakBewaringAf`) and then reused.
// A fourth, cleaning up, stands while the file clean-up packs the members in place: a folder left
// with it is half packed and never reused either.
enum class eWerkmapMerk { Geen, Uitpakken, Aanmaken, Bewaren, Opschonen };
// On disk when it returns true.
bool zetMerk(ClsDatabase &db, eWerkmapMerk merk);
eWerkmapMerk leesMerk(ClsDatabase &db);
// Finishes the save that the saving mark names: every member's new copy takes its place. Then
// clears the mark; false (the mark kept) when a member could not be finished.
bool maakBewaringAf(ClsDatabase &db);
// Whether the folder holds no member file of the tree (nor a copy of one): nothing of a session.
bool isZonderDeelbestanden(const QString &map, const QString &stamboomnaam);
// Whether every file of the tree is in the folder, a member file also counting when a copy left by
// an interrupted save ("$$$", "bak", "old") can take its place; `kopieen` tells whether there was one.
bool zijnDeelbestandenAanwezig(const QString &map, const QString &stamboomnaam, bool &kopieen);
// Whether a file in the folder or below is held by another open; the database's own lock file is
// not looked at.
bool isInGebruikBehalveSlot(const QString &map);
// Whether a folder entry holds a change that was never packed: the archive mark, or an attribute
// query that fails.
bool isGewijzigd(const QString &pad);
// Reads at most the header's length of the tree's container into the header record.
void leesKopregelUitContainer(ClsDatabase &db);
// Marks every member file archived (and read-only): the reused work counts as unsaved on disk too.
void markeerGewijzigd(ClsDatabase &db);
// Removes the working folder with everything in it; the lock goes last, so that no other program
// finds the folder unlocked while it still holds files.
void verwijder(ClsDatabase &db);
} // namespace nsWerkmap
