// The holiday tab's cells, with the Julian computus up to 1582.
#include "windows/nsFeestdagen.h"

#include <gtest/gtest.h>

namespace {
QStringList rij(qint32 jaar) {
    QStringList cellen;
    for (qint32 k = 0; k < nsFeestdagen::aantalKolommen; ++k)
        cellen << nsFeestdagen::celTekst(jaar, k);
    return cellen;
}
} // namespace

TEST(Feestdagen, Jaren) {
    // Rows run backwards in time: the year is 4099 minus the row, so row 2075 is 2024 and the last
    // row, 3773, is 326.
    EXPECT_EQ(nsFeestdagen::jaarVanRij(2075), 2024);
    EXPECT_EQ(nsFeestdagen::jaarVanRij(1), 4098);
    EXPECT_EQ(nsFeestdagen::jaarVanRij(nsFeestdagen::aantalJaren), 326);
    EXPECT_EQ(rij(2024), QStringList({"2024", "maandag", "29 maart", "31 maart", "9 mei", "19 mei", "woensdag",
                                      "dinsdag"}));
    // 1582 still follows the Julian rule and 1583 the Gregorian one. Pentecost falls 49 days after
    // Easter: 15 April becomes 3 June.
    EXPECT_EQ(nsFeestdagen::celTekst(1582, 3), QStringLiteral("15 april"));
    EXPECT_EQ(nsFeestdagen::celTekst(1582, 5), QStringLiteral("3 juni"));
    EXPECT_EQ(nsFeestdagen::celTekst(1583, 3), QStringLiteral("10 april"));
    // These years have the earliest and latest possible Easter, 22 March and 25 April; Good Friday
    // is two days before.
    EXPECT_EQ(nsFeestdagen::celTekst(1818, 2), QStringLiteral("20 maart"));
    EXPECT_EQ(nsFeestdagen::celTekst(1943, 2), QStringLiteral("23 april"));
    for (const QString &cel : rij(326))
        EXPECT_FALSE(cel.isEmpty());
}

TEST(Feestdagen, Kolomnamen) {
    EXPECT_EQ(nsFeestdagen::kolomnamen(), QStringList({"Jaar", "Nieuwjaar", "Goede vrijdag", "Pasen", "Hemelvaart",
                                                       "Pinksteren", "Kerst", "Oudjaar"}));
}
