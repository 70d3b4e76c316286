// The relation store: adding, reading, changing and deleting relations, and drawing new relation ids.
#include "database/ClsDatabase.h"

#include "foundation/KleineFuncties.h"
#include "foundation/TFrmLog.h"
#include "storage/PersonenVerwijderenBezig.h"

namespace {
// What follows a change that touches a partner: its change date, set to now when asked.
void werkPartnerBij(ClsDatabase &db, quint32 persoon, bool wijzigingsdatum) {
    db.werkWijzigingsdatumBij(persoon, 1, wijzigingsdatum);
}
} // namespace

qint32 ClsDatabase::zoekRelatiePositie(quint32 relatieId) const {
    return relatieIndex.zoekPositie(ClsRelatieIndexRecord(relatieId));
}

bool ClsDatabase::leesRelatieOpPositie(qint32 positie, ClsRelatieRecord &relatie) {
    const quint32 slot = relatieIndex.geefRecord(quint32(positie))->recordnummer;
    return relaties.leesRecord(relatie, slot) == eLeesresultaat::Gelezen;
}

bool ClsDatabase::voegRelatieToe(const ClsRelatieRecord &relatie, bool wijzigingsdatum) {
    if (zoekRelatiePositie(relatie.relatieId) >= 0)
        return true;
    ClsRelatieIndexRecord ingang(relatie.relatieId);
    ingang.persoon1 = relatie.persoon1;
    ingang.persoon2 = relatie.persoon2;
    ingang.recordnummer = relaties.aantalRecords();
    if (relatieIndex.voegToe(ingang) < 0)
        return false;
    // The entry names the slot the append is about to fill; without that slot it would name the
    // slot of the next relation, so it goes again.
    const auto neemIngangTerug = [&] {
        const qint32 positie = zoekRelatiePositie(relatie.relatieId);
        if (positie >= 0 && relatieIndex.geefRecord(quint32(positie))->recordnummer == ingang.recordnummer)
            relatieIndex.verwijderPosities(positie, positie, true);
    };
    bool toegevoegd = false;
    try {
        toegevoegd = relaties.voegNieuwRecordToeAanHetEindeVanHetDatabestand(relatie, true);
    } catch (...) {
        neemIngangTerug();
        throw;
    }
    if (!toegevoegd) {
        neemIngangTerug();
        return false;
    }
    werkPartnerBij(*this, relatie.persoon1, wijzigingsdatum);
    werkPartnerBij(*this, relatie.persoon2, wijzigingsdatum);
    return true;
}

void ClsDatabase::leesRelatie(quint32 relatieId, ClsRelatieRecord &relatie, bool /*privacy*/) {
    relatie.zetRelatievorm(eRelatievorm::Onbekend);
    const qint32 positie = zoekRelatiePositie(relatieId);
    if (positie < 0)
        return;
    ClsRelatieRecord gelezen;
    if (!leesRelatieOpPositie(positie, gelezen))
        return;
    relatie = gelezen;
}

void ClsDatabase::herleesRelatie(ClsRelatieRecord &relatie) {
    leesRelatie(relatie.relatieId, relatie, true);
}

bool ClsDatabase::schrijfRelatie(const ClsRelatieRecord &relatie, bool wijzigingsdatum) {
    const qint32 positie = zoekRelatiePositie(relatie.relatieId);
    if (positie < 0)
        return voegRelatieToe(relatie, wijzigingsdatum);
    ClsRelatieRecord opgeslagen;
    if (!leesRelatieOpPositie(positie, opgeslagen))
        return false;
    if (relatieRecordsGelijk(opgeslagen, relatie))
        return true;
    relaties.schrijfRecord(relatie, relatieIndex.geefRecord(quint32(positie))->recordnummer, true);
    plaatsInMatchWachtrijMetFamilie(relatie.persoon1, eMatchAanleiding::GewijzigdeGegevens, false);
    plaatsInMatchWachtrijMetFamilie(relatie.persoon2, eMatchAanleiding::GewijzigdeGegevens, false);
    werkPartnerBij(*this, relatie.persoon1, wijzigingsdatum);
    werkPartnerBij(*this, relatie.persoon2, wijzigingsdatum);
    return true;
}

void ClsDatabase::verwijderRelatie(quint32 persoon1, quint32 persoon2, quint32 relatieId) {
    TFrmLog::Log(QStringLiteral("Verwijder huwelijk ID ") + QString::number(qint32(relatieId)));
    const qint32 positie = zoekRelatiePositie(relatieId);
    if (positie < 0) {
        TFrmLog::Log(QStringLiteral("Niet gevonden"));
        return;
    }
    const bool bulk = personenVerwijderenBezig.isAan();
    relaties.verwijderRecord(relatieIndex.geefRecord(quint32(positie))->recordnummer, false);
    relatieIndex.verwijderPosities(positie, positie, !bulk);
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
