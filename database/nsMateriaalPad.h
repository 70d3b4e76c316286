// Stored media paths as the disk sees them: the media folder, '\' read as '/', case-blind lookup.
#pragma once

#include <QString>

// A stored path comes from the tree (and from trees received from others, written on systems that
// ignore case and use '\'). Everything that looks at a media file on disk goes through here.
namespace nsMateriaalPad {
// The media folder of the open tree with a trailing '/'; empty when none is set.
QString materiaalmap();
// The stored path with every '\' read as '/'.
QString schoon(const QString &opgeslagen);
// Lower case of the letters A to Z only, as paths and extensions compare.
QString kleineLetters(const QString &tekst);
// Whether the stored path is absolute: it begins with '/' (a GEDCOM import stores the paths the other
// program gave). One that begins with '\' lies below the media folder, as the program stores them.
bool isAbsoluut(const QString &opgeslagen);
// The cleaned path below the media folder, or as it is when it is absolute; no lookup on disk.
QString volledig(const QString &opgeslagen);
// The cleaned path relative to the media folder: an absolute path inside the folder loses the
// folder (compared without regard to case); any other path is only cleaned.
QString onderMateriaalmap(const QString &opgeslagen);
// The file on disk: `volledig`, where each component below the media folder that does not exist as
// written is looked up without regard to case (the first in name order when several match); a
// component found neither way stays as written. An absolute path outside the folder is used as it is.
QString opSchijf(const QString &opgeslagen);
// Whether the path names a regular file (a link to one counts): a folder, a device or a FIFO is no
// media file, and reading one could hang.
bool isGewoonBestand(const QString &volledigPad);
// Existence and size in KiB (rounded up) of the stored path's file; a missing or irregular file: false, 0.
bool bestaat(const QString &opgeslagen);
qint64 grootteInKB(const QString &opgeslagen);

// Whether the file's canonical path lies inside the media folder's canonical path, compared without
// regard to case (trees made on systems that ignore case rely on it), the folder being a prefix that
// ends at a separator. False without a media folder or for a path that does not exist.
bool ligtInMateriaalmap(const QString &volledigPad);

// What a command may do with a media file. Showing and linking go by opSchijf; copying a file out of
// the program and opening it go by this judgement alone.
enum class eMateriaalOordeel {
    Binnen,    // a regular file inside the media folder once every link on its way is followed
    Buiten,    // a regular file elsewhere: an absolute path outside, "..", a link that leads out, or no folder
    Ontbreekt, // no regular file there
};
struct ClsMateriaalBestand {
    eMateriaalOordeel oordeel = eMateriaalOordeel::Ontbreekt;
    QString bestand;  // the file on disk as opSchijf finds it: what is shown and opened
    QString echt;     // Binnen: its canonical path, which a copy reads
    QString relatief; // Binnen: its place below the folder ('/', no "." or ".." step, no leading '/'),
                      // where a copy goes below another folder
};
// The judgement of a stored path against the open tree's media folder, or against `map` (a folder
// with its trailing '/'; the selection judges the open tree's paths while the new tree's folder is set).
ClsMateriaalBestand beoordeel(const QString &opgeslagen);
ClsMateriaalBestand beoordeel(const QString &opgeslagen, const QString &map);
// The same judgement of a full path on disk (a report's media item, a folder macro in a text), against
// the media folder or another folder (an alias folder).
ClsMateriaalBestand beoordeelBestand(const QString &volledigPad);
ClsMateriaalBestand beoordeelBestand(const QString &volledigPad, const QString &map);

// Opens a stored media path (or a full path) with its default program: only a file that beoordeel
// finds inside the media folder; otherwise a Dutch error box (a file outside logged too) and false.
// The default program asks before anything that can start a program.
bool openMateriaal(const QString &opgeslagen);
} // namespace nsMateriaalPad
