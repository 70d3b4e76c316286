// The orders of lists of linked persons: standard, the user's own, family, event date, relation, person.
#pragma once

#include "database/ClsPersoonKoppeling.h"

#include <optional>

class ClsDatabase;

enum class eKoppelingVolgorde {
    Standaard,        // partners by start date and relation id, parents by kind and sex, others by birth
    Gebruiker,        // the link's sort position, unsigned
    Gezin,            // birth key, birth time, person id
    Gebeurtenisdatum, // the date of the witnessed event, birth key, death key, person id
    Relatie,          // relation id, role, other person, link kind
    Persoon,          // person id
};

// The keys of one entry, computed once before a sort: two of the orders read the tree, and a key
// that changed between comparisons would break the order that sorting needs.
struct ClsKoppelingSleutel {
    const ClsPersoonKoppeling *koppeling = nullptr;
    ClsDatum geboorte;                 // ClsPersoon::geboortedatumOfVervanger
    ClsDatum overlijden;               // ClsPersoon::overlijdensdatumOfVervanger
    ClsDatum startdatum;               // partners: the date the standard order uses
    ClsDatum gebeurtenis;              // ClsPersoonKoppeling::gebeurtenisdatum
    std::optional<QString> achternaam; // the surname text; none for id 0 or an unknown id

    // metAchternaam false leaves the surname out: only the standard order of links other than
    // partners, parents and children compares it.
    static ClsKoppelingSleutel maak(const ClsPersoonKoppeling &k, eKoppelingVolgorde volgorde,
                                    ClsDatabase &db, bool metAchternaam = true);
};

// The comparators over computed keys; each is a strict "p before q".
struct ClsPersoonKoppelingVergelijk {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};
struct ClsPersoonKoppelingVergelijkGebruiker {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};
struct ClsPersoonKoppelingVergelijkGezin {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};
struct ClsPersoonKoppelingVergelijkGebeurtenisdatum {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};
struct ClsPersoonKoppelingVergelijkRelatie {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};
struct ClsPersoonKoppelingVergelijkPersoon {
    bool operator()(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) const;
};

// Sorts the list in the order (not stable), with every entry's keys computed once first. The standard
// order reads partners' relations again on a thread whose privacy mode is 0.
void sorteerKoppelingen(ClsPersoonKoppelingen &lijst, eKoppelingVolgorde volgorde, ClsDatabase &db);
