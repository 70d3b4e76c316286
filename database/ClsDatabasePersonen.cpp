// The person list of the open tree: its order, sorting, look-ups by id and position.
#include "database/ClsDatabase.h"

#include "settings/nsLijstkolommen.h"
#include "settings/nsSorteervelden.h"

#include <algorithm>
#include <numeric>

namespace {
// The persons-list column of the links-and-generations key, whose values change with the links.
constexpr qint32 generatiekolom = 18;
} // namespace

// Keeps the persons list in the order of the chosen sort fields and finds persons in it by id or
// by sort position. Sorting, position look-up and removal share the comparator built here from the
// global sort fields, so the list must be sorted again when those fields change.
ClsPersoonVergelijk ClsDatabase::persoonVolgorde() const {
    return ClsPersoonVergelijk(1, nsProgrammaSettings::sorteervelden, *this);
}

void ClsDatabase::sorteerPersonenlijst() {
    // Must come first: the comparator below is built from these fields.
    nsProgrammaSettings::bepaalSorteervelden();
    const ClsPersoonVergelijk volgorde = persoonVolgorde();
    // Each person's keys are computed once; the order is the comparator's.
    personenlijst.herorden([&](std::vector<ClsPersoon *> &lijst) {
        std::vector<std::vector<ClsPersoonVergelijk::Waarde>> waarden = volgorde.waardenVan(lijst);
        volgorde.rangschik(waarden);
        std::vector<quint32> ids;
        ids.reserve(lijst.size());
        for (const ClsPersoon *p : lijst)
            ids.push_back(p->recordId());
        // Holds old positions: {2, 0, 1} puts lijst[2] first, so ids and waarden must match lijst
        // index for index.
        const std::vector<quint32> rang = volgorde.volgorde(waarden, ids);
        std::vector<ClsPersoon *> gesorteerd;
        gesorteerd.reserve(lijst.size());
        for (const quint32 i : rang)
            gesorteerd.push_back(lijst[i]);
        lijst.swap(gesorteerd);
    });
}

void ClsDatabase::sorteerPersonenlijstIndienNodig() {
    for (const qint32 kolom : nsProgrammaSettings::PersonsList::ColumnSort) {
        // A 0 ends the sort columns: {2, 18, 0} sorts again, {2, 0, 18} does not.
        if (kolom == 0)
            return;
        if (kolom == generatiekolom) {
            sorteerPersonenlijst();
            return;
        }
    }
}

ClsPersoon *ClsDatabase::zoekPersoon(quint32 id) const {
    return personenlijst.zoekOpId(id);
}

ClsPersoon ClsDatabase::geefPersoon(quint32 id) const {
    ClsPersoon kopie;
    // Held over both look-up and copy; an unknown id returns a default-constructed person.
    std::lock_guard slot(personenlijst.vergrendeling());
    if (const ClsPersoon *p = personenlijst.zoekOpId(id))
        kopie = *p;
    return kopie;
}

qint32 ClsDatabase::positieInPersonenlijst(const ClsPersoon &p) const {
    const quint32 aantal = personenlijst.aantal();
    if (aantal == 0)
        return -1;
    // A person sorting after all 5 listed ones gets 5, cut to 4, the last row.
    return qint32(std::min(personenlijst.ondergrens(p, persoonVolgorde()), aantal - 1));
}

void ClsDatabase::zetNummerVanPersoon(const ClsPersoonRecord &r, qint32 nummer) {
    if (ClsPersoon *p = personenlijst.zoekOpId(r.id))
        p->zetNummer(qint64(nummer));
}

// With vrijgeven false the removed object lives on and the caller must own it, as schrijfPersoon
// does.
bool ClsDatabase::verwijderUitPersonenlijst(const ClsPersoon &p, bool vrijgeven) {
    return personenlijst.verwijder(p, persoonVolgorde(), vrijgeven);
}
