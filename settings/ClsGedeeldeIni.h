// A settings file that the program's other instances may write too.
#pragma once

#include "settings/ClsIniDoorloop.h"

#include <QString>
#include <functional>
#include <optional>

// Remembers what this instance read from its file or last wrote to it (the basis), so that a save
// writes only what this instance changed since then, into the file as it is at that moment: two
// instances on one file never undo each other's saved settings, whichever ends last. Every read,
// change and write of the file runs under the folder's lock (ClsMapslot) and replaces the file
// through a temporary one.
class ClsGedeeldeIni {
public:
    using Doorloop = std::function<void(ClsIniDoorloop &)>;

    // Reads every key of the walk from the file at `pad` (a missing file or key gives the defaults)
    // and remembers the file as read.
    void lees(const QString &pad, const Doorloop &doorloop);
    // Writes the walk's keys into the file at `pad` as it is now: with a basis for `pad`, only those
    // this instance changed and those nobody else changed; without one (another file was read), all
    // of them, into an empty file when `vanNiets`. Throws "Unable to write to <pad>": the file and
    // the basis are then as they were.
    void bewaar(const QString &pad, const Doorloop &doorloop, bool vanNiets = false);
    // A change made straight in the file at `pad` (a key written at once, a section erased), under
    // the lock; the basis takes it too. Throws as `bewaar`.
    void wijzig(const QString &pad, const std::function<void(ClsIniBestand &)> &wijziging);
    // Whether `pad` is the file this instance last read or wrote.
    bool kent(const QString &pad) const { return m_basis && pad == m_pad; }

private:
    QString m_pad;
    std::optional<ClsIniBestand> m_basis;
};
