// Dates as text: the three styles, weekday and holiday words, the user's separator, round trips.
#include "DatumHulp.h"
#include "dates/nsDatum.h"

#include <gtest/gtest.h>

namespace {
// Writes dates with alsTekst in its three styles and compares the whole text, then reads some of
// those texts back with leesTekst. This helper keeps translation off, so the Dutch words are
// expected as they stand. The numeric style uses a separator that is shared by the whole program;
// the guard below changes it for one block and restores it. alsTekst can also change the date it
// is called on, and that is why several tests pass or make copies.
QString tekst(ClsDatum d, eDatumStijl stijl, bool metDagnaam = false) {
    return d.alsTekst(stijl, metDagnaam, false);
}

// Sets the program-wide separator for one test and puts the default back.
struct Scheidingsteken {
    // The setting is global, so two of these guards should not overlap: the inner one would put
    // back the default, not the value of the outer one.
    explicit Scheidingsteken(const QString &s) { nsDatum::zetDatumScheidingsteken(s); }
    // Runs at the end of the block, also when an ASSERT leaves the test early, so later tests find
    // the "-" they count on.
    ~Scheidingsteken() { nsDatum::zetDatumScheidingsteken(QStringLiteral("-")); }
};
} // namespace

TEST(DatumTekst, DrieStijlen) {
    struct {
        ClsDatum d;
        const char16_t *numeriek, *woorden, *jaarEerst;
    } gevallen[] = {
        {datum(3, 5, 1900), u"03-05-1900", u"op 3 mei 1900", u"19000503"},
        {datum(G, 5, 1900), u"?-05-1900", u"in mei 1900", u"190005?"},
        {datum(G, GM, 1900), u"1900", u"in 1900", u"1900"},
        {datum(OD, 5, 1900), u"?-05-1900", u"in ? mei 1900", u"190005?"},
        {datum(3, OM, 1900), u"03-?-1900", u"in 3 1900", u"1900?03"},
        {datum(OD, OM, 1900), u"1900", u"in ?? 1900", u"1900"},
        {datum(3, 5, OJ), u"03-05-?", u"in 3 mei ?", u"?0503"},
        {datum(G, GM, 1850, K::Omstreeks), u"\u00B11850", u"omstreeks 1850", u"\u00B11850"},
        {datum(3, 5, 1900, K::Voor), u"<03-05-1900", u"voor 3 mei 1900", u"<19000503"},
        {datum(G, GM, 1900, K::Na), u">1900", u"na 1900", u">1900"},
        {bc(G, GM, 44), u"-44", u"in 44 VC", u"-44"},
        {bc(G, GM, 44, K::Voor), u"<-44", u"voor 44 VC", u"<-44"},
        {ClsDatum(), u"", u"", u""},
        {datum(0, 0, 0, K::Na, true), u"", u"", u""},
        {datum(3, 5, 1900, K::Omstreeks), u"\u00B103-05-1900", u"omstreeks 3 mei 1900", u"\u00B119000503"},
        {datum(G, GM, OJ), u"", u"in ?", u""},
        {datum(OD, 5, OJ), u"?-05-?", u"in ? mei ?", u"?05?"},
        {datum(0, 0, 1900), u"00-00-1900", u"in 0 0 1900", u"19000000"},
    };
    // The word style opens with "op" for a complete exact date and "in" for an incomplete one; a
    // qualifier replaces either. A day G is left out in words but shown as "?" in the numeric
    // style, while OD is "?" in both. If neither day nor month is known, only the year remains in
    // the numeric style. A date of zeros gives no text even with qualifier and era set, but zeros
    // beside a real year are written out as 00.
    for (const auto &g : gevallen) {
        EXPECT_EQ(tekst(g.d, eDatumStijl::Numeriek), QString::fromUtf16(g.numeriek)) << g.d.waarde();
        EXPECT_EQ(tekst(g.d, eDatumStijl::Woorden), QString::fromUtf16(g.woorden)) << g.d.waarde();
        EXPECT_EQ(tekst(g.d, eDatumStijl::JaarEerst), QString::fromUtf16(g.jaarEerst)) << g.d.waarde();
    }
    // A value outside the enum is not refused: it gives day, month and year in digits without
    // separators.
    EXPECT_EQ(tekst(datum(3, 5, 1900), static_cast<eDatumStijl>(7)), QStringLiteral("03051900"));
}

TEST(DatumTekst, WeekdagEnFeestdag) {
    struct {
        ClsDatum d;
        eDatumStijl stijl;
        const char16_t *verwacht;
    } gevallen[] = {
        {datum(3, 5, 1900), eDatumStijl::Woorden, u"op donderdag 3 mei 1900"},
        {datum(25, 12, 1900), eDatumStijl::Woorden, u"Eerste Kerstdag dinsdag 25 december 1900"},
        {datum(26, 12, 1900), eDatumStijl::Woorden, u"Tweede Kerstdag woensdag 26 december 1900"},
        {datum(31, 3, 2024), eDatumStijl::Woorden, u"paaszondag 31 maart 2024"},
        {datum(1, 4, 2024), eDatumStijl::Woorden, u"paasmaandag 1 april 2024"},
        {datum(29, 3, 2024), eDatumStijl::Woorden, u"Goede vrijdag 29 maart 2024"},
        {datum(9, 5, 2024), eDatumStijl::Woorden, u"Hemelvaart donderdag 9 mei 2024"},
        {datum(19, 5, 2024), eDatumStijl::Woorden, u"pinksterzondag 19 mei 2024"},
        {datum(20, 5, 2024), eDatumStijl::Woorden, u"pinkstermaandag 20 mei 2024"},
        {datum(1, 1, 1901), eDatumStijl::Woorden, u"nieuwjaarsdag dinsdag 1 januari 1901"},
        {datum(31, 12, 1900), eDatumStijl::Woorden, u"op maandag 31 december 1900"},
        {datum(3, 5, 1900), eDatumStijl::Numeriek, u"donderdag 03-05-1900"},
        {datum(25, 12, 1900), eDatumStijl::Numeriek, u"Eerste Kerstdag dinsdag 25-12-1900"},
        {datum(3, 5, 1900), eDatumStijl::JaarEerst, u"donderdag 19000503"},
        // No weekday for a qualified or incomplete date, a year below 326 or before Christ;
        // holidays only from 1583 on (Julian weekdays before the switch).
        {datum(3, 5, 1900, K::Omstreeks), eDatumStijl::Woorden, u"omstreeks 3 mei 1900"},
        {datum(G, 5, 1900), eDatumStijl::Woorden, u"in mei 1900"},
        {datum(3, 5, 325), eDatumStijl::Woorden, u"op 3 mei 325"},
        {datum(3, 5, 326), eDatumStijl::Woorden, u"op dinsdag 3 mei 326"},
        {bc(3, 5, 1000), eDatumStijl::Woorden, u"op 3 mei 1000 VC"},
        {datum(25, 12, 1500), eDatumStijl::Woorden, u"op vrijdag 25 december 1500"},
        {datum(4, 10, 1582), eDatumStijl::Woorden, u"op donderdag 4 oktober 1582"},
        {datum(15, 10, 1582), eDatumStijl::Woorden, u"op vrijdag 15 oktober 1582"},
    };
    // The row is copied, not taken by const reference, so alsTekst gets a date it may change. A
    // holiday name takes the place of "op"; names that already contain their weekday, such as
    // "paaszondag", are not followed by it again. The movable days all hang on Easter: with 31
    // March 2024, Good Friday is 2 days earlier, Hemelvaart 39 days later on 9 May and Pentecost
    // 49 days later on 19 May.
    for (auto g : gevallen)
        EXPECT_EQ(g.d.alsTekst(g.stijl, true, false), QString::fromUtf16(g.verwacht)) << g.d.waarde();
}

TEST(DatumTekst, JaarNulWordtEenVoorChristusInDeDatumZelf) {
    ClsDatum d = datum(15, 3, 0);
    ClsDatum eenVC = bc(15, 3, 1);
    // Formatting rewrites the year 0 in d itself to 1 BC, which the next check on d shows.
    EXPECT_EQ(d.alsTekst(eDatumStijl::Woorden, true, false),
              eenVC.alsTekst(eDatumStijl::Woorden, true, false));
    EXPECT_EQ(d, bc(15, 3, 1));
    ClsDatum numeriek = datum(15, 3, 0);
    // The minus sign of the era stands before the whole text, not before the year.
    EXPECT_EQ(numeriek.alsTekst(eDatumStijl::Numeriek, false, false), QStringLiteral("-15-03-1"));
    const ClsDatum vast = datum(15, 3, 0);
    EXPECT_EQ(vast.alsTekst(eDatumStijl::Numeriek, false, false), QStringLiteral("-15-03-1"));
    EXPECT_EQ(vast, datum(15, 3, 0)); // a const date is formatted from a copy
    ClsDatum leeg;
    // The text is not needed here, only what the call does to the date: the year of the empty date
    // is 0 too, but it must not become 1 BC.
    leeg.alsTekst(eDatumStijl::Numeriek, false, false);
    EXPECT_TRUE(leeg.isLeeg()); // the empty date stays empty
}

TEST(DatumTekst, ScheidingstekenVanDeGebruiker) {
    {
        Scheidingsteken s(QStringLiteral("/."));
        // The separator is placed between the parts as a whole, both characters each time.
        EXPECT_EQ(tekst(datum(3, 5, 1900), eDatumStijl::Numeriek), QStringLiteral("03/.05/.1900"));
        // The other two styles do not use it.
        EXPECT_EQ(tekst(datum(3, 5, 1900), eDatumStijl::Woorden), QStringLiteral("op 3 mei 1900"));
        EXPECT_EQ(tekst(datum(3, 5, 1900), eDatumStijl::JaarEerst), QStringLiteral("19000503"));
    }
    {
        Scheidingsteken s(QStringLiteral("abcdef")); // too long for a separator: the default
        EXPECT_EQ(nsDatum::datumScheidingsteken(), QStringLiteral("-"));
    }
    // Back to the default, now that both guards have gone out of scope.
    EXPECT_EQ(tekst(datum(3, 5, 1900), eDatumStijl::Numeriek), QStringLiteral("03-05-1900"));
}

TEST(DatumTekst, KwalificatieSymbool) {
    // An exact date has no symbol, so the numeric text can put the result in front without a test.
    EXPECT_EQ(datum(3, 5, 1900).kwalificatieSymbool(), QString());
    EXPECT_EQ(datum(3, 5, 1900, K::Voor).kwalificatieSymbool(), QStringLiteral("<"));
    EXPECT_EQ(datum(3, 5, 1900, K::Omstreeks).kwalificatieSymbool(), QString(QChar(0xB1)));
    EXPECT_EQ(datum(3, 5, 1900, K::Na).kwalificatieSymbool(), QStringLiteral(">"));
}

TEST(DatumTekst, Html) {
    ClsDatum voor = datum(3, 5, 1900, K::Voor), na = datum(G, GM, 1900, K::Na),
             ca = datum(G, GM, 1850, K::Omstreeks);
    // Only the signs that mean something in HTML are escaped; the plus-minus sign below stays as
    // it is.
    EXPECT_EQ(voor.alsHtml(), QStringLiteral("&lt;03-05-1900"));
    EXPECT_EQ(na.alsHtml(), QStringLiteral("&gt;1900"));
    EXPECT_EQ(ca.alsHtml(), QString::fromUtf16(u"\u00B11850"));
}

TEST(DatumTekst, Namen) {
    EXPECT_EQ(nsDatum::naamVanMaand(1), QStringLiteral("januari"));
    EXPECT_EQ(nsDatum::naamVanMaand(12), QStringLiteral("december"));
    // 13 is the value OM and gives a question mark; 0 and 14, the value GM, give the text "0"
    // instead of a name.
    EXPECT_EQ(nsDatum::naamVanMaand(13), QStringLiteral("?"));
    EXPECT_EQ(nsDatum::naamVanMaand(0), QStringLiteral("0"));
    EXPECT_EQ(nsDatum::naamVanMaand(14), QStringLiteral("0"));
    EXPECT_EQ(nsDatum::naamVanDag(1), QStringLiteral("zondag"));
    EXPECT_EQ(nsDatum::naamVanDag(7), QStringLiteral("zaterdag"));
    // Outside 1 to 7 the name is empty, so the weekday results 0 and -1 never pick a wrong name.
    EXPECT_EQ(nsDatum::naamVanDag(0), QString());
    EXPECT_EQ(nsDatum::naamVanDag(8), QString());
}

TEST(DatumTekst, GeschrevenDatumLeesTerug) {
    // The numeric text of a date whose parts are known or "?" reads back to the same word, and so
    // does the word text of a qualified date. A part not given is written "?" or left out, and
    // "op" and "in" are no date words, so those texts do not come back the same.
    const ClsDatum numeriek[] = {datum(3, 5, 1900),
                                 datum(G, GM, 1900),
                                 datum(3, OM, 1900),
                                 datum(3, 5, OJ),
                                 datum(OD, 5, 1900),
                                 datum(G, GM, 1850, K::Omstreeks),
                                 datum(3, 5, 1900, K::Voor),
                                 datum(G, GM, 1900, K::Na),
                                 bc(G, GM, 44),
                                 bc(G, GM, 44, K::Voor),
                                 bc(3, 5, 44),
                                 datum(29, 2, 2000),
                                 datum(21, 10, 1582),
                                 datum(1, 1, 1)};
    // The list includes 3 May 44 BC, whose text is "-03-05-44": the sign before the day has to
    // come back as the era.
    for (ClsDatum d : numeriek) {
        // Formatted from a copy, so that d remains the untouched value to compare with.
        ClsDatum kopie = d;
        const QString t = kopie.alsTekst(eDatumStijl::Numeriek, false, false);
        // The day stands first in these texts, so allowing the year first must not change the
        // reading.
        EXPECT_EQ(ClsDatum::leesTekst(t, true), d) << t.toStdString();
        EXPECT_EQ(ClsDatum::leesTekst(t, false), d) << t.toStdString();
    }
    const ClsDatum woorden[] = {datum(G, GM, 1850, K::Omstreeks), datum(3, 5, 1900, K::Voor),
                                datum(G, 5, 1900, K::Na), bc(G, GM, 44, K::Voor),
                                datum(OD, 5, 1900, K::Voor)};
    // All of these carry a qualifier, whose word the reader knows; it replaces "op" and "in". "VC"
    // likewise returns as the era, and the "?" for the day as OD.
    for (ClsDatum d : woorden) {
        ClsDatum kopie = d;
        const QString t = kopie.alsTekst(eDatumStijl::Woorden, false, false);
        EXPECT_EQ(ClsDatum::leesTekst(t, false), d) << t.toStdString();
    }
}
