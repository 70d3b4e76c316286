// Restoring a backup archive: the tree name inside it, the folders and free space it needs, and the
// unpacking of the tree with its log and of the media into the chosen folders.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace nsVeiligheidskopie {
// What the user chose in the restore dialog.
struct ClsTerugzetKeuze {
    QString archiefpad;
    QString stamboompad;   // the chosen tree file; the tree and its log go beside it under its name
    QString materiaalmap;  // with a trailing '/'
    bool stamboom = false;
    bool materiaal = false;
    QString doelmap() const;  // the folder of stamboompad, with a trailing '/'
};

// The kinds of entry, told by name: the tree and its log, an entry of the oldest backups, a media file.
enum class eItemsoort { Hoofdbestand, OudFormaat, Materiaal };
eItemsoort soortVan(const QString &itemnaam);

// The file name of the first .kwo or .kwst entry; empty when there is none.
QString stamboomnaamInVeiligheidskopie(const QString &archiefpad);
// Makes the missing folders and tests the free space; false after its message was shown.
bool controleerRuimteVoorTerugzetten(const ClsTerugzetKeuze &keuze);
// Twice the size must be free on the folder's file system, and 5 MB to open a tree from it.
bool controleerSchijfruimte(const QString &map, qint64 grootte);
// True when the archive is of the oldest format (nothing unpacked). Otherwise unpacks: each file is
// written whole or not at all, under the chosen tree name, and media only below the media folder.
// An entry that cannot be unpacked (unsafe name, a name too long, encrypted, damaged, no regular
// file ...) is skipped, logged and named in `overgeslagen`. When the tree is restored, the tree's
// lock is taken as an open takes it, and the first tree entry is written beside the chosen tree and
// read through as the open reads a container. Every file lies whole on disk under a temporary name
// before anything is replaced: when another program has the tree open, the tree entry does not pass,
// or a file cannot be written (a full disk, a folder that may not be written), EKwendelFout names
// the reason and the old tree, its log and media stay as they were. Then the log and media take
// their places (one that cannot is named in `overgeslagen`) and the tree last; only a tree that
// cannot take its place fails the restore then, the old tree kept. Once the tree is in place, a
// working folder that a crash left of the replaced tree goes (logged), so that the next open shows
// the restored tree; a restore that fails leaves it as it was. Leftovers of a killed restore in the
// target folders go first.
bool pakVeiligheidskopieUit(const ClsTerugzetKeuze &keuze, QStringList *overgeslagen = nullptr);
}  // namespace nsVeiligheidskopie
