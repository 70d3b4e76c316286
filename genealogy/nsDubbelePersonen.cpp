// The duplicate search over a sorted person list.
#include "genealogy/nsDubbelePersonen.h"

#include "foundation/TFrmLog.h"

namespace nsDubbelePersonen {

namespace {
struct Naam {
    quint32 id;
    QString achternaam, voornamen;
};

// Only neighbours in the sorted list are compared: an empty surname never begins a pair, and one
// empty first-names text pairs with any initial.
bool isKandidaat(const Naam &i, const Naam &j) {
    return !i.achternaam.isEmpty() && i.achternaam == j.achternaam &&
           (i.voornamen.isEmpty() || j.voornamen.isEmpty() || i.voornamen.front() == j.voornamen.front());
}
} // namespace

std::vector<ClsControleMelding> zoek(ClsControlePersonen &controle, ClsDatabase &db,
                                     const std::vector<quint32> &volgorde, double drempel,
                                     const std::function<bool()> &doorgaan,
                                     const std::function<void()> &stap) {
    std::vector<Naam> namen;
    namen.reserve(volgorde.size());
    for (quint32 id : volgorde) {
        const ClsPersoon p = db.geefPersoon(id);
        namen.push_back({id, p.record.achternaam ? db.achternamen.geefTekst(p.record.achternaam) : QString(),
                         p.record.voornamen ? db.voornamen.geefTekst(p.record.voornamen) : QString()});
    }
    std::vector<ClsControleMelding> gevonden;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (doorgaan && !doorgaan())
            break;
        if (stap)
            stap();
        for (std::size_t j = i + 1; j < namen.size() && isKandidaat(namen[i], namen[j]); ++j) {
            const QString tekst = controle.controleerDubbel(namen[i].id, namen[j].id, drempel);
            if (tekst.isEmpty())
                continue;
            TFrmLog::Log("Controle persoon [" + QString::number(qint32(namen[i].id)) + "] en [" +
                         QString::number(qint32(namen[j].id)) + "]: " + tekst);
            gevonden.push_back({namen[i].id, namen[j].id, 0, tekst});
        }
    }
    return gevonden;
}

} // namespace nsDubbelePersonen
