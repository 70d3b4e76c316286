// The range test in front of every positional access to an in-memory list or index.
#pragma once

#include <QString>
#include <QtGlobal>

// A position at or beyond the count (a position computed as -1 arrives as 4294967295) never yields
// an element: it raises EKwendelFout (Geweigerd) with the fixed message, and writes no log line.
namespace nsPositietoets {
// "Onjuiste positie in ClsGenericList[]"
void toetsLijstpositie(quint32 positie, quint32 aantal);
// "Onjuiste indexpositie in: " followed by the index file's alias
void toetsIndexpositie(quint32 positie, quint32 aantal, const QString &alias);

// The entry at the position of an index's contiguous array (anything with data() and size()); the
// pointer is valid until the array next changes.
template <typename Rij> auto *indexrecord(Rij &rij, quint32 positie, const QString &alias) {
    toetsIndexpositie(positie, static_cast<quint32>(qMin<qint64>(qint64(rij.size()), 0xFFFFFFFFll)), alias);
    return rij.data() + positie;
}
} // namespace nsPositietoets
