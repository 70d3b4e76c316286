// The life course: its entries from the relatives collection, their order and the merge.
#include "genealogy/nsLevensloop.h"

#include "genealogy/nsPersoonOmschrijving.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsVoorkeurenScherm.h"

#include <algorithm>
#include <set>

namespace {
// Gathers what happened in the families around one person between that person's birth and end of
// life. bouw fixes the bounds in a Leven, which the two adding functions read while they append
// entries for a relative: births and deaths in one, starts and ends of relations in the other.
// sorteer then orders the list and voegSamen joins neighbours that share a relation and a date.
// The merge looks only at the next entry, so it needs the sorted order. For a relative, baptism
// stands in for a missing birth date and burial for a missing death date.
constexpr qint32 vormGeenRelatie = 4;
constexpr qint32 vormHuwelijk = 0;

QString t(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

// The bounds of the current person's life and what every entry takes from it.
struct Leven {
    ClsDatabase &db;
    const ClsPersoon &persoon;
    ClsDatum geboorte;
    ClsDatum einde;
    bool volledig = false; // fewer than two biological parents: kinship texts in their full form
    std::set<quint32> partners;

    // Births and deaths count on the boundary days too, relations do not: for a life that starts
    // on 1 March 1900, a mother's death on that day is an entry, a relation begun on it is not.
    bool binnen(ClsDatum d) const { return d.vergelijk(geboorte) >= 0 && d.vergelijk(einde) <= 0; }
    bool strikBinnen(ClsDatum d) const { return d.vergelijk(geboorte) > 0 && d.vergelijk(einde) < 0; }
};

// A relative with a kin code sorts first; the others keep what their adding gave them (the role of
// the link they were added by: 1 for a partner).
qint32 verwantschapsvolgorde(const ClsPersoon &r) { return r.nummeringsKenmerk(); }

// A new entry for relative R at the date, with R's kinship order and icon.
std::unique_ptr<ClsLevensloop> regel(const Leven &l, const ClsPersoon &r, ClsDatum datum) {
    auto e = std::make_unique<ClsLevensloop>();
    e->persoonId = r.recordId();
    e->datum = datum;
    e->verwantschapsvolgorde = verwantschapsvolgorde(r);
    e->pictogram = qint16(r.verwantschapsGetal());
    // The age is that of the current person at the date, not the relative's.
    e->leeftijd = ClsPersoonRecord::leeftijdOpDatum(l.persoon.record, datum, false, false);
    return e;
}

QString verwantschap(const Leven &l, const ClsPersoon &r) {
    return r.verwantschapAlsTekst(l.volledig, false,
                                  nsInstellingen::PreferencesScreenMain::ShowRelationshipWithoutDescription);
}

void voegGeboorteEnOverlijdenToe(const Leven &l, const ClsPersoon &r, nsLevensloop::Lijst &lijst) {
    const ClsPersoonRecord &rec = r.record;
    const ClsDatum geboren = rec.geboorteDatum.isLeeg() ? rec.doopDatum : rec.geboorteDatum;
    ClsDatum overleden = rec.overlijdensDatum.isLeeg() ? rec.begrafenisDatum : rec.overlijdensDatum;
    // A stillborn child with a birth date gets one entry: the death date is emptied so that the
    // second block is skipped. Without a birth date the death date stays and can still give an
    // entry.
    if (rec.isLevenloosGeboren() && !geboren.isLeeg())
        overleden = ClsDatum::vanWaarde(0);
    const qint32 tijd = qint32(rec.geboorteTijd.waarde());
    const QString naam = l.db.roepnaamOfVoornamen(r);
    // Order 1 marks a partner, whose birth is left out; the death below has no such test.
    if (verwantschapsvolgorde(r) != 1 && !geboren.isLeeg() && l.binnen(geboren)) {
        auto e = regel(l, r, geboren);
        e->tijdsleutel = tijd;
        e->tekst1 = verwantschap(l, r);
        e->tekst2 = naam;
        e->tekst3 = ClsVertaaltabel::vertaal(r.geboorteWoord(), true);
        lijst.push_back(std::move(e));
    }
    if (!overleden.isLeeg() && l.binnen(overleden)) {
        auto e = regel(l, r, overleden);
        // One above the birth key, so a child that died on its day of birth sorts after its own
        // birth: with a time value of 830 the keys are 830 and 831.
        e->tijdsleutel = tijd + 1;
        e->tekst1 = verwantschap(l, r);
        e->tekst2 = naam;
        e->tekst3 = ClsVertaaltabel::vertaal(r.overlijdensWoord(), true);
        lijst.push_back(std::move(e));
    }
}

void voegRelatiesToe(const Leven &l, const ClsPersoon &r, nsLevensloop::Lijst &lijst) {
    const bool eigen = r.recordId() == l.persoon.recordId();
    const qint16 handmatig = r.record.heeftVlag(ePersoonVlag::PartnersHandmatig);
    for (const ClsPersoonKoppeling &p : l.db.geefGekoppeldePersonen(r.recordId(), 1, handmatig)) {
        if (p.relatievorm == vormGeenRelatie)
            continue;
        const QString deelwoord = p.relatievormTekst(true, false);
        const QString zelfstandig = p.relatievormTekst(false, false);
        QString woord, partnernaam;
        if (eigen) {
            woord = maakVerwantschapsterm(l.db, p.persoon, l.persoon, 6, QString(), false, true);
            partnernaam = l.db.roepnaamOfVoornamen(p.persoon);
        }
        const auto maak = [&](ClsDatum datum) {
            auto e = regel(l, r, datum);
            e->relatieId = p.koppeling.relatieId;
            if (eigen) {
                // The person's own relation points at the partner, while the kinship order and
                // icon set by regel stay those of the person.
                e->persoonId = p.persoon.recordId();
            } else {
                e->tekst1 = verwantschap(l, r);
                e->tekst2 = l.db.roepnaamOfVoornamen(r);
            }
            return e;
        };
        if (!p.begindatum.isLeeg() && l.strikBinnen(p.begindatum)) {
            auto e = maak(p.begindatum);
            if (eigen) {
                e->tekst1 = deelwoord;
                e->tekst2 = t("met") + (woord.isEmpty() ? QString() : u' ' + woord);
                e->tekst3 = partnernaam;
            } else {
                e->tekst3 = deelwoord;
            }
            lijst.push_back(std::move(e));
        }
        const ClsDatum eind = p.einddatum;
        // An end on the partner's day of death is not listed as an end of the relation.
        if (!eind.isLeeg() && eind != p.persoon.record.overlijdensDatum && l.strikBinnen(eind)) {
            auto e = maak(eind);
            if (eigen) {
                e->tekst1 = zelfstandig;
                e->tekst2 = t("met") + u' ' + (woord.isEmpty() ? QString() : woord + u' ') + partnernaam;
                e->tekst3 = t("beëindigd");
            } else {
                e->tekst3 = p.relatievorm == vormHuwelijk ? t("gescheiden") : zelfstandig + u' ' + t("beëindigd");
            }
            lijst.push_back(std::move(e));
        }
    }
}
} // namespace

void nsLevensloop::bouw(ClsDatabase &db, const ClsPersoon &persoon, const ClsVerwantenverzameling &verwanten,
                        Lijst &lijst) {
    const ClsPersoonRecord &rec = persoon.record;
    Leven l{db, persoon, rec.geboorteDatum.isLeeg() ? rec.doopDatum : rec.geboorteDatum, db.einddatumLeven(persoon), false, {}};
    if (rec.isLevenloosGeboren() || l.geboorte.isLeeg() || (rec.isOverleden() && l.einde.isLeeg()))
        return;
    l.volledig = db.telOudersVanSoort(persoon.recordId(), 0) < 2;
    for (const ClsPersoonKoppeling &p : db.geefGekoppeldePersonen(persoon.recordId(), 1, 0))
        l.partners.insert(p.persoon.recordId());
    for (const quint32 id : verwanten.ids) {
        const ClsPersoon &r = verwanten.geef(id);
        if (r.recordId() != persoon.recordId())
            voegGeboorteEnOverlijdenToe(l, r, lijst);
        // The relation with a partner is added when the person's own id comes up in the
        // collection; walking the partner too would add it a second time. The test also keeps a
        // partner's other relations out.
        if (!l.partners.contains(r.recordId()))
            voegRelatiesToe(l, r, lijst);
    }
}

void nsLevensloop::sorteer(Lijst &lijst) {
    std::stable_sort(lijst.begin(), lijst.end(), [](const auto &a, const auto &b) {
        if (const qint16 c = a->datum.vergelijk(b->datum))
            return c < 0;
        if (a->tijdsleutel != b->tijdsleutel)
            return a->tijdsleutel < b->tijdsleutel;
        // Puts the two sides of a relation next to each other for voegSamen. With relation 12 at
        // kinship orders 3 and 5 and relation 15 at 4 and 6 on one day, kinship first would give
        // 12, 15, 12, 15; this gives 12, 12, 15, 15.
        if (a->relatieId != b->relatieId)
            return a->relatieId < b->relatieId;
        return a->verwantschapsvolgorde < b->verwantschapsvolgorde;
    });
}

void nsLevensloop::voegSamen(Lijst &lijst) {
    Lijst uit;
    uit.reserve(lijst.size());
    for (size_t i = 0; i < lijst.size(); ++i) {
        std::unique_ptr<ClsLevensloop> &e = lijst[i];
        if (i + 1 < lijst.size() && e->relatieId != 0 && e->relatieId == lijst[i + 1]->relatieId &&
            e->datum == lijst[i + 1]->datum) {
            const ClsLevensloop &volgende = *lijst[i + 1];
            // tekst1 has to be built first, as the next line overwrites the tekst2 it reads.
            // "broer", "Jan" and "nicht", "Anna" become "broer Jan en" and "nicht Anna"; tekst3
            // stays the first entry's.
            e->tekst1 = e->tekst1 + u' ' + e->tekst2 + u' ' + t("en");
            e->tekst2 = volgende.tekst1 + u' ' + volgende.tekst2;
            ++i;
        }
        uit.push_back(std::move(e));
    }
    lijst = std::move(uit);
}

void nsLevensloop::bouwSorteerEnVoegSamen(ClsDatabase &db, const ClsPersoon &persoon,
                                          const ClsVerwantenverzameling &verwanten, Lijst &lijst) {
    bouw(db, persoon, verwanten, lijst);
    // Entries that were already in the list are sorted and merged along with the new ones.
    sorteer(lijst);
    voegSamen(lijst);
}
