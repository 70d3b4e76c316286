// The relation store: adding, reading, changing and deleting relations, and drawing new relation ids.
#include "database/ClsDatabase.h"
#include "storage/nsZetTerug.h"

#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "settings/nsInstellingen.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <algorithm>

namespace {
// Where the index names a relation: its first entry's position (-1 when not indexed) and slot, taken
// together under the index's lock, since worker threads read while the main thread changes it.
struct Vindplaats {
    qint32 positie = -1;
    quint32 slot = 0;
};
Vindplaats vind(const ClsDatabase &db, quint32 relatieId) {
    return db.relatieIndex.leesRecords([relatieId](std::span<const ClsRelatieIndexRecord> alle) {
        const auto plek = std::lower_bound(alle.begin(), alle.end(), ClsRelatieIndexRecord(relatieId),
                                           ClsRelatieIndexRecordVergelijk{});
        if (plek == alle.end() || plek->relatieId != relatieId)
            return Vindplaats{};
        return Vindplaats{qint32(plek - alle.begin()), plek->recordnummer};
    });
}

// What follows a change that touches a partner: its selection groups, evaluated on an unmasked copy
// after its decision, and its change date, set to now when asked.
void werkPartnerBij(ClsDatabase &db, quint32 persoon, bool wijzigingsdatum) {
    db.werkGroepenBijVoorPersoon(db.geefPersoonVoorBijwerken(persoon));
    db.werkWijzigingsdatumBij(persoon, 1, wijzigingsdatum);
}

// Whether the relation of the two may be shown whole: both partners pass the test, each on an
// unmasked copy (a masked copy would be judged on what the masking left of it).
bool partnersMogenGepubliceerd(ClsDatabase &db, const ClsRelatieRecord &relatie) {
    // With the filter off every person passes: the partners need not be read for it.
    if (!nsInstellingen::PreferencesPrivacy::Active)
        return true;
    for (quint32 id : {relatie.persoon1, relatie.persoon2}) {
        ClsPersoon partner = db.geefPersoon(id);
        if (!db.magPubliceren(partner, false))
            return false;
    }
    return true;
}
} // namespace

qint32 ClsDatabase::zoekRelatiePositie(quint32 relatieId) const {
    return vind(*this, relatieId).positie;
}

bool ClsDatabase::leesRelatieOpPositie(qint32 positie, ClsRelatieRecord &relatie) {
    const quint32 slot = relatieIndex.geefRecord(quint32(positie))->recordnummer;
    return relaties.leesRecord(relatie, slot) == eLeesresultaat::Gelezen;
}

bool ClsDatabase::voegRelatieToe(const ClsRelatieRecord &relatie, bool wijzigingsdatum) {
    // Left, the entries of gone relations would show the new one to their partners.
    laatVerdwenenIngangenVallen(relatieIndex, relaties.aantalRecords(), "Relatie toevoegen", "relaties");
    if (zoekRelatiePositie(relatie.relatieId) >= 0)
        return true;
    ClsRelatieIndexRecord ingang(relatie.relatieId);
    ingang.persoon1 = relatie.persoon1;
    ingang.persoon2 = relatie.persoon2;
    ingang.recordnummer = relaties.aantalRecords();
    // The record first: an entry written before its slot would name the slot of the next relation
    // after a crash in between. The record goes again when the entry cannot be added.
    if (!relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true))
        return false;
    if (!nsZetTerug::schrijfOfZetTerug([&] { return relatieIndex.voegToe(ingang) >= 0; },
                                       [&] { relaties.verwijderRecord(ingang.recordnummer, false); }))
        return false;
    werkPartnerBij(*this, relatie.persoon1, wijzigingsdatum);
    werkPartnerBij(*this, relatie.persoon2, wijzigingsdatum);
    return true;
}

void ClsDatabase::leesRelatie(quint32 relatieId, ClsRelatieRecord &relatie, bool privacy) {
    relatie.zetRelatievorm(eRelatievorm::Onbekend);
    const Vindplaats plaats = vind(*this, relatieId);
    ClsRelatieRecord gelezen;
    if (plaats.positie < 0 || relaties.leesRecord(gelezen, plaats.slot) != eLeesresultaat::Gelezen)
        return;
    if (!privacy || partnersMogenGepubliceerd(*this, gelezen)) {
        relatie = gelezen;
        return;
    }
    namespace P = nsInstellingen::PreferencesPrivacy;
    if (!P::PublishNothing && (P::PublishName || P::PublishText)) {
        relatie.relatieId = gelezen.relatieId;
        relatie.persoon1 = gelezen.persoon1;
        relatie.persoon2 = gelezen.persoon2;
        relatie.zetRelatievorm(gelezen.relatievorm());
    }
}

void ClsDatabase::herleesRelatie(ClsRelatieRecord &relatie) {
    leesRelatie(relatie.relatieId, relatie, true);
}

bool ClsDatabase::schrijfRelatie(const ClsRelatieRecord &relatie, bool wijzigingsdatum) {
    // An entry of a gone relation would refuse the write: the relation is added again.
    laatVerdwenenIngangenVallen(relatieIndex, relaties.aantalRecords(), "Relatie toevoegen", "relaties");
    const Vindplaats plaats = vind(*this, relatie.relatieId);
    if (plaats.positie < 0)
        return voegRelatieToe(relatie, wijzigingsdatum);
    ClsRelatieRecord opgeslagen;
    if (relaties.leesRecord(opgeslagen, plaats.slot) != eLeesresultaat::Gelezen)
        return false;
    if (relatieRecordsGelijk(opgeslagen, relatie))
        return true;
    // A refused or failed write is no change: nothing to queue or date.
    if (!relaties.schrijfRecord(relatie, plaats.slot, true))
        return false;
    plaatsInMatchWachtrijMetFamilie(relatie.persoon1, eMatchAanleiding::GewijzigdeGegevens, false);
    plaatsInMatchWachtrijMetFamilie(relatie.persoon2, eMatchAanleiding::GewijzigdeGegevens, false);
    werkPartnerBij(*this, relatie.persoon1, wijzigingsdatum);
    werkPartnerBij(*this, relatie.persoon2, wijzigingsdatum);
    return true;
}

void ClsDatabase::verwijderRelatie(quint32 persoon1, quint32 persoon2, quint32 relatieId) {
    TFrmLog::Log(QStringLiteral("Verwijder huwelijk ID ") + QString::number(qint32(relatieId)));
    const Vindplaats plaats = vind(*this, relatieId);
    if (plaats.positie < 0) {
        TFrmLog::Log(QStringLiteral("Niet gevonden"));
        return;
    }
    const bool bulk = personenVerwijderenBezig.isAan();
    // The entry before its record, so that no entry is ever left naming a deleted slot.
    relatieIndex.verwijderPosities(plaats.positie, plaats.positie, !bulk);
    relaties.verwijderRecord(plaats.slot, false);
    if (!bulk)
        werkPartnerBij(*this, persoon1, true);
    werkPartnerBij(*this, persoon2, true);
}

quint32 ClsDatabase::nieuwRelatieId() {
    for (;;) {
        const quint32 id = nieuwVolgnummer();
        if (zoekRelatiePositie(id) < 0 && !koppelingRelatieIds.bevat(id, koppelingen))
            return id;
    }
}

bool ClsDatabase::isRelatieKinderloos(quint32 relatieId) {
    ClsRelatieRecord relatie(relatieId);
    herleesRelatie(relatie);
    return relatie.kinderloos();
}
