// The self-test of templates: the text comparison of an output with its approved copy, and the
// program actions a test template drives, which the layers above fill at the program start.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class ClsDatabase;
struct ClsLevensloop;
struct ClsPersoon;
struct ClsTokenAanroep;
struct ClsVerwantenverzameling;

namespace nsSjabloonZelftest {
// The whole file as text: a byte-order mark picks UTF-8 or UTF-16, none reads as Windows-1252.
// Raises EKwendelFout when the file cannot be read.
QString leesVergelijktekst(const QString &pad);
// Whether both files hold the same text, character by character.
bool zelfdeTekst(const QString &pad, const QString &goedgekeurd);
// The path of the name in the run's output folder (made first).
QString inUitvoermap(ClsTokenAanroep &a, const QString &naam);
// Main-window work goes through the report thread; without one it runs at once.
void inHoofdthread(ClsTokenAanroep &a, const std::function<void()> &werk);
// The test keywords that drive a program action, and those without action; the keyword's value.
qint32 voerActieUit(ClsTokenAanroep &a);

// --- Program actions, each run to its end on the calling thread; not installed: nothing happens.
// Filled by maintenance/: the file restore and the file check and repair of the open tree.
inline std::function<void()> herstelBestand;
inline std::function<void()> repareerBestand;
// Filled by gedcom/: the whole open tree exported to the path (".ged" added unless it ends so in any
// case), an existing file replaced without asking.
inline std::function<void(const QString &pad)> exporteerGedcom;
// Filled by gedcom/: the file's text imported into the open tree with the test's options.
inline std::function<void(const QString &pad)> importeerGedcom;

// --- The main window's relatives and life course, written as lines (CR LF each).
// Per relative in ascending record number: the reliability image (when shown), both kin codes, the
// relationship description and the person's description.
QString verwantenregels(ClsDatabase &db, const ClsVerwantenverzameling &verwanten);
// Per row in its order: the age, the reliability image (when shown) and the three texts.
QString levensloopregels(const std::vector<ClsLevensloop> &rijen);
// _TESTSHOWKINS (levensloop false) and _TESTSHOWCHRO: the main window's relatives computed anew
// and shown, then the lines written in UTF-16LE without byte-order mark to the output folder.
void schrijfVensterbeeld(ClsTokenAanroep &a, bool levensloop);
// Filled by the main window, called in the main thread. Stops its own relatives computation, so
// that only the self-test's fills the collection it shows, and gives its current person and the
// generations it computes; false without a current person.
inline std::function<bool(ClsPersoon &persoon, qint32 &generaties)> bereidVerwantenVoor;
// Filled by the main window, called in the main thread: shows the collection as its relatives
// (which rebuilds the life course) and hands back copies of both lists.
inline std::function<void(ClsVerwantenverzameling &verwanten, std::vector<ClsLevensloop> &levensloop)> toonVerwanten;
} // namespace nsSjabloonZelftest
