// The media store: linking media records to owners, reading an owner's media rows, changing records,
// unlinking, and sweeping media that no link uses any more.
#include "database/ClsDatabase.h"
#include "storage/nsZetTerug.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <span>

namespace {
constexpr qint32 soortPersoon = 1;
constexpr qint32 soortMateriaal = 5;
// The window kind of the media window in the open-window registry.
constexpr qint32 materiaalvenster = 19;

std::optional<ClsMateriaalRecord> kopieVan(const ClsGenericList<ClsMateriaalRecord> &lijst, quint32 id) {
    std::lock_guard slot(lijst.vergrendeling());
    const ClsMateriaalRecord *m = lijst.zoekOpId(id);
    return m ? std::optional(*m) : std::nullopt;
}
// After a change of an owner's media: the person's selection groups (other owners have none), then
// the owner's change date.
void werkEigenaarBij(ClsDatabase &db, quint32 eigenaarId, qint32 eigenaarSoort, bool wijzigDatum) {
    if (eigenaarSoort == soortPersoon)
        db.werkGroepenBijVoorPersoon(db.geefPersoonVoorBijwerken(eigenaarId));
    db.werkWijzigingsdatumBij(eigenaarId, eigenaarSoort, wijzigDatum);
}
} // namespace

void ClsDatabase::sorteerMateriaallijst() {
    const ClsMateriaalVergelijkRecords volgorde = materiaalVolgorde();
    materiaallijst.herorden([&](std::vector<ClsMateriaalRecord *> &records) { volgorde.sorteer(records); });
}

void ClsDatabase::sorteerMateriaallijstBijGebruik() {
    materiaallijst.herordenBijGebruik(
        [volgorde = materiaalVolgorde()](std::vector<ClsMateriaalRecord *> &records) { volgorde.sorteer(records); });
}

bool ClsDatabase::voegMateriaalToe(quint32 eigenaarId, qint32 eigenaarSoort, const ClsMateriaalRecord &materiaal,
                                   ClsMateriaalJoinRecord koppeling, bool wijzigDatum) {
    if (materiaal.id == 0) {
        toonFout(QStringLiteral("Materiaalbestand heeft geen ID"));
        return false;
    }
    if (!materiaallijst.bevatId(materiaal.id)) {
        auto nieuw = std::make_unique<ClsMateriaalRecord>(materiaal);
        nieuw->recordnummer = materialen.aantalRecords();
        if (!materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(*nieuw, true)) {
            TFrmLog::Log(QStringLiteral("Materiaal toevoegen: [FOUT] Kwendel kan record niet schrijven."));
            toonFout(QStringLiteral("Kwendel kan record niet schrijven"));
            return false;
        }
        materiaallijst.voegToeGesorteerd(nieuw.release(), materiaalVolgorde());
    }
    koppeling.id1 = eigenaarId;
    koppeling.soort1 = eigenaarSoort;
    koppeling.id2 = materiaal.id;
    koppeling.soort2 = soortMateriaal;
    if (eigenaarId == 0 || eigenaarSoort == 0)
        return false;
    ClsMateriaalJoinRecord omgekeerd = koppeling;
    omgekeerd.draaiOm();
    if (m_verzamelt) {
        m_verzameldeMateriaalkoppelingen.voegPaarToe(koppeling, omgekeerd);
        voegVerzameldeInVoorGroepen();
    } else {
        // The join and its reverse in one write: a crash never leaves one side alone.
        materiaalkoppelingen.voegPaarToe(koppeling, omgekeerd);
    }
    werkEigenaarBij(*this, eigenaarId, eigenaarSoort, wijzigDatum);
    return true;
}

std::optional<ClsMateriaalJoinRecord> ClsDatabase::zoekMateriaalkoppeling(const ClsJoinRecord &sleutel) const {
    // A collected link goes before an equal one of the file when merged, so it is the one found.
    if (const ClsMateriaalJoinRecord *verzameld = m_verzameldeMateriaalkoppelingen.zoek(sleutel))
        return *verzameld;
    ClsMateriaalJoinRecord zoek;
    static_cast<ClsJoinRecord &>(zoek) = sleutel;
    // Changes come from the calling thread only, so the position still holds when it is read.
    const qint32 plek = materiaalkoppelingen.zoekPositie(zoek);
    return plek < 0 ? std::nullopt : std::optional(*materiaalkoppelingen.geefRecord(quint32(plek)));
}

bool ClsDatabase::wijzigMateriaalkoppeling(const ClsMateriaalJoinRecord &koppeling) {
    ClsMateriaalJoinRecord omgekeerd = koppeling;
    omgekeerd.draaiOm();
    ClsMateriaalJoinRecord *heen = m_verzameldeMateriaalkoppelingen.zoek(koppeling);
    ClsMateriaalJoinRecord *terug = heen ? m_verzameldeMateriaalkoppelingen.zoek(omgekeerd) : nullptr;
    if (!terug)
        return materiaalkoppelingen.wijzigJoinrecord(koppeling);
    *heen = koppeling;
    *terug = omgekeerd;
    return true;
}

void ClsDatabase::voegVerzameldeMateriaalkoppelingenIn() {
    if (!m_verzamelt || m_verzameldeMateriaalkoppelingen.leeg())
        return;
    // In the order given, merged as inserting the pairs one after another would have.
    materiaalkoppelingen.voegReeksToe(m_verzameldeMateriaalkoppelingen.alle());
    m_verzameldeMateriaalkoppelingen.maakLeeg();
}

void ClsDatabase::leesMateriaalVanEigenaar(quint32 eigenaarId, qint32 eigenaarSoort,
                                           std::vector<ClsMateriaalHoofdvenster> &uit) {
    uit.clear();
    // Only a person owner is a person: another owner's id names no one in the person list.
    if (eigenaarSoort == soortPersoon) {
        ClsPersoon eigenaar = geefPersoon(eigenaarId);
        if (!magPubliceren(eigenaar, false))
            return;
    }
    std::vector<ClsMateriaalJoinRecord> joins;
    materiaalkoppelingen.zoekJoinrecords(eigenaarId, eigenaarSoort, joins);
    uit.reserve(joins.size());
    for (const ClsMateriaalJoinRecord &join : joins) {
        ClsMateriaalHoofdvenster rij;
        if (const auto m = kopieVan(materiaallijst, join.id2))
            static_cast<ClsMateriaalRecord &>(rij) = *m;
        rij.omschrijving = quint32(join.beschrijvingTekstId);
        rij.publiceren = join.publiceren;
        rij.positie = quint32(join.volgorde);
        rij.gebeurtenis = join.gebeurteniscode;
        rij.gebeurtenisId = quint32(join.gebeurtenisId);
        uit.push_back(rij);
    }
    // The stored position is a signed word; the strip counts it unsigned.
    std::stable_sort(uit.begin(), uit.end(),
                     [](const ClsMateriaalHoofdvenster &a, const ClsMateriaalHoofdvenster &b) { return a.positie < b.positie; });
}

qint32 ClsDatabase::wijzigMateriaal(const ClsMateriaalRecord &materiaal) {
    const std::optional<ClsMateriaalRecord> oud = kopieVan(materiaallijst, materiaal.id);
    if (!oud)
        return 0;
    if (*oud == materiaal)
        return 1;
    const ClsMateriaalVergelijkRecords volgorde = materiaalVolgorde();
    // The changed record keeps the slot it is written to.
    ClsMateriaalRecord nieuw = materiaal;
    nieuw.recordnummer = oud->recordnummer;
    materiaallijst.verwijder(*oud, volgorde, true);
    materiaallijst.voegToeGesorteerd(new ClsMateriaalRecord(nieuw), volgorde);
    const auto zetTerug = [&] {
        materiaallijst.verwijder(nieuw, volgorde, true);
        materiaallijst.voegToeGesorteerd(new ClsMateriaalRecord(*oud), volgorde);
    };
    if (!nsZetTerug::schrijfOfZetTerug([&] { return materialen.schrijfRecord(nieuw, oud->recordnummer, true); },
                                       zetTerug)) {
        toonFout(QStringLiteral("Kwendel kan het record niet schrijven."));
        return 0;
    }
    std::vector<ClsMateriaalJoinRecord> eigenaren;
    materiaalkoppelingen.zoekJoinrecords(materiaal.id, soortMateriaal, eigenaren);
    for (const ClsMateriaalJoinRecord &join : eigenaren)
        werkEigenaarBij(*this, join.id2, join.soort2, true);
    return 2;
}

void ClsDatabase::ontkoppelMateriaal(quint32 eigenaarId, qint32 eigenaarSoort, quint32 materiaalId) {
    materiaalkoppelingen.verwijderJoinrecordPaar(
        ClsMateriaalJoinRecord(eigenaarId, eigenaarSoort, materiaalId, soortMateriaal));
    werkWijzigingsdatumBij(eigenaarId, eigenaarSoort, true);
}

void ClsDatabase::verwijderOngekoppeldMateriaal(quint32 materiaalId) {
    ClsMateriaalRecord kopie = kopieVan(materiaallijst, materiaalId).value_or(ClsMateriaalRecord());
    std::vector<ClsMateriaalJoinRecord> over;
    materiaalkoppelingen.zoekJoinrecords(materiaalId, soortMateriaal, over);
    if (over.empty()) {
        const ClsMateriaalVergelijkRecords volgorde = materiaalVolgorde();
        // Every slot no link uses goes, and so does its listed record: a listed record whose slot is
        // deleted would come back to life with its next change.
        const quint32 aantal = materialen.aantalRecords();
        for (quint32 n = 0; n < aantal; ++n) {
            ClsMateriaalRecord r;
            if (materialen.leesRecord(r, n) != eLeesresultaat::Gelezen ||
                materiaalkoppelingen.aantalJoinrecords(r.id, soortMateriaal) != 0)
                continue;
            materialen.verwijderRecord(n, false);
            const auto gelijst = kopieVan(materiaallijst, r.id);
            if (gelijst && gelijst->recordnummer == n)
                materiaallijst.verwijder(*gelijst, volgorde, true);
        }
        if (kopie.id != 0 && materiaallijst.bevatId(materiaalId))
            materiaallijst.verwijder(kopie, volgorde, true);
        nsKwendel::openVensters.ververs(materiaalvenster);
        return;
    }
    const bool allemaal = std::all_of(over.begin(), over.end(),
                                      [](const ClsMateriaalJoinRecord &j) { return j.publiceren == 1; });
    kopie.publiceren = allemaal ? 1 : 0;
    if (kopie.id != 0)
        wijzigMateriaal(kopie);
}
