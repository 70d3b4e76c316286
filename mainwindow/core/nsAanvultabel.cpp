// The completion table of a person field.
#include "mainwindow/core/nsAanvultabel.h"

#include "database/ClsDatabase.h"

// The result points into db itself: the caller does not own it and must not keep it longer than
// the database. Tag 9 has no table and gives null like an unknown one.
ClsBestandMetTekstrecords *nsAanvultabel::vanTag(ClsDatabase &db, qint32 tag) {
    switch (tag) {
    case 1: return &db.achternamen;
    case 2: return &db.tussenvoegsels;
    case 3: return &db.voornamen;
    case 4: return &db.plaatsen;
    case 5: return &db.redenenScheiding;
    case 6: return &db.oorzakenOverlijden;
    case 7: return &db.uitzoeken;
    case 8: return &db.bronnen;
    case 10: return &db.codes;
    default: return nullptr;
    }
}
