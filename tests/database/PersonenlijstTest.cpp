// The person list of the open tree: its order, look-ups, position and the conditional sort.
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include "settings/nsLijstkolommen.h"

#include <gtest/gtest.h>

namespace {
using nsProgrammaSettings::PersonsList::ColumnSort;

// The record ids in list order.
QList<quint32> volgorde(const ClsDatabase &db) {
    QList<quint32> ids;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
        ids << db.personenlijst[i]->recordId();
    return ids;
}

class PersonenlijstTest : public ::testing::Test {
protected:
    PersonenlijstTest() { ColumnSort = {2, 3}; } // the default: surname, first names
    // ColumnSort is a global setting, so it is emptied again here; otherwise the columns chosen by
    // one test would carry over into whatever runs next in the same process.
    ~PersonenlijstTest() override { ColumnSort = {}; }
    ClsTestStamboom boom;
    // A reference into boom, which must therefore be declared first.
    ClsDatabase &db = boom.db;
};
} // namespace

TEST_F(PersonenlijstTest, GesorteerdOpAchternaamVoornaamEnId) {
    // Sorting the empty list first means the persons below are added to a list that is already in
    // order, so each insertion has to find its own place. The ids run from 1, which makes the
    // expected order 3, 4, 1, 2; the two equal names are decided by the lower id.
    db.sorteerPersonenlijst();
    const quint32 piet = boom.persoon("Piet", "Bakker");
    const quint32 anna = boom.persoon("Anna", "Visser");
    const quint32 jan = boom.persoon("Jan", "Bakker");
    const quint32 jan2 = boom.persoon("Jan", "Bakker");
    EXPECT_EQ(volgorde(db), (QList<quint32>{jan, jan2, piet, anna}));
    ASSERT_TRUE(db.vulPersonenlijst()); // read again from the file, and sorted
    EXPECT_EQ(volgorde(db), (QList<quint32>{jan, jan2, piet, anna}));
}

TEST_F(PersonenlijstTest, ZoekenOpIdEnKopieen) {
    db.sorteerPersonenlijst();
    boom.persoon("Piet", "Bakker");
    boom.persoon("Anna", "Visser");
    // Both look-ups must return the same pointer, that is, the entry in the list itself, whereas
    // geefPersoon hands out a copy. That is why the change to the copy below leaves the listed
    // person untouched.
    EXPECT_EQ(db.zoekPersoon(2), db.personenlijst.zoekOpId(2));
    EXPECT_EQ(db.zoekPersoon(3), nullptr);
    EXPECT_FALSE(db.personenlijst.bevatId(3));

    ClsPersoon kopie = db.geefPersoon(2);
    EXPECT_EQ(kopie.recordId(), 2u);
    kopie.verwantschapTekst = "verandert niets";
    EXPECT_TRUE(db.zoekPersoon(2)->verwantschapTekst.isEmpty());
    const ClsPersoon leeg = db.geefPersoon(9);
    EXPECT_EQ(leeg.recordId(), 0u); // not the asked id
    EXPECT_TRUE(persoonRecordsGelijk(leeg.record, ClsPersoonRecord()));

    // The record serves only to identify the person: the number is set on the list entry with that
    // id, and nummerStatus becomes 1 along with it. The result is therefore read back through
    // zoekPersoon and not from the copy.
    db.zetNummerVanPersoon(kopie.record, -1);
    EXPECT_EQ(db.zoekPersoon(2)->nummer, -1);
    EXPECT_EQ(db.zoekPersoon(2)->nummerStatus, 1);
    ClsPersoonRecord onbekend;
    onbekend.id = 9;
    db.zetNummerVanPersoon(onbekend, 5); // not listed: nothing happens
}

TEST_F(PersonenlijstTest, PositieIsDeOndergrensEnNooitVoorbijHetEinde) {
    db.sorteerPersonenlijst();
    ClsPersoon zoek;
    // An empty list has no valid index, so the answer is -1 and callers must check for it before
    // indexing.
    EXPECT_EQ(db.positieInPersonenlijst(zoek), -1);
    boom.persoon("Anna", "Bakker");
    boom.persoon("Piet", "Visser");
    const struct {
        QString achternaam;
        // With Bakker at 0 and Visser at 1, "Jansen" gets 1, the first entry not before it.
        // "Visser" also gets 1, because a search person without first names sorts before Piet.
        // "Zomer" would fall at 2, past the end, and is held at the last index, 1.
        qint32 positie;
    } gevallen[] = {{"Aarts", 0}, {"Bakker", 0}, {"Jansen", 1}, {"Visser", 1}, {"Zomer", 1}};
    for (const auto &g : gevallen) {
        // A person record holds the id of a text and not the text itself, so the surname must be
        // written to the table before it can be compared.
        zoek.record.achternaam = db.achternamen.schrijfTekstrecord(g.achternaam, false);
        EXPECT_EQ(db.positieInPersonenlijst(zoek), g.positie) << g.achternaam.toStdString();
    }
}

TEST_F(PersonenlijstTest, VerwijderenUitBeideVolgordes) {
    db.sorteerPersonenlijst();
    boom.persoon("Anna", "Bakker");
    const quint32 piet = boom.persoon("Piet", "Visser");
    ClsPersoon onbekend;
    onbekend.record.id = 7;
    // Removing an id that is not listed reports false and leaves the list as it was.
    EXPECT_FALSE(db.verwijderUitPersonenlijst(onbekend, true));
    EXPECT_EQ(db.personenlijst.aantal(), 2u);
    EXPECT_TRUE(db.verwijderUitPersonenlijst(db.geefPersoon(piet), true));
    // The list keeps an order by name and one by id. This line checks the first, and the next one
    // checks the second: if the id order still held the entry, zoekPersoon would go on finding a
    // removed person.
    EXPECT_EQ(volgorde(db), QList<quint32>{1});
    EXPECT_EQ(db.zoekPersoon(piet), nullptr);
}

TEST_F(PersonenlijstTest, VoorwaardelijkSorterenAlleenMetDeGeneratiekolom) {
    const quint32 piet = boom.persoon("Piet", "Bakker");
    const quint32 anna = boom.persoon("Anna", "Visser");
    ColumnSort = {3, 0, 18}; // column 18 after the end of the list: no sort
    // Puts the list in id order on purpose, which differs from the order by first names. If the
    // conditional sort wrongly ran for the first setting, Anna would come before Piet and the
    // check would notice.
    db.personenlijst.sorteer([](const ClsPersoon &a, const ClsPersoon &b) { return a.recordId() < b.recordId(); });
    db.sorteerPersonenlijstIndienNodig();
    EXPECT_EQ(volgorde(db), (QList<quint32>{piet, anna}));
    // A 0 ends the column list, so column 18 counts only when it stands before it. Here it does,
    // and the sort runs on all the chosen columns.
    ColumnSort = {3, 18, 0};
    db.sorteerPersonenlijstIndienNodig();
    EXPECT_EQ(volgorde(db), (QList<quint32>{anna, piet})); // by first names
    ColumnSort = {2, 18, 0};
    db.sorteerPersonenlijstIndienNodig();
    EXPECT_EQ(volgorde(db), (QList<quint32>{piet, anna})); // by surnames
}

TEST_F(PersonenlijstTest, DeSorteringHoudtDeVolgordeVanDeVergelijker) {
    // Keys that compute something per person: code first, generations, initials, birth date.
    ColumnSort = {13, 18, 21, 5, 0};
    const QString namen[] = {"Jan", "anna", "Bert", "", "Cor"};
    for (int i = 0; i < 25; ++i)
        boom.persoon({namen[i % 5], "Olde", "", i % 4 ? "" : "Zus"}, [&](ClsPersoonRecord &r) {
            r.code = i % 3 ? 0 : db.codes.schrijfTekstrecord(QString("C%1").arg(i % 7), true);
            r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + i % 6, 1, 1900);
        });
    // Links 1 to 2, 4 to 5 and so on up to 19 to 20, so that persons differ in their number of
    // generations.
    for (quint32 i = 1; i < 20; i += 3)
        boom.ouderEnKind(i, i + 1);
    db.sorteerPersonenlijst();
    // From here on this local name hides the helper function volgorde. The expected list shows how
    // columns become keys: 13 becomes 106, 18 becomes -958, 21 becomes -956 and 5 becomes 35, and
    // the closing 0 adds none.
    const ClsPersoonVergelijk volgorde = db.persoonVolgorde();
    EXPECT_EQ(volgorde.sleutels(), (QList<qint32>{106, -958, -956, 35}));
    for (quint32 i = 1; i < db.personenlijst.aantal(); ++i)
        EXPECT_LT(volgorde.vergelijk(*db.personenlijst[i - 1], *db.personenlijst[i]), 0) << i;
}

// The sort turns each key into one number per person; for every kind of key, in both directions and
// with the code key first and later, it gives the order of the comparator itself.
TEST_F(PersonenlijstTest, DeGetallenVanDeSorteringGevenDeVolgordeVanDeVergelijker) {
    // Pairs such as "Jan" and "jan", or "anna" and "Ánna", test that ranks treat capitals and
    // accents just as the comparator does. The dates below likewise mix empty, full, year-only and
    // month-with-year values.
    const QString namen[] = {"Jan", "anna", "Bert", "", "Cor", "jan", "Ánna"};
    const QString plaatsen[] = {"", "Zwolle", "aa", "Assen", "zwolle"};
    const ClsDatum datums[] = {ClsDatum(), ClsDatum::vanDagMaandJaar(1, 1, 1900), ClsDatum::vanDagMaandJaar(0, 0, 1900),
                               ClsDatum::vanDagMaandJaar(5, 3, 1850), ClsDatum::vanDagMaandJaar(0, 3, 1850)};
    for (quint32 i = 0; i < 60; ++i)
        boom.persoon({namen[i % 7], namen[(i / 2) % 7], namen[i % 3], i % 4 ? "" : "Zus"}, [&](ClsPersoonRecord &r) {
            r.code = i % 3 ? 0 : db.codes.schrijfTekstrecord(QString("C%1").arg(i % 7), true);
            // The three dates use different divisors so that they don't move together: for i = 10
            // they take entries 0, 2 and 3 of the table.
            r.geboorteDatum = datums[i % 5];
            r.doopDatum = datums[(i / 5) % 5];
            r.overlijdensDatum = datums[(i / 3) % 5];
            r.geboortePlaats = ClsTestStamboom::tekst(db.plaatsen, plaatsen[i % 5]);
            r.overlijdensPlaats = ClsTestStamboom::tekst(db.plaatsen, plaatsen[(i / 4) % 5]);
            r.geslacht = quint8(i % 3);
            r.aantalMatches = qint32(i % 4) - 1;
            // The unsigned product wraps, which spreads the flags without random numbers; the mask
            // keeps bits 4 to 10. For i = 1 the result is 0x1B0. This assignment replaces all
            // flags, so zetVlag has to come after it.
            r.vlaggen = (i * 2654435761u) & 0x7F0;
            r.zetVlag(ePersoonVlag::Overleden, i % 2);
        });
    for (quint32 i = 1; i < 50; i += 3)
        boom.ouderEnKind(i, i + 1);
    // Each inner list is one sort order. The code key 106 appears first, later and alongside a
    // second key; negative keys are computed per person; the empty list leaves no key at all.
    const QList<QList<qint32>> sleutelsets = {
        {3, 104, 105}, {96, 35}, {38, 75}, {77, 46}, {106, 502}, {502, 106}, {-960, 3}, {-959}, {-958, -956},
        {35, 106, 38, 3}, {179, 3}, {3, 179, 35}, {}};
    // Then first names that differ only in capitals in a case-sensitive table (each its own text,
    // equal in the order), a surname sorted as another, and an id no table holds.
    for (const bool tweedeRonde : {false, true}) {
        SCOPED_TRACE(tweedeRonde);
        if (tweedeRonde) {
            // The table must be case-sensitive before the persons are added; otherwise "JAN",
            // "jan" and "Jan" would not each get their own text id.
            db.voornamen.zetHoofdlettergevoelig(1);
            for (quint32 i = 0; i < 12; ++i)
                boom.persoon({QStringList{"JAN", "jan", "Jan", "bert"}[i % 4], namen[i % 7]},
                             [&](ClsPersoonRecord &r) { r.roepnaam = i % 3 ? 0 : 0xFFFFF0u; });
            ASSERT_TRUE(db.achternamen.zetSorteerAls(db.achternamen.zoekTekst("Cor").id,
                                                     db.achternamen.zoekTekst("anna").id, true));
        }
        // Copied inside the round, so the second round also covers the twelve added persons, and
        // sorting the copies leaves the list itself alone.
        const std::vector<ClsPersoon> personen = [&] {
            std::vector<ClsPersoon> lijst;
            for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
                lijst.push_back(*db.personenlijst[i]);
            return lijst;
        }();
        for (const qint32 richting : {1, -1})
            for (const QList<qint32> &sleutels : sleutelsets) {
                SCOPED_TRACE(testing::Message() << "richting " << richting << ", sleutels " << sleutels.size() << " "
                                                << (sleutels.isEmpty() ? 0 : sleutels[0]));
                const ClsPersoonVergelijk volgorde(richting, sleutels, db);
                std::vector<std::vector<ClsPersoonVergelijk::Waarde>> waarden;
                std::vector<quint32> ids;
                for (const ClsPersoon &p : personen) {
                    waarden.push_back(volgorde.waarden(p));
                    ids.push_back(p.recordId());
                }
                // Ranks say how a value compares with those of the other persons, so this step
                // needs the values of everyone and cannot move into the loop above.
                volgorde.rangschik(waarden);
                std::vector<quint32> nieuw;
                // The result holds indexes into waarden and not record ids. Both vectors must
                // therefore be filled in the same order, so that ids[i] belongs to waarden[i].
                for (const quint32 i : volgorde.volgorde(waarden, ids))
                    nieuw.push_back(ids[i]);
                std::vector<ClsPersoon> oud = personen;
                // std::sort is not stable, so the two orders can only be compared because the
                // comparator leaves no ties.
                std::sort(oud.begin(), oud.end(), volgorde);
                std::vector<quint32> verwacht;
                for (const ClsPersoon &p : oud)
                    verwacht.push_back(p.recordId());
                EXPECT_EQ(nieuw, verwacht);
            }
    }
}

// A large list is sorted on threads (its keys, ranks, numbers and the sort itself in parts): the
// list then stands in the comparator's own order, for text keys, dates and both directions.
TEST_F(PersonenlijstTest, EenGroteLijstOpDradenGesorteerdInDeVolgordeVanDeVergelijker) {
    const QString namen[] = {"Jan", "anna", "Bert", "", "Cor", "jan", "Ánna", "Zus", "piet", "Bart", "Ülla"};
    const QString plaatsen[] = {"", "Zwolle", "aa", "Assen", "zwolle", "Ede"};
    for (quint32 i = 0; i < 10'000; ++i)
        boom.persoon({namen[i % 11], namen[(i / 11) % 11] + QString::number(i % 37), namen[(i / 3) % 11]},
                     [&](ClsPersoonRecord &r) {
                         // Days stop at 28, so each combination is a valid date in any month. For
                         // i = 40 this gives 13 February 1840.
                         r.geboorteDatum = ClsDatum::vanDagMaandJaar(1 + i % 28, 1 + (i / 28) % 12, 1800 + i % 150);
                         r.geboortePlaats = ClsTestStamboom::tekst(db.plaatsen, plaatsen[i % 6]);
                         r.geslacht = quint8(i % 3);
                     });
    // The reference: copies the list as it stands and sorts it with plain std::sort and the
    // comparator. Because there are no ties, the order in which the list happens to stand does not
    // influence the outcome.
    const auto gesorteerd = [&](const ClsPersoonVergelijk &volgorde) {
        std::vector<ClsPersoon> personen;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            personen.push_back(*db.personenlijst[i]);
        std::sort(personen.begin(), personen.end(), volgorde);
        QList<quint32> ids;
        for (const ClsPersoon &p : personen)
            ids << p.recordId();
        return ids;
    };
    // The first element spells out its type because the loop cannot deduce one from bare braces.
    for (const nsProgrammaSettings::PersonenKolommen &kolommen :
         {nsProgrammaSettings::PersonenKolommen{2, 3}, {5, 2}, {3, 5}}) {
        SCOPED_TRACE(testing::Message() << kolommen[0]);
        ColumnSort = kolommen;
        db.sorteerPersonenlijst();
        EXPECT_EQ(volgorde(db), gesorteerd(db.persoonVolgorde()));
    }
    // The other direction, by place, surname and first names, through the comparator's own passes.
    const ClsPersoonVergelijk andersom(-1, {38, 3, 105}, db);
    std::vector<ClsPersoon *> lijst;
    std::vector<quint32> ids;
    for (quint32 i = 0; i < db.personenlijst.aantal(); ++i) {
        lijst.push_back(db.personenlijst[i]);
        ids.push_back(lijst.back()->recordId());
    }
    // The pointers refer to entries of the list, so the list must not change until the values have
    // been taken. Nothing here reorders it; the passes only produce an order of indexes.
    std::vector<std::vector<ClsPersoonVergelijk::Waarde>> waarden = andersom.waardenVan(lijst);
    andersom.rangschik(waarden);
    QList<quint32> nieuw;
    for (const quint32 i : andersom.volgorde(waarden, ids))
        nieuw << ids[i];
    EXPECT_EQ(nieuw, gesorteerd(andersom));
}
