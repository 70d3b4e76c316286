// Renaming a text (in place or by merging it into another), merging, and its sort-as text.
#pragma once

#include <QString>
#include <QtGlobal>

class ClsDatabase;
class ClsBestandMetTekstrecords;

namespace nsTekstWijzigen {
// Moves every reference to `oud` in the records, in the group names, in the match records (the
// URL prefixes) and in the sort-as references of the table to `nieuw`, then deletes `oud`. Runs in
// memory mode and saves once at the end; on an exception too the tree is back in direct mode with
// what was re-pointed saved, and the progress window hidden, before the exception goes on. The
// person list is re-read when a person changed.
void voegTekstenSamen(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 oud, quint32 nieuw);

// Whether the table's texts may be renamed (not the media file names) or get a sort-as text
// (not the sources, notes and media file names).
bool magHernoemen(qint32 bestandsnummer);
bool magSorteerAls(qint32 bestandsnummer);

// Renames the text of the id to the trimmed new text: in place when the table counts both as the
// same text, else by a merge into the (perhaps new) text. Logs the change and marks the groups
// whose criteria now judge differently. An exception is logged and shown as the error box.
// False when nothing was done (an empty text, a refused store, a refused table or an error).
bool hernoem(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 oudId, const QString &nieuweTekst);

// Sets the sort-as text of the id (stored when new; empty removes it), logs it, re-sorts the
// person list and rebuilds the main window. False for a table without sort-as.
bool wijzigSorteerAls(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 id, const QString &tekst);
} // namespace nsTekstWijzigen
