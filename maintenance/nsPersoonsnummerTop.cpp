#include "maintenance/nsPersoonsnummerTop.h"

#include "database/ClsDatabase.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"
#include "storage/nsIdBereik.h"

#include <algorithm>
#include <vector>

namespace {
constexpr qint32 soortPersoon = 1;
// Its "+ 1" is the top, which is never given: from here on no new id follows.
constexpr quint32 grens = nsIdBereik::top - 1;

bool teHoog(quint32 id) { return id >= grens; }

// Every entry of an index or join file that `vervang` changes; the file sorted again and written.
template <typename Bestand, typename F> void vervangIn(Bestand &bestand, F &&vervang) {
    const bool veranderd = bestand.wijzigRecords([&](auto &records) {
        bool v = false;
        for (auto &r : records)
            v = vervang(r) || v;
        return v;
    });
    if (veranderd) {
        bestand.sorteer();
        bestand.schrijfIndex(false);
    }
}

// Every live record of a data file that `vervang` changes, written back in its slot.
template <typename T, typename F> void vervangInRecords(ClsBestandMetDatarecords<T> &bestand, F &&vervang) {
    for (quint32 n = 0; n < bestand.aantalRecords(); ++n) {
        T record;
        if (bestand.leesRecord(record, n) == eLeesresultaat::Gelezen && vervang(record))
            bestand.schrijfRecord(record, n, true);
    }
}

bool vervang(quint32 &veld, quint32 oud, quint32 nieuw) {
    if (veld != oud)
        return false;
    veld = nieuw;
    return true;
}

template <typename J> bool vervangPersoonIn(J &j, quint32 oud, quint32 nieuw) {
    bool v = false;
    if (j.soort1 == soortPersoon)
        v = vervang(j.id1, oud, nieuw);
    if (j.soort2 == soortPersoon)
        v = vervang(j.id2, oud, nieuw) || v;
    return v;
}

// The highest person id below the top that a person, a birth or death, a relation, a link or a join
// holds: a new id above it lends no gone person's records to the moved one.
quint32 hoogsteOnderGrens(ClsDatabase &db) {
    quint32 hoogste = db.personenlijst.hoogsteIdOnder(grens);
    const auto neem = [&](quint32 id) {
        if (!teHoog(id))
            hoogste = std::max(hoogste, id);
    };
    for (const ClsSleutelIndexbestand *index : {&db.geboorteIndex, &db.overlijdenIndex})
        index->leesRecords([&](auto records) {
            for (const auto &r : records)
                neem(r.sleutel);
        });
    db.relatieIndex.leesRecords([&](auto records) {
        for (const auto &r : records)
            neem(r.persoon1), neem(r.persoon2);
    });
    db.koppelingen.leesRecords([&](auto records) {
        for (const auto &k : records)
            neem(k.persoon), neem(k.anderePersoon);
    });
    const auto joins = [&](const auto &bestand) {
        bestand.leesRecords([&](auto records) {
            for (const auto &j : records) {
                if (j.soort1 == soortPersoon)
                    neem(j.id1);
                if (j.soort2 == soortPersoon)
                    neem(j.id2);
            }
        });
    };
    joins(db.feitenkoppelingen);
    joins(db.groepkoppelingen);
    joins(db.materiaalkoppelingen);
    return hoogste;
}

// The person and every record, entry and setting that names it, from `oud` to `nieuw`.
bool verplaatsPersoon(ClsDatabase &db, quint32 oud, quint32 nieuw) {
    // The record in its own slot and the listed person filed again under the new id; no group is
    // judged again, since its joins follow below.
    ClsPersoon *gelijst = db.personenlijst.zoekOpId(oud);
    if (!gelijst)
        return false;
    ClsPersoonRecord record = gelijst->record;
    record.id = nieuw;
    if (!db.personen.schrijfRecord(record, quint32(record.recordnummer), true))
        return false;
    db.personenlijst.verwijderElement(gelijst, false);
    gelijst->record.id = nieuw;
    db.personenlijst.voegToe(gelijst);
    db.sorteerPersonenlijst();
    vervangInRecords(db.geboortes, [&](ClsGeboorteRecord &r) { return vervang(r.persoonId, oud, nieuw); });
    vervangInRecords(db.overlijdens, [&](ClsOverlijdenRecord &r) { return vervang(r.persoonId, oud, nieuw); });
    for (ClsSleutelIndexbestand *index : {&db.geboorteIndex, &db.overlijdenIndex})
        vervangIn(*index, [&](ClsIndexRecord &r) { return vervang(r.sleutel, oud, nieuw); });
    vervangInRecords(db.relaties, [&](ClsRelatieRecord &r) {
        const bool een = vervang(r.persoon1, oud, nieuw);
        return vervang(r.persoon2, oud, nieuw) || een;
    });
    vervangIn(db.relatieIndex, [&](ClsRelatieIndexRecord &r) {
        const bool een = vervang(r.persoon1, oud, nieuw);
        return vervang(r.persoon2, oud, nieuw) || een;
    });
    vervangIn(db.koppelingen, [&](ClsKoppelingRecord &k) {
        const bool een = vervang(k.persoon, oud, nieuw);
        return vervang(k.anderePersoon, oud, nieuw) || een;
    });
    vervangIn(db.feitenkoppelingen, [&](ClsFeitJoinRecord &j) { return vervangPersoonIn(j, oud, nieuw); });
    vervangIn(db.groepkoppelingen, [&](ClsGroepJoinRecord &j) { return vervangPersoonIn(j, oud, nieuw); });
    vervangIn(db.materiaalkoppelingen, [&](ClsMateriaalJoinRecord &j) { return vervangPersoonIn(j, oud, nieuw); });
    vervangInRecords(db.myHeritageMatches, [&](ClsMyHeritageMatchRecord &r) { return vervang(r.persoonId, oud, nieuw); });
    vervangIn(db.myHeritageMatchIndex, [&](auto &r) { return vervang(r.persoonId, oud, nieuw); });
    vervangInRecords(db.myHeritageValueAdds,
                     [&](ClsMyHeritageValueAddRecord &r) { return vervang(r.persoonId, oud, nieuw); });
    vervangIn(db.myHeritageValueAddIndex, [&](auto &r) { return vervang(r.persoonId, oud, nieuw); });
    // A group's scope names its start person.
    vervangInRecords(db.condities, [&](ClsConditieRecord &r) {
        return r.soort == ClsConditieRecord::bereikSoort && vervang(r.tweedeSleutel, oud, nieuw);
    });
    if (quint32(nsEigenschappen::referentiepersoon) == oud)
        nsEigenschappen::referentiepersoon = qint32(nieuw);
    return true;
}
}  // namespace

quint32 nsPersoonsnummerTop::verplaats(ClsDatabase &db, const std::function<void(quint32, quint32)> &gemeld) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    std::vector<quint32> teVerplaatsen;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        if (teHoog(db.personenlijst[i]->recordId()))
            teVerplaatsen.push_back(db.personenlijst[i]->recordId());
    if (teVerplaatsen.empty())
        return 0;
    quint32 hoogste = hoogsteOnderGrens(db);
    quint32 verplaatst = 0;
    for (const quint32 oud : teVerplaatsen) {
        const quint32 nieuw = nsIdBereik::volgende(hoogste);
        if (nieuw == 0 || teHoog(nieuw) || !verplaatsPersoon(db, oud, nieuw))
            break;
        hoogste = nieuw;
        ++verplaatst;
        gemeld(oud, nieuw);
    }
    return verplaatst;
}
