// The events a media link can belong to: the drop-down items of a person and the text of a link.
#include "windows/nsMateriaalvenster.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "genealogy/nsMateriaalGebeurtenissen.h"

#include <array>
#include <utility>

namespace nsMateriaalvenster {

namespace {
// Lists the events of a person that a media link can be tied to and, in the other direction, turns
// a stored code and id back into the text of a link. keuzes walks the person's own events, then
// the relations, then the facts, and emits items in that order. For relations it combines two
// tables indexed by relation form: relatieregels says which events are offered and when,
// relatiewoorden supplies their words. gebeurtenistekst takes the code as given and does not test
// those conditions again. Both load the person through publiceerbaar first.
QString vt(const QString &t) { return ClsVertaaltabel::vertaal(t, true); }

// An empty word means the form has no such event, and relatieregels leaves that code out of the
// same form's row. The two tables have to stay in step: a rule whose word is empty would give an
// item that has no event word before the partner's name.
struct ClsRelatiewoorden {
    const char *relatie, *aankondiging, *kerkelijk, *einde;
};
// Per relation form 0..5: the words of codes 123, 130, 277 and 278 ("" none).
constexpr std::array<ClsRelatiewoorden, 6> relatiewoorden{{
    {"Huwelijk", "Ondertrouw", "Kerkelijk huwelijk", "Scheiding"},
    {"Geregistreerd partnerschap", "Melding voorgenomen partnerschapsregistratie", "", "Beëindiging geregistreerd partnerschap"},
    {"Samenleven", "", "Contract", "Beëindiging samenleven"},
    {"Relatie", "", "", "Beëindiging relatie"},
    {"Geen relatie", "", "", ""},
    {"Onbekende relatie", "", "", "Beëindiging onbekende relatie"},
}};

// Geen has to stay the first value: the {} fillers in rows with fewer than four rules are
// zero-initialised, become Geen and so yield no item. Form 4, for example, has one real rule and
// three fillers.
enum class eVoorwaarde { Geen, Altijd, Blok1, Blok3, Einde };
using Regel = std::pair<qint32, eVoorwaarde>;
// Per relation form 0..5 the drop-down items in their order, with what each needs.
const std::array<std::array<Regel, 4>, 6> relatieregels{{
    {{{codeOndertrouw, eVoorwaarde::Blok1}, {codeRelatie, eVoorwaarde::Altijd}, {codeKerkelijk, eVoorwaarde::Blok3},
      {codeEinde, eVoorwaarde::Einde}}},
    {{{codeOndertrouw, eVoorwaarde::Blok1}, {codeRelatie, eVoorwaarde::Altijd}, {codeEinde, eVoorwaarde::Einde}, {}}},
    {{{codeKerkelijk, eVoorwaarde::Blok3}, {codeRelatie, eVoorwaarde::Altijd}, {codeEinde, eVoorwaarde::Einde}, {}}},
    {{{codeRelatie, eVoorwaarde::Altijd}, {codeEinde, eVoorwaarde::Einde}, {}, {}}},
    {{{codeRelatie, eVoorwaarde::Altijd}, {}, {}, {}}},
    {{{codeRelatie, eVoorwaarde::Altijd}, {codeEinde, eVoorwaarde::Einde}, {}, {}}},
}};

// Any code other than the first three compared falls through to the ending word, so callers pass
// relation codes only. A form outside the table gives a null string instead of an index past the
// end.
QString relatiewoord(qint32 vorm, qint32 code) {
    if (vorm < 0 || vorm >= qint32(relatiewoorden.size()))
        return {};
    const ClsRelatiewoorden &w = relatiewoorden[size_t(vorm)];
    const char *t = code == codeRelatie ? w.relatie : code == codeOndertrouw ? w.aankondiging
                                                  : code == codeKerkelijk   ? w.kerkelijk
                                                                            : w.einde;
    return QString::fromUtf8(t);
}

// The drop-down and the link text both get their partners here, so the person's flag selects the
// same kind of listing for the two.
ClsPersoonKoppelingen partnersVan(ClsDatabase &db, const ClsPersoon &p) {
    ClsPersoonKoppelingen partners;
    db.leesGekoppeldePersonen(p.recordId(), 1, p.record.heeftVlag(ePersoonVlag::PartnersHandmatig) ? 1 : 0, partners);
    return partners;
}
QString partnernaam(ClsDatabase &db, quint32 id) { return db.naamVanPersoon(db.geefPersoon(id), 4, false); }

QString feittekst(const ClsFeitRecord &f) { return vt(nsMateriaalGebeurtenissen::feittekst(f)); }

// The answer of magPubliceren is not used. The call works on the local p that is returned, so
// whatever it changes there reaches the callers.
ClsPersoon publiceerbaar(ClsDatabase &db, quint32 id) {
    ClsPersoon p = db.geefPersoon(id);
    db.magPubliceren(p, false);
    return p;
}
} // namespace

// What the id of an item refers to depends on its code: the person for the person's own events,
// the relation for the four relation codes, the fact for codeFeit. Code and id therefore have to
// be kept together.
std::vector<ClsMateriaalKeuze> keuzes(ClsDatabase &db, quint32 persoonId) {
    std::vector<ClsMateriaalKeuze> uit;
    // Translates the whole text, so it serves fixed words only. Relation items hold a partner's
    // name and facts arrive already translated, which is why those two are pushed directly.
    const auto voeg = [&](bool als, const QString &tekst, qint32 code, quint32 id) {
        if (als)
            uit.push_back({vt(tekst), code, id});
    };
    ClsPersoon p = publiceerbaar(db, persoonId);
    const ClsPersoonRecord &r = p.record;
    ClsGeboorteRecord geboorte;
    db.leesGeboorte(p, geboorte);
    voeg(true, QStringLiteral("Persoon"), codePersoon, persoonId);
    voeg(true, QStringLiteral("Geboorte"), codeGeboorte, persoonId);
    voeg(ge::heeftGeboorteaangifte(geboorte), QStringLiteral("Geboorteaangifte"), codeGeboorteaangifte,
         persoonId);
    voeg(ge::heeftDoop(r, geboorte), QStringLiteral("Doop"), codeDoop, persoonId);
    // The death record is read only for a person marked as deceased; for others none of the three
    // items about death and burial is offered.
    if (r.isOverleden()) {
        ClsOverlijdenRecord dood;
        db.leesOverlijden(p, dood);
        voeg(true, QStringLiteral("Overlijden"), codeOverlijden, persoonId);
        voeg(ge::heeftOverlijdensaangifte(dood), QStringLiteral("Overlijdensaangifte"), codeOverlijdensaangifte,
             persoonId);
        voeg(ge::heeftLijkbezorging(r, dood), ge::lijkbezorgingTekst(r.lijkbezorging),
             codeLijkbezorging, persoonId);
    }
    for (const ClsPersoonKoppeling &partner : partnersVan(db, p)) {
        ClsRelatieRecord rel;
        db.leesRelatie(partner.koppeling.relatieId, rel, false);
        const QString naam = u' ' + partnernaam(db, partner.koppeling.anderePersoon);
        // Tells equal codes apart: two marriages give two items with codeRelatie, each with its
        // own relation id.
        const quint32 id = partner.koppeling.relatieId;
        const qint32 vorm = partner.relatievorm;
        // Guards the index below; a negative form cast to size_t would point far outside the
        // table. Such a partner gives no items at all.
        if (vorm < 0 || vorm >= qint32(relatieregels.size()))
            continue;
        for (const auto &[code, voorwaarde] : relatieregels[size_t(vorm)]) {
            const bool als = voorwaarde == eVoorwaarde::Altijd  ? true
                             : voorwaarde == eVoorwaarde::Blok1 ? ge::heeftOndertrouw(rel)
                             : voorwaarde == eVoorwaarde::Blok3 ? ge::heeftKerkelijk(rel)
                             : voorwaarde == eVoorwaarde::Einde ? rel.heeftGegevens()
                                                                : false;
            // Word and preposition are translated as one phrase and the name is added afterwards,
            // so it stays out of the lookup. Form 0 with codeRelatie looks up "Huwelijk met" and
            // then appends a space and the partner's name.
            if (als)
                uit.push_back({vt(relatiewoord(vorm, code) + (code == codeEinde ? QStringLiteral(" van")
                                                                                 : QStringLiteral(" met"))) + naam,
                               code, id});
        }
    }
    std::vector<ClsFeitRecord> feiten;
    db.leesFeiten(persoonId, 1, feiten);
    for (const ClsFeitRecord &f : feiten)
        uit.push_back({feittekst(f), codeFeit, f.id});
    return uit;
}

// The id counts only for relation codes and facts; the person's own events ignore it. An empty
// result means that the code is unknown, or that the relation or fact was not found with this
// person.
QString gebeurtenistekst(ClsDatabase &db, quint32 persoonId, qint32 code, qint32 id) {
    ClsPersoon p = publiceerbaar(db, persoonId);
    switch (code) {
    case codePersoon: return vt(QStringLiteral("Persoon"));
    case codeGeboorte: return vt(QStringLiteral("Geboorte"));
    case codeGeboorteaangifte: return vt(QStringLiteral("Geboorteaangifte"));
    case codeDoop: return vt(QStringLiteral("Doop"));
    case codeOverlijden: return vt(QStringLiteral("Overlijden"));
    case codeOverlijdensaangifte: return vt(QStringLiteral("Overlijdensaangifte"));
    case codeLijkbezorging: return vt(ge::lijkbezorgingTekst(p.record.lijkbezorging));
    case codeRelatie:
    case codeOndertrouw:
    case codeKerkelijk:
    case codeEinde:
        for (const ClsPersoonKoppeling &partner : partnersVan(db, p)) {
            ClsRelatieRecord rel;
            db.leesRelatie(quint32(id), rel, false);
            const quint32 ander = partner.koppeling.anderePersoon;
            const bool paar = (rel.persoon1 == persoonId && rel.persoon2 == ander) ||
                              (rel.persoon2 == persoonId && rel.persoon1 == ander);
            // The relation has to be the one asked for and has to join this person with the
            // partner of this pass, in either order, because the person can be persoon1 or
            // persoon2. Id 0 is refused even if the record read carries 0 as well.
            if (rel.relatieId != quint32(id) || id == 0 || !paar)
                continue;
            // The form comes from the partner entry, not from the relation record. Word and
            // preposition are looked up separately here, unlike the single phrase in keuzes.
            return vt(relatiewoord(partner.relatievorm, code)) + u' ' +
                   vt(code == codeEinde ? QStringLiteral("van") : QStringLiteral("met")) + u' ' + partnernaam(db, ander);
        }
        return {};
    case codeFeit: {
        std::vector<ClsFeitRecord> feiten;
        db.leesFeiten(persoonId, 1, feiten);
        // Searches this person's facts only, so the id of someone else's fact gives an empty text.
        for (const ClsFeitRecord &f : feiten)
            if (f.id == quint32(id))
                return feittekst(f);
        return {};
    }
    default: return {};
    }
}

} // namespace nsMateriaalvenster
