// The events a couple shares: the import gives each partner an equal fact for an EVEN of a family,
// and the writer puts such a pair back under the couple's FAM, once.
#include "ClsGedcomExport.h"
#include "nsGedcomFeitvormen.h"

#include "database/ClsDatabase.h"
#include "database/eKoppelingRol.h"

#include <algorithm>

namespace {
// What an EVEN of a family gives the partners, as peers write it: an event of a category. (A TYPE
// word of a kind, such as "functie", names what a person holds; equal ones stay with each person.)
bool kanGezinsgebeurtenisZijn(const ClsFeitRecord &f) {
    return f.soort == nsFeitsoort::Categorie && *nsGedcomFeitvormen::vormVan(f.soort)->schakelaar;
}
} // namespace

std::vector<ClsFeitRecord> ClsGedcomExport::zonderGezinsfeiten(quint32 persoonId, std::vector<ClsFeitRecord> feiten) {
    // The twins that the FAM of a partner written before holds already.
    if (!m_gezinsfeiten.empty())
        std::erase_if(feiten, [&](const ClsFeitRecord &f) { return m_gezinsfeiten.erase(f.id) > 0; });
    if (std::none_of(feiten.begin(), feiten.end(), kanGezinsgebeurtenisZijn))
        return feiten;
    ClsDatabase &d = db();
    // A fact bound to media stays with its person: a family's EVEN carries none.
    const auto zonderMateriaal = [&](quint32 eigenaar, const ClsFeitRecord &f) {
        return d.aantalMateriaalBijGebeurtenis(eigenaar, eigenaarPersoon, 164, f.id) == 0;
    };
    for (const ClsPersoonKoppeling &k : d.geefGekoppeldePersonen(persoonId, qint32(eKoppelingRol::Partner), 0)) {
        const quint32 partner = k.koppeling.anderePersoon;
        const quint32 relatieId = k.koppeling.relatieId;
        // A partner written before decided already; the FAM of the couple must be written whole.
        if (partner <= persoonId || !inExport(partner))
            continue;
        ClsRelatieRecord relatie;
        d.leesRelatie(relatieId, relatie, true);
        if (relatie.relatieId != relatieId)
            continue;
        std::vector<ClsFeitRecord> vanPartner;
        d.leesFeiten(partner, eigenaarPersoon, vanPartner);
        for (auto f = feiten.begin(); f != feiten.end();) {
            const auto tweeling =
                !kanGezinsgebeurtenisZijn(*f) || !zonderMateriaal(persoonId, *f)
                    ? vanPartner.end()
                    : std::find_if(vanPartner.begin(), vanPartner.end(), [&](const ClsFeitRecord &g) {
                          return g.isGelijk(*f) && !m_gezinsfeiten.contains(g.id) && zonderMateriaal(partner, g);
                      });
            if (tweeling == vanPartner.end()) {
                ++f;
                continue;
            }
            m_gezinsfeiten.insert(tweeling->id);
            GedcomFamilie &gezin = families[relatieId];
            gezin.relatieId = relatieId;
            gezin.feiten.push_back(*f);
            f = feiten.erase(f);
        }
    }
    return feiten;
}
