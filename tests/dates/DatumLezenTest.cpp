// Reading dates from texts: the word tables, qualifiers, before Christ, the orders of the parts.
#include "DatumHulp.h"
#include "dates/nsDatum.h"
#include "dates/nsDatumWoorden.h"

#include <gtest/gtest.h>

namespace {
// Reads date texts with leesTekst and compares the resulting word, so day, month, year, era and
// qualifier are all checked at once. The flag jaarEersteToegestaan allows a text to start with its
// year; verwacht runs texts for which it makes no difference, while Geval holds a separate answer
// for each setting. Later tests read with an explicit calendar, call the helpers for a single part
// and run the word tables themselves.
struct Geval {
    const char16_t *tekst;
    ClsDatum aan; // with jaarEersteToegestaan
    ClsDatum uit; // without
};

// Each text is read with the flag on and off and must give the same date both times; texts that
// depend on it belong in the Geval table.
void verwacht(std::initializer_list<const char16_t *> teksten, ClsDatum d) {
    for (const char16_t *t : teksten)
        for (bool optie : {true, false})
            EXPECT_EQ(ClsDatum::leesTekst(QStringView(t), optie), d)
                << QString::fromUtf16(t).toStdString() << (optie ? " (aan)" : " (uit)");
}
} // namespace

// Without something in the year's place the whole reading fails and gives the empty date, not a
// partly filled one: "mei" alone is not kept. Too many parts fail as well.
TEST(DatumLezen, ZonderJaarGeenDatum) {
    verwacht({u"", u"   ", u" \t\r\n", u"bc", u"-", u"ca", u"ca.", u"voor bc", u"mei", u"?", u"1 2 3 4",
              u"voor", u"B.C.", u".", u"ca 1900 bc 5 6 7"},
             ClsDatum());
}

TEST(DatumLezen, JarenEnVoorChristus) {
    verwacht({u"1900", u"  1900 "}, datum(G, GM, 1900));
    verwacht({u"-1900", u"1900 v.c.", u"1900 bc", u"1900 BC", u"1900 b.c.e.", u"1900bce.", u"1900 vc."},
             bc(G, GM, 1900));
    // The qualifier and the minus sign go to different fields, so both survive.
    verwacht({u"voor -50"}, bc(G, GM, 50, K::Voor));
    verwacht({u"0"}, datum(G, GM, 0));
    // Four digits are still a plain year. The five of "12345" are cut into 12, 34 and 5: day 12, a
    // month that does not exist and so becomes OM, and year 5.
    verwacht({u"9999"}, datum(G, GM, 9999));
    // A lone part of five or more digits is a compact date, of more than ten not a number.
    verwacht({u"12345"}, datum(12, OM, 5));
    verwacht({u"12345678901"}, ClsDatum());
}

TEST(DatumLezen, KwalificatiesInBeideTalen) {
    verwacht({u"ca 1850", u"circa 1850", u"~1850", u"\u00B11850", u"abt 1850", u"est 1850", u"rond 1850",
              u"ongeveer 1850", u"omstreeks 1850", u"ca1850", u"CA 1850", u"about 1850", u"cal 1850",
              u"cal. 1850"},
             datum(G, GM, 1850, K::Omstreeks));
    // The word is recognised in any case, glued to the number and after a loose point.
    verwacht({u"< 1850", u"bef 1850", u"voor 1850", u"Voor1850", u". voor 1850"},
             datum(G, GM, 1850, K::Voor));
    verwacht({u"> 1850", u"aft 1850", u"na 1850", u"na1850"}, datum(G, GM, 1850, K::Na));
    // These two words are accepted but leave no qualifier behind.
    verwacht({u"from 1850", u"to 1850"}, datum(G, GM, 1850));
    // "tot" is not taken as a qualifier: it lands in the month's place as an unknown word, hence
    // OM instead of GM.
    verwacht({u"tot 1900"}, datum(G, OM, 1900));
    verwacht({u"voor 3 mei 1900"}, datum(3, 5, 1900, K::Voor));
}

TEST(DatumLezen, DagMaandJaar) {
    verwacht({u"3 mei 1900", u"3-5-1900", u"03.05.1900", u"mei 3 1900", u"May 3, 1900", u"03051900",
              u"3/may/1900", u"3\u00A0MEI\u00A01900", u"3 05 1900"},
             datum(3, 5, 1900));
    // A short year is taken literally as the year 90; no century is added.
    verwacht({u"3-5-90"}, datum(3, 5, 90));
    verwacht({u"? mei 1900"}, datum(OD, 5, 1900));
    // "sept" is not in the month table, so it ends up the same as a question mark.
    verwacht({u"3 ? 1900", u"3 sept 1900", u"3 unknown 1900"}, datum(3, OM, 1900));
    verwacht({u"3 mei ?"}, datum(3, 5, OJ));
    // A question mark in the year's place is enough to make a date, with the year unknown.
    verwacht({u"mei ?"}, datum(G, 5, OJ));
    verwacht({u"? ? ?"}, datum(OD, OM, OJ));
}

TEST(DatumLezen, MaandlengteBijHetLezen) {
    // Only the day is dropped when the month is too short; month and year stay.
    verwacht({u"31 4 1900"}, datum(G, 4, 1900));
    verwacht({u"30 feb 1900", u"29 feb 1900"}, datum(G, 2, 1900));
    verwacht({u"29 feb 2000"}, datum(29, 2, 2000));
    verwacht({u"29 feb 1500"}, datum(29, 2, 1500));
    // October 1582 has the days 1 to 4 and 15 to 31: the ten between them never were.
    verwacht({u"25 okt 1582"}, datum(25, 10, 1582));
    verwacht({u"31 okt 1582"}, datum(31, 10, 1582));
    verwacht({u"4 okt 1582"}, datum(4, 10, 1582));
    // Both ends of the gap are tried, next to the 4th above that is kept.
    verwacht({u"5 okt 1582", u"14 okt 1582"}, datum(G, 10, 1582));
    verwacht({u"21 okt 1582"}, datum(21, 10, 1582));
    verwacht({u"29 feb 4 bc"}, bc(29, 2, 4)); // the length test takes the year as after Christ
    // 32 is itself the value OD, so this day reads as unknown instead of being dropped; 33 and up
    // would give G.
    verwacht({u"32 mei 1900"}, datum(OD, 5, 1900));
}

// A text that counts by the Julian calendar has its days: 29 February 1700, the whole of October
// 1582. The reading tells when it dropped a day that its month does not have.
TEST(DatumLezen, JuliaanseMaandenEnEenDagDieNietBestaat) {
    using K = ClsDatum::eKalender;
    const struct {
        const char16_t *tekst;
        K kalender;
        ClsDatum datum;
        bool vervallen;
    } gevallen[] = {
        {u"29 feb 1700", K::Juliaans, datum(29, 2, 1700), false},
        {u"29 feb 1700", K::Eigen, datum(G, 2, 1700), true},
        {u"10 okt 1582", K::Juliaans, datum(10, 10, 1582), false},
        {u"10 okt 1582", K::Eigen, datum(G, 10, 1582), true},
        {u"30 feb 1500", K::Juliaans, datum(G, 2, 1500), true},
        {u"31 4 1900", K::Eigen, datum(G, 4, 1900), true},
        {u"? mei 1900", K::Eigen, datum(OD, 5, 1900), false},
        {u"mei 1900", K::Eigen, datum(G, 5, 1900), false},
        {u"30 4 1900", K::Eigen, datum(30, 4, 1900), false},
    };
    for (const auto &g : gevallen) {
        // Starts at the opposite of the expected answer, so the test fails if leesTekst leaves the
        // flag untouched, also when no day was dropped.
        bool vervallen = !g.vervallen;
        EXPECT_EQ(ClsDatum::leesTekst(QStringView(g.tekst), false, g.kalender, &vervallen), g.datum)
            << QString::fromUtf16(g.tekst).toStdString();
        EXPECT_EQ(vervallen, g.vervallen) << QString::fromUtf16(g.tekst).toStdString();
    }
}

TEST(DatumLezen, JaarEersteToegestaan) {
    // With the flag on, "1900-02-30" cannot be year first, as February has no 30th; it falls back
    // to day first, where 1900 is no day and 30 becomes the year. With the flag off, "29 feb ?"
    // loses its day because an unknown year gives February 28 days.
    const Geval gevallen[] = {
        {u"29 feb ?", datum(OD, 2, 29), datum(G, 2, OJ)},
        {u"1900 5 3", datum(3, 5, 1900), datum(G, 5, 3)},
        {u"1900 mei", datum(G, 5, 1900), ClsDatum()},
        {u"3 mei", datum(G, 5, 3), ClsDatum()},
        {u"15 mei", datum(G, 5, 15), ClsDatum()},
        {u"mei 35 1900", datum(G, 5, 1900), datum(G, 5, 1900)},
        {u"1900-02-30", datum(G, 2, 30), datum(G, 2, 30)},
        {u"1900-02-28", datum(28, 2, 1900), datum(G, 2, 28)},
        {u"empty 1900", datum(G, GM, 1900), datum(G, GM, 1900)},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(ClsDatum::leesTekst(QStringView(g.tekst), true), g.aan)
            << QString::fromUtf16(g.tekst).toStdString();
        EXPECT_EQ(ClsDatum::leesTekst(QStringView(g.tekst), false), g.uit)
            << QString::fromUtf16(g.tekst).toStdString();
    }
}

TEST(DatumLezen, LosseDelen) {
    EXPECT_EQ(ClsDatum::jaarUitTekst(u"?"), OJ);
    // The special values lie just above the largest usable year, 16380, so these numbers cannot be
    // told from them. 16382 gives GJ, the same answer as a text that is no number.
    EXPECT_EQ(ClsDatum::jaarUitTekst(u"16381"), OJ);
    EXPECT_EQ(ClsDatum::jaarUitTekst(u"16380"), 16380);
    EXPECT_EQ(ClsDatum::jaarUitTekst(u"16382"), GJ);
    EXPECT_EQ(ClsDatum::jaarUitTekst(u"mei"), GJ);
    EXPECT_EQ(ClsDatum::dagUitTekst(u"?"), OD);
    EXPECT_EQ(ClsDatum::dagUitTekst(u"0"), 0);
    // No range test up to here: 32 passes as a number and 33 is already G.
    EXPECT_EQ(ClsDatum::dagUitTekst(u"32"), 32);
    EXPECT_EQ(ClsDatum::dagUitTekst(u"33"), G);
    EXPECT_EQ(ClsDatum::dagUitTekst(u"x"), G);
    // No word at all means no month, while a word that is not found means an unknown one.
    EXPECT_EQ(nsDatum::maandUitWoord(u""), GM);
    EXPECT_EQ(nsDatum::maandUitWoord(u"sept"), OM);
    EXPECT_EQ(nsDatum::maandUitWoord(u"13"), OM);
    EXPECT_EQ(nsDatum::maandUitWoord(u"MEI"), OM); // the caller lower-cases
    // This also guards against the same word being listed twice with different months, as one of
    // the two would then fail.
    for (const nsDatum::DatumWoord &w : nsDatum::maandwoorden)
        EXPECT_EQ(nsDatum::maandUitWoord(QStringView(w.woord.data(), w.woord.size())), w.waarde);
}

TEST(DatumLezen, ElkMaandwoordInEenDatum) {
    for (const nsDatum::DatumWoord &w : nsDatum::maandwoorden) {
        // The empty word would leave only "3 1900", and words for the unknown month do not name
        // one.
        if (w.woord.empty() || w.waarde == OM)
            continue;
        // Written in capitals on purpose: maandUitWoord finds only lower case, so this shows that
        // leesTekst lowers the text first.
        const QString tekst = QStringLiteral("3 ") +
                              QStringView(w.woord.data(), w.woord.size()).toString().toUpper() +
                              QStringLiteral(" 1900");
        EXPECT_EQ(ClsDatum::leesTekst(tekst, false).maand(), w.waarde) << tekst.toStdString();
    }
}
