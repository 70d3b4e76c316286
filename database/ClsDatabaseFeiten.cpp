// The fact store: giving persons facts, listing, changing and unlinking them, with the fact list kept
// equal to the fact file.
#include "database/ClsDatabase.h"
#include "database/ClsFeitSleutelvolgorde.h"
#include "database/ClsFeitVergelijkRecord.h"
#include "storage/nsIdBereik.h"
#include "storage/nsZetTerug.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"

#include <algorithm>
#include <memory>
#include <span>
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
    // Above the joins a damaged tree left of gone facts: they would join the new fact to their owners.
    // Below the top of the range; refused before anything is written when no id is left there.
    const ClsVerwezenIds::Hoogste verwezen = m_verwezenIds.geef(*this);
    const quint32 id = nsIdBereik::volgende(
        nsIdBereik::basis(feitenlijst.hoogsteIdOnder(nsIdBereik::top), verwezen.feit, verwezen.feitBovenaan));
    if (id == 0) {
        TFrmLog::Log(QStringLiteral("Feit toevoegen: [FOUT] geen vrij intern nummer meer."));
        toonFout(QStringLiteral("Geen vrij intern nummer meer."));
        return 0;
    }
    feit.id = id;
    auto nieuw = std::make_unique<ClsFeitRecord>(feit);
    nieuw->recordnummer = feiten.aantalRecords();
    if (!feiten.voegNieuwRecordToeAanHetEindeVanHetDatabestand(*nieuw, true)) {
        TFrmLog::Log(QStringLiteral("Feit toevoegen: [FOUT] Kwendel kan record niet schrijven."));
        toonFout(QStringLiteral("Kwendel kan record niet schrijven"));
        return 0;
    }
    if (m_verzamelt)
        feitenlijst.voegToe(nieuw.release());
    else
        feitenlijst.voegToeGesorteerd(nieuw.release(), ClsFeitVergelijkRecord(this, true));
    if (eigenaarId == 0 || eigenaarSoort == 0)
        return 0;
    const ClsFeitJoinRecord heen(eigenaarId, eigenaarSoort, id, soortFeit);
    const ClsFeitJoinRecord terug(id, soortFeit, eigenaarId, eigenaarSoort);
    if (m_verzamelt) {
        m_verzameldeFeitjoins.push_back(heen);
        m_verzameldeFeitjoins.push_back(terug);
        voegVerzameldeInVoorGroepen();
    } else {
        // The join and its reverse in one write: a crash never leaves one side alone.
        feitenkoppelingen.voegPaarToe(heen, terug);
    }
    werkGroepenVanEigenaarBij(*this, eigenaarId, eigenaarSoort);
    werkWijzigingsdatumBij(eigenaarId, eigenaarSoort, wijzigDatum);
    return id;
}

void ClsDatabase::beginVerzamelen() {
    voegVerzameldeFeitenIn();
    voegVerzameldeMateriaalkoppelingenIn();
    m_verzamelt = true;
    m_eersteOngesorteerdeFeit = feitenlijst.aantal();
}

void ClsDatabase::eindVerzamelen() {
    // Nothing stays collected, also when a merge raises: the run has then failed, and its tree is put
    // back or discarded.
    struct Opruimen {
        ClsDatabase &db;
        ~Opruimen() {
            db.m_verzamelt = false;
            std::vector<ClsFeitJoinRecord>().swap(db.m_verzameldeFeitjoins);
            db.m_verzameldeMateriaalkoppelingen.maakLeeg();
        }
    } opruimen{*this};
    voegVerzameldeFeitenIn();
    voegVerzameldeMateriaalkoppelingenIn();
}

void ClsDatabase::voegVerzameldeInVoorGroepen() {
    // The groups read the joins; without groups to update they wait for the end.
    if (!groepenBijwerkenGepauzeerd && groepIndex.aantal() > 0) {
        voegVerzameldeFeitenIn();
        voegVerzameldeMateriaalkoppelingenIn();
    }
}

void ClsDatabase::voegVerzameldeFeitenIn() {
    if (!m_verzamelt)
        return;
    // Pairs in the order given, merged as inserting them one after another would have.
    if (!m_verzameldeFeitjoins.empty())
        feitenkoppelingen.voegReeksToe(std::span<const ClsFeitJoinRecord>(m_verzameldeFeitjoins));
    m_verzameldeFeitjoins.clear();
    feitenlijst.herorden([&](std::vector<ClsFeitRecord *> &lijst) {
        const size_t grens = std::min<size_t>(m_eersteOngesorteerdeFeit, lijst.size());
        if (grens < lijst.size())
            ClsFeitSleutelvolgorde(this, lijst).voegIn(lijst, grens);
    });
    m_eersteOngesorteerdeFeit = feitenlijst.aantal();
}

void ClsDatabase::sorteerFeitenlijst() {
    feitenlijst.herorden([&](std::vector<ClsFeitRecord *> &lijst) { ClsFeitSleutelvolgorde(this, lijst).sorteer(lijst); });
    m_eersteOngesorteerdeFeit = feitenlijst.aantal();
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
    // A merge sort: dates of one year can compare in a circle, and it stays within the list then too.
    if (gesorteerd)
        std::stable_sort(uit.begin(), uit.end(), ClsFeitVergelijkRecord(this, true));
    else
        std::stable_sort(uit.begin(), uit.end(), ClsFeitVergelijkDatum{});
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
