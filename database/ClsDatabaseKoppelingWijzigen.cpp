// The link store: adding and removing links in both directions, and changing their fields.
#include "database/ClsDatabase.h"

#include "database/eKoppelingRol.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <algorithm>

namespace {
using nsKoppelingRol::omgekeerd;

constexpr qint32 groepenvenster = qint32(eVenstersoort::Groep);

// The group upkeep after a link change, for the person and then the linked person, both always,
// and for the groups whose rules read persons further away: whether any changed a group.
bool werkGroepenBijNaKoppelingVan(ClsDatabase &db, const ClsKoppelingRecord &k) {
    const bool verder = db.markeerRelatieveldGroepen();
    const bool persoon = db.werkGroepenBijNaKoppeling(k.persoon);
    const bool gekoppeld = db.werkGroepenBijNaKoppeling(k.anderePersoon);
    return verder || persoon || gekoppeld;
}

// Removes the entry equal to the key, writing the index: false when it is missing or refused.
bool verwijderIngang(ClsKoppelingIndexbestand &index, const ClsKoppelingRecord &k) {
    const qint32 positie = index.zoekPositie(k);
    return positie >= 0 && index.verwijderPosities(positie, positie, true) == 1;
}

// Puts a link that a change took out back in both directions, into the array itself so that a
// failing write cannot lose it again; the write that follows may fail (then it is logged and the
// entries stay in memory for the next rewrite).
void zetTerug(ClsDatabase &db, const ClsKoppelingRecord &oud) {
    const ClsKoppelingRecord paar[] = {oud, omgekeerd(oud)};
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    db.koppelingen.wijzigRecords([&](std::vector<ClsKoppelingRecord> &records) {
        for (const ClsKoppelingRecord &k : paar) {
            const auto plek = std::lower_bound(records.begin(), records.end(), k, volgorde);
            if (plek == records.end() || volgorde(k, *plek))
                records.insert(plek, k);
        }
    });
    db.koppelingRelatieIds.noteer(oud.relatieId);
    try {
        db.koppelingen.schrijfIndex(false);
    } catch (const EKwendelFout &) {
        // Logged where it arose.
    }
}

// Sets one field in both entries of the link in place, then writes the index once.
template <typename F> bool zetInBeide(ClsKoppelingIndexbestand &index, const ClsKoppelingRecord &k, F zet) {
    for (const ClsKoppelingRecord &ingang : {k, omgekeerd(k)}) {
        const qint32 positie = index.zoekPositie(ingang);
        if (positie >= 0)
            zet(*index.geefRecord(quint32(positie)));
    }
    return index.schrijfIndex(false);
}
} // namespace

bool ClsDatabase::voegKoppelingToe(const ClsKoppelingRecord &koppeling, bool hersorteren,
                                   bool groepenVerversen, bool beideRichtingen) {
    const ClsKoppelingRecord k = koppeling;
    if (koppelingen.zoekPositie(k) >= 0)
        return false;
    const ClsKoppelingRecord terug = omgekeerd(k);
    // Only the reverse was there: the pair is complete now, but nothing new was linked.
    const bool alleenDeze = !beideRichtingen || koppelingen.zoekPositie(terug) >= 0;
    // Both directions in one write, so that a crash never leaves a link without its reverse.
    if (alleenDeze ? koppelingen.voegToe(k) < 0 : !koppelingen.voegPaarToe(k, terug))
        return false;
    koppelingRelatieIds.noteer(k.relatieId);
    if (beideRichtingen && alleenDeze)
        return false;
    if (hersorteren)
        sorteerPersonenlijstIndienNodig();
    if (werkGroepenBijNaKoppelingVan(*this, k) && groepenVerversen)
        nsKwendel::openVensters.ververs(groepenvenster);
    return true;
}

bool ClsDatabase::verwijderKoppeling(const ClsKoppelingRecord &koppeling, bool hersorteren) {
    const ClsKoppelingRecord k = koppeling;
    if (!verwijderIngang(koppelingen, k))
        return false;
    const bool terugWeg = verwijderIngang(koppelingen, omgekeerd(k));
    // A bulk deletion removes many links; the set then keeps their ids, which only makes draws skip them.
    if (personenVerwijderenBezig.isAan())
        return terugWeg;
    koppelingRelatieIds.vergeet(k.relatieId, koppelingen);
    if (!terugWeg)
        return false;
    if (hersorteren)
        sorteerPersonenlijstIndienNodig();
    // The memberships are stored, so a removal keeps them current as an addition does.
    if (werkGroepenBijNaKoppelingVan(*this, k))
        nsKwendel::openVensters.ververs(groepenvenster);
    return true;
}

bool ClsDatabase::vervangKoppeling(ClsKoppelingRecord &koppeling,
                                   const std::function<void(ClsKoppelingRecord &)> &wijziging) {
    const ClsKoppelingRecord oud = koppeling;
    if (!verwijderKoppeling(koppeling, false))
        return false;
    wijziging(koppeling);
    bool toegevoegd = false;
    try {
        toegevoegd = voegKoppelingToe(koppeling, false, true, true);
    } catch (...) {
        zetTerug(*this, oud);
        koppeling = oud;
        throw;
    }
    if (!toegevoegd) {
        zetTerug(*this, oud);
        koppeling = oud;
    }
    return toegevoegd;
}

bool ClsDatabase::wijzigKoppelingRol(ClsKoppelingRecord &koppeling, qint16 rol) {
    return vervangKoppeling(koppeling, [rol](ClsKoppelingRecord &k) { k.KoppelingRol = rol; });
}

bool ClsDatabase::wijzigKoppelingsoort(ClsKoppelingRecord &koppeling, qint32 soort) {
    return vervangKoppeling(koppeling, [soort](ClsKoppelingRecord &k) { k.Koppelingsoort = soort; });
}

bool ClsDatabase::wijzigSoortHuwelijksgetuige(ClsKoppelingRecord &koppeling, qint32 soort) {
    return wijzigKoppelingsoort(koppeling, soort);
}
bool ClsDatabase::wijzigSoortGeboortegetuige(ClsKoppelingRecord &koppeling, qint32 soort) {
    return wijzigKoppelingsoort(koppeling, soort);
}
bool ClsDatabase::wijzigSoortOverlijdensgetuige(ClsKoppelingRecord &koppeling, qint32 soort) {
    return wijzigKoppelingsoort(koppeling, soort);
}

bool ClsDatabase::wijzigKoppelingZekerheid(const ClsKoppelingRecord &koppeling) {
    return zetInBeide(koppelingen, koppeling,
                      [&](ClsKoppelingRecord &k) { k.zekerheid = koppeling.zekerheid; });
}

bool ClsDatabase::wijzigKoppelingVolgorde(const ClsKoppelingRecord &koppeling) {
    return zetInBeide(koppelingen, koppeling,
                      [&](ClsKoppelingRecord &k) { k.sorteerpositie = koppeling.sorteerpositie; });
}

bool ClsDatabase::wijzigRelatieIdOuderKind(const ClsKoppelingRecord &koppeling, quint32 relatieId) {
    ClsKoppelingRecord sleutel;
    sleutel.persoon = koppeling.persoon;
    for (;;) {
        const std::vector<ClsKoppelingRecord> eigen = koppelingen.geefReeks(sleutel);
        const auto gevonden = std::find_if(eigen.begin(), eigen.end(), [&](const ClsKoppelingRecord &k) {
            return k.anderePersoon == koppeling.anderePersoon && k.KoppelingRol == 3 &&
                   k.Koppelingsoort == koppeling.Koppelingsoort;
        });
        if (gevonden == eigen.end())
            break;
        // A refused removal leaves the entry in place; walking on would find it for ever.
        if (!verwijderKoppeling(*gevonden, false) && koppelingen.zoekPositie(*gevonden) >= 0)
            break;
    }
    ClsKoppelingRecord nieuw = koppeling;
    nieuw.relatieId = relatieId;
    voegKoppelingToe(nieuw, false, true, true);
    return true;
}
