// The properties of the open family tree, kept in the tree's own ini file among its member files.
#pragma once

#include "settings/ClsBladwijzer.h"

#include <QList>
#include <QString>
#include <array>

// One set for the whole program: it describes the open tree (after a close still the last one).
namespace nsEigenschappen {
inline qint32 maxVerwantschapsgraad = 0;     // [Relations] MaxMainScreen
inline qint32 maxGeneratiesVerwantschap = 0; // [Relations] MaxRelationScreen
inline QString materiaalmap;                 // [Path] Files, the macro $MATERIAAL
inline QString recenteMateriaalmap;          // [Path] RecentMaterial
inline std::array<QString, 4> aliasmappen;   // [Alias] Kwendel1 .. Kwendel4, for $KWENDEL1 .. $KWENDEL4
inline qint32 referentiepersoon = 0;         // [Tree] Reference, 0 = none
inline QList<ClsBladwijzer> bladwijzers;     // [Bookmark], in tab order
inline bool bladwijzersGewijzigd = false;    // not stored; counts as a change of the open tree

// The system window-text colour, the colour of a bookmark that has none stored.
constexpr qint32 kVenstertekstkleur = static_cast<qint32>(0xFF000008u);

// Loads every property from the file at `pad` (a missing file or key gives the defaults).
void lees(const QString &pad);
void leesIni(const QString &pad);
// Writes the file anew: a temporary file replaces the old one, so that a failed write leaves the old
// file in place; the new file is made read-only. Throws "Unable to write to <pad>" on failure.
void bewaar(const QString &pad);
void schrijfIni(const QString &pad);
// A stored folder (materiaalmap, an alias folder) as a path (nsBestand::alsOpgeslagenPad).
QString alsPad(QString opgeslagen);
// The properties of a new tree; the recent media folder and the changed flag stay.
void zetStandaard();
} // namespace nsEigenschappen
