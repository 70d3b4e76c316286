// The depth-first walk of the ancestors list.
#include "genealogy/kinship/ClsVoorouderslijst.h"

#include "genealogy/kinship/ClsOudersGeheugen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsKincodeVerwantschap.h"

#include <algorithm>
#include <optional>

namespace {
// A number from which a parent's number no longer fits in 64 bits.
constexpr quint64 hoogsteOuderNummer = quint64(1) << 63;
} // namespace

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
    volgVoorouders(persoon, 1, 0, 0);
    m_geheugen = nullptr;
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
    if (persoonPerNummer.size() >= maxNummers) {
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
    }
    if (!m_geheugen || n >= hoogsteOuderNummer) // beyond 63 generations a parent's number does not fit
        return;
    for (const ClsOuderVermelding &ouder : m_geheugen->ouders(p)) {
        if (afgekapt)
            return;
        if (ouder.soort != 0 || ouder.geslacht > 1)
            continue;
        volgVoorouders(ouder.ouder, ouder.geslacht == 1 ? 2 * n : 2 * n + 1, c, ouder.zekerheid);
    }
}
