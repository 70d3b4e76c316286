// The fact dialog's rules without its widgets: what enables its OK buttons, how it closes, the map
// search text, and reading its texts back into the exchange record.
#pragma once

#include "windows/ClsFeitDialoogRecord.h"

#include <QString>
#include <QStringList>
#include <array>

class ClsBestandMetTekstrecords;
class ClsDatabase;

// The dialog's texts as the user left them, and the selected kind position (-1: none).
struct ClsFeitInvoer {
    qint32 positie = -1;
    QString van, tot, bron;
    QString straat, postcode, plaats, land, opmAdres; // the address page
    QString religie, opmReligie;                      // the one-text page
    QString categorie, opmOverig;                     // the page of a free category
    std::array<bool, 6> keuzes{};                     // in the order of ClsFeitDialoogRecord
};

namespace nsFeitInvoer {
// True when one of the fields but the category holds any text at all: one space, or an empty line
// in a note, counts; fields of pages not shown count too.
bool heeftInhoud(const ClsFeitInvoer &invoer);
// Street, postcode, place and country as typed, joined by single spaces (empty parts keep their
// spaces); empty when all four are empty.
QString kaartZoektekst(const QString &straat, const QString &postcode, const QString &plaats, const QString &land);
// The text without leading and trailing blanks and control characters.
QString zonderRand(const QString &tekst);
// The id of the text in the table (stored when new, the table marked changed); 0 for an empty text,
// without a table, and when the read-only mode refuses the store.
quint32 bewaarTekst(ClsBestandMetTekstrecords *tabel, const QString &tekst);
// The position of the first list entry equal to the text when case is ignored; without one the
// text is inserted where it sorts and that position is given.
qint32 categoriePositie(QStringList &lijst, const QString &tekst);
// The modal result of "OK" (volgende false) or "Volgende toevoegen" once the category check has
// passed: while the read-only mode refuses the main thread's stores both act as cancel (2), since
// reading back could store no text then; otherwise 1 or 4.
int sluitResultaat(bool volgende);
// True when the dialog must refuse to close: kind "Overig" with a category of blanks only.
bool ontbreektCategorie(const ClsFeitInvoer &invoer);

// Writes the texts into the record: kind code (kept without a selection), both dates (an unreadable
// one empty), source, the chosen kind's fields and note, the six choices and, for kind 3, the
// category position in `categorieen` (the dialog's list, extended when the category is new). The
// fields of other kinds keep what they held. Reads and adds texts in the open tree's tables only.
void leesIn(const ClsFeitInvoer &invoer, ClsFeitDialoogRecord &record, ClsDatabase *db, QStringList &categorieen);
} // namespace nsFeitInvoer
