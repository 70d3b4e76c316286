// The program's file and folder operations with their trace lines, path texts, and tests of a file's kind.
#pragma once

#include <QString>
#include <QStringList>

namespace nsBestand {
// Files. Each reports failure by its result; trace lines are written only while uitgebreidLoggen is on.

// False when the file exists or cannot be created; otherwise creates it empty.
bool maakLeegBestand(const QString &pad);
// Never replaces: false when the new name exists.
bool hernoemBestand(const QString &oud, const QString &nieuw);
// Deletes a file, or a link as a link (never what it points to).
bool verwijderBestand(const QString &pad);
// Sets the target normal first (when it exists), then copies bytes, attributes and last-write time.
bool kopieerBestand(const QString &bron, const QString &doel, bool faalAlsBestaat);
// Replaces the whole attribute word; true without doing anything when nothing exists at the path.
bool zetAttributen(const QString &pad, quint32 attributen);
// The words of the attribute bits, in the order of the log lines ("alleen-lezen archief ").
QString attribuutwoorden(quint32 attributen);
qint64 bestandsgrootte(const QString &pad);  // 0 for a missing file
qint64 bestandsgrootteInKB(const QString &pad);
// Whether another open holds the file (opened without sharing, or locked); false when it is missing.
bool isBestandInGebruik(const QString &pad);
// Whether the file starts with a ZIP local header; raises EKwendelFout when it cannot be opened.
bool isZipBestand(const QString &pad);
bool isGeanimeerdeGif(const QString &pad);
bool isAfbeelding(const QString &pad);
bool isLaadbareAfbeelding(const QString &pad);

// Whether the path is a symbolic link (dangling or not).
bool isLink(const QString &pad);
// A regular file or a link to one: what the program's readers may open. A folder, named pipe,
// socket or device is refused by every open, which then never blocks.
bool isGewoonBestand(const QString &pad);

// Folders. The walks below never follow a link: a link in a folder is deleted as a link, skipped
// by the attribute and in-use walks and not copied, and a folder that is itself a link is not
// entered; so nothing outside the folder given is ever changed.
bool bestaatMap(const QString &pad);
// Deletes the files (and, unless alleenBestanden, the sub-folders and the folder itself) below the folder,
// keeping files whose lower-case extension (with its dot) is listed. Goes on after a failed delete. A
// folder that is a link loses the link only (nothing when alleenBestanden).
void verwijderMapInhoud(const QString &map, bool alleenBestanden, const QStringList &behouden = {});
// The bits on the folder and everything below it; stops at the first failure.
bool zetAttributenRecursief(const QString &map, quint32 attributen);
// Creates the target with its parents and copies every file and sub-folder, overwriting; stops at the
// first failure.
bool kopieerMap(const QString &bron, const QString &doel);
bool isMapInGebruik(const QString &map);
// Free bytes for the caller on the file system of the path (its nearest existing folder); -1 on failure.
qint64 vrijeSchijfruimte(const QString &pad);

// Paths and texts. The folder delimiter is '/'; a '\' in a path is a character of a name, as the file
// system has it, so that a tree, a target, a backup or a folder keeps the name the user gave it.

// A stored path written with the original platform's delimiter (the relative form of a media path,
// a path of a template or a shortcut) as a path here: every '\' becomes '/'. Only for such texts.
QString naarBackslashes(const QString &pad);
// A path from a stored setting: one of this system ('/' first) keeps its name; any other ("C:\...",
// a relative path) was written by the original platform and is read as naarBackslashes reads it.
QString alsOpgeslagenPad(const QString &pad);
QString bestandsnaamUitPad(const QString &pad);
QString mapUitPad(const QString &pad);  // with its trailing '/'
// The folder without its trailing delimiter, cut after the last remaining '/' (kept); empty without one.
QString bovenliggendeMap(const QString &map);
// Up to the last '.' of the file name; unchanged without one, or when it is the last character.
QString zonderExtensie(const QString &pad);
// Unchanged when absolute; otherwise below the current folder.
QString volledigPad(const QString &pad);
// Appends the first drive-letter path of the text to resultaat (for the two paths of a compare link).
void eerstePadUitTekst(QString &resultaat, const QString &tekst);
bool isVeiligRelatiefPad(const QString &pad);
bool isGeldigeBestandsnaam(const QString &pad);
// "Het bestand ... bestaat niet." and its siblings, translated; map names the folder to exclude from
// backup and synchronisation tools when the file is in use.
QString redenNietTeOpenen(const QString &pad, const QString &weergavenaam, const QString &map);
}  // namespace nsBestand
