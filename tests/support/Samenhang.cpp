/*
 * Fills a tree with a batch of linked edits and reads the stored records back to find
 * contradictions between them. The checks append lines to one list and carry on after a finding,
 * so a single run shows how far the damage goes. The main check compares indexes, links and joins
 * in both directions; a second one looks for references that lead nowhere and records nothing
 * refers to. Batches are recognised afterwards by the first names they gave their persons, so the
 * name format in the writer and in the counter must stay the same.
 */
#include "support/Samenhang.h"

#include "database/ClsPersoonNieuw.h"
#include "database/eKoppelingRol.h"

#include <algorithm>
#include <map>
#include <set>

namespace {
// Stores the first name as a text record first, because the person record holds only that text's
// number. Returns the id under which later steps link the person.
quint32 nieuwePersoon(ClsDatabase &db, const QString &voornaam, quint8 geslacht) {
    ClsPersoon p;
    p.record.voornamen = db.voornamen.schrijfTekstrecord(voornaam, true);
    p.record.geslacht = geslacht;
    return db.voegPersoonToe(p);
}

QString nr(quint32 n) {
    return QString::number(n);
}

// Checks index and person list against each other in two passes: each entry must lead to a record
// of its own person, then each person must have an entry. Works for any record type with a
// `persoonId`.
template <typename R>
void controleerPersoonIndex(ClsDatabase &db, ClsBestandMetDatarecords<R> &bestand, ClsSleutelIndexbestand &index,
                            const char *naam, QStringList &fouten) {
    std::set<quint32> sleutels;
    for (quint32 i = 0; i < index.aantal(); ++i) {
        const ClsIndexRecord ingang = *index.geefRecord(i);
        R record;
        // The read comes first: after a failed read the comparison is skipped, so the unset
        // `persoonId` is never looked at.
        if (bestand.leesRecord(record, ingang.recordnummer) != eLeesresultaat::Gelezen ||
            record.persoonId != ingang.sleutel)
            fouten << QString("%1: ingang van persoon %2 noemt slot %3 van een ander record")
                          .arg(naam, nr(ingang.sleutel), nr(ingang.recordnummer));
        if (!db.personenlijst.bevatId(ingang.sleutel))
            fouten << QString("%1: ingang van ontbrekende persoon %2").arg(naam, nr(ingang.sleutel));
        // The key is kept even when its slot was wrong, so such a person is not reported again
        // below as having no entry.
        if (!sleutels.insert(ingang.sleutel).second)
            fouten << QString("%1: persoon %2 twee keer").arg(naam, nr(ingang.sleutel));
    }
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        if (!sleutels.count(db.personenlijst[i]->recordId()))
            fouten << QString("%1: persoon %2 zonder ingang").arg(naam, nr(db.personenlijst[i]->recordId()));
}

// Each join must also be stored the other way round, and both of its ends must exist.
template <typename T> void controleerJoins(ClsDatabase &db, ClsBestandMetJoinrecords<T> &bestand, QStringList &fouten) {
    // Kind numbers as the joins store them: 1 person, 4 fact, 5 media, 6 group. A kind not listed
    // here counts as existing and gives no line.
    const auto bestaat = [&](qint32 soort, quint32 id) {
        switch (soort) {
        case 1:
            return db.personenlijst.bevatId(id);
        case 4:
            return db.feitenlijst.bevatId(id);
        case 5:
            return db.materiaallijst.bevatId(id);
        case 6:
            return db.groepIndex.zoekPositie(ClsIndexRecord(id, 0)) >= 0;
        default:
            return true;
        }
    };
    const std::vector<T> alle = bestand.leesRecords([](std::span<const T> r) { return std::vector<T>(r.begin(), r.end()); });
    // Filled completely before the check, since a reverse may stand later in the file than its
    // join. Person 12 in group 3 is {12, 1, 3, 6} and needs {3, 6, 12, 1}.
    std::multiset<std::tuple<quint32, qint32, quint32, qint32>> paren;
    for (const T &j : alle)
        paren.insert({j.id1, j.soort1, j.id2, j.soort2});
    for (const T &j : alle) {
        if (!paren.count({j.id2, j.soort2, j.id1, j.soort1}))
            fouten << QString("%1: %2/%3 -> %4/%5 zonder omgekeerde")
                          .arg(bestand.alias, nr(j.id1), nr(j.soort1), nr(j.id2), nr(j.soort2));
        if (!bestaat(j.soort1, j.id1) || !bestaat(j.soort2, j.id2))
            fouten << QString("%1: %2/%3 -> %4/%5 naar wat ontbreekt")
                          .arg(bestand.alias, nr(j.id1), nr(j.soort1), nr(j.id2), nr(j.soort2));
    }
}

void controleerPersonen(ClsDatabase &db, QStringList &fouten) {
    std::set<quint32> ids;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        const ClsPersoon &p = *db.personenlijst[i];
        if (!ids.insert(p.recordId()).second)
            fouten << QString("persoon %1 twee keer").arg(nr(p.recordId()));
        // Number 0 means no first name and is skipped. Only a null text is reported; an empty one
        // passes.
        if (p.record.voornamen != 0 && db.voornamen.geefTekst(p.record.voornamen).isNull())
            fouten << QString("persoon %1: voornaam %2 zonder tekst").arg(nr(p.recordId()), nr(p.record.voornamen));
    }
}

// Follows each relation and group entry to its slot and compares the id found there. Repeated ids
// are looked for among the relations only.
void controleerRelaties(ClsDatabase &db, QStringList &fouten) {
    std::set<quint32> ids;
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        const ClsRelatieIndexRecord ingang = *db.relatieIndex.geefRecord(i);
        ClsRelatieRecord record;
        if (db.relaties.leesRecord(record, ingang.recordnummer) != eLeesresultaat::Gelezen ||
            record.relatieId != ingang.relatieId)
            fouten << QString("relatie %1 noemt slot %2 van een ander record").arg(nr(ingang.relatieId), nr(ingang.recordnummer));
        if (!ids.insert(ingang.relatieId).second)
            fouten << QString("relatie %1 twee keer").arg(nr(ingang.relatieId));
    }
    for (quint32 i = 0; i < db.groepIndex.aantal(); ++i) {
        const ClsIndexRecord ingang = *db.groepIndex.geefRecord(i);
        ClsGroepRecord groep;
        if (db.groepen.leesRecord(groep, ingang.recordnummer) != eLeesresultaat::Gelezen || groep.id != ingang.sleutel)
            fouten << QString("groep %1 noemt slot %2 van een ander record").arg(nr(ingang.sleutel), nr(ingang.recordnummer));
    }
}

void controleerKoppelingen(ClsDatabase &db, QStringList &fouten) {
    // The sort and the binary search must use this same order, or the search would miss reverses
    // that are there.
    const ClsKoppelingRecordVolledigVergelijk volgorde;
    std::vector<ClsKoppelingRecord> alle = db.koppelingen.leesRecords(
        [](std::span<const ClsKoppelingRecord> r) { return std::vector<ClsKoppelingRecord>(r.begin(), r.end()); });
    std::sort(alle.begin(), alle.end(), volgorde);
    for (const ClsKoppelingRecord &k : alle) {
        const QString wie = QString("koppeling %1 -> %2 rol %3").arg(nr(k.persoon), nr(k.anderePersoon), nr(k.KoppelingRol));
        // The link as the other person should hold it; a match is whatever `volgorde` ranks as
        // equal.
        const ClsKoppelingRecord terug = nsKoppelingRol::omgekeerd(k);
        if (!std::binary_search(alle.begin(), alle.end(), terug, volgorde))
            fouten << wie + " zonder omgekeerde";
        if (!db.personenlijst.bevatId(k.persoon) || !db.personenlijst.bevatId(k.anderePersoon))
            fouten << wie + " naar een ontbrekende persoon";
        // A child's link may carry a family id of its own; a partner link names its relation.
        if (k.KoppelingRol == 1 && db.zoekRelatiePositie(k.relatieId) < 0)
            fouten << wie + " naar ontbrekende relatie " + nr(k.relatieId);
    }
}
} // namespace

// The order matters: persons come first because the later steps need their ids, and the couple is
// made before the child is linked to both.
void nsSamenhang::voerBatchUit(ClsDatabase &db, int nummer) {
    const QString basis = QStringLiteral("B%1-").arg(nummer);
    const quint32 man = nieuwePersoon(db, basis + "1", 1);
    const quint32 vrouw = nieuwePersoon(db, basis + "2", 0);
    ClsPersoonNieuw partner;
    // Takes the woman already stored, so the partner step links her rather than a person with
    // blank data.
    partner.persoon = db.geefPersoon(vrouw);
    partner.soort = 5;
    db.voegPartnerToe(partner, 0, man, 1, 0);
    const quint32 kind = nieuwePersoon(db, basis + "3", 2);
    db.koppelKindAanOuderMetPartner(man, vrouw, 1, kind, 0, 0);
    ClsFeitRecord feit;
    feit.soort = 1;
    db.voegFeitToe(man, 1, feit, true);
    ClsGroepRecord groep;
    // The group's id is used only after the group was added; if adding fails, the batch goes on
    // without a group.
    if (db.voegGroepToe(groep))
        db.voegGroepskoppelingenToe({ClsGroepJoinRecord(man, 1, groep.id, 6)});
    ClsMateriaalRecord materiaal;
    // One above the highest id in use, so 41 gives 42 and no existing media record is hit.
    materiaal.id = db.materiaallijst.hoogsteId() + 1;
    db.voegMateriaalToe(vrouw, 1, materiaal, ClsMateriaalJoinRecord(), true);
}

QStringList nsSamenhang::controleer(ClsDatabase &db) {
    QStringList fouten;
    controleerPersonen(db, fouten);
    controleerPersoonIndex(db, db.geboortes, db.geboorteIndex, "geboorte", fouten);
    controleerPersoonIndex(db, db.overlijdens, db.overlijdenIndex, "overlijden", fouten);
    controleerRelaties(db, fouten);
    controleerKoppelingen(db, fouten);
    controleerJoins(db, db.feitenkoppelingen, fouten);
    controleerJoins(db, db.materiaalkoppelingen, fouten);
    controleerJoins(db, db.groepkoppelingen, fouten);
    return fouten;
}

// Complements controleer and does not repeat it: a relation that cannot be read is passed over
// here, as controleerRelaties already reports it.
QStringList nsSamenhang::controleerVerwijzingen(ClsDatabase &db) {
    QStringList fouten;
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        ClsRelatieRecord r;
        if (db.relaties.leesRecord(r, db.relatieIndex.geefRecord(i)->recordnummer) != eLeesresultaat::Gelezen)
            continue;
        // 0 marks an empty place in the relation, which is allowed.
        for (const quint32 p : {r.persoon1, r.persoon2})
            if (p != 0 && !db.personenlijst.bevatId(p))
                fouten << QString("relatie %1 noemt ontbrekende persoon %2").arg(nr(r.relatieId), nr(p));
    }
    // Walks the slots of the file itself, not a list in memory; slots that do not read as a record
    // are skipped. The 4 is the fact kind of controleerJoins, as 5 is media below.
    for (quint32 n = 0; n < db.feiten.aantalRecords(); ++n) {
        ClsFeitRecord f;
        if (db.feiten.leesRecord(f, n) == eLeesresultaat::Gelezen && db.feitenkoppelingen.aantalJoinrecords(f.id, 4) == 0)
            fouten << QString("feit %1 zonder koppeling").arg(nr(f.id));
    }
    for (quint32 n = 0; n < db.materialen.aantalRecords(); ++n) {
        ClsMateriaalRecord m;
        if (db.materialen.leesRecord(m, n) == eLeesresultaat::Gelezen && db.materiaalkoppelingen.aantalJoinrecords(m.id, 5) == 0)
            fouten << QString("materiaal %1 zonder koppeling").arg(nr(m.id));
    }
    return fouten;
}

// Counts the persons by first name in one pass, then looks up three names per batch. Only persons
// are counted; the batch's relation, fact, group and media record are not looked at.
QStringList nsSamenhang::ontbrekendeBatches(ClsDatabase &db, const QList<int> &nummers) {
    std::map<QString, int> namen;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        ++namen[db.voornamen.geefTekst(db.personenlijst[i]->record.voornamen)];
    QStringList fouten;
    for (int b : nummers)
        for (int p = 1; p <= 3; ++p) {
            const QString naam = QStringLiteral("B%1-%2").arg(b).arg(p);
            // Looking up an absent name yields 0, so batch 7 stopped after two persons gives
            // "B7-3: 0 keer"; a person stored twice gives "2 keer".
            if (namen[naam] != 1)
                fouten << QString("%1: %2 keer").arg(naam).arg(namen[naam]);
        }
    return fouten;
}
