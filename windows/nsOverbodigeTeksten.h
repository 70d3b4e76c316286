// Removing the texts nothing uses, deleting one unused text, and the case switch of a text table.
#pragma once

#include <QString>
#include <QtGlobal>

class ClsDatabase;
class ClsBestandMetTekstrecords;
class IVoortgang;

namespace nsOverbodigeTeksten {
// Deletes every text of the table that no record uses and that no used text names as its sort-as
// text, in ascending id order with one log line each; the number deleted.
quint32 verwijderOverbodige(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, IVoortgang *balk = nullptr);
// The information after a removal of that many texts.
QString melding(quint32 aantal);

// Deletes the text when nothing uses it (the usage search, and for the URL prefixes the match
// records) and marks the table changed; false with the error box when it is in use.
bool verwijderAlsOngebruikt(ClsDatabase &db, ClsBestandMetTekstrecords &tabel, quint32 id);

// Switches the table's case sensitivity: on always; off only while no two texts differ in case
// alone, else the information with the first such pair and the table stays case-sensitive.
// Whether the switch was made.
bool schakelHoofdlettergevoeligheid(ClsDatabase &db, ClsBestandMetTekstrecords &tabel);
} // namespace nsOverbodigeTeksten
