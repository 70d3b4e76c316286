// The depth-first walk of the ancestors list.
#include "genealogy/kinship/ClsVoorouderslijst.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ClsKincodeVerwantschap.h"

#include <algorithm>

namespace {
constexpr qint32 rolOuders = 2;
// A number from which a parent's number no longer fits in 64 bits.
constexpr quint64 hoogsteOuderNummer = quint64(1) << 63;
} // namespace

ClsVoorouderslijst::ClsVoorouderslijst(quint32 p, quint32 max, bool alle, const ClsVoorouderslijst *filter)
    : persoon(p), maxGeneraties(max), alleNummers(alle ? 1 : 0), filterlijst(filter) {
    volgVoorouders(persoon, 1, 0, 0);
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
    ClsDatabase *db = actieveDatabase.load();
    if (!db || n >= hoogsteOuderNummer) // beyond 63 generations a parent's number does not fit
        return;
    ClsPersoonKoppelingen ouders;
    db->leesGekoppeldePersonen(p, rolOuders, 0, ouders);
    for (const ClsPersoonKoppeling &ouder : ouders) {
        const quint8 geslacht = ouder.persoon.record.geslacht;
        if (ouder.koppeling.Koppelingsoort != 0 || geslacht > 1)
            continue;
        volgVoorouders(ouder.persoon.recordId(), geslacht == 1 ? 2 * n : 2 * n + 1, c,
                       quint32(ouder.koppeling.zekerheid));
    }
}
