// The rules on a person's links to other persons: counts of parents, children, partners and
// witnesses, generations, and the kind and certainty of a link.
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonKoppeling.h"
#include "database/eKoppelingRol.h"
#include "storage/ClsRelatieRecord.h"

#include <limits>

namespace {
qint32 aantal(const ClsPersoonKoppelingen &lijst) {
    return qint32(lijst.size());
}

qint32 aantalMetRol(ClsDatabase &db, quint32 id, qint32 rol) {
    ClsPersoonKoppelingen lijst;
    db.leesGekoppeldePersonen(id, rol, 0, lijst);
    return aantal(lijst);
}

qint32 aantalGetuigenVan(ClsDatabase &db, quint32 id, qint32 rol) {
    return aantal(db.geefGekoppeldePersonenBijRelatie(id, rol, 0));
}

// The marriage and partnership witnesses of the person's relations, found under each relation's
// first person, so both partners count the same witnesses.
qint32 aantalRelatiegetuigen(ClsDatabase &db, quint32 id) {
    qint32 som = 0;
    for (const ClsPersoonKoppeling &partner : db.geefGekoppeldePersonen(id, qint32(eKoppelingRol::Partner), 0)) {
        ClsRelatieRecord relatie(0);
        db.leesRelatie(partner.koppeling.relatieId, relatie, true);
        if (relatie.persoon1 == 0)
            continue;
        som += aantal(db.geefGekoppeldePersonenBijRelatie(relatie.persoon1, qint32(eKoppelingRol::Huwelijksgetuige), relatie.relatieId));
        som += aantal(db.geefGekoppeldePersonenBijRelatie(relatie.persoon1, qint32(eKoppelingRol::Partnerschapsgetuige),
                                                          relatie.relatieId));
    }
    return som;
}

// The depth of the longest line of parents (children), walked one level beyond the number so that
// every comparison answers as the full depth would; a negative number walks nothing.
qint32 generaties(ClsDatabase &db, quint32 id, qint32 getal, bool voorgeslacht) {
    const qint32 limiet = getal < 0 ? 0 : getal == std::numeric_limits<qint32>::max() ? getal : getal + 1;
    qint32 teller = 0;
    if (voorgeslacht)
        db.telGeneratiesVoorgeslacht(id, limiet, teller);
    else
        db.telGeneratiesNageslacht(id, limiet, teller);
    return teller;
}

// Whether a link of the role has the kind (or with `zekerheid` the certainty) of the number.
bool heeftKoppelingMet(ClsDatabase &db, quint32 id, qint32 rol, bool zekerheid, qint32 getal) {
    ClsPersoonKoppelingen lijst;
    db.leesGekoppeldePersonen(id, rol, 0, lijst);
    return std::any_of(lijst.begin(), lijst.end(), [&](const ClsPersoonKoppeling &k) {
        return (zekerheid ? k.koppeling.zekerheid : k.koppeling.Koppelingsoort) == getal;
    });
}
} // namespace

bool ClsSelectie::evalueerKoppelingen(const ClsPersoon &persoon, qint32 veld, qint32 getal, qint32 operatorCode) {
    const quint32 id = persoon.recordId();
    const auto metRol = [&](qint32 rol) { return aantal(m_db.geefGekoppeldePersonenMetRol(id, rol)); };
    qint32 waarde = 0;
    switch (veld) {
    case 54: return heeftKoppelingMet(m_db, id, 2, false, getal);
    case 53: return heeftKoppelingMet(m_db, id, 3, false, getal);
    case -969: return heeftKoppelingMet(m_db, id, 2, true, getal);
    case -967: return heeftKoppelingMet(m_db, id, 3, true, getal);
    case -968: return heeftKoppelingMet(m_db, id, 1, true, getal);
    case 101: waarde = aantalMetRol(m_db, id, 2); break;
    case 50: waarde = aantalMetRol(m_db, id, 3); break;
    case 88: waarde = aantalMetRol(m_db, id, 1); break;
    case 266: waarde = aantalGetuigenVan(m_db, id, 9); break;
    case 270: waarde = aantalGetuigenVan(m_db, id, 10); break;
    case 288: waarde = aantalRelatiegetuigen(m_db, id); break;
    case 470: waarde = aantalGetuigenVan(m_db, id, 9) + aantalGetuigenVan(m_db, id, 10) + aantalRelatiegetuigen(m_db, id); break;
    case 41: waarde = metRol(nsKoppelingRol::alleGetuigeVanRollen); break;
    case 27: waarde = metRol(15) + metRol(17); break;
    case 29: waarde = metRol(13) + metRol(14); break;
    case 32: waarde = metRol(16) + metRol(18); break;
    case -985: waarde = generaties(m_db, id, getal, true); break;
    case -984: waarde = generaties(m_db, id, getal, false); break;
    default: return false;
    }
    return vergelijkGetal(waarde, getal, operatorCode);
}
