#include "maintenance/nsPersoonsnummerTop.h"

#include "database/ClsDatabase.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"
#include "storage/nsIdBereik.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {
constexpr qint32 soortPersoon = 1;

using Verplaatsing = std::map<quint32, quint32>;

// The field takes its new id when it names a moved person; whether it changed.
bool vervang(quint32 &veld, const Verplaatsing &naar) {
    const auto n = naar.find(veld);
    if (n == naar.end())
        return false;
    veld = n->second;
    return true;
}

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

template <typename J> bool vervangPersoonIn(J &j, const Verplaatsing &naar) {
    bool v = false;
    if (j.soort1 == soortPersoon)
        v = vervang(j.id1, naar);
    if (j.soort2 == soortPersoon)
        v = vervang(j.id2, naar) || v;
    return v;
}

template <typename T, typename F> void neemUitRecords(ClsBestandMetDatarecords<T> &bestand, F &&neem) {
    for (quint32 n = 0; n < bestand.aantalRecords(); ++n) {
        T record;
        if (bestand.leesRecord(record, n) == eLeesresultaat::Gelezen)
            neem(record);
    }
}

// Every person id that a person, a birth or death, a relation, a link, a join, a match, a value-add,
// a group scope or a setting holds, sorted, each once: a moved person takes none of them, so that it
// is lent no gone person's records.
std::vector<quint32> genoemdePersonen(ClsDatabase &db) {
    std::vector<quint32> ids;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        ids.push_back(db.personenlijst[i]->recordId());
    for (const ClsSleutelIndexbestand *index : {&db.geboorteIndex, &db.overlijdenIndex})
        index->leesRecords([&](auto records) {
            for (const auto &r : records)
                ids.push_back(r.sleutel);
        });
    neemUitRecords(db.geboortes, [&](const ClsGeboorteRecord &r) { ids.push_back(r.persoonId); });
    neemUitRecords(db.overlijdens, [&](const ClsOverlijdenRecord &r) { ids.push_back(r.persoonId); });
    neemUitRecords(db.relaties, [&](const ClsRelatieRecord &r) { ids.insert(ids.end(), {r.persoon1, r.persoon2}); });
    db.relatieIndex.leesRecords([&](auto records) {
        for (const auto &r : records)
            ids.insert(ids.end(), {r.persoon1, r.persoon2});
    });
    db.koppelingen.leesRecords([&](auto records) {
        for (const auto &k : records)
            ids.insert(ids.end(), {k.persoon, k.anderePersoon});
    });
    const auto joins = [&](const auto &bestand) {
        bestand.leesRecords([&](auto records) {
            for (const auto &j : records) {
                if (j.soort1 == soortPersoon)
                    ids.push_back(j.id1);
                if (j.soort2 == soortPersoon)
                    ids.push_back(j.id2);
            }
        });
    };
    joins(db.feitenkoppelingen);
    joins(db.groepkoppelingen);
    joins(db.materiaalkoppelingen);
    neemUitRecords(db.myHeritageMatches, [&](const ClsMyHeritageMatchRecord &r) { ids.push_back(r.persoonId); });
    neemUitRecords(db.myHeritageValueAdds, [&](const ClsMyHeritageValueAddRecord &r) { ids.push_back(r.persoonId); });
    neemUitRecords(db.condities, [&](const ClsConditieRecord &r) {
        if (r.soort == ClsConditieRecord::bereikSoort)
            ids.push_back(r.tweedeSleutel);
    });
    ids.push_back(quint32(nsEigenschappen::referentiepersoon));
    for (const ClsBladwijzer &b : nsEigenschappen::bladwijzers)
        ids.push_back(quint32(b.persoonId));
    ids.push_back(db.kopregel().huidigePersoon());
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// The new ids of `aantal` persons: after the highest id named below the top part while they stay
// below it, else the lowest ids nothing names. Fewer when no id is left.
std::vector<quint32> vrijeIds(const std::vector<quint32> &genoemd, size_t aantal) {
    const auto onderTop = std::lower_bound(genoemd.begin(), genoemd.end(), nsIdBereik::bovenaan);
    const quint32 hoogste = onderTop == genoemd.begin() ? 0 : *(onderTop - 1);
    std::vector<quint32> uit;
    if (quint64(hoogste) + aantal < nsIdBereik::bovenaan) {
        for (quint32 id = hoogste + 1; uit.size() < aantal; ++id)
            uit.push_back(id);
        return uit;
    }
    auto bezet = genoemd.begin();
    for (quint32 id = 1; id < nsIdBereik::bovenaan && uit.size() < aantal; ++id) {
        while (bezet != genoemd.end() && *bezet < id)
            ++bezet;
        if (bezet == genoemd.end() || *bezet != id)
            uit.push_back(id);
    }
    return uit;
}

// The settings of the tree that name a person: the reference person, the bookmarks (whose change
// counts as a change of the tree) and the person the header shows first.
void vervangInInstellingen(ClsDatabase &db, const Verplaatsing &naar) {
    quint32 referentie = quint32(nsEigenschappen::referentiepersoon);
    if (vervang(referentie, naar))
        nsEigenschappen::referentiepersoon = qint32(referentie);
    for (qsizetype i = 0; i < nsEigenschappen::bladwijzers.size(); ++i) {
        quint32 id = quint32(nsEigenschappen::bladwijzers[i].persoonId);
        if (vervang(id, naar)) {
            nsEigenschappen::bladwijzers[i].persoonId = qint32(id);
            nsEigenschappen::bladwijzersGewijzigd = true;
        }
    }
    quint32 huidig = db.kopregel().huidigePersoon();
    if (vervang(huidig, naar))
        db.kopregel().zetHuidigePersoon(huidig);
}

// The persons and every record, entry and setting that names them, each file in one pass.
void verplaatsPersonen(ClsDatabase &db, const Verplaatsing &naar) {
    // The records in their own slots and the listed persons filed again under the new ids; no group
    // is judged again, since their joins follow below.
    for (const auto &[oud, nieuw] : naar) {
        ClsPersoon *gelijst = db.personenlijst.zoekOpId(oud);
        db.personenlijst.verwijderElement(gelijst, false);
        gelijst->record.id = nieuw;
        db.personenlijst.voegToe(gelijst);
    }
    db.sorteerPersonenlijst();
    vervangInRecords(db.geboortes, [&](ClsGeboorteRecord &r) { return vervang(r.persoonId, naar); });
    vervangInRecords(db.overlijdens, [&](ClsOverlijdenRecord &r) { return vervang(r.persoonId, naar); });
    for (ClsSleutelIndexbestand *index : {&db.geboorteIndex, &db.overlijdenIndex})
        vervangIn(*index, [&](ClsIndexRecord &r) { return vervang(r.sleutel, naar); });
    vervangInRecords(db.relaties, [&](ClsRelatieRecord &r) {
        const bool een = vervang(r.persoon1, naar);
        return vervang(r.persoon2, naar) || een;
    });
    vervangIn(db.relatieIndex, [&](ClsRelatieIndexRecord &r) {
        const bool een = vervang(r.persoon1, naar);
        return vervang(r.persoon2, naar) || een;
    });
    vervangIn(db.koppelingen, [&](ClsKoppelingRecord &k) {
        const bool een = vervang(k.persoon, naar);
        return vervang(k.anderePersoon, naar) || een;
    });
    vervangIn(db.feitenkoppelingen, [&](ClsFeitJoinRecord &j) { return vervangPersoonIn(j, naar); });
    vervangIn(db.groepkoppelingen, [&](ClsGroepJoinRecord &j) { return vervangPersoonIn(j, naar); });
    vervangIn(db.materiaalkoppelingen, [&](ClsMateriaalJoinRecord &j) { return vervangPersoonIn(j, naar); });
    vervangInRecords(db.myHeritageMatches, [&](ClsMyHeritageMatchRecord &r) { return vervang(r.persoonId, naar); });
    vervangIn(db.myHeritageMatchIndex, [&](auto &r) { return vervang(r.persoonId, naar); });
    vervangInRecords(db.myHeritageValueAdds, [&](ClsMyHeritageValueAddRecord &r) { return vervang(r.persoonId, naar); });
    vervangIn(db.myHeritageValueAddIndex, [&](auto &r) { return vervang(r.persoonId, naar); });
    // A group's scope names its start person.
    vervangInRecords(db.condities, [&](ClsConditieRecord &r) {
        return r.soort == ClsConditieRecord::bereikSoort && vervang(r.tweedeSleutel, naar);
    });
    vervangInInstellingen(db, naar);
}
}  // namespace

quint32 nsPersoonsnummerTop::verplaats(ClsDatabase &db, const std::function<void(quint32, quint32)> &gemeld) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    std::vector<quint32> teVerplaatsen;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        if (nsIdBereik::isBovenaan(db.personenlijst[i]->recordId()))
            teVerplaatsen.push_back(db.personenlijst[i]->recordId());
    if (teVerplaatsen.empty())
        return 0;
    std::sort(teVerplaatsen.begin(), teVerplaatsen.end());
    const std::vector<quint32> nieuw = vrijeIds(genoemdePersonen(db), teVerplaatsen.size());
    Verplaatsing naar;
    for (size_t i = 0; i < nieuw.size(); ++i) {
        const quint32 oud = teVerplaatsen[i];
        // The record in its own slot first: a person whose record cannot be written stays.
        ClsPersoonRecord record = db.personenlijst.zoekOpId(oud)->record;
        record.id = nieuw[i];
        if (db.personen.schrijfRecord(record, quint32(record.recordnummer), true))
            naar.emplace(oud, nieuw[i]);
    }
    if (naar.empty())
        return 0;
    verplaatsPersonen(db, naar);
    for (const auto &[oud, n] : naar) {
        db.verplaatstePersonen.voegToe(oud, n);
        gemeld(oud, n);
    }
    return quint32(naar.size());
}
