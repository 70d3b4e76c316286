// The fact store: giving persons facts, listing, changing and unlinking them, with the fact list kept
// equal to the fact file.
#include "database/ClsDatabase.h"
#include "database/ClsFeitVergelijkRecord.h"
#include "storage/nsZetTerug.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"

#include <memory>
#include <optional>
#include <mutex>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortFeit = 4;

// A copy of the listed fact with the id, taken under the list's lock; null when it is not listed.
std::optional<ClsFeitRecord> kopieVan(const ClsGenericList<ClsFeitRecord> &lijst, quint32 id) {
    std::lock_guard slot(lijst.vergrendeling());
    const ClsFeitRecord *feit = lijst.zoekOpId(id);
    return feit ? std::optional(*feit) : std::nullopt;
}

// After a change of a person's facts: the person's selection groups (other owners have none).
void werkGroepenVanEigenaarBij(ClsDatabase &db, quint32 eigenaarId, qint32 eigenaarSoort) {
    if (eigenaarSoort == soortPersoon)
        db.werkGroepenBijVoorPersoon(db.geefPersoonVoorBijwerken(eigenaarId));
}
} // namespace

quint32 ClsDatabase::voegFeitToe(quint32 eigenaarId, qint32 eigenaarSoort, ClsFeitRecord &feit, bool wijzigDatum) {
    const quint32 id = feitenlijst.hoogsteId() + 1;
    feit.id = id;
    auto nieuw = std::make_unique<ClsFeitRecord>(feit);
    nieuw->recordnummer = feiten.aantalRecords();
    if (!feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(*nieuw, true)) {
        TFrmLog::Log(QStringLiteral("Feit toevoegen: [FOUT] Kwendel kan record niet schrijven."));
        toonFout(QStringLiteral("Kwendel kan record niet schrijven"));
        return 0;
    }
    feitenlijst.voegToeGesorteerd(nieuw.release(), ClsFeitVergelijkRecord(this, true));
    if (eigenaarId == 0 || eigenaarSoort == 0)
        return 0;
    // The join and its reverse in one write: a crash never leaves one side alone.
    feitenkoppelingen.voegPaarToe(ClsFeitJoinRecord(eigenaarId, eigenaarSoort, id, soortFeit),
                                  ClsFeitJoinRecord(id, soortFeit, eigenaarId, eigenaarSoort));
    werkGroepenVanEigenaarBij(*this, eigenaarId, eigenaarSoort);
    werkWijzigingsdatumBij(eigenaarId, eigenaarSoort, wijzigDatum);
    return id;
}

void ClsDatabase::leesFeiten(quint32 eigenaarId, qint32 eigenaarSoort, std::vector<ClsFeitRecord> &uit,
                             qint32 soort, bool gesorteerd) {
    uit.clear();
    // Only a person owner is a person: another owner's id names no one in the person list.
    if (eigenaarSoort == soortPersoon) {
        ClsPersoon eigenaar = geefPersoon(eigenaarId);
        if (!magPubliceren(eigenaar, false))
            return;
    }
    std::vector<ClsFeitJoinRecord> joins;
    feitenkoppelingen.zoekJoinrecords(eigenaarId, eigenaarSoort, joins);
    for (const ClsFeitJoinRecord &join : joins) {
        const ClsFeitRecord feit = kopieVan(feitenlijst, join.id2).value_or(ClsFeitRecord());
        if (soort == -1 || soort == feit.soort)
            uit.push_back(feit);
    }
    if (gesorteerd)
        std::sort(uit.begin(), uit.end(), ClsFeitVergelijkRecord(this, true));
    else
        std::sort(uit.begin(), uit.end(), ClsFeitVergelijkDatum{});
}

bool ClsDatabase::wijzigFeit(const ClsFeitRecord &feit) {
    const std::optional<ClsFeitRecord> oud = kopieVan(feitenlijst, feit.id);
    if (!oud)
        return false;
    if (*oud == feit)
        return true;
    const ClsFeitVergelijkRecord volgorde(this, true);
    // The changed fact keeps the slot it is written to.
    ClsFeitRecord nieuw = feit;
    nieuw.recordnummer = oud->recordnummer;
    const auto zetTerug = [&] {
        feitenlijst.verwijder(nieuw, volgorde, true);
        feitenlijst.voegToeGesorteerd(new ClsFeitRecord(*oud), volgorde);
    };
    feitenlijst.verwijder(*oud, volgorde, true);
    feitenlijst.voegToeGesorteerd(new ClsFeitRecord(nieuw), volgorde);
    if (!nsZetTerug::schrijfOfZetTerug([&] { return feiten.schrijfRecord(nieuw, oud->recordnummer, true); },
                                       zetTerug)) {
        toonFout(QStringLiteral("Kwendel kan het record niet schrijven."));
        return false;
    }
    std::vector<ClsFeitJoinRecord> eigenaren;
    feitenkoppelingen.zoekJoinrecords(feit.id, soortFeit, eigenaren);
    for (const ClsFeitJoinRecord &join : eigenaren) {
        werkGroepenVanEigenaarBij(*this, join.id2, join.soort2);
        werkWijzigingsdatumBij(join.id2, join.soort2, true);
    }
    return true;
}

bool ClsDatabase::ontkoppelFeit(quint32 eigenaarId, qint32 eigenaarSoort, quint32 feitId) {
    const std::optional<ClsFeitRecord> feit = kopieVan(feitenlijst, feitId);
    if (!feit)
        return false;
    feitenkoppelingen.verwijderJoinrecordPaar(ClsFeitJoinRecord(eigenaarId, eigenaarSoort, feitId, soortFeit));
    // The list loses the fact only with its slot, so that both keep holding the same facts.
    if (feitenkoppelingen.aantalJoinrecords(feitId, soortFeit) == 0 && feiten.verwijderRecord(feit->recordnummer, false))
        feitenlijst.verwijder(*feit, ClsFeitVergelijkRecord(this, true), true);
    werkGroepenVanEigenaarBij(*this, eigenaarId, eigenaarSoort);
    werkWijzigingsdatumBij(eigenaarId, eigenaarSoort, true);
    return true;
}

bool ClsDatabase::heeftFeiten(const ClsPersoon &persoon) {
    std::vector<ClsFeitRecord> lijst;
    leesFeiten(persoon.recordId(), 1, lijst, -1, true);
    return !lijst.empty();
}
