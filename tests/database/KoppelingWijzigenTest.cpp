// The link store: adding and removing both directions, the changes of fields, the move of a child's
// link to another relation, and a failed re-add that leaves the link as it was.
#include "KoppelFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "settings/nsLijstkolommen.h"
#include "storage/PersonenVerwijderenBezig.h"

#include <algorithm>

// Drives the link store through adding, removing and changing links. A link is kept as two
// entries, one from each person, with the persons swapped, the role reversed and the other fields
// equal. A case plants its links, makes a change, and then compares the index as a list or looks
// up entries by key. The flag for deleting persons and the column sorting are shared by the whole
// program, so cases that set them put them back. The cases with failing files build a tree of
// their own in direct mode.
class KoppelingWijzigenTest : public KoppelFixture {
protected:
    // The base classes are built first, so the tree is ready when these initialisers add persons
    // to it. They run in the order written, and the expected index lists rely on jan sorting
    // before piet.
    quint32 jan = persoon("Jan", 1), piet = persoon("Piet", 1), kees = persoon("Kees", 1);
};

TEST_F(KoppelingWijzigenTest, ToevoegenZetBeideRichtingenEnLaatHetRecordVanDeAanroeperStaan) {
    ClsKoppelingRecord k = koppelingVan(jan, piet, 3, 40, 1);
    k.zekerheid = 2;
    k.sorteerpositie = 7;
    EXPECT_TRUE(db.voegKoppelingToe(k, false, true, true));
    EXPECT_EQ(index(), (std::vector<Ingang>{{jan, piet, 40, 3, 1, 2, 7}, {piet, jan, 40, 2, 1, 2, 7}}));
    EXPECT_EQ(k.persoon, jan);
    EXPECT_EQ(k.KoppelingRol, 3);
    // The id is carried by a link now, so that no new relation gets it.
    EXPECT_TRUE(db.koppelingRelatieIds.bevat(40, db.koppelingen));

    // Only one direction when asked.
    EXPECT_TRUE(db.voegKoppelingToe(koppelingVan(jan, kees, 1, 41), false, true, false));
    EXPECT_TRUE(heeft(koppelingVan(jan, kees, 1, 41)));
    EXPECT_FALSE(heeft(koppelingVan(kees, jan, 1, 41)));
}

TEST_F(KoppelingWijzigenTest, BestaandeKoppelingOfAlleenDeOmgekeerdeGeeftOnwaar) {
    boom.koppeling(koppelingVan(jan, piet, 1, 5));
    const auto voor = index();
    EXPECT_FALSE(db.voegKoppelingToe(koppelingVan(jan, piet, 1, 5), false, true, true));
    EXPECT_EQ(index(), voor);

    // Only the reverse is there: the forward entry completes the pair, and the answer stays false.
    ASSERT_TRUE(db.voegKoppelingToe(koppelingVan(kees, jan, 2, 6), false, true, false));
    // Role 2 from kees to jan is the reverse of role 3 from jan to kees, so this link is half
    // there already. False thus does not mean that the index is unchanged.
    EXPECT_FALSE(db.voegKoppelingToe(koppelingVan(jan, kees, 3, 6), false, true, true));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, kees, 3, 6)));
}

TEST_F(KoppelingWijzigenTest, VerwijderenNeemtBeideWegEnZonderOmgekeerdeOnwaar) {
    boom.koppeling(koppelingVan(jan, piet, 3, 8));
    ClsKoppelingRecord k = koppelingVan(piet, jan, 2, 8);
    EXPECT_TRUE(db.verwijderKoppeling(k, false));
    EXPECT_TRUE(index().empty());
    EXPECT_FALSE(db.verwijderKoppeling(k, false));

    ASSERT_TRUE(db.voegKoppelingToe(koppelingVan(jan, kees, 1, 9), false, true, false));
    // The single entry does go, yet the answer is false because its reverse was not found; a
    // caller cannot read false as nothing removed.
    EXPECT_FALSE(db.verwijderKoppeling(koppelingVan(jan, kees, 1, 9), false));
    EXPECT_TRUE(index().empty());
}

TEST_F(KoppelingWijzigenTest, DeVerzamelingRelatieIdsVolgtHetVerwijderen) {
    boom.koppeling(koppelingVan(jan, piet, 3, 12));
    boom.koppeling(koppelingVan(jan, kees, 3, 12));
    ASSERT_TRUE(db.koppelingRelatieIds.bevat(12, db.koppelingen));
    ASSERT_TRUE(db.verwijderKoppeling(koppelingVan(jan, piet, 3, 12), false));
    EXPECT_TRUE(db.koppelingRelatieIds.bevat(12, db.koppelingen)); // Kees's link still carries it
    ASSERT_TRUE(db.verwijderKoppeling(koppelingVan(jan, kees, 3, 12), false));
    EXPECT_FALSE(db.koppelingRelatieIds.bevat(12, db.koppelingen));
}

TEST_F(KoppelingWijzigenTest, VerwijderenTijdensHetVerwijderenVanPersonenSorteertNiet) {
    boom.koppeling(koppelingVan(jan, piet, 3, 8));
    boom.koppeling(koppelingVan(jan, kees, 3, 9));
    // Sorted by the generations column, the list needs a re-sort after a link change; reversed, a
    // sort would be seen.
    const auto sortering = nsProgrammaSettings::PersonsList::ColumnSort;
    nsProgrammaSettings::PersonsList::ColumnSort = {18};
    const auto volgorde = [&] {
        std::vector<quint32> ids;
        for (quint32 i = 0; i < db.personenlijst.aantal(); ++i)
            ids.push_back(db.personenlijst[i]->recordId());
        return ids;
    };
    const auto keerOm = [&] {
        db.personenlijst.herorden([](std::vector<ClsPersoon *> &l) { std::reverse(l.begin(), l.end()); });
    };
    keerOm();
    const auto omgekeerd = volgorde();
    personenVerwijderenBezig.zetAan();
    EXPECT_TRUE(db.verwijderKoppeling(koppelingVan(jan, piet, 3, 8), true));
    EXPECT_EQ(volgorde(), omgekeerd);
    EXPECT_TRUE(personenVerwijderenBezig.zetUit());
    // The counterpart with the flag off: the same call now does re-sort. Without it, the unchanged
    // order above could also mean that removal does not sort the list at all.
    EXPECT_TRUE(db.verwijderKoppeling(koppelingVan(jan, kees, 3, 9), true));
    EXPECT_NE(volgorde(), omgekeerd);
    EXPECT_TRUE(index().empty());
    nsProgrammaSettings::PersonsList::ColumnSort = sortering;
    db.sorteerPersonenlijst();
}

TEST_F(KoppelingWijzigenTest, RolEnSoortWijzigenVeranderenHetRecordVanDeAanroeper) {
    boom.koppeling(koppelingVan(jan, piet, 7, 20));
    // k is changed along with the index: after the first call it has role 8, so the next call
    // finds the link under its new key. With role 7 left in it, that lookup would miss.
    ClsKoppelingRecord k = koppelingVan(jan, piet, 7, 20);
    EXPECT_TRUE(db.wijzigKoppelingRol(k, 8));
    EXPECT_EQ(k.KoppelingRol, 8);
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, piet, 8, 20)));
    EXPECT_FALSE(heeft(koppelingVan(jan, piet, 7, 20)));

    EXPECT_TRUE(db.wijzigSoortHuwelijksgetuige(k, 2));
    EXPECT_TRUE(heeftPaar(koppelingVan(jan, piet, 8, 20, 2)));
    EXPECT_EQ(index().size(), 2u);
    // A link that is not there changes nothing.
    ClsKoppelingRecord weg = koppelingVan(jan, kees, 9, 0);
    EXPECT_FALSE(db.wijzigSoortGeboortegetuige(weg, 1));
    EXPECT_EQ(weg.Koppelingsoort, 0);
}

TEST_F(KoppelingWijzigenTest, ZekerheidEnVolgordeInBeideIngangen) {
    boom.koppeling(koppelingVan(jan, piet, 3, 8));
    ClsKoppelingRecord k = koppelingVan(piet, jan, 2, 8);
    // The new value travels in the record itself. Certainty and order are outside the key, so the
    // changed record still finds both entries.
    k.zekerheid = 3;
    EXPECT_TRUE(db.wijzigKoppelingZekerheid(k));
    k.sorteerpositie = 4;
    EXPECT_TRUE(db.wijzigKoppelingVolgorde(k));
    EXPECT_EQ(index(), (std::vector<Ingang>{{jan, piet, 8, 3, 0, 3, 4}, {piet, jan, 8, 2, 0, 3, 4}}));

    // The reverse missing: the forward entry changes all the same.
    ASSERT_TRUE(db.voegKoppelingToe(koppelingVan(jan, kees, 1, 9), false, true, false));
    ClsKoppelingRecord half = koppelingVan(jan, kees, 1, 9);
    half.zekerheid = 1;
    // Unlike removal, a change of certainty answers true when just one of the two entries exists.
    EXPECT_TRUE(db.wijzigKoppelingZekerheid(half));
    EXPECT_EQ(ingang(half)->zekerheid, 1);
}

TEST_F(KoppelingWijzigenTest, RelatieIdVanOuderNaarKindVervangtElkeKoppelingVanDieSoort) {
    ouder(jan, piet, 30, 0, 2);
    ouder(jan, piet, 31, 0);
    ouder(jan, piet, 32, 1); // another kind stays
    // Relation id 0 is on none of the links planted, so the match goes by persons, role and kind.
    // The links with ids 30 and 31 both fit and become a single one with id 50 and the certainty
    // of k.
    ClsKoppelingRecord k = koppelingVan(jan, piet, 3, 0, 0);
    k.zekerheid = 2;
    EXPECT_TRUE(db.wijzigRelatieIdOuderKind(k, 50));
    EXPECT_EQ(index(), (std::vector<Ingang>{{jan, piet, 50, 3, 0, 2, 0},
                                            {jan, piet, 32, 3, 1, 0, 0},
                                            {piet, jan, 50, 2, 0, 2, 0},
                                            {piet, jan, 32, 2, 1, 0, 0}}));
}

TEST(KoppelingHertoevoegen, MislukteHertoevoegingLaatDeKoppelingZoalsHijWas) {
    ClsTestStamboom boom(directeModus);
    ClsDatabase &db = boom.db;
    const quint32 jan = boom.persoon("Jan", "Smit"), piet = boom.persoon("Piet", "Smit");
    ClsKoppelingRecord k = koppelingVan(jan, piet, 3, 8);
    k.zekerheid = 1;
    k.sorteerpositie = 5;
    boom.koppeling(k);
    std::vector<ClsKoppelingRecord> voor;
    db.koppelingen.leesRecords(
        [&](std::span<const ClsKoppelingRecord> alle) { voor.assign(alle.begin(), alle.end()); });

    ClsFoutBestandssysteem fouten;
    fouten.faalOpenen(QStringLiteral("_kp"));
    // The change of kind takes the link out and adds it again under its new key. With the index
    // file unable to open, the re-add fails, and both the index and k must be back at kind 0.
    EXPECT_FALSE(db.wijzigKoppelingsoort(k, 3));
    EXPECT_EQ(k.Koppelingsoort, 0);
    fouten.herstel();
    std::vector<ClsKoppelingRecord> na;
    db.koppelingen.leesRecords(
        [&](std::span<const ClsKoppelingRecord> alle) { na.assign(alle.begin(), alle.end()); });
    ASSERT_EQ(na.size(), voor.size());
    for (size_t i = 0; i < na.size(); ++i) {
        // The written form is compared, so certainty 1 and order 5 must survive as well as the
        // key; a lookup by key would not show their loss.
        std::array<quint8, 32> a{}, b{};
        voor[i].schrijfNaar(a);
        na[i].schrijfNaar(b);
        EXPECT_EQ(a, b) << i;
    }
    // Written again once the file system works.
    EXPECT_TRUE(db.koppelingen.schrijfIndex(false));
}

TEST(KoppelingHertoevoegen, MislukteOmgekeerdeNeemtDeEersteIngangWeer) {
    ClsTestStamboom boom(directeModus);
    ClsDatabase &db = boom.db;
    const quint32 jan = boom.persoon("Jan", "Smit"), piet = boom.persoon("Piet", "Smit");
    ClsFoutBestandssysteem fouten;
    // The index with one entry fits; with two the write falls short.
    fouten.faalSchrijvenNa(QStringLiteral("_kp"), 20 + 32);
    // One entry makes 20 + 32 = 52 bytes, two would make 84. The first entry is thus in place when
    // the second fails, and it must be withdrawn before the error reaches the caller, or half a
    // link would stay behind.
    EXPECT_THROW(db.voegKoppelingToe(koppelingVan(jan, piet, 1, 3), false, true, true), EKwendelFout);
    EXPECT_EQ(db.koppelingen.aantal(), 0u);
}

// While persons are deleted the move of a child's link to another relation is made in place; each
// case gives the same link array, byte for byte, as the removal and re-addition outside a deletion.
TEST_F(KoppelingWijzigenTest, RelatieIdVanOuderNaarKindTijdensVerwijderenGeeftDezelfdeIndex) {
    using K = ClsKoppelingRecord;
    const auto met = [](K k, qint32 zekerheid, qint32 positie) {
        k.zekerheid = zekerheid;
        k.sorteerpositie = positie;
        return k;
    };
    struct Geval {
        const char *naam;
        std::vector<K> ingangen; // raw, one direction each
        K koppeling;
        quint32 relatieId;
    };
    const K kind = koppelingVan(jan, piet, 3, 7);
    const K terug = koppelingVan(piet, jan, 2, 7);
    // Neighbours that the move must leave alone: another child, another role between the same
    // persons, and the same pair under another kind.
    const std::vector<K> anderen = {koppelingVan(jan, kees, 3, 7), koppelingVan(kees, jan, 2, 7),
                                    koppelingVan(jan, piet, 1, 4), koppelingVan(piet, jan, 1, 4),
                                    koppelingVan(jan, piet, 3, 7, 1), koppelingVan(piet, jan, 2, 7, 1)};
    const auto plus = [&](std::vector<K> eigen) {
        eigen.insert(eigen.end(), anderen.begin(), anderen.end());
        return eigen;
    };
    // The hard cases are those where keys meet. Where the reverse with the new id stays, piet
    // already has an entry with id 0, so moving his entry from 7 to 0 lands on an existing key.
    // The double entries hold equal keys with different certainties, and a link to oneself has
    // both directions under one person.
    const std::vector<Geval> gevallen = {
        {"een paar", plus({met(kind, 2, 3), met(terug, 1, 5)}), met(kind, 2, 3), 0},
        {"twee relaties", plus({kind, terug, koppelingVan(jan, piet, 3, 9), koppelingVan(piet, jan, 2, 9)}),
         met(kind, 1, 0), 0},
        {"zonder omgekeerde", plus({kind}), kind, 0},
        {"omgekeerde zonder koppeling", plus({koppelingVan(jan, piet, 3, 9), terug}), koppelingVan(jan, piet, 3, 9), 0},
        {"omgekeerde met het nieuwe id blijft", plus({kind, terug, met(koppelingVan(piet, jan, 2, 0), 3, 1)}), kind, 0},
        {"nog geen koppeling", anderen, met(kind, 1, 2), 12},
        {"dubbele ingangen", plus({kind, met(kind, 1, 0), terug, met(terug, 2, 0), met(terug, 3, 0)}), kind, 0},
        {"hetzelfde id", plus({kind, terug}), met(kind, 3, 3), 7},
        {"naar zichzelf", plus({koppelingVan(jan, jan, 3, 7), koppelingVan(jan, jan, 2, 7)}),
         koppelingVan(jan, jan, 3, 7), 0},
    };
    const auto bytes = [&] {
        std::vector<std::array<quint8, ClsKoppelingRecord::grootte>> uit;
        db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
            for (const ClsKoppelingRecord &k : alle)
                k.schrijfNaar(uit.emplace_back());
        });
        return uit;
    };
    // Fills the index past the store's own add, which lets a case hold half links and duplicates.
    // The array is sorted by the key order, and the stable sort keeps equal keys in the order
    // listed, so that both runs of a case start from the same bytes.
    const auto zetIndex = [&](const std::vector<K> &ingangen) {
        db.koppelingen.wijzigRecords([&](std::vector<K> &records) {
            records = ingangen;
            std::stable_sort(records.begin(), records.end(), ClsKoppelingRecordVolledigVergelijk{});
        });
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        zetIndex(g.ingangen);
        EXPECT_TRUE(db.wijzigRelatieIdOuderKind(g.koppeling, g.relatieId));
        const auto daarbuiten = bytes();
        zetIndex(g.ingangen);
        personenVerwijderenBezig.zetAan();
        EXPECT_TRUE(db.wijzigRelatieIdOuderKind(g.koppeling, g.relatieId));
        // The flag goes off before the next case, whose first run has to take the path outside a
        // deletion.
        EXPECT_TRUE(personenVerwijderenBezig.zetUit());
        EXPECT_EQ(bytes(), daarbuiten);
    }
}
