// The link store: adding and removing links in both directions, and changing their fields.
#include "database/ClsDatabase.h"

#include "database/eKoppelingRol.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <algorithm>
#include <limits>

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

// The links (person, other person, role, kind) of the key with any relation id: the range they fill.
std::pair<size_t, size_t> blokVan(const std::vector<ClsKoppelingRecord> &records, const ClsKoppelingRecord &k) {
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    ClsKoppelingRecord laag = k, hoog = k;
    laag.relatieId = 0;
    hoog.relatieId = std::numeric_limits<quint32>::max();
    const auto van = std::lower_bound(records.begin(), records.end(), laag, volgorde);
    const auto tot = std::upper_bound(van, records.end(), hoog, volgorde);
    return {size_t(van - records.begin()), size_t(tot - records.begin())};
}

// Puts `door` in the place of [van, tot), shifting the rest of the array only when the lengths differ.
void vervangBereik(std::vector<ClsKoppelingRecord> &records, size_t van, size_t tot,
                   const std::vector<ClsKoppelingRecord> &door) {
    const size_t oud = tot - van;
    if (door.size() > oud)
        records.insert(records.begin() + qsizetype(tot), door.size() - oud, ClsKoppelingRecord{});
    else if (door.size() < oud)
        records.erase(records.begin() + qsizetype(van + door.size()), records.begin() + qsizetype(tot));
    std::copy(door.begin(), door.end(), records.begin() + qsizetype(van));
}

// What removing every parent-to-child link of the pair with the kind of `nieuw` (each with its
// reverse), then adding `nieuw` in both directions leaves, made in place: a relation id orders only
// among the links that agree in the other four fields, so only their two blocks change, where each
// removal and insertion would shift the whole array. Whether the reverse was added too (it is not
// when an equal reverse without its link was left).
bool vervangOuderKindInPlaats(std::vector<ClsKoppelingRecord> &records, const ClsKoppelingRecord &nieuw) {
    const auto [van, tot] = blokVan(records, nieuw);
    std::vector<quint32> weg; // the relation ids of the links that go, ascending
    for (size_t i = van; i < tot; ++i)
        weg.push_back(records[i].relatieId);
    vervangBereik(records, van, tot, {nieuw});

    // One reverse per link that went, the first of its relation id, as a removal by key takes it.
    const ClsKoppelingRecord terug = omgekeerd(nieuw);
    const auto [terugVan, terugTot] = blokVan(records, terug);
    std::vector<ClsKoppelingRecord> blijft;
    size_t w = 0;
    for (size_t i = terugVan; i < terugTot; ++i) {
        const quint32 id = records[i].relatieId;
        while (w < weg.size() && weg[w] < id)
            ++w;
        if (w < weg.size() && weg[w] == id)
            ++w;
        else
            blijft.push_back(records[i]);
    }
    const auto plek = std::lower_bound(blijft.begin(), blijft.end(), terug, ClsKoppelingRecordVolledigVergelijk{});
    const bool erbij = plek == blijft.end() || plek->relatieId != terug.relatieId;
    if (erbij)
        blijft.insert(plek, terug);
    vervangBereik(records, terugVan, terugTot, blijft);
    return erbij;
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
    if (personenVerwijderenBezig.isAan() && koppeling.KoppelingRol == qint16(eKoppelingRol::Kind) &&
        !nsAlleenLezen::weigertHuidigeThread() &&
        koppelingen.aantal() + 2 <= ClsKoppelingIndexbestand::maximumAantal) {
        ClsKoppelingRecord nieuw = koppeling;
        nieuw.relatieId = relatieId;
        const bool beide = koppelingen.wijzigRecords(
            [&](std::vector<ClsKoppelingRecord> &records) { return vervangOuderKindInPlaats(records, nieuw); });
        koppelingen.schrijfIndex(false);
        koppelingRelatieIds.noteer(nieuw.relatieId);
        if (beide && werkGroepenBijNaKoppelingVan(*this, nieuw))
            nsKwendel::openVensters.ververs(groepenvenster);
        return true;
    }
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
