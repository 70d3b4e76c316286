// The tag table's look-up and the splitting of DATE values into two dates.
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomTagtabel.h"

#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

// The look-up takes a tag as it stands: another letter case, a trailing space or one letter too
// many gives code 0, the same answer as for an empty or unknown tag. Aliases share a code, so
// EMAIL and EMAI both give 54.
TEST(GedcomTagtabel, ExactHoofdlettergevoeligMetAliassen) {
    // The size is pinned apart from the samples, so an entry added or dropped shows here even when
    // every tag below still resolves.
    EXPECT_EQ(gedcomTagcodes.aantal(), 214u);
    const struct {
        const char16_t *tag;
        qint32 code;
    } gevallen[] = {
        {u"RFN", 117},  {u"EMAIL", 54},  {u"EMAI", 54},    {u"_COMM", 92},
        {u"NOTE", 92},  {u"_EMAI", 180}, {u"NAME", 86},    {u"DEST", 46},
        {u"DEAT", 47},  {u"_PEDI", 102}, {u"PEDI", 101},   {u"PHON", 103},
        {u"SURN", 130}, {u"TEMP", 132},  {u"_TITL3", 135}, {u"_KWENDEL_RESO", 207},
        {u"_DEATNOTE", 208}, {u"HEAD", 72},  {u"name", 0},    {u"Name", 0},     {u"NAME ", 0},
        {u"", 0},       {u"_FOO", 0},
        // Eight characters and more, and letters beyond ASCII.
        {u"_PRIVACY", 161}, {u"_KWENDEL_TBS", 144}, {u"_PRIVACYX", 0}, {u"NAMEN", 0}, {u"NAM\u00C9", 0},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(gedcomTagcodes.code(QStringView(g.tag)), g.code) << QString::fromUtf16(g.tag).toStdString();
}

// A single date fills both results, while a period with one end leaves the other date empty. The
// calendar rows move the day: Julian 5 January 1600 becomes 15 January, ten days on. Without an
// escape, 10 October 1582 falls in the days skipped between 4 and 15 October, and only month and
// year are kept.
TEST(GedcomDatum, WaardeInTweeDatums) {
    // Expected dates built with this helper come from the program's own text reader, so those rows
    // test how the value is split and not how a single date is read.
    const auto d = [](const char16_t *t) { return ClsDatum::leesTekst(QStringView(t), false); };
    const ClsDatum leeg;
    const struct {
        const char16_t *waarde;
        ClsDatum een, twee;
    } gevallen[] = {
        {u"12 MAR 1901", ClsDatum::vanDagMaandJaar(12, 3, 1901), ClsDatum::vanDagMaandJaar(12, 3, 1901)},
        {u"MAR 1901", d(u"mar 1901"), d(u"mar 1901")},
        {u"ABT 1901", d(u"abt 1901"), d(u"abt 1901")},
        {u"BEF 1901", d(u"bef 1901"), d(u"bef 1901")},
        {u"FROM 1901 TO 1910", d(u"1901"), d(u"1910")},
        {u"from 1901 to 1910", d(u"1901"), d(u"1910")},
        {u"FROM 1901", d(u"1901"), leeg},
        {u"TO 1910", leeg, d(u"1910")},
        {u"BET 1901 AND 1910", d(u"1901"), d(u"1910")},
        {u"BETWEEN 1901 AND 1910", d(u"1901"), d(u"1910")},
        {u"1901 B.C.", d(u"1901 b.c."), d(u"1901 b.c.")},
        // Whole words only: TO inside OKTOBER is no period.
        {u"3 OKTOBER 1901", ClsDatum::vanDagMaandJaar(3, 10, 1901), ClsDatum::vanDagMaandJaar(3, 10, 1901)},
        {u"FROM 3 OKTOBER 1901 TO 1910", ClsDatum::vanDagMaandJaar(3, 10, 1901), d(u"1910")},
        {u"FROMAGE 1901 TO 1910", leeg, d(u"FROMAGE 1901 TO 1910")},
        {u"TO 1910 FROM 1901", d(u"1901"), d(u"1910")},
        {u"BETWEEN 1901 AND 1910 AND 1920", d(u"1901"), d(u"1910 AND 1920")},
        {u"(een zin)", leeg, leeg},
        {u"", leeg, leeg},
        // Each date of a range counts by the calendar its own escape names; a Julian day is read
        // with the Julian months and becomes the program's day (Julian up to 4 October 1582).
        {u"FROM @#DJULIAN@ 1 JAN 1580 TO 5 JAN 1600", ClsDatum::vanDagMaandJaar(1, 1, 1580),
         ClsDatum::vanDagMaandJaar(5, 1, 1600)},
        {u"FROM 5 JAN 1600 TO @#DJULIAN@ 5 JAN 1600", ClsDatum::vanDagMaandJaar(5, 1, 1600),
         ClsDatum::vanDagMaandJaar(15, 1, 1600)},
        {u"@#DJULIAN@ 29 FEB 1700", ClsDatum::vanDagMaandJaar(11, 3, 1700), ClsDatum::vanDagMaandJaar(11, 3, 1700)},
        {u"@#DJULIAN@ 10 OCT 1582", ClsDatum::vanDagMaandJaar(20, 10, 1582), ClsDatum::vanDagMaandJaar(20, 10, 1582)},
        {u"25 OCT 1582", ClsDatum::vanDagMaandJaar(25, 10, 1582), ClsDatum::vanDagMaandJaar(25, 10, 1582)},
        {u"10 OCT 1582", d(u"oct 1582"), d(u"oct 1582")},
    };
    for (const auto &g : gevallen) {
        // Fresh dates for each row keep a result of the previous row from passing as this one's.
        ClsDatum een, twee;
        ClsGedcom::leesDatum(QStringView(g.waarde), een, twee);
        EXPECT_EQ(een.waarde(), g.een.waarde()) << QString::fromUtf16(g.waarde).toStdString();
        EXPECT_EQ(twee.waarde(), g.twee.waarde()) << QString::fromUtf16(g.waarde).toStdString();
    }
    // The ABT row in the table compares one reading with another and would still match if both
    // lost the qualifier, so here it is checked by name.
    ClsDatum een, twee;
    ClsGedcom::leesDatum(u"ABT 1901", een, twee);
    EXPECT_EQ(een.kwalificatie(), eDatumKwalificatie::Omstreeks);
}
