// The linked-media list's columns: cell texts, captions, publish state, link counts and positions.
#pragma once

#include "database/ClsMateriaalVergelijkRecords.h"
#include "storage/ClsMateriaalRecord.h"
#include "storage/Indexbestanden.h"

#include <QString>

class ClsDatabase;

namespace nsMateriaallijst {

// Column ids; the sort list stores id + 1.
enum eKolom : qint32 {
    Nummer = 0, Type, Pad, Naam, Omschrijving, Publiek, Bestaand, Koppelingen, Grootte, aantal
};
// The join kind under which a media file's links are filed.
constexpr qint32 kSoortMateriaal = 5;
inline const QString vinkje = QStringLiteral("\u2713");

// The parts of a stored path as the cells show them: '/' as delimiter, the folder with its closing
// delimiter, the extension from the name's last dot in lower case (A to Z), empty without a dot.
struct Padonderdelen {
    QString map, naam, type;
};
Padonderdelen onderdelen(const QString &opgeslagen);

// The text of a text id of the media table; empty for 0 or an id the table does not hold.
QString tekst(const ClsDatabase &db, quint32 id);
// 2 when the record's flag is set and no link's flag differs from it, 0 when clear and none differs,
// 1 when a link's flag differs.
qint32 publicatiestatus(const ClsDatabase &db, const ClsMateriaalRecord &m);
QString publicatietekst(qint32 status);
// The entries of the sorted join file filed under the first id and kind.
quint32 aantalKoppelingen(const ClsMateriaalJoinbestand &bestand, quint32 id, qint32 soort);
// The cell of the column id (untranslated data; empty for an id outside 0..8).
QString celTekst(const ClsDatabase &db, const ClsMateriaalRecord &m, qint32 kolom);

// Translated captions: the header's ("Grootte" followed by " (kB)") and the column menu's.
QString kopTitel(qint32 kolom);
QString menuTitel(qint32 kolom);
// The header of a column id: bold (when asked) with its 1-based place in the sort list for a sort
// column, the caption alone otherwise.
QString kolomtitel(bool vet, qint32 kolom, const qint32 *sorteerKolommen, int aantalKolommen);

// The first position of the media list whose record does not come before the keys in the list's
// order; count - 1 when every record does; -1 for an empty list.
qint32 positieInLijst(const ClsDatabase &db, const ClsMateriaalVergelijkRecords::Sleutels &sleutels);
qint32 positieInLijst(const ClsDatabase &db, const ClsMateriaalRecord &m);

} // namespace nsMateriaallijst
