// The depth-first walk of the ancestors list.
#include "genealogy/kinship/ClsVoorouderslijst.h"

#include "genealogy/kinship/ClsOudersGeheugen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsKincodeVerwantschap.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {
// A number from which a parent's number no longer fits in 64 bits.
constexpr quint64 hoogsteOuderNummer = quint64(1) << 63;
} // namespace

// What the walk keeps while it runs.
struct ClsVoorouderslijst::Wandeling {
    quint64 stappen = 0;
    std::unordered_map<quint32, bool> leidtTotFilter; // per person, filled as the walk asks
    // With a filter and one number per person: the smallest number each person outside the filter
    // was walked under. A later, larger number gives every ancestor a larger number than it has.
    std::unordered_map<quint32, quint64> gewandeld;
};

ClsVoorouderslijst::ClsVoorouderslijst(quint32 p, quint32 max, bool alle, const ClsVoorouderslijst *filter,
                                       ClsOudersGeheugen *geheugen)
    : persoon(p), maxGeneraties(max), alleNummers(alle ? 1 : 0), filterlijst(filter) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || persoon == 0)
        return;
    std::optional<ClsOudersGeheugen> eigen;
    if (!geheugen)
        geheugen = &eigen.emplace(*db);
    m_geheugen = geheugen;
    Wandeling wandeling;
    m_wandeling = &wandeling;
    volgVoorouders(persoon, 1, 0, 0);
    m_wandeling = nullptr;
    m_geheugen = nullptr;
}

bool ClsVoorouderslijst::leidtTotFilter(quint32 p) {
    if (filterlijst->nummerPerPersoon.contains(p))
        return true;
    const auto [plek, nieuw] = m_wandeling->leidtTotFilter.try_emplace(p, false);
    if (!nieuw)
        return plek->second; // also while it is being found out: a loop in the links adds nothing
    bool leidt = false;
    for (const ClsOuderVermelding &ouder : m_geheugen->ouders(p))
        if (ouder.soort == 0 && ouder.geslacht <= 1 && ouder.ouder != 0 && leidtTotFilter(ouder.ouder)) {
            leidt = true;
            break;
        }
    m_wandeling->leidtTotFilter[p] = leidt;
    return leidt;
}

ClsVoorouderslijst &ClsVoorouderslijst::operator=(ClsVoorouderslijst &&bron) noexcept {
    if (this == &bron)
        return *this;
    persoon = bron.persoon;
    maxGeneraties = bron.maxGeneraties;
    alleNummers = bron.alleNummers;
    filterlijst = bron.filterlijst;
    afgekapt = bron.afgekapt;
    zekerheidPerNummer = std::move(bron.zekerheidPerNummer);
    persoonPerNummer = std::move(bron.persoonPerNummer);
    nummerPerPersoon = std::move(bron.nummerPerPersoon);
    bron.zekerheidPerNummer.clear();
    bron.persoonPerNummer.clear();
    bron.nummerPerPersoon.clear();
    return *this;
}

void ClsVoorouderslijst::volgVoorouders(quint32 p, quint64 n, quint32 padZekerheid, quint32 koppelZekerheid) {
    if (p == 0 || persoonPerNummer.contains(n))
        return;
    if (persoonPerNummer.size() >= maxNummers || (m_wandeling && ++m_wandeling->stappen > maxStappen)) {
        afgekapt = true;
        return;
    }
    if (!alleNummers) {
        if (const auto it = nummerPerPersoon.find(p); it != nummerPerPersoon.end()) {
            const quint64 m = it->second;
            if (m <= n)
                return;
            // A lower number met later: recorded too, its ancestors keep the numbers under m.
            const auto z = zekerheidPerNummer.find(m);
            zekerheidPerNummer[n] = z == zekerheidPerNummer.end() ? 0 : z->second;
            persoonPerNummer[n] = p;
            it->second = n;
            return;
        }
    }
    if (maxGeneraties != 0 && ClsKincodeVerwantschap::generatie(n) > maxGeneraties - 1)
        return;
    const quint32 c = std::max(padZekerheid, koppelZekerheid);
    if (!filterlijst || filterlijst->nummerPerPersoon.contains(p)) {
        persoonPerNummer[n] = p;
        zekerheidPerNummer[n] = c;
        nummerPerPersoon[p] = n;
        if (filterlijst && !alleNummers)
            return; // the walk does not pass a common ancestor
    } else if (!alleNummers && m_wandeling) {
        const auto [plek, nieuw] = m_wandeling->gewandeld.try_emplace(p, n);
        if (!nieuw && plek->second <= n)
            return;
        plek->second = n;
    }
    if (!m_geheugen || n >= hoogsteOuderNummer) // beyond 63 generations a parent's number does not fit
        return;
    for (const ClsOuderVermelding &ouder : m_geheugen->ouders(p)) {
        if (afgekapt)
            return;
        if (ouder.soort != 0 || ouder.geslacht > 1 || (filterlijst && m_wandeling && !leidtTotFilter(ouder.ouder)))
            continue;
        volgVoorouders(ouder.ouder, ouder.geslacht == 1 ? 2 * n : 2 * n + 1, c, ouder.zekerheid);
    }
}
