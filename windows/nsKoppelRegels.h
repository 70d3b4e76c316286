// The rules of the relation dialog without its widgets: the kinds offered per role, the person
// typed so far as a probe for the person list, the check on the entries and their reading back.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <QStringList>

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsKoppelRegels {

// What the dialog offers for a role (untranslated texts). A role without a row of its own
// (0, 4, 5, 6, anything outside -1..18) keeps the caller's caption and the tick box as they were.
struct ClsRolInrichting {
    bool eigenRij = false;
    QString titelToevoegen; // caption in add mode
    QString titelKoppelen;  // caption in link mode
    QStringList soorten;    // the kind items; the item index is the stored code
    bool levenloosZichtbaar = false;
};
ClsRolInrichting inrichting(qint32 rol);
// The caption for the role in that mode; empty when the role keeps the caller's caption.
QString titel(qint32 rol, bool alleenToevoegen);
// The highest item index that reading back takes as the link kind (-1: none, the kind stays 0).
qint32 hoogsteSoort(qint32 rol);
// The kind of a chosen item index: the index when the role takes it, else `anders`.
qint32 soortVanKeuze(qint32 rol, qint32 index, qint32 anders);

// The texts of the entry fields (untrimmed, as typed), the sex button checked (0 Vrouw, 1 Man,
// 2 M/V, -1 none) and the two tick boxes.
struct ClsKoppelInvoer {
    QString code, naam, tussenvoegsel, voornaam, roepnaam;
    QString geborenDatum, geborenPlaats, doopDatum, doopPlaats;
    QString overlijdenDatum, overlijdenPlaats, begravenDatum, begravenPlaats;
    qint32 geslacht = -1;
    bool ovl = false;
    bool levenloos = false;
};

// The entries that show the person: its texts looked up by id (an id that is absent, such as the
// surname id of a withheld name, gives an empty field), its dates in numeric style, translated.
// The sex and the tick boxes are the caller's.
ClsKoppelInvoer invoerVanPersoon(ClsDatabase &db, const ClsPersoon &persoon);
// The person typed so far, for positioning the person list: an empty person with the code's exact
// id, the lower-bound ids of names and places and the dates read with the year first allowed.
ClsPersoon zoekpersoon(ClsDatabase &db, const ClsKoppelInvoer &invoer);
// The check before "OK": a sex and at least one of surname, call name and first names.
bool isVolledig(const ClsKoppelInvoer &invoer);
inline const char *const controleMelding =
    "Voer in ieder geval de geslachtsaanduiding in en minimaal een van de volgende velden: "
    "achternaam, voornaam of roepnaam.";
// Reads checked entries into the person: an id (the highest of the tree + 1) when it has none,
// the texts stored in their tables, the dates, the flags (stillborn; deceased also by any death or
// burial entry; private cleared), the colour word and the sex.
void leesPersoon(ClsDatabase &db, const ClsKoppelInvoer &invoer, ClsPersoon &persoon);

// The text table an edit completes from by its tag (1 surnames, 2 particles, 3 first names,
// 4 places, 5 sources, 10 codes); null for any other tag.
ClsBestandMetTekstrecords *tabelVanTag(ClsDatabase &db, qint32 tag);

} // namespace nsKoppelRegels
