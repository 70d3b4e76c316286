// The text, date and number tests of the selection rules, as tables of cases.
#include "selection/ClsSelectie.h"

#include "dates/ClsDatum.h"

#include <gtest/gtest.h>

namespace {
// Named codes for the operators used most in the tables. Cases for other codes, such as -2000 or
// -1994, write the number out.
enum : qint32 {
    gelijk = -1997, ongelijk = -1996, groter = -1995, kleiner = -1993, bevat = -1991, leeg = -1989,
    nietLeeg = -1988, begint = -1986, begintNiet = -1985, eindigt = -1984, eindigtNiet = -1983,
    bevatGeen = -1981, bevatAlle = -1980, reeks = -1979,
};

// One row of the table. With hlg set, upper and lower case differ; with hw set, a word must match
// as a whole word. The fields are filled by position, so their order must match the rows.
struct Tekstgeval {
    const char *waarde;
    const char *criterium;
    qint32 op;
    bool hlg, hw;
    bool uitkomst;
};

TEST(Waardetoetsen, Tekst) {
    // Two rows to read the rest by: "jan piet" is found in "Pieter Jansen" because "jan" is part
    // of "Jansen", and no longer once whole words are asked. For an empty criterion the operators
    // differ: "bevat" fails on "Jan", "bevat alle" succeeds on it but fails on an empty text, and
    // every text begins and ends with nothing, so "eindigt niet" fails.
    const Tekstgeval gevallen[] = {
        // "bevat": any word, as part of a longer word unless whole words.
        {"Pieter Jansen", "jan piet", bevat, false, false, true},
        {"Pieter Jansen", "jan piet", bevat, false, true, false},
        {"Piet de Vries", "jan piet", bevat, false, true, true},
        {"Piet de Vries", "PIET", bevat, true, false, false},
        {"", "jan", bevat, false, false, false},
        {"Jan", "", bevat, false, false, false},
        // A leading blank: the whole criterion is one word.
        {"Piet jansen", " jan", bevat, false, false, true},
        {"Jan Piet", " jan", bevat, false, false, false},
        {" jan", " jan", bevat, false, true, true},
        {"Piet jansen", " jan", bevat, false, true, false},
        {"Jan-Piet", "piet", bevat, false, true, true},
        {"Jan2", "jan", bevat, false, true, false},
        // "bevat alle", with two blanks an empty word that never occurs.
        {"Piet Jan", "jan piet", bevatAlle, false, false, true},
        {"Jan", "jan piet", bevatAlle, false, false, false},
        {"Jan Piet", "jan  piet", bevatAlle, false, false, false},
        {"Jan Piet", " jan", bevatAlle, false, false, false},
        {"Jan Piet", "jan ", bevatAlle, false, false, true},
        {"Jan", "", bevatAlle, false, false, true},
        {"", "", bevatAlle, false, false, false},
        // "bevat geen".
        {"Jan", "jan piet", bevatGeen, false, false, false},
        {"", "jan piet", bevatGeen, false, false, true},
        {"Klaas", "jan piet", bevatGeen, false, false, true},
        // "bevat reeks" ignores case and whole words whatever the options.
        {"Piet de Vries", "de vries", reeks, true, true, true},
        {"Piet De Vriesland", "de vries", reeks, true, true, true},
        {"Vries de", "de vries", reeks, false, false, false},
        // Prefix and suffix: only A to Z lowered.
        {"émile", "Ém", begint, false, false, false},
        {"Émile", "Ém", begint, false, false, true},
        {"Jan", "ja", begint, false, false, true},
        {"Jan", "ja", begint, true, false, false},
        {"Jan", "ja", begintNiet, true, false, true},
        {"Jansen", "sen", eindigt, false, false, true},
        {"Jansen", "", eindigtNiet, false, false, false},
        {"", "", begint, false, false, true},
        {"Ja", "jan", begint, false, false, false},
        {"Jansen", "JAN", eindigtNiet, false, false, true},
        // The three-way compare.
        {"Jan", "jan", gelijk, false, false, true},
        {"Jan", "jan", gelijk, true, false, false},
        {"Jan", "jan", ongelijk, true, false, true},
        {"Bert", "Anna", groter, false, false, true},
        {"Bert", "Anna", kleiner, false, false, false},
        // Emptiness; unknown operators fail.
        {"", "x", leeg, false, false, true},
        {"a", "", nietLeeg, false, false, true},
        {"Jan", "Jan", -2000, false, false, false},
        {"Jan", "Jan", -1998, false, false, false},
        {"Jan", "Jan", -1987, false, false, false},
        // The two codes the vocabulary does not offer.
        {"Jan", "jan", -1982, false, false, true},
        {"Jan", "jan", -1990, false, false, false},
    };
    // fromUtf8 turns the two bytes of an accented letter into one character, which the prefix
    // cases with "É" and "é" depend on.
    for (const Tekstgeval &g : gevallen)
        EXPECT_EQ(ClsSelectie::vergelijkTekst(QString::fromUtf8(g.waarde), QString::fromUtf8(g.criterium), g.op, g.hlg, g.hw),
                  g.uitkomst)
            << g.waarde << " | " << g.criterium << " | " << g.op << " hlg " << g.hlg << " hw " << g.hw;
}

// Builds a rule on date field 35. Without a text it is a number rule holding a packed date; with
// one it is a text rule. An empty text therefore cannot be tried through this helper. Text rules
// get both options switched on, and the cases still expect partial matches such as "850" at the
// end of 1850.
ClsConditieRegel datumregel(qint32 op, qint32 getal, const QString &tekst = {}) {
    ClsConditieRegel r;
    if (tekst.isEmpty())
        r.zetGetal(-982, 35, qint16(op), getal, false, false, 0);
    else
        r.zetTekst(-982, 35, op, tekst, true, true, 0);
    return r;
}

// Dates are compared by their packed value, in which 0 is the empty date. The side on which the 0
// stands matters: an empty date fails even "ongelijk", whereas a real date against number 0 is
// compared in the ordinary way and comes out greater.
TEST(Waardetoetsen, Datum) {
    const quint32 d1850 = ClsDatum::vanDagMaandJaar(3, 5, 1850).waarde();
    const quint32 d1900 = ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde();
    // The same day as d1900, but qualified. It must sort before the plain day: "kleiner" than
    // d1900 holds for this value and fails for d1900 itself.
    ClsDatum voor = ClsDatum::vanDagMaandJaar(1, 1, 1900);
    voor.zetKwalificatie(eDatumKwalificatie::Voor);
    // The numeric text of a qualified date starts with this symbol, so "begint" can tell the
    // qualified day from the plain one. It is asked from the date rather than written out.
    const QString voorTeken = voor.kwalificatieSymbool();
    const struct {
        quint32 datum;
        ClsConditieRegel regel;
        bool uitkomst;
    } gevallen[] = {
        {d1850, datumregel(kleiner, qint32(d1900)), true},
        {d1900, datumregel(kleiner, qint32(d1900)), false},
        {d1900, datumregel(gelijk, qint32(d1900)), true},
        {voor.waarde(), datumregel(kleiner, qint32(d1900)), true},
        // The empty date fails the comparisons, number 0 sorts before every date.
        {0, datumregel(kleiner, qint32(d1900)), false},
        {0, datumregel(ongelijk, qint32(d1900)), false},
        {d1850, datumregel(kleiner, 0), false},
        {d1850, datumregel(groter, 0), true},
        {d1850, datumregel(ongelijk, 0), true},
        {0, datumregel(leeg, 0), true},
        {d1850, datumregel(nietLeeg, 0), true},
        {0, datumregel(nietLeeg, 0), false},
        // The text operators on the numeric text, without case or whole words.
        {d1850, datumregel(bevat, 0, "1850"), true},
        {d1900, datumregel(bevat, 0, "1850"), false},
        {0, datumregel(bevat, 0, "1850"), false},
        {0, datumregel(bevatGeen, 0, "1850"), true},
        {d1850, datumregel(eindigt, 0, "850"), true},
        {voor.waarde(), datumregel(begint, 0, voorTeken), true},
        {d1900, datumregel(begint, 0, voorTeken), false},
        {d1850, datumregel(-2000, qint32(d1850)), false},
        {d1850, datumregel(-1998, 1), false},
    };
    // The operator and both operands are printed with a failure, since the rows have no names of
    // their own.
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsSelectie::vergelijkDatum(g.datum, g.regel), g.uitkomst)
            << g.datum << " op " << g.regel.operatorCode << " " << g.regel.getal << " " << g.regel.tekstwaarde().toStdString();
}

// Here 0 is an ordinary number, so 0 equals 0 and -1 is smaller than 0, unlike the empty date
// above. Codes -1994 and -1992 both accept equal numbers, as 5 against 5 shows. A text operator
// fails even when the numbers are the same: 3 "bevat" 3 is false.
TEST(Waardetoetsen, Getal) {
    const struct {
        qint32 waarde, getal, op;
        bool uitkomst;
    } gevallen[] = {{1, 0, groter, true},      {0, 0, groter, false},  {0, 0, gelijk, true},
                    {-1, 0, kleiner, true},    {5, 5, -1994, true},    {5, 5, -1992, true},
                    {4, 5, ongelijk, true},    {3, 3, bevat, false},   {3, 3, -2000, false}};
    // The rows give the criterion before the operator, the same order in which vergelijkGetal
    // takes them.
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsSelectie::vergelijkGetal(g.waarde, g.getal, g.op), g.uitkomst) << g.waarde << " " << g.op << " " << g.getal;
}
} // namespace
