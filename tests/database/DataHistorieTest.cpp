// The data history: entries filed by record id and kind, ordered by their first text.
#include "database/ClsDataHistorie.h"

#include <gtest/gtest.h>

namespace {
// Reduces the entries to their first texts in list order, so that one vector comparison checks
// both which entries came back and how they were sorted.
std::vector<QString> teksten(const std::vector<ClsDataHistorie> &entries) {
    std::vector<QString> uit;
    for (const auto &e : entries)
        uit.push_back(e.tekst1);
    return uit;
}
} // namespace

TEST(DataHistorie, EntriesPerRecordGeordendOpEersteTekst) {
    ClsDataHistorieLijst lijst;
    std::vector<ClsDataHistorie> uit;
    lijst.leesHistorie(1, 1, uit);
    EXPECT_TRUE(uit.empty());

    // The three entries of record 7 and kind 1 go in as geboorte, Achternaam, beroep, so the
    // expected order cannot come from the order of adding.
    lijst.voegToe(ClsDataHistorie(7, 1, "geboorte", 1, "x"));
    lijst.voegToe(ClsDataHistorie(7, 4, "adres", 2, {}));      // the same id, another kind
    lijst.voegToe(ClsDataHistorie(7, 1, "Achternaam", 3, {}));
    lijst.voegToe(ClsDataHistorie(2147483648u, 1, "b", 4, {})); // unsigned: after 7
    lijst.voegToe(ClsDataHistorie(6, 1, "c", 5, {}));
    lijst.voegToe(ClsDataHistorie(7, 1, "beroep", 6, {}));

    lijst.leesHistorie(7, 1, uit);
    EXPECT_EQ(teksten(uit), (std::vector<QString>{"Achternaam", "beroep", "geboorte"}));
    EXPECT_EQ(uit[2].getal, 1);
    EXPECT_EQ(uit[2].tekst2, QStringLiteral("x"));
    // No date was passed in: a new entry carries the current day.
    EXPECT_EQ(uit[0].datum, ClsDatum::vandaag());
    // The output list is not cleared by a read: three entries plus one give four, with the new one
    // at index 3. A caller reusing a list has to clear it.
    lijst.leesHistorie(7, 4, uit); // appends
    EXPECT_EQ(uit.size(), 4u);
    EXPECT_EQ(uit[3].tekst1, QStringLiteral("adres"));
    uit.clear();
    lijst.leesHistorie(2147483648u, 1, uit);
    EXPECT_EQ(uit.size(), 1u);
}

TEST(DataHistorie, TijdstipAlsTekst) {
    ClsDataHistorie e(1, 1, {}, 0, {});
    e.datum = ClsDatum::vanDagMaandJaar(3, 5, 1990);
    // Single digits are padded to two: 5, 9 and 7 must come out as 05, 09 and 07, the hundredths
    // last.
    e.tijd = ClsTijd();
    e.tijd.zetUren(14);
    e.tijd.zetMinuten(5);
    e.tijd.zetSeconden(9);
    e.tijd.zetHonderdsten(7);
    EXPECT_TRUE(e.tijdstipAlsTekst().endsWith(QStringLiteral("14:05:09:07"))) << e.tijdstipAlsTekst().toStdString();
    EXPECT_TRUE(e.tijdstipAlsTekst().contains(QStringLiteral("1990")));
}
