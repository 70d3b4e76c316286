// The layout of the tree container (.kwst) and the names under which it stores the member files.
#pragma once

#include <QString>
#include <QtGlobal>

// Layout, little endian, no alignment: the 1956-byte ClsDatabaseHeader, then one entry per file,
// back to back, up to the end of the file (no count, trailer or checksum):
//   N (u32): length of the stored name in UTF-16 units (8-bit characters below version 7),
//   the stored name (2N bytes, UTF-16LE, no terminator),
//   L (u32): length of the file, then its L bytes unchanged.
// The writer stores the properties file and the 48 member files in the order of
// nsBestand::deelbestandstabel().
namespace nsContainer {
// Files are copied stream to stream in blocks of this size, never read whole.
constexpr qint64 blokgrootte = 1 << 20;
// A stored name holds at most this many units.
constexpr qint64 maximaleNaamlengte = 259;
// N and L are 32-bit: a file of this size or more cannot be stored.
constexpr qint64 maximaleBestandsgrootte = qint64(1) << 32;
// The word that stands for the tree name in stored names.
inline const QString naamwoord = QStringLiteral("file");

// The stored name of a member file: its file name with the first occurrence of the tree name
// (any case) replaced by "file" ("Familie_sp.kwl" gives "file_sp.kwl").
QString opgeslagenNaam(const QString &bestandsnaam, const QString &stamboomnaam);
// The file name under which a stored name is unpacked for the tree: "file" (any case) followed by
// ".ini" or a member suffix and ".kwl" (any case) becomes the tree name followed by that ending as
// the program writes it. Empty for any other name: an unpacked file never lands outside its folder
// or under a name the tree does not use.
QString deelbestandsnaam(const QString &opgeslagenNaam, const QString &stamboomnaam);
} // namespace nsContainer
