// The limits a package must keep before anything of it is written: depth, entries, names and the
// unpacked size, so that a hostile archive is refused at once instead of filling the disk.
#pragma once

#include <QList>
#include <QString>

class ClsZipLezer;
struct ClsZipItem;

namespace nsPakketgrenzen {
inline constexpr int kMaxDiepte = 32;                      // folders above an entry
inline constexpr int kMaxItems = 50000;
inline constexpr int kMaxNaam = 255;                       // bytes of one step
inline constexpr int kMaxPad = 1024;                       // bytes of an entry's whole path
inline constexpr qint64 kMaxTotaal = qint64(1) << 30;      // unpacked bytes
inline constexpr qint64 kMaxVerhouding = 100;              // unpacked to packed
inline constexpr qint64 kVrijVanVerhouding = 16 << 20;     // unpacked bytes any package may have
inline constexpr qint64 kMaxPakket = qint64(1) << 30;      // bytes of the package file itself

// False, with the reason, when the entries (names already checked as safe) break a limit, name one
// file twice (also in another case), name one path both as a file and as a folder, or hold a folder
// named like a descriptor (".kplg"). The sizes are those of the central directory, which the
// unpacking holds every entry to.
bool isBinnenGrenzen(const QList<ClsZipItem> &items, qint64 archiefgrootte, QString *reden);

// Why a package file did not open (the errno that ClsDescriptor::openGewoonBestand left).
QString leesfout(int fout);

// The descriptor of a plug-in package: its one member, at any depth and in any case, named
// "*.kplg"; `index` -1 when it has none. The package is unpacked into the plug-in's folder, whose
// scan reads a visible descriptor at the top that bears none of the program's own names, so the
// check reads that one member and nothing else: false, with the reason, when the package holds
// more than one, or its one stands where the scan would not find it.
bool zoekBeschrijving(const QList<ClsZipItem> &items, int *index, QString *reden);

// Everything the install job checks before it writes: safe names, the limits and, for a plug-in,
// its one descriptor (`beschrijving`, as zoekBeschrijving). The plug-in manager's check of a
// candidate runs the same, so both judge one package alike.
bool controleer(const ClsZipLezer &zip, qint64 archiefgrootte, bool invoegtoepassing, int *beschrijving,
                QString *reden);
} // namespace nsPakketgrenzen
