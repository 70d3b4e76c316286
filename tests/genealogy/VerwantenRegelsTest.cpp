// The per-person check's rules on children, parents, facts, missing links, biological parents and
// media linked more than once.
#include "ControleFixture.h"

#include "genealogy/nsControleTeksten.h"

// Builds small families with deliberate errors in them, switches on only the checks concerned, and
// compares the findings as complete text. Children, parents and facts are named by their number in
// the sorted list, so the expected texts depend on the order in which the database returns them
// and not on the order in which they were added. Where nothing should be found, some tests compare
// controleer() itself with an empty text, which also proves that the heading is left out.
class VerwantenRegelsTest : public ControleFixture {
protected:
    // Cuts off the heading by its length, which relies on controleer() starting with exactly
    // kop(id). An empty result stays empty.
    QString bevindingen(quint32 id) { return controleer(id).mid(kop(id).size()); }
    // Stores the child as the person and the parent as the other person, with role 2.
    ClsKoppelingRecord ouderlink(quint32 kind, quint32 ouder, qint32 soort) {
        ClsKoppelingRecord k;
        k.persoon = kind;
        k.anderePersoon = ouder;
        k.KoppelingRol = 2;
        k.Koppelingsoort = soort;
        return k;
    }
};

TEST_F(VerwantenRegelsTest, Kinderen) {
    Check::DateOrder = Check::Child = true;
    const quint32 ouder = geboren("Jan", jaar(1900), jaar(1950));
    // Against a parent who lived 1900-1950: A is in order, B is born in 1951 after the death, C in
    // 1899 before the parent, and D has a death in 1895, before the parent's birth.
    const quint32 kinderen[] = {geboren("A", jaar(1925)), geboren("B", jaar(1951)), geboren("C", jaar(1899)),
                                geboren("D", jaar(1920), jaar(1895))};
    for (quint32 k : kinderen)
        boom.ouderEnKind(ouder, k);
    // The standard order of children is by birth: C (1899), D (1920), A, B.
    EXPECT_EQ(bevindingen(ouder), "Datum geboorte na datum geboorte van kind 1\r\n"
                                  "Datum geboorte na datum overlijden van kind 2\r\n"
                                  "Datum overlijden voor datum geboorte van kind 4\r\n");
    // A single child still gets its number.
    const quint32 enig = geboren("Piet", jaar(1900));
    boom.ouderEnKind(enig, geboren("E", jaar(1899)));
    EXPECT_EQ(bevindingen(enig), "Datum geboorte na datum geboorte van kind 1\r\n");
    Check::Child = false;
    // With the check for children off, not even the heading remains.
    EXPECT_EQ(controleer(ouder), QString());
}

TEST_F(VerwantenRegelsTest, Ouders) {
    Check::DateOrder = Check::Parent = true;
    const quint32 kind = geboren("Jan", jaar(1900), jaar(1950));
    // A father born in 1951 is later than both the child's birth in 1900 and the death in 1950,
    // which gives two findings; the mother, who died in 1899, gives one.
    boom.ouderEnKind(geboren("Vader", jaar(1951), {}, 1), kind);
    boom.ouderEnKind(geboren("Moeder", jaar(1850), jaar(1899), 0), kind);
    // Confirms the order that the numbers 1 and 2 below rely on.
    const ClsPersoonKoppelingen ouders = db.geefGekoppeldePersonen(kind, 2, 0);
    ASSERT_EQ(ouders.size(), 2u);
    ASSERT_EQ(ouders[0].persoon.record.geslacht, 1); // fathers before mothers
    EXPECT_EQ(bevindingen(kind), "Datum geboorte voor datum geboorte van ouder 1\r\n"
                                 "Datum overlijden voor datum geboorte van ouder 1\r\n"
                                 "Datum geboorte na datum overlijden van ouder 2\r\n");
}

TEST_F(VerwantenRegelsTest, KindNaDeDoodVanDeVaderOpBeideKanten) {
    Check::DateOrder = Check::Child = Check::Parent = true;
    // Death and birth fall in the same year, so whole dates must be compared. Five months'
    // difference is already reported, with no allowance for a pregnancy, and both persons' checks
    // must agree on it.
    const quint32 vader = geboren("Jan", jaar(1900), dmj(1, 1, 1950));
    const quint32 kind = geboren("Piet", dmj(1, 6, 1950));
    boom.ouderEnKind(vader, kind);
    EXPECT_EQ(bevindingen(vader), "Datum overlijden voor datum geboorte van kind 1\r\n");
    EXPECT_EQ(bevindingen(kind), "Datum geboorte na datum overlijden van ouder 1\r\n");
}

TEST_F(VerwantenRegelsTest, Feiten) {
    Check::DateOrder = Check::Fact = true;
    const quint32 ik = geboren("Jan", jaar(1900), jaar(1950));
    const auto feit = [&](ClsDatum begin, ClsDatum eind) {
        boom.feit(ik, 1, [&](ClsFeitRecord &f) {
            f.begindatum = begin.waarde();
            f.einddatum = eind.waarde();
        });
    };
    // Both dates lie within his life, so only their reversed order is reported.
    feit(jaar(1920), jaar(1910));
    EXPECT_EQ(bevindingen(ik), "Datum begin feit 1 na datum eind feit\r\n");
    // This one runs the right way but sticks out of his life of 1900-1950 at both ends.
    feit(jaar(1890), jaar(1960));
    std::vector<ClsFeitRecord> lijst;
    // The order of the two facts is not taken for granted: the list is read as stored and the
    // expected numbers follow from it.
    db.leesFeiten(ik, 1, lijst, -1, true);
    ASSERT_EQ(lijst.size(), 2u);
    const QString n = lijst[0].begindatum == jaar(1890).waarde() ? "1" : "2";
    const QString m = n == "1" ? "2" : "1";
    const QString verwacht = "Datum geboorte na datum begin feit " + n +
                             "\r\nDatum overlijden voor datum einde feit " + n + "\r\n";
    const QString omgekeerd = "Datum begin feit " + m + " na datum eind feit\r\n";
    // Findings are grouped by fact, so the two blocks change places along with the numbers.
    EXPECT_EQ(bevindingen(ik), n == "1" ? verwacht + omgekeerd : omgekeerd + verwacht);

    const quint32 ander = geboren("Piet", jaar(1900), jaar(1950));
    // A reversed fact is tested against his life crosswise: its end in 1890 lies before the birth
    // and its begin in 1960 after the death, with the reversal itself as third finding.
    boom.feit(ander, 1, [&](ClsFeitRecord &f) {
        f.begindatum = jaar(1960).waarde();
        f.einddatum = jaar(1890).waarde();
    });
    EXPECT_EQ(bevindingen(ander), "Datum geboorte na datum einde feit 1\r\n"
                                  "Datum overlijden voor datum begin feit 1\r\n"
                                  "Datum begin feit 1 na datum eind feit\r\n");
}

TEST_F(VerwantenRegelsTest, GeenRelatie) {
    Check::NoRelation = true;
    const quint32 alleen = persoon("Jan"), getuige = persoon("Piet"), ander = persoon("Kees");
    ClsKoppelingRecord k;
    k.persoon = getuige;
    k.anderePersoon = ander;
    // A link of role 15 is already enough to count as a relation, so nothing is reported for this
    // person.
    k.KoppelingRol = 15;
    boom.koppeling(k);
    EXPECT_EQ(bevindingen(alleen), "Geen relatie met een ander persoon\r\n");
    EXPECT_EQ(controleer(getuige), QString());
}

TEST_F(VerwantenRegelsTest, BiologischeOuders) {
    Check::Database = true;
    // The list comes in the standard order, fathers first: B, then A and C.
    const quint32 a = persoon("A", "Jansen", 0), b = persoon("B", "Jansen", 1), c = persoon("C", "Jansen", 0);
    // Makes a new child for every case, so that links from an earlier one do not add up.
    const auto kindMet = [&](std::initializer_list<std::pair<quint32, qint32>> ouders) {
        const quint32 kind = persoon("Kind");
        qint32 relatie = 1;
        for (const auto &[ouder, soort] : ouders) {
            ClsKoppelingRecord k = ouderlink(kind, ouder, soort);
            k.relatieId = quint32(relatie++); // two links to one parent differ in their relation
            boom.koppeling(k);
        }
        return bevindingen(kind);
    };
    // The second number of each pair is the kind of link: 0 counts as biological, 1 does not.
    // Links are counted, not persons: A, B and A again make three and give "Meer dan 2", although
    // only two people are involved. The message about the same person appears when there are
    // exactly two links.
    const struct {
        const char *naam;
        std::initializer_list<std::pair<quint32, qint32>> ouders;
        QString verwacht;
    } gevallen[] = {
        {"twee", {{a, 0}, {b, 0}}, ""},
        {"A, A", {{a, 0}, {a, 0}}, "Beide biologische ouders zijn dezelfde persoon\r\n"},
        {"B, A, A", {{a, 0}, {b, 0}, {a, 0}}, "Meer dan 2 biologische ouders\r\n"},
        {"A, B, C", {{a, 0}, {b, 0}, {c, 0}}, "Meer dan 2 biologische ouders\r\n"},
        {"adoptief naast twee", {{a, 0}, {b, 0}, {c, 1}}, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(kindMet(g.ouders), g.verwacht) << g.naam;
}

TEST_F(VerwantenRegelsTest, MateriaalMeerDanEenKeerGekoppeld) {
    Check::DoubleMaterial = true;
    const quint32 ik = persoon("Jan");
    const auto materiaal = [&](const QString &pad) {
        // One above the highest number in use, so each call makes a separate record even for a
        // path that already exists.
        auto *m = new ClsMateriaalRecord(db.materiaallijst.hoogsteId() + 1);
        m->pad = ClsTestStamboom::tekst(db.materiaalteksten, pad);
        db.materiaallijst.voegToe(m);
        return m->id;
    };
    const auto koppel = [&](quint32 media, qint32 volgorde) {
        ClsMateriaalJoinRecord j(ik, 1, media, 5);
        j.volgorde = volgorde;
        EXPECT_GE(db.materiaalkoppelingen.voegToe(j), 0);
    };
    const quint32 foto = materiaal("foto.jpg"), akte = materiaal("akte.pdf");
    const quint32 kopie = materiaal("foto.jpg"); // another record with the same path text
    koppel(foto, 1);
    koppel(akte, 2);
    // Two different files, each linked once, give no finding.
    EXPECT_EQ(controleer(ik), QString());
    koppel(kopie, 3);
    koppel(foto, 4);
    koppel(akte, 5);
    // Material is compared by path and not by record, so the copy counts as "foto.jpg" too. That
    // path is linked three times, at 1, 3 and 4, but named once.
    EXPECT_EQ(bevindingen(ik),
              "foto.jpg meer dan een keer gekoppeld\r\nakte.pdf meer dan een keer gekoppeld\r\n");
}
