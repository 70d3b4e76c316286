// One entry of a list of linked persons: the link as seen from the list's owner, a copy of the linked
// person and, for partners, a digest of the couple's relation; with the words shown beside it.
#pragma once

#include "database/ClsPersoon.h"
#include "dates/ClsDatum.h"
#include "storage/ClsKoppelingRecord.h"

#include <QString>
#include <vector>

class ClsDatabase;

// A plain value, copied whole. In a partner entry the link-kind word holds the event that gave the
// start date (0 civil or relation date, 1 church wedding, 2 announcement); elsewhere the stored kind.
struct ClsPersoonKoppeling {
    ClsKoppelingRecord koppeling;
    ClsPersoon persoon;
    ClsDatum begindatum;                  // partners: date of the event that began the relation
    ClsDatum einddatum;                   // partners: date the relation ended
    quint32 andereOuder = 0;              // children: the owner's partner who is also this child's parent
    quint32 notitie = 0;                  // partners: the relation's note text id
    quint32 beginplaats = 0;              // partners: place of the start event
    quint32 eindplaats = 0;               // partners: place of the end
    qint32 koppelingsoortAndereOuder = 0; // children: the kind of the other parent's link
    qint32 relatievorm = 0;               // partners: the relation's form

    ClsPersoonKoppeling() = default;
    // The link and a fresh copy of the person; everything else empty.
    ClsPersoonKoppeling(const ClsKoppelingRecord &koppeling, const ClsPersoon &persoon);
    ClsPersoonKoppeling(const ClsKoppelingRecord &koppeling, ClsPersoon &&persoon);

    qint16 rol() const { return koppeling.KoppelingRol; }

    // The translated label of a non-biological parent-child link and a blank ("[stief] "), or empty.
    QString adoptieMarkering() const;
    // The kinship word of the linked person seen from the owner: partner words, child words up to
    // generation 4 ("..." beyond), parent words with the generation prefix; empty for other roles.
    QString verwantschapTerm(quint32 generatie, bool metMarkering) const;
    // The phrase for the form of a partner entry's relation, in the past tense when asked, with a
    // capital first letter when asked; empty for an unknown form.
    QString relatievormTekst(bool verleden, bool hoofdletter) const;
    // The date of the event that a witness-of entry refers to, read from the tree; 0 when unknown.
    ClsDatum gebeurtenisdatum(ClsDatabase &db) const;
};

using ClsPersoonKoppelingen = std::vector<ClsPersoonKoppeling>;

// The entry made from a link and a person.
inline ClsPersoonKoppeling vulPersoonKoppeling(const ClsKoppelingRecord &koppeling,
                                               const ClsPersoon &persoon) {
    return ClsPersoonKoppeling(koppeling, persoon);
}
// Appends a copy of the entry.
inline void voegPersoonKoppelingToe(ClsPersoonKoppelingen &lijst, const ClsPersoonKoppeling &koppeling) {
    lijst.push_back(koppeling);
}
