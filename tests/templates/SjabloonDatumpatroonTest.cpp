// Date pictures, generation numbers and the debugger's breakpoint order.
#include "templates/ClsSjabloonDebuggerInformatie.h"
#include "templates/ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie.h"
#include "templates/nsSjabloonParserHelper.h"

#include "dates/ClsDatum.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

TEST(SjabloonDatumpatroon, Patronen) {
    // This date fell on a Sunday, which the patterns with a day name rely on.
    const quint32 datum = ClsDatum::vanDagMaandJaar(3, 2, 1901).waarde();
    // With the day unknown, DD yields nothing, but the space after it in the pattern stays, hence
    // the leading space in the expected text.
    ClsDatum zonderDag = ClsDatum::vanDagMaandJaar(ClsDatum::OnbekendeDag, 2, 1901);
    struct Geval {
        quint32 datum;
        QString patroon, uit;
    } gevallen[] = {
        {datum, QStringLiteral("DD-MM-YYYY"), QStringLiteral("03-02-1901")},
        {datum, QStringLiteral("D M YY"), QStringLiteral("3 2 01")},
        {datum, QStringLiteral("DDD D MMMM YYYY"), QStringLiteral("zondag 3 februari 1901")},
        {datum, QStringLiteral("MMM"), QStringLiteral("febr.")},
        {datum, QStringLiteral("DDDDD"), QStringLiteral("zondag03")},
        {datum, QStringLiteral("YYY"), QStringLiteral("01Y")},
        {datum, QStringLiteral("Yes"), QStringLiteral("Yes")},
        {datum, QStringLiteral("dd-mm-yyyy"), QStringLiteral("dd-mm-yyyy")},
        {zonderDag.waarde(), QStringLiteral("DD MMMM YYYY"), QStringLiteral(" februari 1901")},
        {0, QStringLiteral("DD"), QString()},
    };
    // A run of letters is taken apart from the left, longest picture first: DDDDD is DDD (the
    // day's name) followed by DD, so "zondag03", and YYY is YY followed by a Y that stays as it
    // is. A single Y and lower-case letters are no pictures and are copied. Date 0 gives no text
    // at all.
    for (const Geval &g : gevallen)
        EXPECT_EQ(nsSjabloonParserHelper::datumVolgensPatroon(g.datum, g.patroon), g.uit) << g.patroon.toStdString();
}

TEST(SjabloonVolgnummers, PerGeneratie) {
    ClsSjabloonLaatstUitgegevenVolgnummerVanGeneratie t;
    EXPECT_EQ(t.volgende(3), 1);
    EXPECT_EQ(t.volgende(3), 2);
    EXPECT_EQ(t.volgende(4), 1);
    // True only while exactly one number has been given out: generation 4 has had one, generation
    // 3 two.
    EXPECT_TRUE(t.isEerste(4));
    EXPECT_FALSE(t.isEerste(3));
    EXPECT_EQ(t.volgende(10), 1);
    EXPECT_EQ(t.capaciteit(), 20);
    // The capacity goes from 20 to 80, as doubling gives until 45 fits (20, 40, 80).
    EXPECT_EQ(t.volgende(45), 1);
    EXPECT_EQ(t.capaciteit(), 80);
    // Asking about a generation beyond the capacity is allowed and gives false.
    EXPECT_FALSE(t.isEerste(1000));
    t.wisAlles();
    EXPECT_FALSE(t.isEerste(4));
    EXPECT_EQ(t.volgende(3), 1);
}

TEST(SjabloonDebugger, BreekpuntvolgordeEnLegeRecords) {
    std::vector<ClsSjabloonDebuggerBreekpunt> punten = {
        {QStringLiteral("b.ksj"), 1, 3}, {QStringLiteral("a.ksj"), 1, 9}, {QStringLiteral("b.ksj"), 1, 1},
        {QStringLiteral("A.ksj"), 1, 5}};
    // The order is by file and then by line: the two breakpoints in b.ksj went in as 3 and 1 and
    // come out as 1 and 3.
    std::sort(punten.begin(), punten.end(), ClsSjabloonDebuggerBreekpuntVergelijk());
    EXPECT_EQ(punten[0].bestand, QStringLiteral("A.ksj"));
    EXPECT_EQ(punten[1].bestand, QStringLiteral("a.ksj"));
    EXPECT_EQ(punten[2].regel, 1);
    EXPECT_EQ(punten[3].regel, 3);
    // The type of the last argument picks the constructor: an int sets `soort`, while the bool
    // further down sets `einde` and leaves `soort` at 0. Writing 1 where true is meant makes a
    // different record.
    const ClsSjabloonDebuggerInformatie melding(nullptr, nullptr, QStringLiteral("x"), 1);
    EXPECT_TRUE(melding.bestandsnaam.isEmpty());
    EXPECT_EQ(melding.regel, -1);
    EXPECT_EQ(melding.soort, 1);
    const ClsSjabloonDebuggerInformatie positie(nullptr, nullptr, QString(), true);
    EXPECT_TRUE(positie.einde);
    EXPECT_EQ(positie.soort, 0);
}
