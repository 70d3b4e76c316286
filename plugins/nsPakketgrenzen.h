// The limits a package must keep before anything of it is written: depth, entries, names and the
// unpacked size, so that a hostile archive is refused at once instead of filling the disk.
#pragma once

#include <QList>
#include <QString>

struct ClsZipItem;

namespace nsPakketgrenzen {
inline constexpr int kMaxDiepte = 32;                      // folders above an entry
inline constexpr int kMaxItems = 50000;
inline constexpr int kMaxNaam = 255;                       // bytes of one step
inline constexpr int kMaxPad = 1024;                       // bytes of an entry's whole path
inline constexpr qint64 kMaxTotaal = qint64(1) << 30;      // unpacked bytes
inline constexpr qint64 kMaxVerhouding = 100;              // unpacked to packed
inline constexpr qint64 kVrijVanVerhouding = 16 << 20;     // unpacked bytes any package may have

// False, with the reason, when the entries (names already checked as safe) break a limit, name one
// file twice (also in another case), name one path both as a file and as a folder, or hold a folder
// named like a descriptor (".kplg"). The sizes are those of the central directory, which the
// unpacking holds every entry to.
bool isBinnenGrenzen(const QList<ClsZipItem> &items, qint64 archiefgrootte, QString *reden);
} // namespace nsPakketgrenzen
