// The condition store: adding, reading and deleting the conditions of groups through their index.
#include "database/ClsDatabase.h"
#include "storage/nsZetTerug.h"

namespace {
// The index entries of the group (all of them for 0), in index order.
std::vector<ClsIndexRecord> ingangenVan(const ClsSleutelIndexbestand &index, quint32 groepId) {
    if (groepId == 0)
        return index.leesRecords([](std::span<const ClsIndexRecord> r) { return std::vector(r.begin(), r.end()); });
    return index.geefReeks(ClsIndexRecord(groepId, 0));
}
} // namespace

bool ClsDatabase::voegConditieRecordToe(ClsConditieRecord &conditie) {
    // Left, the entries of gone conditions would give the new one to their groups.
    laatVerdwenenIngangenVallen(conditieIndex, condities.aantalRecords(), "Conditie toevoegen", "condities");
    const ClsIndexRecord ingang(conditie.groepId, condities.aantalRecords());
    const qint32 positie = conditieIndex.voegToe(ingang);
    if (positie < 0)
        return false;
    conditie.recordnummer = ingang.recordnummer;
    // Taken out again when the append fails, the entry never names a slot a later condition fills.
    return nsZetTerug::schrijfOfZetTerug(
        [&] { return condities.voegNieuwRecordToeAanHetEindeVanHetDatabestand(conditie, true); },
        [&] { conditieIndex.verwijderPosities(positie, positie, true); });
}

void ClsDatabase::voegConditiePersoonToe(quint32 groepId, quint32 persoonId, const ClsConditiePersoon &bereik) {
    ClsConditieRecord conditie(groepId, persoonId, bereik);
    voegConditieRecordToe(conditie);
}

void ClsDatabase::leesCondities(quint32 groepId, std::vector<ClsConditieRecord> &uit) {
    uit.clear();
    for (const ClsIndexRecord &ingang : ingangenVan(conditieIndex, groepId)) {
        ClsConditieRecord conditie;
        if (condities.leesRecord(conditie, ingang.recordnummer) == eLeesresultaat::Gelezen)
            uit.push_back(conditie);
    }
}

bool ClsDatabase::verwijderConditie(quint32 groepId, quint32 recordnummer) {
    const qint32 eerste = conditieIndex.zoekPositie(ClsIndexRecord(groepId, 0));
    if (eerste < 0)
        return false;
    const std::vector<ClsIndexRecord> ingangen = conditieIndex.geefReeks(ClsIndexRecord(groepId, 0));
    for (size_t i = 0; i < ingangen.size(); ++i) {
        if (ingangen[i].recordnummer != recordnummer)
            continue;
        condities.verwijderRecord(recordnummer, false);
        const qint32 positie = eerste + qint32(i);
        conditieIndex.verwijderPosities(positie, positie, true);
        return true;
    }
    return false;
}

bool ClsDatabase::verwijderConditiesVanGroep(quint32 groepId) {
    const ClsIndexRecord sleutel(groepId, 0);
    qint32 positie = conditieIndex.zoekPositie(sleutel);
    if (positie < 0)
        return false;
    while (positie >= 0) {
        condities.verwijderRecord(conditieIndex.geefRecord(quint32(positie))->recordnummer, false);
        // Refused while a restore runs: stop rather than meet the same entry for ever.
        if (conditieIndex.verwijderPosities(positie, positie, false) == 0)
            break;
        positie = conditieIndex.zoekPositie(sleutel);
    }
    conditieIndex.schrijfIndex(false);
    return true;
}
