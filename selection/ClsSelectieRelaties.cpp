// The rules on a person's partner relations: one rule met by any relation, and a joint run met by one
// and the same relation.
#include "selection/ClsSelectie.h"
#include "selection/GezamenlijkeRun.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonKoppeling.h"
#include "storage/ClsRelatieRecord.h"

using nsSelectieTekst::tekstToets;
using nsSelectieTekst::tekstVan;

namespace {
constexpr qint32 partnerRol = 1;
constexpr qint32 notitieVeld = 71;
constexpr qint32 soortVeld = 95;
constexpr qint32 geenRelatie = 4;

// The relation form a field requires (the stored fields of the ondertrouw and the church wedding serve
// the registered partnership and the cohabitation contract too); -1 for any form.
qint32 vereisteVorm(qint32 veld) {
    if ((veld >= 274 && veld <= 276) || (veld >= 131 && veld <= 133))
        return 0;
    if (veld >= 290 && veld <= 292)
        return 1;
    if (veld >= 297 && veld <= 299)
        return 2;
    return -1;
}

// The relation of the entry as the calling thread may see it, read into a cleared record.
ClsRelatieRecord leesRelatie(ClsDatabase &db, const ClsPersoonKoppeling &partner) {
    ClsRelatieRecord relatie(0);
    db.leesRelatie(partner.koppeling.relatieId, relatie, true);
    return relatie;
}

bool beeindigd(const ClsRelatieRecord &r) {
    return r.scheidingstype() != 0 || r.scheidingDatum.waarde() != 0 || r.scheidingPlaats != 0 || r.scheidingReden != 0 ||
           r.scheidingBron != 0;
}
} // namespace

bool ClsSelectie::isRelatieveld(qint32 veld) {
    return veld == 71 || veld == 89 || veld == 93 || veld == 95 || veld == 273 || veld == 600 || (veld >= 278 && veld <= 284) ||
           (veld >= 274 && veld <= 276) || (veld >= 290 && veld <= 292) || (veld >= 297 && veld <= 299) ||
           (veld >= 131 && veld <= 133);
}

bool ClsSelectie::relatieVoldoet(const ClsPersoonKoppeling &partner, const ClsRelatieRecord &r,
                                 const ClsConditieRegel &regel) const {
    const qint32 veld = regel.veld;
    if (const qint32 vorm = vereisteVorm(veld); vorm >= 0 && partner.relatievorm != vorm)
        return false;
    const auto gelijk = [&](bool ja) { return regel.getal == (ja ? 1 : 0); };
    switch (veld) {
    // "Geen relatie" keeps no note, whatever the stored relation holds.
    case 71: return tekstToets(partner.relatievorm == geenRelatie ? QString() : tekstVan(m_db.notities, partner.notitie), regel);
    case 95: return partner.relatievorm == regel.getal;
    case 89: return vergelijkDatum(r.relatieDatum.waarde(), regel);
    case 93: return tekstToets(tekstVan(m_db.plaatsen, r.relatiePlaats), regel);
    case 273: return tekstToets(tekstVan(m_db.bronnen, r.relatieBron), regel);
    case 600: return gelijk(r.kinderloos());
    case 274: case 291: return vergelijkDatum(r.ondertrouwDatum.waarde(), regel);
    case 275: case 290: return tekstToets(tekstVan(m_db.plaatsen, r.ondertrouwPlaats), regel);
    case 276: case 292: return tekstToets(tekstVan(m_db.bronnen, r.ondertrouwBron), regel);
    case 131: case 299: return vergelijkDatum(r.kerkelijkDatum.waarde(), regel);
    case 132: case 297: return tekstToets(tekstVan(m_db.plaatsen, r.kerkelijkPlaats), regel);
    case 133: case 298: return tekstToets(tekstVan(m_db.bronnen, r.kerkelijkBron), regel);
    case 278: return gelijk(beeindigd(r));
    case 283: return vergelijkDatum(r.scheidingDatum.waarde(), regel);
    case 284: return tekstToets(tekstVan(m_db.plaatsen, r.scheidingPlaats), regel);
    case 279: return tekstToets(tekstVan(m_db.redenenScheiding, r.scheidingReden), regel);
    case 280: return tekstToets(tekstVan(m_db.bronnen, r.scheidingBron), regel);
    case 282: return gelijk(r.scheidingstype() == 2);
    case 281: return gelijk(r.scheidingstype() == 1);
    default: return false;
    }
}

bool ClsSelectie::evalueerRelaties(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    ClsPersoonKoppelingen partners;
    m_db.leesGekoppeldePersonen(persoon.recordId(), partnerRol, 0, partners);
    // The note and the form come with the list; every other field reads the relation itself.
    const bool uitLijst = regel.veld == notitieVeld || regel.veld == soortVeld;
    for (const ClsPersoonKoppeling &partner : partners)
        if (relatieVoldoet(partner, uitLijst ? ClsRelatieRecord(0) : leesRelatie(m_db, partner), regel))
            return true;
    return false;
}

bool ClsSelectie::evalueerRelatiesGezamenlijk(const ClsPersoon &persoon, quint32 &positie) {
    ClsPersoonKoppelingen partners;
    m_db.leesGekoppeldePersonen(persoon.recordId(), partnerRol, 0, partners);
    // Each relation is read once for the whole run: a second read would give the same record.
    using Relatie = std::pair<const ClsPersoonKoppeling *, ClsRelatieRecord>;
    std::vector<Relatie> relaties;
    relaties.reserve(partners.size());
    for (const ClsPersoonKoppeling &partner : partners)
        relaties.emplace_back(&partner, leesRelatie(m_db, partner));
    return nsGezamenlijkeRun::voldoet(m_condities, positie, relaties, false, &isRelatieveld,
                                      [this](const Relatie &p, const ClsConditieRegel &r) {
                                          return relatieVoldoet(*p.first, p.second, r);
                                      });
}
