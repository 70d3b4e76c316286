// The rules on all of a person's data: whether at least one (or none) of the texts, sources, dates,
// notes or places gathered from the person, the birth and death records, the relations, the facts and
// the media captions passes the rule's test.
#include "selection/ClsSelectie.h"
#include "selection/SelectieTekst.h"

#include "database/ClsDatabase.h"
#include "database/ClsMateriaalHoofdvenster.h"
#include "database/ClsPersoonKoppeling.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsGeboorteRecord.h"
#include "storage/ClsOverlijdenRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <optional>

using nsSelectieTekst::tekstVan;

namespace {
// Answers rules on a whole kind of a person's data by trying value after value until one passes.
// evalueerAlleGegevens picks a walk by the rule's field and turns its answer round for the fields
// that ask for none. The walks share one ClsGegevens, which reads records on demand and keeps
// them, so that tekstvelden can run the four narrower walks and then go on with the same data.
// Within a walk the order affects only the amount of reading, not the outcome.
constexpr qint32 persoonEigenaar = 1;
constexpr qint32 adres = 0;

// The person's further data, each read at most once per rule and only when a walk asks for it.
class ClsGegevens {
public:
    // Keeps references only, so database, person and rule must outlive this object;
    // evalueerAlleGegevens makes it as a local for a single rule.
    ClsGegevens(ClsDatabase &db, const ClsPersoon &persoon, const ClsConditieRegel &regel)
        : db(db), persoon(persoon), regel(regel) {}

    ClsDatabase &db;
    const ClsPersoon &persoon;
    const ClsConditieRegel &regel;

    // The records hold ids into text tables, so the table must belong to the field: the same id
    // means another text in another table.
    bool tekst(const ClsBestandMetTekstrecords &tabel, quint32 id) const {
        return nsSelectieTekst::tekstToets(tekstVan(tabel, id), regel);
    }
    bool datum(quint32 woord) const { return ClsSelectie::vergelijkDatum(woord, regel); }

    const ClsGeboorteRecord &geboorte() {
        if (!m_geboorte) {
            // The record is made before it is read, so a person without one is tested on the
            // values of a fresh record, and the read is not tried again on the next call.
            m_geboorte.emplace();
            db.leesGeboorte(persoon, *m_geboorte);
        }
        return *m_geboorte;
    }
    const ClsOverlijdenRecord &overlijden() {
        if (!m_overlijden) {
            m_overlijden.emplace();
            db.leesOverlijden(persoon, *m_overlijden);
        }
        return *m_overlijden;
    }
    // Every partner entry gets a record of its own: one whose relation is missing tests empty values.
    const std::vector<ClsRelatieRecord> &relaties() {
        if (!m_relaties) {
            m_relaties.emplace();
            ClsPersoonKoppelingen partners;
            // The person's flag for manually ordered partners goes along as 1 or 0 with the
            // request for role 1, the partners.
            const qint16 handmatig = persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0;
            db.leesGekoppeldePersonen(persoon.recordId(), 1, handmatig, partners);
            for (const ClsPersoonKoppeling &p : partners) {
                ClsRelatieRecord r(0);
                // The result of the read is not looked at; the record is added either way, so the
                // list is as long as the list of partners.
                db.leesRelatie(p.koppeling.relatieId, r, true);
                m_relaties->push_back(r);
            }
        }
        return *m_relaties;
    }
    const std::vector<ClsFeitRecord> &feiten() {
        if (!m_feiten) {
            m_feiten.emplace();
            db.leesFeiten(persoon.recordId(), persoonEigenaar, *m_feiten, -1, true);
        }
        return *m_feiten;
    }

private:
    // An empty optional means not read yet, whereas a filled one with an empty list means read and
    // nothing found. That difference keeps a person without facts from being read again in each
    // walk.
    std::optional<ClsGeboorteRecord> m_geboorte;
    std::optional<ClsOverlijdenRecord> m_overlijden;
    std::optional<std::vector<ClsRelatieRecord>> m_relaties;
    std::optional<std::vector<ClsFeitRecord>> m_feiten;
};

template <class Lijst, class Toets>
bool eenVan(const Lijst &lijst, Toets toets) {
    // Stops at the first hit and gives false for an empty list, so a person without relations or
    // facts does not pass on those.
    return std::any_of(lijst.begin(), lijst.end(), toets);
}

// Sources occur in the birth and death records, the relations and the facts. Each group is read
// only if the earlier ones gave no hit; when this returns false, all four have been read.
bool bronnen(ClsGegevens &g) {
    const auto &b = g.db.bronnen;
    const ClsGeboorteRecord &geb = g.geboorte();
    if (g.tekst(b, geb.aangifteBron) || g.tekst(b, geb.geboorteBron) || g.tekst(b, geb.doopBron))
        return true;
    const ClsOverlijdenRecord &ovl = g.overlijden();
    if (g.tekst(b, ovl.overlijdensBron) || g.tekst(b, ovl.begrafenisBron) || g.tekst(b, ovl.aangifteBron))
        return true;
    if (eenVan(g.relaties(), [&](const ClsRelatieRecord &r) {
            return g.tekst(b, r.ondertrouwBron) || g.tekst(b, r.relatieBron) || g.tekst(b, r.kerkelijkBron) ||
                   g.tekst(b, r.scheidingBron);
        }))
        return true;
    return eenVan(g.feiten(), [&](const ClsFeitRecord &f) { return g.tekst(b, f.bron); });
}

bool plaatsen(ClsGegevens &g) {
    const auto &p = g.db.plaatsen;
    // The four places in the person's own record go first because they need no further reading.
    const ClsPersoonRecord &r = g.persoon.record;
    if (g.tekst(p, r.geboortePlaats) || g.tekst(p, r.overlijdensPlaats) || g.tekst(p, r.doopPlaats) ||
        g.tekst(p, r.begrafenisPlaats))
        return true;
    if (eenVan(g.relaties(), [&](const ClsRelatieRecord &x) {
            return g.tekst(p, x.ondertrouwPlaats) || g.tekst(p, x.relatiePlaats) || g.tekst(p, x.kerkelijkPlaats) ||
                   g.tekst(p, x.scheidingPlaats);
        }))
        return true;
    // Only address facts take part with their place. The kind is tested first, so an empty place
    // in, say, an occupation fact cannot satisfy a rule that looks for emptiness.
    return eenVan(g.feiten(), [&](const ClsFeitRecord &f) { return f.soort == adres && g.tekst(p, f.plaats); });
}

// The person's own notes come first, then one note per relation and one per fact; facts of every
// kind take part here, unlike in plaatsen.
bool notities(ClsGegevens &g) {
    const auto &n = g.db.notities;
    const ClsPersoonRecord &r = g.persoon.record;
    if (g.tekst(n, r.notitie) || g.tekst(n, r.geboorteNotitie) || g.tekst(n, r.overlijdensNotitie) ||
        g.tekst(n, r.toestemmingNotitie))
        return true;
    if (eenVan(g.relaties(), [&](const ClsRelatieRecord &x) { return g.tekst(n, x.notitie); }))
        return true;
    return eenVan(g.feiten(), [&](const ClsFeitRecord &f) { return g.tekst(n, f.notitie); });
}

// One date that passes is enough, also for a rule on emptiness: a person with a birth date but no
// baptism date meets it through the baptism date. The opposite field then fails for the same
// person.
bool datums(ClsGegevens &g) {
    const ClsPersoonRecord &r = g.persoon.record;
    if (g.datum(r.geboorteDatum.waarde()) || g.datum(r.overlijdensDatum.waarde()) || g.datum(r.doopDatum.waarde()) ||
        g.datum(r.begrafenisDatum.waarde()))
        return true;
    // The death record is read only when the registration date of the birth does not pass.
    if (g.datum(g.geboorte().aangifteDatum) || g.datum(g.overlijden().aangifteDatum))
        return true;
    if (eenVan(g.relaties(), [&](const ClsRelatieRecord &x) {
            return g.datum(x.ondertrouwDatum.waarde()) || g.datum(x.relatieDatum.waarde()) ||
                   g.datum(x.kerkelijkDatum.waarde()) || g.datum(x.scheidingDatum.waarde());
        }))
        return true;
    // Begin and end date are tested separately, so either can satisfy the rule; this is not a test
    // on the period between them.
    return eenVan(g.feiten(), [&](const ClsFeitRecord &f) { return g.datum(f.begindatum) || g.datum(f.einddatum); });
}

// The texts of a fact that only the text walk tests: by its kind, the main text, occupation or religion.
bool feittekst(ClsGegevens &g, const ClsFeitRecord &f) {
    ClsDatabase &db = g.db;
    // The kind decides which table the value points into: waarde 12 is entry 12 of heerlijkheden
    // for kind 5, but entry 12 of opleidingen for kind 7. Kinds 1 and 2 keep their id in a field
    // of their own.
    switch (f.soort) {
    case 0:
        // The place of the address is absent here because plaatsen has already tested it. The
        // postcode is made into text from the fact itself and has its own test instead of a table
        // lookup.
        return g.tekst(db.straten, f.waarde) || g.tekst(db.landen, f.land) ||
               nsSelectieTekst::postcodeToets(f.postcodeAlsTekst(), g.regel);
    case 1: return g.tekst(db.beroepen, f.beroep);
    case 2: return g.tekst(db.religies, f.religie);
    case 3: return g.tekst(db.categorieen, f.waarde);
    case 4: return g.tekst(db.functies, f.waarde);
    case 5: return g.tekst(db.heerlijkheden, f.waarde);
    case 6: return g.tekst(db.onderscheidingen, f.waarde);
    case 7: return g.tekst(db.opleidingen, f.waarde);
    case 8: return g.tekst(db.predikaten, f.waarde);
    case 9: return g.tekst(db.titels, f.waarde);
    case 10: return g.tekst(db.vermeldingen, f.waarde);
    // A fact of another kind has no main text to test, but its source, note and dates have been
    // through the earlier walks.
    default: return false;
    }
}

bool tekstvelden(ClsGegevens &g) {
    // Dates count as text too, by way of the date test. If none of the four passes, bronnen has
    // already fetched the birth, death, relation and fact data, so the tests below reuse those.
    if (bronnen(g) || plaatsen(g) || notities(g) || datums(g))
        return true;
    ClsDatabase &db = g.db;
    const ClsPersoonRecord &r = g.persoon.record;
    if (g.tekst(db.codes, r.code) || g.tekst(db.achternamen, r.achternaam) || g.tekst(db.voornamen, r.voornamen) ||
        g.tekst(db.voornamen, r.roepnaam) || g.tekst(db.tussenvoegsels, r.tussenvoegsel) ||
        g.tekst(db.uitzoeken, r.uitzoeken1) || g.tekst(db.uitzoeken, r.uitzoeken2) || g.tekst(db.uitzoeken, r.uitzoeken3))
        return true;
    if (g.tekst(db.oorzakenOverlijden, g.overlijden().oorzaak))
        return true;
    if (eenVan(g.relaties(), [&](const ClsRelatieRecord &x) { return g.tekst(db.redenenScheiding, x.scheidingReden); }))
        return true;
    if (eenVan(g.feiten(), [&](const ClsFeitRecord &f) { return feittekst(g, f); }))
        return true;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    // Media links are read last and not kept, since this is the only walk that uses them; of each
    // link only the caption is tested.
    db.leesMateriaalVanEigenaar(g.persoon.recordId(), persoonEigenaar, rijen);
    return eenVan(rijen, [&](const ClsMateriaalHoofdvenster &m) { return g.tekst(db.materiaalteksten, m.omschrijving); });
}
} // namespace

bool ClsSelectie::evalueerAlleGegevens(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    ClsGegevens g(m_db, persoon, regel);
    // The fields come in pairs, and the second of each pair negates the whole walk rather than the
    // single test. If one of five notes contains the sought word, 69 is true and -965 false; -965
    // is true only when all notes fail the test.
    switch (regel.veld) {
    case -983: return tekstvelden(g);
    case -966: return !tekstvelden(g);
    case -977: return bronnen(g);
    case -963: return !bronnen(g);
    case -976: return datums(g);
    case -962: return !datums(g);
    case 69: return notities(g);
    case -965: return !notities(g);
    case -978: return plaatsen(g);
    case -964: return !plaatsen(g);
    // An unknown field fails outright and is not negated, so it cannot let a person through.
    default: return false;
    }
}
