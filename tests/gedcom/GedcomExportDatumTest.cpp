// The writer's dates: standard, reduced and private DATE lines of single dates and of ranges.
#include "gedcom/ClsGedcomExport.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {
// Out-of-range values such as month 13 go in as they are, which lets the tables build incomplete
// dates.
ClsDatum datum(int dag, int maand, int jaar, eDatumKwalificatie k = eDatumKwalificatie::Exact,
               bool bc = false) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
    d.zetKwalificatie(k);
    d.zetVoorChristus(bc);
    return d;
}

template <typename F> std::string geschreven(bool priveTags, F schrijf) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the exporter's life before bytes is read, so anything it still does
        // on destruction is in the result.
        ClsGedcomExport uit(&buffer);
        uit.zetKarakterset(4);
        uit.zetPriveTags(priveTags);
        schrijf(uit);
    }
    return bytes.toStdString();
}

// Unknown and none take the two values just past the real range: 13 and 14 after month 12, 32 and
// 33 after day 31.
constexpr int onbekendJaar = 16381, geenJaar = 16382, onbekendeMaand = 13, geenMaand = 14, onbekendeDag = 32,
              geenDag = 33;
} // namespace

TEST(GedcomExportDatum, EnkeleDatum) {
    using K = eDatumKwalificatie;
    // A missing part cuts the standard line down to what it can still say. Day 15 in an unknown
    // month of 1900 gives DATE 1900, and only the private _DATE line keeps the 15. Without a real
    // year there is no DATE at all, and an empty ClsDatum gives nothing in either mode.
    const struct {
        ClsDatum d;
        std::string zonder, met; // without and with private tags
    } gevallen[] = {
        {datum(15, 3, 1900), "2 DATE 15 MAR 1900\r\n", "2 DATE 15 MAR 1900\r\n"},
        {datum(15, 3, 1900, K::Omstreeks), "2 DATE ABT 15 MAR 1900\r\n", "2 DATE ABT 15 MAR 1900\r\n"},
        // A whole day up to 4 October 1582 is one of the Julian calendar, and says so.
        {datum(15, 3, 1900, K::Voor, true), "2 DATE BEF @#DJULIAN@ 15 MAR 1900 BC\r\n",
         "2 DATE BEF @#DJULIAN@ 15 MAR 1900 BC\r\n"},
        {datum(4, 10, 1582), "2 DATE @#DJULIAN@ 4 OCT 1582\r\n", "2 DATE @#DJULIAN@ 4 OCT 1582\r\n"},
        {datum(15, 10, 1582), "2 DATE 15 OCT 1582\r\n", "2 DATE 15 OCT 1582\r\n"},
        {datum(geenDag, 3, 1500), "2 DATE MAR 1500\r\n", "2 DATE MAR 1500\r\n"},
        {datum(geenDag, geenMaand, 1900), "2 DATE 1900\r\n", "2 DATE 1900\r\n"},
        {datum(geenDag, geenMaand, 1900, K::Na), "2 DATE AFT 1900\r\n", "2 DATE AFT 1900\r\n"},
        {datum(onbekendeDag, 5, 1900), "2 DATE MAY 1900\r\n", "2 DATE MAY 1900\r\n"},
        {datum(onbekendeDag, onbekendeMaand, 1900), "2 DATE 1900\r\n", "2 DATE 1900\r\n"},
        {datum(15, onbekendeMaand, 1900), "2 DATE 1900\r\n", "2 DATE 1900\r\n2 _DATE 15 UNKNOWN 1900\r\n"},
        {datum(15, geenMaand, 1900), "2 DATE 15 1900\r\n", "2 DATE 15 1900\r\n"},
        {datum(15, 3, onbekendJaar), "", "2 _DATE 15 MAR 16381\r\n"},
        {datum(geenDag, geenMaand, geenJaar, K::Omstreeks), "", "2 _DATE ABT 16382\r\n"},
        {ClsDatum(), "", ""},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(geschreven(false, [&](ClsGedcomExport &u) { u.schrijfDatum(2, g.d); }), g.zonder)
            << g.d.waarde();
        EXPECT_EQ(geschreven(true, [&](ClsGedcomExport &u) { u.schrijfDatum(2, g.d); }), g.met)
            << g.d.waarde();
    }
}

TEST(GedcomExportDatum, Periode) {
    const ClsDatum vol = datum(1, 2, 1900), later = datum(geenDag, geenMaand, 1910);
    const ClsDatum zonderJaar = datum(3, 4, onbekendJaar), halfBekend = datum(15, onbekendeMaand, 1920);
    // Equal ends collapse to a single date, and an empty end drops its FROM or TO. One end without
    // a real year bars the whole period from DATE: vol to zonderJaar gives nothing, or one _DATE
    // with both ends. The unknown month of halfBekend only shortens that end to 1920, with no
    // _DATE beside it.
    const struct {
        ClsDatum van, tot;
        std::string zonder, met;
    } gevallen[] = {
        {vol, ClsDatum(), "3 DATE FROM 1 FEB 1900\r\n", "3 DATE FROM 1 FEB 1900\r\n"},
        {ClsDatum(), later, "3 DATE TO 1910\r\n", "3 DATE TO 1910\r\n"},
        {ClsDatum(), zonderJaar, "", "3 _DATE TO 3 APR 16381\r\n"},
        {vol, later, "3 DATE FROM 1 FEB 1900 TO 1910\r\n", "3 DATE FROM 1 FEB 1900 TO 1910\r\n"},
        {vol, vol, "3 DATE 1 FEB 1900\r\n", "3 DATE 1 FEB 1900\r\n"},
        {vol, halfBekend, "3 DATE FROM 1 FEB 1900 TO 1920\r\n", "3 DATE FROM 1 FEB 1900 TO 1920\r\n"},
        {vol, zonderJaar, "", "3 _DATE FROM 1 FEB 1900 TO 3 APR 16381\r\n"},
        {zonderJaar, zonderJaar, "", "3 _DATE 3 APR 16381\r\n"},
        {ClsDatum(), ClsDatum(), "", ""},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(geschreven(false, [&](ClsGedcomExport &u) { u.schrijfPeriode(3, g.van, g.tot); }), g.zonder)
            << g.van.waarde() << "-" << g.tot.waarde();
        EXPECT_EQ(geschreven(true, [&](ClsGedcomExport &u) { u.schrijfPeriode(3, g.van, g.tot); }), g.met)
            << g.van.waarde() << "-" << g.tot.waarde();
    }
}

TEST(GedcomExportDatum, LenienteTekst) {
    QString tekst;
    // With true the unknown month makes the call fail, and no half-built text may be left behind.
    EXPECT_FALSE(ClsGedcomExport::datumAlsTekst(datum(15, onbekendeMaand, 1900), true, tekst));
    EXPECT_TRUE(tekst.isEmpty());
    // With false the same call accepts gaps: a month that is absent becomes EMPTY and the year's
    // marker value is written as a number.
    EXPECT_TRUE(ClsGedcomExport::datumAlsTekst(datum(15, geenMaand, onbekendJaar), false, tekst));
    EXPECT_EQ(tekst.toStdString(), "15 EMPTY 16381");
    // tekst still holds the previous result, so the exact match below shows that the call replaces
    // the text and does not append to it.
    EXPECT_TRUE(ClsGedcomExport::datumAlsTekst(datum(geenDag, geenMaand, 1900), false, tekst));
    EXPECT_EQ(tekst.toStdString(), "1900");
}
