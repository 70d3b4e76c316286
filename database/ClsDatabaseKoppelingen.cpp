// The lists of linked persons read from the link index: one role, all links, one relation, witnesses.
#include "database/ClsDatabase.h"

#include "database/PersoonKoppelingVolgorden.h"
#include "database/eKoppelingRol.h"

#include <algorithm>

namespace {
// The linked person as the lists give it: masked when it may not be published, id 0 when it is not
// listed or is masked to nothing.
ClsPersoon geefGetoetstePersoon(ClsDatabase &db, quint32 id) {
    ClsPersoon persoon = db.geefPersoon(id);
    db.magPubliceren(persoon, true);
    return persoon;
}

// The entries the link index files under the person, in index order.
std::vector<ClsKoppelingRecord> koppelingenVan(const ClsDatabase &db, quint32 persoon) {
    ClsKoppelingRecord sleutel;
    sleutel.persoon = persoon;
    return db.koppelingen.geefReeks(sleutel);
}

// The partner details from the couple's relation: the form, the first event with a date or a place
// (civil; church only for a marriage; the banns only for forms 0-2), and the end and the note.
void vulPartnergegevens(ClsDatabase &db, ClsPersoonKoppeling &k) {
    ClsRelatieRecord relatie;
    relatie.persoon1 = k.koppeling.persoon;
    relatie.persoon2 = k.koppeling.anderePersoon;
    db.leesRelatie(k.koppeling.relatieId, relatie, true);
    k.relatievorm = relatie.relatievorm();
    if (k.relatievorm == 4)
        return;
    struct Gebeurtenis {
        qint32 soort;
        bool geldt;
        ClsDatum datum;
        quint32 plaats;
    };
    const Gebeurtenis gebeurtenissen[] = {
        {0, true, relatie.relatieDatum, relatie.relatiePlaats},
        {1, k.relatievorm == 0, relatie.kerkelijkDatum, relatie.kerkelijkPlaats},
        {2, k.relatievorm <= 2, relatie.ondertrouwDatum, relatie.ondertrouwPlaats},
    };
    for (const Gebeurtenis &g : gebeurtenissen) {
        if (g.geldt && (!g.datum.isLeeg() || g.plaats != 0)) {
            k.koppeling.Koppelingsoort = g.soort;
            k.begindatum = g.datum;
            k.beginplaats = g.plaats;
            break;
        }
    }
    k.einddatum = relatie.scheidingDatum;
    k.notitie = relatie.notitie;
    k.eindplaats = relatie.scheidingPlaats;
}
} // namespace

bool ClsDatabase::leesGekoppeldePersonen(quint32 persoon, qint32 rol, qint16 handmatig,
                                         ClsPersoonKoppelingen &lijst) {
    lijst.clear();
    const std::vector<ClsKoppelingRecord> alle = koppelingenVan(*this, persoon);
    if (alle.empty())
        return false;
    lijst.reserve(alle.size());
    for (const ClsKoppelingRecord &koppeling : alle) {
        if (koppeling.KoppelingRol != rol)
            continue;
        ClsPersoon gekoppeld = geefGetoetstePersoon(*this, koppeling.anderePersoon);
        if (gekoppeld.recordId() == 0)
            continue;
        ClsPersoonKoppeling k(koppeling, std::move(gekoppeld));
        if (rol == qint32(eKoppelingRol::Partner))
            vulPartnergegevens(*this, k);
        lijst.push_back(std::move(k));
    }
    sorteerKoppelingen(lijst, handmatig != 0 ? eKoppelingVolgorde::Gebruiker : eKoppelingVolgorde::Standaard,
                       *this);
    return true;
}

ClsPersoonKoppelingen ClsDatabase::geefGekoppeldePersonen(quint32 persoon, qint32 rol, qint16 handmatig) {
    ClsPersoonKoppelingen lijst;
    leesGekoppeldePersonen(persoon, rol, handmatig, lijst);
    return lijst;
}

ClsPersoonKoppelingen ClsDatabase::geefRelatiesZonderPartner(quint32 persoon) {
    ClsPersoonKoppelingen lijst;
    if (persoon == 0)
        return lijst;
    // Nothing leads from a person to such a relation but its entry, so every load of a person walks
    // the whole index: in one pass under one lock, the relations read afterwards.
    std::vector<quint32> relatieIds;
    relatieIndex.leesRecords([&](std::span<const ClsRelatieIndexRecord> alle) {
        for (const ClsRelatieIndexRecord &r : alle)
            if ((r.persoon1 == persoon && r.persoon2 == 0) || (r.persoon2 == persoon && r.persoon1 == 0))
                relatieIds.push_back(r.relatieId);
    });
    for (const quint32 relatieId : relatieIds) {
        ClsKoppelingRecord koppeling;
        koppeling.persoon = persoon;
        koppeling.relatieId = relatieId;
        koppeling.KoppelingRol = qint16(eKoppelingRol::Partner);
        ClsPersoonKoppeling k(koppeling, ClsPersoon());
        vulPartnergegevens(*this, k);
        lijst.push_back(std::move(k));
    }
    return lijst;
}

ClsPersoonKoppelingen ClsDatabase::geefGekoppeldePersonenMetRol(quint32 persoon, qint32 rol) {
    ClsPersoonKoppelingen lijst;
    if (rol == nsKoppelingRol::alleGetuigeVanRollen) {
        lijst = geefAlleKoppelingen(persoon);
        std::erase_if(lijst,
                      [](const ClsPersoonKoppeling &k) { return !nsKoppelingRol::isGetuigeVanRol(k.rol()); });
    } else {
        leesGekoppeldePersonen(persoon, rol, 0, lijst);
    }
    sorteerKoppelingen(lijst, eKoppelingVolgorde::Gebeurtenisdatum, *this);
    return lijst;
}

ClsPersoonKoppelingen ClsDatabase::geefAlleKoppelingen(quint32 persoon) {
    ClsPersoonKoppelingen lijst;
    for (const ClsKoppelingRecord &koppeling : koppelingenVan(*this, persoon)) {
        ClsPersoon gekoppeld = geefGetoetstePersoon(*this, koppeling.anderePersoon);
        if (gekoppeld.recordId() != 0)
            lijst.emplace_back(koppeling, std::move(gekoppeld));
    }
    sorteerKoppelingen(lijst, eKoppelingVolgorde::Relatie, *this);
    return lijst;
}

ClsPersoonKoppelingen ClsDatabase::geefGekoppeldePersonenBijRelatie(quint32 persoon, qint32 rol,
                                                                    quint32 relatieId) {
    ClsPersoonKoppelingen lijst = geefGekoppeldePersonen(persoon, rol, 0);
    std::erase_if(lijst, [&](const ClsPersoonKoppeling &k) { return k.koppeling.relatieId != relatieId; });
    return lijst; // still in the standard order
}

ClsPersoonKoppelingen geefKinderenVanPersonen(ClsDatabase &db, const ClsPersoonKoppelingen &personen,
                                              qint16 handmatig) {
    ClsPersoonKoppelingen kinderen;
    std::set<quint32> gezien;
    for (const ClsPersoonKoppeling &ouder : personen)
        for (ClsPersoonKoppeling &kind :
             db.geefGekoppeldePersonen(ouder.koppeling.anderePersoon, 3, handmatig))
            if (gezien.insert(kind.persoon.recordId()).second)
                kinderen.push_back(std::move(kind));
    sorteerKoppelingen(kinderen, handmatig != 0 ? eKoppelingVolgorde::Gebruiker : eKoppelingVolgorde::Gezin,
                       db);
    return kinderen;
}

qint32 ClsDatabase::aantalKinderen(quint32 persoon) {
    return qint32(geefGekoppeldePersonen(persoon, 3, 0).size());
}

ClsKoppelingRecord ClsDatabase::geefKoppeling(quint32 persoon, quint32 gekoppeld, qint32 rol) {
    for (const ClsPersoonKoppeling &k : geefGekoppeldePersonen(persoon, rol, 0))
        if (k.koppeling.anderePersoon == gekoppeld)
            return k.koppeling;
    return {};
}
