// The export writes what the tree holds and no more: no marriage a couple never had, a source with
// its title, a name suffix after the surname, dual and ranged dates, a particle once; each small
// file read, written, and read back into the same tree.
#include "GedcomExportBoom.h"
#include "GedcomProef.h"
#include "GedcomRondgang.h"

#include "foundation/nsKwendel.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {
// The text ends inside the FAM record, so the level 1 lines a case appends belong to the family.
const QString paar = u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F1@\n"
                     u"0 @I2@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n1 FAMS @F1@\n"
                     u"0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"_qs;

// Ends after the DATE line, still inside the INDI record, so a test can go on with further level 1
// events of the same person.
QString geboren(const char *datum) {
    return u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 BIRT\n2 DATE "_qs + QString::fromUtf8(datum) + u'\n';
}

// The input records use \n, but the expected parts are searched in the export, where lines end in
// \r\n.
struct Geval {
    const char *naam;
    QString records;
    QStringList geschreven;     // parts of the export, one or more whole lines each
    QStringList nietGeschreven; // parts that must not be in it
};

using nsGedcomRondgang::exporteer;
using nsGedcomRondgang::lees;
using nsGedcomRondgang::rondgang;
} // namespace

// Several parts run on into the next record to prove that nothing stands in between: "1 WIFE
// @I2@\r\n0 " only matches when the family ends right after the wife, and "1 TITL Register
// Gemeente\r\n0 " when the source has no text.
TEST(GedcomExportAlleenDeBoom, TabelVanKleineBestanden) {
    // A dual year is kept as its second year, also over a century: 1699/00 becomes 1700. A range
    // is reduced to what both ends share: two days in May 1979 give MAY 1979, two months of 1979
    // give 1979, with the whole range kept in a note. When the years differ only the start
    // remains, as AFT 1800 for 1800 to 1810.
    const Geval gevallen[] = {
        {"paar zonder gebeurtenis", paar, {u"1 WIFE @I2@\r\n0 "_qs}, {u"1 MARR"_qs}},
        {"paar getrouwd",
         paar + u"1 MARR\n2 DATE 1 MAY 1900\n"_qs,
         {u"1 MARR\r\n2 TYPE civil\r\n2 DATE 1 MAY 1900\r\n"_qs},
         {}},
        {"paar met gekozen relatievorm",
         paar + u"1 MARR\n2 TYPE registered\n"_qs,
         {u"1 MARR\r\n2 TYPE registered\r\n"_qs},
         {}},
        {"paar zonder gebeurtenis met notitie",
         paar + u"1 NOTE Samen op de boerderij\n"_qs,
         {u"1 WIFE @I2@\r\n1 NOTE @N"_qs},
         {u"1 MARR"_qs}},
        {"bron met titel en tekst",
         u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 BIRT\n2 SOUR @S1@\n"
         u"0 @S1@ SOUR\n1 TITL Doopboek Leiden\n1 TEXT fol. 3\n2 CONT rechts onder\n"_qs,
         {u"@ SOUR\r\n1 TITL Doopboek Leiden\r\n1 TEXT\r\n2 CONC fol. 3\r\n2 CONT rechts onder\r\n"_qs},
         {}},
        {"bron met titel en auteur",
         u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 BIRT\n2 SOUR @S1@\n"
         u"0 @S1@ SOUR\n1 TITL Register\n1 AUTH Gemeente\n"_qs,
         {u"@ SOUR\r\n1 TITL Register Gemeente\r\n0 "_qs},
         {u"1 TEXT"_qs}},
        {"achtervoegsel na de achternaam", u"0 @I1@ INDI\n1 NAME Jan /Smit/ jr.\n"_qs, {u"1 TITL Jr.\r\n"_qs}, {}},
        {"achtervoegsel ook als NSFX",
         u"0 @I1@ INDI\n1 NAME Jan /Smit/ jr.\n2 NSFX jr.\n"_qs,
         {u"1 TITL Jr.\r\n"_qs},
         {u"1 TITL Jr.\r\n1 TITL"_qs}},
        {"dubbel jaar met dag", geboren("12 MAR 1637/1638"), {u"2 DATE 12 MAR 1638\r\n"_qs}, {}},
        {"dubbel jaar kort", geboren("12 MAR 1699/00"), {u"2 DATE 12 MAR 1700\r\n"_qs}, {}},
        {"dubbel jaar alleen", geboren("1637/1638"), {u"2 DATE 1638\r\n"_qs}, {u"_DATE"_qs}},
        {"bereik over jaren", geboren("BET 1800 AND 1810"), {u"2 DATE AFT 1800\r\n"_qs}, {u"2 DATE 1800"_qs}},
        {"periode over jaren", geboren("FROM 1901 TO 1910"), {u"2 DATE AFT 1901\r\n"_qs}, {u"2 DATE 1901"_qs}},
        {"bereik in een jaar",
         geboren("BET MAY 1979 AND AUG 1979"),
         {u"2 DATE 1979\r\n"_qs, u"1 CONC Datum geboorte: BET MAY 1979 AND AUG 1979\r\n"_qs},
         {u"2 DATE MAY"_qs}},
        {"bereik in een maand", geboren("BET 1 MAY 1979 AND 20 MAY 1979"), {u"2 DATE MAY 1979\r\n"_qs}, {}},
        {"tussenvoegsel met SPFX",
         u"0 @I1@ INDI\n1 NAME Paul /von Hugel/\n2 SPFX von\n"_qs,
         {u"1 NAME Paul/von Hugel/\r\n2 SPFX von\r\n2 SURN Hugel\r\n"_qs},
         {}},
        {"SURN met liggend streepje",
         u"0 @I1@ INDI\n1 NAME Paul /von Hugel/\n2 SURN von_Hugel\n2 SPFX von\n"_qs,
         {u"1 NAME Paul/von Hugel/\r\n2 SPFX von\r\n2 SURN Hugel\r\n"_qs},
         {}},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        // A failed ASSERT leaves the whole test, so a file that does not read without errors also
        // ends the cases after it; the trace names the case at hand.
        auto proef = lees(g.records);
        ASSERT_EQ(proef->ontvangen.fouten(), QStringList());
        // What a reader gets back is what the tree held.
        rondgang(*proef, g.geschreven, g.nietGeschreven);
    }
}

TEST(GedcomExportAlleenDeBoom, DezelfdeDatumVoorEenDubbelJaar) {
    // One person carries the three shapes of a dual year: with day and month, the year alone, and
    // a month with the second year shortened to 38.
    auto proef = lees(geboren("12 MAR 1637/1638") + u"1 CHR\n2 DATE 1637/1638\n1 DEAT\n2 DATE MAR 1637/38\n"_qs);
    const ClsPersoonRecord r = proef->persoon(1).record;
    EXPECT_EQ(r.geboorteDatum.waarde(), ClsDatum::vanDagMaandJaar(12, 3, 1638).waarde());
    EXPECT_EQ(r.doopDatum.waarde(),
              ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1638).waarde());
    // The shortened 38 takes its century from 1637, which makes 1638; the day stays unknown.
    EXPECT_EQ(r.overlijdensDatum.waarde(), ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, 3, 1638).waarde());
    // Years that are no pair of reckonings stay as the date parser reads them.
    EXPECT_TRUE(lees(geboren("12 MAR 1637/1640"))->persoon(1).record.geboorteDatum.isLeeg());
}

TEST(GedcomExportAlleenDeBoom, BereikBijEenGebeurtenisWordtGemeld) {
    auto proef = lees(geboren("BET 1800 AND 1810") + u"1 DEAT\n2 DATE 1850\n"_qs);
    const ClsPersoonRecord r = proef->persoon(1).record;
    // waarde() covers the qualifier too, so the expected date needs Na set. A plain 1800 would not
    // be equal.
    ClsDatum na1800 = ClsDatum::vanDagMaandJaar(ClsDatum::GeenDag, ClsDatum::GeenMaand, 1800);
    na1800.zetKwalificatie(eDatumKwalificatie::Na);
    EXPECT_EQ(r.geboorteDatum.waarde(), na1800.waarde());
    EXPECT_TRUE(proef->ontvangen.gewoon().contains(u"Datumbereik BET 1800 AND 1810 bewaard als na 1800 op regel 6"_qs))
        << proef->ontvangen.gewoon().join(u'\n').toStdString();
    // A fact keeps the range whole, with its start and its end.
    auto feit = lees(u"0 @I1@ INDI\n1 NAME Jan /Smit/\n1 OCCU Molenaar\n2 DATE BET 1800 AND 1810\n"_qs);
    std::vector<ClsFeitRecord> feiten;
    feit->boom.leesFeiten(1, 1, feiten);
    ASSERT_EQ(feiten.size(), 1u);
    // A person's date has one value, but a fact has begindatum and einddatum, so 1810 survives
    // here and there is nothing to report, as the check after this one confirms.
    EXPECT_EQ(ClsDatum::vanWaarde(feiten[0].einddatum).jaar(), 1810);
    EXPECT_TRUE(feit->ontvangen.gewoon().filter(u"Datumbereik"_qs).isEmpty());
}

TEST(GedcomExportAlleenDeBoom, KopEnInzenderZoalsDeStandaard) {
    auto proef = lees(geboren("1900"));
    const QString geschreven = exporteer(*proef);
    EXPECT_TRUE(geschreven.contains(u"1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n"_qs));
    EXPECT_TRUE(geschreven.contains(u"0 @SUBM1@ SUBM\r\n1 NAME Onbekend\r\n"_qs));
    EXPECT_TRUE(geschreven.contains(u"1 BIRT\r\n2 DATE 1900\r\n"_qs));
    // No line may end in a space, which is what a tag without a value would leave if the separator
    // were written regardless.
    EXPECT_FALSE(geschreven.contains(QRegularExpression(u" \r\n"_qs))) << geschreven.toStdString();
}
