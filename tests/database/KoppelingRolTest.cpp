// The roles of a link: their reversal, labels and kind names, and the key order of the link index.
#include "database/eKoppelingRol.h"
#include "storage/ClsKoppelingRecord.h"

#include <gtest/gtest.h>

// Checks the role functions against fixed tables of input and answer, and the link comparator on
// records filled by hand, with no database behind them. The link store mirrors a link by reversing
// its role, so both the reversal and the key order decide whether the two halves of a link are
// found.
TEST(KoppelingRol, Omkeren) {
    const std::pair<qint16, qint16> gevallen[] = {{1, 1},   {2, 3},   {3, 2},   {7, 13}, {13, 7},
                                                  {11, 17}, {18, 12}, {12, 18}, {0, 0},  {4, 4},
                                                  {5, 5},   {6, 6},   {19, 19}, {-1, -1}};
    for (const auto &[rol, omgekeerd] : gevallen)
        EXPECT_EQ(nsKoppelingRol::keerOm(rol), omgekeerd) << rol;
    // Role 17 is not an input above; going there and back covers it, since 11 gives 17 and 17 must
    // then give 11.
    for (qint16 rol = 0; rol <= 18; ++rol)
        EXPECT_EQ(nsKoppelingRol::keerOm(nsKoppelingRol::keerOm(rol)), rol) << rol;
}

TEST(KoppelingRol, LabelsEnSoortnamen) {
    EXPECT_EQ(nsKoppelingRol::label(0), "<Geen>");
    EXPECT_EQ(nsKoppelingRol::label(8), "Getuige registratie");
    EXPECT_EQ(nsKoppelingRol::label(18), "Als getuige bgr");
    EXPECT_EQ(nsKoppelingRol::label(19), "");
    EXPECT_EQ(nsKoppelingRol::soortNaam(3, 3), "Stief");
    EXPECT_EQ(nsKoppelingRol::soortNaam(14, 2), "Ondertrouw");
    EXPECT_EQ(nsKoppelingRol::soortNaam(15, 1), "Doop");
    EXPECT_EQ(nsKoppelingRol::soortNaam(10, 1), "Lijkbezorging");
    EXPECT_EQ(nsKoppelingRol::soortNaam(9, 2), "");
    EXPECT_EQ(nsKoppelingRol::soortNaam(1, 0), "");
}

TEST(KoppelingRol, SleutelvolgordeSoortVoorRelatieEnRolGetekend) {
    const ClsKoppelingRecordVolledigVergelijk kleiner;
    ClsKoppelingRecord a, b;
    a.persoon = b.persoon = 5;
    a.anderePersoon = b.anderePersoon = 9;
    a.KoppelingRol = b.KoppelingRol = 3;
    // Kind (0 before 1) and relation id (7 after 2) pull opposite ways, so a comes first only if
    // the kind is compared first.
    a.Koppelingsoort = 0;
    a.relatieId = 7;
    b.Koppelingsoort = 1;
    b.relatieId = 2;
    EXPECT_TRUE(kleiner(a, b));
    EXPECT_FALSE(kleiner(b, a));
    // a still has the larger relation id, 7 against 2, so the role must decide; read as unsigned,
    // -1 would be 65535 and sort last.
    a.KoppelingRol = -1;
    b.KoppelingRol = 0;
    b.Koppelingsoort = 0;
    EXPECT_TRUE(kleiner(a, b));
    // Certainty and sort position are no part of the key.
    b = a;
    b.zekerheid = 2;
    b.sorteerpositie = 8;
    EXPECT_FALSE(kleiner(a, b) || kleiner(b, a));
}
