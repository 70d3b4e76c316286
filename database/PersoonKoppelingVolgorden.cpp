/*
 * Sorts a person's links in one of six orders. sorteerKoppelingen makes one key per link, sorts
 * the keys with the comparator of the chosen order and then moves the links into that sequence.
 * The keys point into the list, so it must not change until the sort is done. What needs the
 * database is read while the keys are made, not while they are compared.
 */
#include "database/PersoonKoppelingVolgorden.h"

#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"

#include <algorithm>

namespace {
// -1, 0 or 1 for a key pair; the first non-zero step decides.
int datum(const ClsDatum &a, const ClsDatum &b) {
    return a.vergelijk(b);
}
// Uses only <, so it also serves bool, where false goes before true.
template <typename T> int getal(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}
int geboorte(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) {
    return datum(p.geboorte, q.geboorte);
}
int geboortetijd(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) {
    return p.koppeling->persoon.record.geboorteTijd.vergelijk(q.koppeling->persoon.record.geboorteTijd);
}
int persoonId(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) {
    return getal(p.koppeling->persoon.recordId(), q.koppeling->persoon.recordId());
}
// A link without a surname goes before one with a surname, and two without tie. Returning early
// also keeps the empty optionals from being dereferenced.
int achternaam(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q) {
    if (!p.achternaam || !q.achternaam)
        return getal(p.achternaam.has_value(), q.achternaam.has_value());
    return nsStringTool::vergelijk(*p.achternaam, *q.achternaam, nsStringTool::kNegeerHoofdletters);
}
// Runs the steps from left to right; once r is not 0 the remaining steps are not called. Results
// 0, 1 give 1, so p does not go before q. When all steps give 0 the answer is false, as std::sort
// requires for equal elements.
template <typename... F> bool voor(const ClsKoppelingSleutel &p, const ClsKoppelingSleutel &q, F... stappen) {
    int r = 0;
    ((r = r != 0 ? r : stappen(p, q)), ...);
    return r < 0;
}

// The partner date of the standard order on a thread whose output the privacy filter governs: the
// stored relation's own dates, unmasked, in this order whatever the form.
ClsDatum onverhuldeStartdatum(const ClsKoppelingRecord &k, ClsDatabase &db) {
    ClsRelatieRecord relatie;
    relatie.persoon1 = k.persoon;
    relatie.persoon2 = k.anderePersoon;
    db.leesRelatie(k.relatieId, relatie, false);
    // The first filled date wins: with an empty relatieDatum and a filled kerkelijkDatum the
    // latter is returned, whatever ondertrouwDatum holds.
    for (const ClsDatum &d : {relatie.relatieDatum, relatie.kerkelijkDatum, relatie.ondertrouwDatum})
        if (!d.isLeeg())
            return d;
    return {};
}
} // namespace

// Birth and death dates are filled for every order, but startdatum and achternaam only for
// Standaard and gebeurtenis only for Gebeurtenisdatum. A comparator that starts using another
// field needs it filled here for its order as well.
ClsKoppelingSleutel ClsKoppelingSleutel::maak(const ClsPersoonKoppeling &k, eKoppelingVolgorde volgorde,
                                              ClsDatabase &db, bool metAchternaam) {
    ClsKoppelingSleutel s;
    s.koppeling = &k;
    s.geboorte = k.persoon.geboortedatumOfVervanger();
    s.overlijden = k.persoon.overlijdensdatumOfVervanger();
    if (volgorde == eKoppelingVolgorde::Standaard) {
        // Role 1 is the one whose comparison uses the start date, so other roles cost no relation
        // read.
        if (k.rol() == 1)
            s.startdatum = nsKwendel::privacyModusPerThread.modus() == 0
                               ? onverhuldeStartdatum(k.koppeling, db)
                               : k.begindatum;
        // Id 0 skips the look-up and, like a null text, leaves the surname absent.
        const quint32 id = metAchternaam ? k.persoon.record.achternaam : 0;
        if (id != 0) {
            const QString tekst = db.achternamen.geefTekst(id);
            if (!tekst.isNull())
                s.achternaam = tekst;
        }
    }
    if (volgorde == eKoppelingVolgorde::Gebeurtenisdatum)
        s.gebeurtenis = k.gebeurtenisdatum(db);
    return s;
}

// The role of p picks the rule and that of q is not looked at, so the order is meaningful between
// links of the same role.
bool ClsPersoonKoppelingVergelijk::operator()(const ClsKoppelingSleutel &p,
                                              const ClsKoppelingSleutel &q) const {
    const ClsPersoonKoppeling &a = *p.koppeling, &b = *q.koppeling;
    switch (a.rol()) {
    case 1:
        return voor(
            p, q, [](auto &x, auto &y) { return datum(x.startdatum, y.startdatum); },
            [](auto &x, auto &y) {
                // Partners with equal start dates go by relation id.
                return getal(x.koppeling->koppeling.relatieId, y.koppeling->koppeling.relatieId);
            });
    case 2:
        // Kind ascending, then sex descending: unknown, man, woman.
        if (a.koppeling.Koppelingsoort != b.koppeling.Koppelingsoort)
            return a.koppeling.Koppelingsoort < b.koppeling.Koppelingsoort;
        return a.persoon.record.geslacht > b.persoon.record.geslacht;
    case 3:
        return voor(p, q, geboorte, geboortetijd, persoonId);
    default:
        return voor(
            p, q, geboorte, geboortetijd, [](auto &x, auto &y) { return datum(x.overlijden, y.overlijden); },
            achternaam, persoonId);
    }
}

bool ClsPersoonKoppelingVergelijkGebruiker::operator()(const ClsKoppelingSleutel &p,
                                                       const ClsKoppelingSleutel &q) const {
    // Compared as unsigned: a position of -1 would count as 4294967295 and go last.
    return quint32(p.koppeling->koppeling.sorteerpositie) < quint32(q.koppeling->koppeling.sorteerpositie);
}

bool ClsPersoonKoppelingVergelijkGezin::operator()(const ClsKoppelingSleutel &p,
                                                   const ClsKoppelingSleutel &q) const {
    // The person id decides last, so different persons with equal birth dates and times still get
    // a fixed order.
    return voor(p, q, geboorte, geboortetijd, persoonId);
}

bool ClsPersoonKoppelingVergelijkGebeurtenisdatum::operator()(const ClsKoppelingSleutel &p,
                                                              const ClsKoppelingSleutel &q) const {
    return voor(
        p, q, [](auto &x, auto &y) { return datum(x.gebeurtenis, y.gebeurtenis); }, geboorte,
        [](auto &x, auto &y) { return datum(x.overlijden, y.overlijden); }, persoonId);
}

bool ClsPersoonKoppelingVergelijkRelatie::operator()(const ClsKoppelingSleutel &p,
                                                     const ClsKoppelingSleutel &q) const {
    const ClsKoppelingRecord &a = p.koppeling->koppeling, &b = q.koppeling->koppeling;
    // Relation id comes first, so links of one relation end up next to each other.
    if (a.relatieId != b.relatieId)
        return a.relatieId < b.relatieId;
    if (a.KoppelingRol != b.KoppelingRol)
        return a.KoppelingRol < b.KoppelingRol;
    if (a.anderePersoon != b.anderePersoon)
        return a.anderePersoon < b.anderePersoon;
    return a.Koppelingsoort < b.Koppelingsoort;
}

bool ClsPersoonKoppelingVergelijkPersoon::operator()(const ClsKoppelingSleutel &p,
                                                     const ClsKoppelingSleutel &q) const {
    return p.koppeling->koppeling.anderePersoon < q.koppeling->koppeling.anderePersoon;
}

void sorteerKoppelingen(ClsPersoonKoppelingen &lijst, eKoppelingVolgorde volgorde, ClsDatabase &db) {
    // Nothing to order, so no key is made and the database is not read.
    if (lijst.size() < 2)
        return;
    // The surname is a stored text to look up: read only when a link of a role that compares it is there.
    const bool metAchternaam = std::any_of(lijst.begin(), lijst.end(), [](const ClsPersoonKoppeling &k) {
        // These are the roles with their own case in ClsPersoonKoppelingVergelijk. If one of those
        // cases starts comparing surnames, its role must leave this test, or the surname stays
        // absent.
        return k.rol() != 1 && k.rol() != 2 && k.rol() != 3;
    });
    std::vector<ClsKoppelingSleutel> sleutels;
    sleutels.reserve(lijst.size());
    for (const ClsPersoonKoppeling &k : lijst)
        sleutels.push_back(ClsKoppelingSleutel::maak(k, volgorde, db, metAchternaam));
    // Swaps the small keys about, not the links, which stay in place so that the pointers keep
    // their meaning.
    const auto sorteer = [&](auto vergelijk) { std::sort(sleutels.begin(), sleutels.end(), vergelijk); };
    switch (volgorde) {
    case eKoppelingVolgorde::Standaard:
        sorteer(ClsPersoonKoppelingVergelijk{});
        break;
    case eKoppelingVolgorde::Gebruiker:
        sorteer(ClsPersoonKoppelingVergelijkGebruiker{});
        break;
    case eKoppelingVolgorde::Gezin:
        sorteer(ClsPersoonKoppelingVergelijkGezin{});
        break;
    case eKoppelingVolgorde::Gebeurtenisdatum:
        sorteer(ClsPersoonKoppelingVergelijkGebeurtenisdatum{});
        break;
    case eKoppelingVolgorde::Relatie:
        sorteer(ClsPersoonKoppelingVergelijkRelatie{});
        break;
    case eKoppelingVolgorde::Persoon:
        sorteer(ClsPersoonKoppelingVergelijkPersoon{});
        break;
    }
    ClsPersoonKoppelingen gesorteerd;
    gesorteerd.reserve(lijst.size());
    // The pointer's distance from the start of the list is the link's old index: keys pointing at
    // 2, 0, 1 move those elements in that sequence. Each link has exactly one key, so none is
    // moved twice.
    for (const ClsKoppelingSleutel &s : sleutels)
        gesorteerd.push_back(std::move(lijst[size_t(s.koppeling - lijst.data())]));
    // Replaced last, as the keys' pointers into the old list end here.
    lijst = std::move(gesorteerd);
}
