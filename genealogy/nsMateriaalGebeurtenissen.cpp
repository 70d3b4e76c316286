// The events a media link of the current person can belong to, and the repair of stale links.
#include "genealogy/nsMateriaalGebeurtenissen.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsMateriaalOpdrachten.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

#include <array>

namespace nsMateriaalGebeurtenissen {

namespace {
// Works out which events of a person a media link can point to, and moves stored links off events
// that have lost their data. The heeft functions decide from dates, places and sources whether an
// event has data; both the list of choices and the repair rest on them. ingangen lists the choices
// and gekozenIngang finds a row's event among them by code and id. corrigeer picks a fallback
// where a stored row needs one, writes the changed links in one call and only then changes the
// model's rows. Partners and relations in the model are matched by index.
constexpr qint32 soortPersoon = 1;

bool gezet(const ClsDatum &d) { return d.waarde() != 0; }

// The entries of one relation form: code, caption, and whether it needs data (0 always, 1 the
// ondertrouw block, 2 the church block, 3 end data).
struct Relatieregel {
    qint32 code;
    const char *tekst;
    int nodig;
};
using Regels = std::array<Relatieregel, 4>;
// The index is the relation form, the order inside a row that of the choice. Empty places have
// code 0, which ingangen skips. A code missing from a row, as Kerkelijk for form 1, has to agree
// with the ranges in relatieVerouderd.
const std::array<Regels, 6> relatieregels{{
    {{{Ondertrouw, "Ondertrouw met", 1}, {Relatie, "Huwelijk met", 0}, {Kerkelijk, "Kerkelijk huwelijk met", 2},
      {Einde, "Scheiding van", 3}}},
    {{{Ondertrouw, "Melding voorgenomen partnerschapsregistratie met", 1},
      {Relatie, "Geregistreerd partnerschap met", 0},
      {Einde, "Beëindiging geregistreerd partnerschap met", 3},
      {}}},
    {{{Kerkelijk, "Contract met", 2}, {Relatie, "Samenleven met", 0}, {Einde, "Beëindiging samenleven met", 3}, {}}},
    {{{Relatie, "Relatie met", 0}, {Einde, "Beëindiging relatie met", 3}, {}, {}}},
    {{{Relatie, "Geen relatie met", 0}, {}, {}, {}}},
    {{{Relatie, "Onbekende relatie met", 0}, {Einde, "Beëindiging onbekende relatie met", 3}, {}, {}}},
}};

bool heeftBlok(const ClsRelatieRecord &r, int nodig) {
    switch (nodig) {
    case 1: return heeftOndertrouw(r);
    case 2: return heeftKerkelijk(r);
    case 3: return r.heeftGegevens();
    default: return true;
    }
}

// The fallback of a person event whose data are gone, or 0 when it keeps its event.
qint32 persoonsuitwijk(const ClsPersoonHoofdvenster &m, qint32 code) {
    const ClsPersoonRecord &p = m.persoon.record;
    const bool overleden = p.isOverleden();
    // A fallback is itself an event that ingangen offers, so one step is enough. With the burial
    // data gone, 592 becomes 73 for a deceased person and 81 for another.
    switch (code) {
    case Doop: return heeftDoop(p, m.geboorte) ? 0 : Geboorte;
    case Geboorteaangifte: return heeftGeboorteaangifte(m.geboorte) ? 0 : Geboorte;
    case Overlijden: return overleden ? 0 : Persoon;
    case Overlijdensaangifte:
        return heeftOverlijdensaangifte(m.overlijden) ? 0 : overleden ? Overlijden : Persoon;
    case Lijkbezorging: return heeftLijkbezorging(p, m.overlijden) ? 0 : overleden ? Overlijden : Persoon;
    default: return 0;
    }
}

// Whether a relation event of that relation and form has lost its place.
bool relatieVerouderd(qint32 code, qint32 vorm, const ClsRelatieRecord &r) {
    // The ranges are the forms whose row in relatieregels lacks the code: Ondertrouw stands in
    // rows 0 and 1 only, so 2 to 5 lose it. For a form outside the table, such as 6, the data
    // alone decide.
    switch (code) {
    case Ondertrouw: return !heeftOndertrouw(r) || (vorm >= 2 && vorm <= 5);
    case Kerkelijk: return !heeftKerkelijk(r) || vorm == 1 || (vorm >= 3 && vorm <= 5);
    case Einde: return !r.heeftGegevens() || vorm == 4;
    default: return false;
    }
}
} // namespace

QString feittekst(const ClsFeitRecord &f) {
    QString t = vertaalAlsString(QStringLiteral("Feit")) + QStringLiteral(": ") + f.soortAlsTekst();
    if (const QString periode = f.periodeAlsTekst(); !periode.isEmpty())
        t += u' ' + periode;
    // Kind 3 ("Overig") keeps its detail in the note.
    const QString detail = f.soort == nsFeitsoort::Categorie ? f.notitieAlsTekst() : f.omschrijving();
    if (!detail.isEmpty())
        t += u' ' + vertaalAlsString(detail);
    return t;
}

bool heeftGeboorteaangifte(const ClsGeboorteRecord &g) { return g.aangifteBron != 0 || g.aangifteDatum != 0; }
// The data lie in two records: place and date with the person, the source with the birth. A source
// alone is enough.
bool heeftDoop(const ClsPersoonRecord &p, const ClsGeboorteRecord &g) {
    return p.doopPlaats != 0 || gezet(p.doopDatum) || g.doopBron != 0;
}
bool heeftOverlijdensaangifte(const ClsOverlijdenRecord &o) { return o.aangifteBron != 0 || o.aangifteDatum != 0; }
bool heeftLijkbezorging(const ClsPersoonRecord &p, const ClsOverlijdenRecord &o) {
    return p.begrafenisPlaats != 0 || gezet(p.begrafenisDatum) || o.begrafenisBron != 0;
}
bool heeftOndertrouw(const ClsRelatieRecord &r) {
    return gezet(r.ondertrouwDatum) || r.ondertrouwPlaats != 0 || r.ondertrouwBron != 0;
}
bool heeftKerkelijk(const ClsRelatieRecord &r) {
    return gezet(r.kerkelijkDatum) || r.kerkelijkPlaats != 0 || r.kerkelijkBron != 0;
}

QString lijkbezorgingTekst(qint32 soort) {
    static const std::array<const char *, 6> teksten{"Crematie", "Begrafenis", "Terbeschikkingstelling aan wetenschap",
                                                    "Vermist", "Onbekend", "Resomatie"};
    // The range test comes before the cast, as -1 would turn into a huge index; it gets the
    // general word, like 6 and up.
    return QString::fromUtf8(soort >= 0 && soort < 6 ? teksten[size_t(soort)] : "Lijkbezorging");
}

std::vector<ClsMateriaalGebeurtenis> ingangen(const ClsPersoonHoofdvenster &m, const Naamgever &naam) {
    std::vector<ClsMateriaalGebeurtenis> uit;
    // Person events carry this id, relation events the relation id and facts their own id, so a
    // row's event is found again by code and id together.
    const quint32 id = m.persoon.recordId();
    const auto voeg = [&](bool gegevens, const QString &tekst, qint32 code, quint32 eventId) {
        if (gegevens)
            uit.push_back({vertaalAlsString(tekst), code, eventId});
    };
    const ClsPersoonRecord &p = m.persoon.record;
    voeg(true, QStringLiteral("Persoon"), Persoon, id);
    voeg(true, QStringLiteral("Geboorte"), Geboorte, id);
    voeg(heeftGeboorteaangifte(m.geboorte), QStringLiteral("Geboorteaangifte"), Geboorteaangifte, id);
    voeg(heeftDoop(p, m.geboorte), QStringLiteral("Doop"), Doop, id);
    if (p.isOverleden()) {
        voeg(true, QStringLiteral("Overlijden"), Overlijden, id);
        voeg(heeftOverlijdensaangifte(m.overlijden), QStringLiteral("Overlijdensaangifte"), Overlijdensaangifte, id);
        voeg(heeftLijkbezorging(p, m.overlijden), lijkbezorgingTekst(p.lijkbezorging), Lijkbezorging, id);
    }
    for (std::size_t i = 0; i < m.partners.size(); ++i) {
        const ClsPersoonKoppeling &partner = m.partners[i];
        const qint32 vorm = partner.relatievorm;
        // A partner whose form is not in the table, or who has no relation at the same index, gets
        // no entries.
        if (vorm < 0 || vorm >= qint32(relatieregels.size()) || i >= m.relaties.size())
            continue;
        const ClsRelatieRecord &r = m.relaties[i].relatie;
        // Calling an empty std::function throws, so without a naming function the partner's name
        // is left empty.
        const QString partnernaam = naam ? naam(partner.koppeling.anderePersoon) : QString();
        for (const Relatieregel &regel : relatieregels[size_t(vorm)])
            if (regel.code != 0 && heeftBlok(r, regel.nodig))
                uit.push_back({vertaalAlsString(QString::fromUtf8(regel.tekst)) + u' ' + partnernaam, regel.code,
                               partner.koppeling.relatieId});
    }
    for (const ClsFeitRecord &f : m.feiten)
        uit.push_back({feittekst(f), Feit, f.id});
    return uit;
}

qint32 gekozenIngang(const std::vector<ClsMateriaalGebeurtenis> &ingangen, qint32 code, quint32 id) {
    qint32 gekozen = -1;
    for (std::size_t i = 0; i < ingangen.size(); ++i)
        if (ingangen[i].code == code && ingangen[i].id == id)
            gekozen = qint32(i);
    return gekozen;
}

qint32 corrigeer(ClsDatabase &db, ClsPersoonHoofdvenster &m) {
    if (m.persoonVerborgen)
        return 0;
    const quint32 persoonId = m.persoon.recordId();
    std::vector<ClsMateriaalHoofdvenster> rijen;
    db.leesMateriaalVanEigenaar(persoonId, soortPersoon, rijen);
    struct Verplaatsing {
        qint32 oudeCode;
        quint32 oudId; // the relation id for relation codes; 0 matches any id of a person code
        qint32 code;
        quint32 id;
    };
    std::vector<Verplaatsing> verplaatst;
    std::vector<ClsMateriaalJoinRecord> joins;
    for (const ClsMateriaalHoofdvenster &rij : rijen) {
        // Code 0 means that the row stays where it is.
        Verplaatsing v{rij.gebeurtenis, 0, 0, 0};
        if (const qint32 nieuw = persoonsuitwijk(m, rij.gebeurtenis); nieuw != 0) {
            v.code = nieuw;
            v.id = persoonId;
        } else if (rij.gebeurtenis == Ondertrouw || rij.gebeurtenis == Kerkelijk || rij.gebeurtenis == Einde) {
            for (std::size_t i = 0; i < m.partners.size() && i < m.relaties.size(); ++i) {
                if (m.partners[i].koppeling.relatieId != rij.gebeurtenisId)
                    continue;
                // An index beyond the end of relatieIngekort counts as not withheld.
                const bool ingekort = i < m.relatieIngekort.size() && m.relatieIngekort[i];
                if (!ingekort && relatieVerouderd(rij.gebeurtenis, m.partners[i].relatievorm, m.relaties[i].relatie)) {
                    // The link keeps its relation: Ondertrouw of relation 12, once its data are
                    // gone, goes from code 130 with id 12 to code 123 with id 12.
                    v = {rij.gebeurtenis, rij.gebeurtenisId, Relatie, rij.gebeurtenisId};
                    break;
                }
            }
        }
        if (v.code == 0)
            continue;
        ClsMateriaalJoinRecord k = nsMateriaalOpdrachten::koppelingVan(rij, persoonId);
        k.gebeurteniscode = v.code;
        k.gebeurtenisId = qint32(v.id);
        joins.push_back(k);
        verplaatst.push_back(v);
    }
    // The model is changed only after the write succeeded, so it does not run ahead of the stored
    // links. A failed write returns 0, just as when there was nothing to move.
    if (joins.empty() || !db.materiaalkoppelingen.wijzigJoinrecords(joins))
        return 0;
    // Rows are matched by their old code, so the first move of an event takes along all rows that
    // share it and a later equal one finds none. No row moves twice: 591 goes to 73 only for a
    // deceased person, and 73 to 81 only for one who is not.
    for (const Verplaatsing &v : verplaatst)
        for (ClsMateriaalHoofdvenster &rij : m.materiaal)
            if (rij.gebeurtenis == v.oudeCode && (v.oudId == 0 || rij.gebeurtenisId == v.oudId)) {
                rij.gebeurtenis = v.code;
                rij.gebeurtenisId = v.id;
            }
    // Counts stored links, not the rows changed in the model.
    return qint32(joins.size());
}

} // namespace nsMateriaalGebeurtenissen
