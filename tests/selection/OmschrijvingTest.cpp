// The Dutch descriptions of rules, scopes and condition records, and the setters they describe.
#include "Regels.h"

#include "selection/ConditieOmschrijving.h"

#include <gtest/gtest.h>

namespace {
using nsRegels::tekstregel;

// Builds rules, scopes and condition records by hand and compares either the text of
// omschrijving() or the fields that the setters leave behind; no database is involved. Rules come
// from tekstregel() or from getalregel(), which passes 0 as the joint value and so sets no option.
// The option bits are 1 for hlg, 2 for hw and 4 for gc, and the later tests check that the
// setters' arguments lead to the same bits.
ClsConditieRegel getalregel(qint32 onderwerp, qint32 veld, qint16 op, qint32 getal) {
    ClsConditieRegel r;
    r.zetWaarde(onderwerp, veld, op, getal, 0);
    return r;
}

// Blanks are part of the expectation. A text rule without options ends in a blank, a count such as
// "aantal kinderen > 3" does not. Text values stand between quotes and numbers do not.
TEST(Omschrijving, EenRegelLeestAlsOnderwerpVeldOperatorWaardeEnOpties) {
    const struct {
        ClsConditieRegel regel;
        const char *tekst;
    } gevallen[] = {
        {tekstregel(81, 3, -1991, "jan", 5), "Persoon: achternaam bevat \"jan\" [hlg, gc]"},
        {tekstregel(81, 3, -1991, "jan", 2), "Persoon: achternaam bevat \"jan\" [hw]"},
        {tekstregel(81, 3, -1991, "jan", 7), "Persoon: achternaam bevat \"jan\" [hlg, hw, gc]"},
        {tekstregel(81, 3, -1997, "Jansen"), "Persoon: achternaam = \"Jansen\" "},
        // "is leeg" shows no value and keeps the blank after its word.
        {tekstregel(-982, 38, -1989, "Amsterdam"), "Geboorte: plaats geboorte leeg "},
        {tekstregel(-982, 38, -1988, ""), "Geboorte: plaats geboorte niet leeg "},
        // A yes/no field: operator -2000 writes nothing, the value is the word.
        {getalregel(73, 73, -2000, 1), "Overlijden: overlijden ja"},
        {getalregel(81, 46, -2000, 2), "Persoon: geslacht m/v"},
        {getalregel(-974, 84, -1998, 1), "Diversen: niet publiceren ja "},
        {getalregel(127, 50, -1995, 3), "Koppelingen: aantal kinderen > 3"},
        {tekstregel(81, 3, -1982, "x"), "Persoon: achternaam bevat \"x\" "},
        {tekstregel(81, 3, -1990, "x"), "Persoon: achternaam bevat geen \"x\" "},
        {tekstregel(81, 3, -1987, "x"), "Persoon: achternaam \"x\" "},
        // Codes without an entry leave their names empty, the separators stay.
        {getalregel(4242, 4343, -1996, 7), ":  <> 7"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(omschrijving(g.regel), QString::fromUtf8(g.tekst));
}

TEST(Omschrijving, EenBereikMetZijnGraadEnInsluitingen) {
    const struct {
        // A set of bits: one part names the base, the others add "inclusief" items. With 0x40
        // alone there is no base, so the text starts with a blank. In 0xFFFFF all base bits are
        // set and "persoon" wins; the items are joined by commas, with "en" before the last.
        quint32 bereik;
        // Shown only with "verwanten", and as unsigned: -1 becomes 4294967295. When 0x8 or 0x20000
        // is set as well, that name replaces "verwanten" and the degree disappears.
        qint32 graad;
        const char *tekst;
    } gevallen[] = {
        {0x1, 3, "persoon"},
        {0x10, 2, "verwanten graad 2"},
        {0x10, -1, "verwanten graad 4294967295"},
        {0x10 | 0x8, 2, "nageslacht"},
        {0x10 | 0x20000, 2, "matrilineaire reeks"},
        {0x40, 3, " inclusief ouders"},
        {0x1 | 0x20 | 0x400, 3, "persoon"},
        {0x2 | 0x80 | 0x2000, 3, "voorgeslacht inclusief broers en zusters (plus ouders van partners)"},
        {0x2 | 0x80 | 0x1000 | 0x2000, 3,
         "voorgeslacht inclusief broers en zusters (plus partners en ouders van partners)"},
        {0x1 | 0x8000, 3, "persoon inclusief koppelingen van gekoppelde personen"},
        {0x1 | 0x4000 | 0x8000, 3, "persoon inclusief getuigen en koppelingen van gekoppelde personen"},
        {0xFFFFF, 3,
         "persoon inclusief ouders, broers en zusters (plus partners en ouders van partners), partners (plus "
         "ouders), kinderen (plus partners en ouders van partners), getuigen en koppelingen van gekoppelde personen"},
        {0, 3, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(omschrijving(ClsConditiePersoon{g.bereik, g.graad}), QString::fromUtf8(g.tekst)) << g.bereik;
}

TEST(Omschrijving, EenConditieNaarZijnSoort) {
    ClsConditieRecord regel(1, tekstregel(81, 3, -1991, "jan"));
    EXPECT_EQ(omschrijving(regel), "Persoon: achternaam bevat \"jan\" ");
    // The second argument is the record's second key, the person the scope belongs to. The text
    // names only the scope and leaves that person out.
    ClsConditieRecord bereik(1, 7, ClsConditiePersoon{0x8, 3});
    EXPECT_EQ(omschrijving(bereik), "nageslacht");
    // A record made without a rule or a scope has no kind to describe and gives a fixed word.
    ClsConditieRecord leeg;
    EXPECT_EQ(omschrijving(leeg), "Onbekend");
}

TEST(ConditieRegelZetters, TekstGetalEnWaarde) {
    ClsConditieRegel r;
    // Operator -1989 takes no value, so "weg" is dropped. Both flags and joint 1 add up to 1 + 2 +
    // 4 = 7.
    r.zetTekst(81, 3, -1989, "weg", true, true, 1);
    EXPECT_TRUE(r.tekstwaarde().isEmpty()) << "is leeg empties the text";
    EXPECT_EQ(r.opties, 7u);
    // The same rule is used again on purpose: the setter must replace the earlier options 7, not
    // add to them.
    r.zetTekst(81, 3, -1991, "jan", false, false, 2);
    EXPECT_EQ(r.opties, 0u) << "only joint 1 sets bit 2";
    EXPECT_EQ(r.tekstwaarde(), "jan");
    // Setting a number has to clear the text "jan" left by the previous call. The first flag and
    // joint 1 give 1 + 4 = 5.
    r.zetGetal(-982, 36, -1993, 3000, true, false, 1);
    EXPECT_TRUE(r.tekstwaarde().isEmpty());
    EXPECT_EQ(r.getal, 3000);
    EXPECT_EQ(r.opties, 5u);
    r.zetWaarde(81, 46, -2000, 1, 1);
    EXPECT_EQ(r.opties, 4u);
    EXPECT_EQ(r.operatorCode, -2000);
    // An operator is kept as its low 16 bits.
    r.zetTekst(81, 3, 0x10000 - 1991, "x", false, false, 0);
    // 65536 - 1991 = 63545, which read as a signed 16-bit number is -1991 again.
    EXPECT_EQ(r.operatorCode, -1991);
}

TEST(ConditieRegelZetters, EenTeLangeTekstWordtAfgekaptBuitenEenSurrogaatpaar) {
    ClsConditieRegel r;
    r.zetTekst(81, 3, -1991, QString(70, u'a'), false, false, 0);
    // The text keeps 63 units, because the place at index 63 is needed for the closing zero.
    EXPECT_EQ(r.tekstwaarde(), QString(63, u'a'));
    EXPECT_EQ(r.tekst[63], u'\0');
    // The 63rd unit would be the first half of a pair: the cut falls before the pair.
    const QString paar = QString::fromUtf16(u"\U0001F600");
    // The pair takes two units, so 62 + 2 = 64 is one too many. Cutting at 63 would leave half a
    // character behind.
    r.zetTekst(81, 3, -1991, QString(62, u'b') + paar + "c", false, false, 0);
    EXPECT_EQ(r.tekstwaarde(), QString(62, u'b'));
    // Here 61 + 2 = 63 fills the space exactly, and only the "c" is lost.
    r.zetTekst(81, 3, -1991, QString(61, u'b') + paar + "c", false, false, 0);
    EXPECT_EQ(r.tekstwaarde(), QString(61, u'b') + paar) << "a whole pair that fits stays";
}

// Text is compared without regard to case, even when the hlg bit is not set. Options, field and
// number must be equal: one differing bit or a value of 1 against 0 makes two rules different.
TEST(ConditieRegelZetters, GelijkheidNegeertHoofdlettersMaarNietDeOpties) {
    const ClsConditieRegel a = tekstregel(81, 3, -1991, "Jan");
    EXPECT_TRUE(a == tekstregel(81, 3, -1991, "jAN"));
    EXPECT_FALSE(a == tekstregel(81, 3, -1991, "Jan", 2));
    EXPECT_FALSE(a == tekstregel(81, 3, -1991, "Jan", 4)) << "the joint bit counts too";
    EXPECT_FALSE(a == tekstregel(81, 104, -1991, "Jan"));
    EXPECT_FALSE(getalregel(81, 46, -2000, 1) == getalregel(81, 46, -2000, 0));
}
} // namespace
