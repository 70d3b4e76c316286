// The group store: adding, reading, changing, emptying and deleting groups and their memberships.
#include "database/ClsDatabase.h"
#include "database/ClsGroepVergelijkRecord.h"
#include "storage/AlleenLezenModus.h"
#include "storage/nsIdBereik.h"
#include "storage/nsZetTerug.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace {
constexpr qint32 persoonSoort = 1;
constexpr qint32 groepSoort = 6;

// The position of the key's first index entry, or -1.
qint32 positieVan(const ClsSleutelIndexbestand &index, quint32 sleutel) {
    return index.zoekPositie(ClsIndexRecord(sleutel, 0));
}
} // namespace

bool ClsDatabase::voegGroepToe(ClsGroepRecord &groep) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return false;
    const quint32 slot = groepen.aantalRecords();
    // Left, the entries of gone groups would show the new group to their members. Dropped first, so
    // that the members' joins count as naming a gone group below.
    laatVerdwenenIngangenVallen(groepIndex, slot, "Groep toevoegen", "groepen");
    // Above every indexed group, also in an index out of order, and above the members and conditions
    // a damaged tree left of gone groups: they would show in the new group. Below the top of the range.
    const quint32 hoogste = groepIndex.leesRecords([](std::span<const ClsIndexRecord> records) {
        quint32 h = 0;
        for (const ClsIndexRecord &r : records)
            if (r.sleutel != nsIdBereik::top)
                h = std::max(h, r.sleutel);
        return h;
    });
    const ClsVerwezenIds::Hoogste verwezen = m_verwezenIds.geef(*this);
    groep.id = nsIdBereik::volgende(nsIdBereik::basis(hoogste, verwezen.groep, verwezen.groepBovenaan));
    if (groep.id == 0) {
        TFrmLog::Log(QStringLiteral("Groep toevoegen: [FOUT] geen vrij intern nummer meer."));
        toonFout(QStringLiteral("Geen vrij intern nummer meer."));
        return false;
    }
    // The record first, so that the entry never names a slot that a later group would fill; the
    // record goes again when the entry cannot be added.
    if (!groepen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep, true))
        return false;
    return nsZetTerug::schrijfOfZetTerug([&] { return groepIndex.voegToe(ClsIndexRecord(groep.id, slot)) >= 0; },
                                         [&] { groepen.verwijderRecord(slot, false); });
}

bool ClsDatabase::bestaatGroep(quint32 id) const {
    return positieVan(groepIndex, id) >= 0;
}

ClsGroepRecord ClsDatabase::leesGroep(quint32 id) {
    const qint32 positie = positieVan(groepIndex, id);
    ClsGroepRecord groep;
    if (positie < 0 || groepen.leesRecord(groep, groepIndex.geefRecord(quint32(positie))->recordnummer) !=
                           eLeesresultaat::Gelezen)
        return {};
    return groep;
}

ClsGroepRecord ClsDatabase::zoekGroepMetNaam(quint32 naamId) {
    const quint32 aantal = groepen.aantalRecords();
    for (quint32 n = 0; n < aantal; ++n) {
        ClsGroepRecord groep;
        if (groepen.leesRecord(groep, n) == eLeesresultaat::Gelezen && groep.naam == naamId)
            return groep;
    }
    return {};
}

void ClsDatabase::leesGroepenVanPersoon(quint32 persoonId, std::vector<ClsGroepRecord> &uit) {
    uit.clear();
    ClsPersoon persoon = geefPersoon(persoonId);
    if (!magPubliceren(persoon, false))
        return;
    std::vector<ClsGroepJoinRecord> joins;
    groepkoppelingen.zoekJoinrecords(persoonId, persoonSoort, joins);
    for (const ClsGroepJoinRecord &join : joins) {
        const ClsGroepRecord groep = leesGroep(join.id2);
        if (groep.id != 0)
            uit.push_back(groep);
    }
    const ClsGroepVergelijkRecord volgorde{*this};
    std::stable_sort(uit.begin(), uit.end(),
                     [&](const ClsGroepRecord &a, const ClsGroepRecord &b) { return volgorde(a, b) < 0; });
}

bool ClsDatabase::wijzigGroep(const ClsGroepRecord &groep) {
    const qint32 positie = positieVan(groepIndex, groep.id);
    if (positie < 0)
        return false;
    const quint32 slot = groepIndex.geefRecord(quint32(positie))->recordnummer;
    ClsGroepRecord opgeslagen;
    if (groepen.leesRecord(opgeslagen, slot) != eLeesresultaat::Gelezen)
        return false;
    if (!opgeslagen.isGelijkOpgeslagen(groep))
        groepen.schrijfRecord(groep, slot, true);
    return true;
}

bool ClsDatabase::verwijderGroep(quint32 id) {
    const qint32 positie = positieVan(groepIndex, id);
    if (positie < 0)
        return false;
    // In the reverse order of adding: what names the group goes before the group itself, so that a
    // crash in between never leaves a membership or entry of a group without record.
    const quint32 slot = groepIndex.geefRecord(quint32(positie))->recordnummer;
    if (!groepkoppelingen.verwijderJoinrecordsVan(id, groepSoort))
        return false;
    verwijderConditiesVanGroep(id);
    if (groepIndex.verwijderPosities(positie, positie, false) == 0 || !groepIndex.schrijfIndex(false))
        return false;
    return groepen.verwijderRecord(slot, false);
}

void ClsDatabase::maakGroepLeeg(quint32 id) {
    const qint32 modus = groepkoppelingen.modus;
    groepkoppelingen.zetModus(0);
    const bool gelukt = groepkoppelingen.verwijderJoinrecordsVan(id, groepSoort);
    if (!gelukt)
        toonFout(QStringLiteral("De groep kan niet leeggemaakt worden."));
    groepkoppelingen.zetModus(modus);
    if (modus == 1)
        groepkoppelingen.schrijfIndex(true);
}

bool ClsDatabase::voegGroepskoppelingenToe(std::vector<ClsGroepJoinRecord> koppelingen) {
    const auto sleutel = [](const ClsGroepJoinRecord &j) { return std::tuple(j.id1, j.soort1, j.id2, j.soort2); };
    // Every membership once, also when the list repeats it further apart: a second pair of entries
    // would outlive the removal of the first.
    std::set<std::tuple<quint32, qint32, quint32, qint32>> gezien;
    std::vector<ClsGroepJoinRecord> nieuw;
    for (const ClsGroepJoinRecord &j : koppelingen) {
        if (j.soort1 >= j.soort2 || !gezien.insert(sleutel(j)).second || groepkoppelingen.zoekPositie(j) >= 0)
            continue;
        ClsGroepJoinRecord omgekeerd = j;
        omgekeerd.draaiOm();
        nieuw.push_back(j);
        nieuw.push_back(omgekeerd);
    }
    return groepkoppelingen.voegRecordsToe(nieuw);
}
