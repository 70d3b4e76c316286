// The relationship window's result on small trees: the summary, the percentages, the grid cells of
// both views and the member each row shows.
#include "VerwantschapFixture.h"

#include "genealogy/kinship/ClsVerwantschapsOverzicht.h"

#include "foundation/nsStringTool.h"

using Uitkomst = ClsVerwantschapsOverzicht::eUitkomst;

// The persons are made by broers() and not by the constructor, so a test can start from an empty
// tree. Until then f, m, a and b are 0, which is no person.
class VerwantschapsOverzichtTest : public VerwantschapFixture {
protected:
    // Full brothers a and b of father f and mother m.
    void broers() {
        f = man("F"), m = vrouw("M"), a = man("A"), b = man("B");
        kind(a, f, m);
        kind(b, f, m);
    }
    // Builds the expected text with the same description and HTML conversion on every call, so the
    // tests depend on neither the wording nor the escaping of a person's description.
    static QString html(quint32 id) {
        return nsStringTool::alsHtml(ClsVerwantschapsOverzicht::omschrijving(id), 0, false, false);
    }
    ClsVerwantschapsOverzicht o;
    quint32 f = 0, m = 0, a = 0, b = 0;
};

TEST_F(VerwantschapsOverzichtTest, DezelfdePersoonTweemaal) {
    const quint32 p = man("P");
    ASSERT_EQ(o.bereken(p, p, 3), Uitkomst::Lijnen);
    EXPECT_EQ(o.aantalLijnen(), 1);
    EXPECT_EQ(o.samenvatting(), "Verwantschap consanguïniteit: 100%");
    // One header row plus two rows: the proband's path and the relative's path each consist of the
    // person himself, and the total view shows both.
    EXPECT_EQ(o.rijenRechts(true), 3);
    for (int rij : {1, 2}) {
        // Bold marks the common ancestor and italics the person the path belongs to. Here P is
        // both at once, so both marks appear.
        EXPECT_EQ(o.celRechts(0, rij, true), "<b><i><FONT><IMG src=\"idx:13\">1</FONT></b></i>") << rij;
        EXPECT_EQ(o.rijRechts(rij, true).persoon(), p);
    }
    EXPECT_FALSE(o.celRechts(1, 1, true).isEmpty());
    EXPECT_TRUE(o.celRechts(1, 1, true).startsWith("<b><i><FONT>" + html(p)));
}

TEST_F(VerwantschapsOverzichtTest, VolleBroers) {
    broers();
    ASSERT_EQ(o.bereken(a, b, 3), Uitkomst::Lijnen);
    // The number of lines is mentioned only when there is more than one; a single line gives the
    // sentence without the brackets.
    EXPECT_EQ(o.samenvatting(), "Verwantschap (2 lijnen) consanguïniteit: 50%");
    EXPECT_EQ(o.lijnItems(), QStringList({"2.02 " + ClsVerwantschapsOverzicht::omschrijving(f),
                                          "3.03 " + ClsVerwantschapsOverzicht::omschrijving(m)}));
    EXPECT_EQ(o.rijenLinks(true), 3);
    EXPECT_EQ(o.celLinks(0, 0, true), "KinCode");
    EXPECT_EQ(o.celLinks(1, 0, true), "Consanguïniteit %");
    EXPECT_EQ(o.celLinks(2, 0, true), "Persoon");
    EXPECT_EQ(o.celLinks(0, 0, false), "Kwartier");
    EXPECT_EQ(o.celLinks(0, 1, true), "<FONT><IMG src=\"idx:0\">2.02</FONT>");
    // The second line of a couple is indented under its partner, and its percentage is its own
    // share of 25, not the total of 50.
    EXPECT_EQ(o.celLinks(0, 2, true), "<FONT><IMG src=\"idx:0\">     3.03</FONT>");
    EXPECT_EQ(o.celLinks(1, 2, true), "<FONT>25</FONT>");
    EXPECT_TRUE(o.celLinks(2, 2, true).startsWith("<FONT>" + html(m)));
    EXPECT_EQ(o.voorouderVanRij(1), f);
    // A row past the last line returns 0 instead of failing, and so does the path row 5 further
    // down.
    EXPECT_EQ(o.voorouderVanRij(3), 0u);

    // Line 0: a up to his father and b up to his father.
    EXPECT_EQ(o.aantalProband(), 2);
    EXPECT_EQ(o.aantalVerwant(), 2);
    // Total view of GrdRechts: a, f, then f, b.
    const std::vector<quint32> pad = {a, f, f, b};
    // Row 0 is the header, so row n shows element n - 1. The path climbs from a to f and then
    // descends from f to b, which is why f appears twice.
    for (int rij = 1; rij <= 4; ++rij)
        EXPECT_EQ(o.rijRechts(rij, true).persoon(), pad[size_t(rij - 1)]) << rij;
    EXPECT_EQ(o.celRechts(0, 1, true), "<i><FONT><IMG src=\"idx:13\">1</FONT></i>");
    EXPECT_EQ(o.celRechts(0, 2, true), "<b><FONT><IMG src=\"idx:0\">2</FONT></b>");
    EXPECT_EQ(o.celRechts(0, 3, true), "<b><FONT><IMG src=\"idx:0\">2</FONT></b>");
    EXPECT_EQ(o.rijRechts(5, true).persoon(), 0u);
    // Detail view: each line of descent from the common ancestor down.
    EXPECT_EQ(o.rijLinks(1).persoon(), f);
    EXPECT_TRUE(o.rijLinks(1).vet);
    EXPECT_EQ(o.rijLinks(2).persoon(), a);
    EXPECT_TRUE(o.rijLinks(2).cursief);
    EXPECT_EQ(o.rijRechts(2, false).persoon(), b);
    EXPECT_EQ(o.rijenLinks(false), 3);

    // Choosing another line changes the paths without a new computation; row 1 now holds the
    // mother.
    o.kiesLijn(1);
    EXPECT_EQ(o.rijLinks(1).persoon(), m);
}

TEST_F(VerwantschapsOverzichtTest, HalfbroersEnNeven) {
    broers();
    const quint32 h = man("H"), m2 = vrouw("M2");
    kind(h, f, m2);
    ASSERT_EQ(o.bereken(a, h, 3), Uitkomst::Lijnen);
    EXPECT_EQ(o.samenvatting(), "Verwantschap consanguïniteit: 25%");

    const quint32 va = man("VA"), vb = man("VB"), x = man("X"), y = man("Y");
    kind(x, va, vrouw("MX"));
    kind(y, vb, vrouw("MY"));
    kind(va, f, m);
    kind(vb, f, m);
    o.landinstelling = QLocale(QLocale::Dutch);
    // F and M are numbers 4 and 5 for both cousins, within the limit of 3 generations. Two lines
    // of 2^-4 make 0.125, written with the comma of the Dutch locale. The object is reused, so the
    // new result must replace the half brothers' one.
    ASSERT_EQ(o.bereken(x, y, 3), Uitkomst::Lijnen);
    EXPECT_EQ(o.samenvatting(), "Verwantschap (2 lijnen) consanguïniteit: 12,5%");
}

TEST_F(VerwantschapsOverzichtTest, GeenLijnen) {
    broers();
    EXPECT_EQ(o.bereken(a, b, 1), Uitkomst::Geen);
    EXPECT_EQ(o.samenvatting(), "");
    // Without lines the grid keeps a header and one blank row, so it never shrinks to the header
    // alone.
    EXPECT_EQ(o.rijenLinks(true), 2);
    EXPECT_EQ(o.rijenRechts(false), 2);
    EXPECT_EQ(o.celLinks(0, 1, true), "");
    EXPECT_EQ(o.celRechts(0, 1, true), "");
    EXPECT_EQ(o.bereken(a, 0, 3), Uitkomst::Geen);
    // The proband is remembered even when the relative is 0 and no result is kept.
    EXPECT_EQ(o.probandId, a);
    EXPECT_FALSE(o.lijnen);
}

TEST(VerwantschapsPercentage, VierDecimalenNaarEven) {
    const QLocale punt(QLocale::C), komma(QLocale::Dutch);
    // At most four decimals are shown and trailing zeros are dropped, but the zeros of 100 and 50
    // stay. The powers of two are exact in a double, so 0.78125 really is a tie; 2^-40 rounds away
    // to 0.
    const std::vector<std::tuple<double, QString, QString>> gevallen = {
        {1.0, "100", "100"},
        {0.5, "50", "50"},
        {0.125, "12.5", "12,5"},
        {1.0 / 3.0, "33.3333", "33,3333"},
        {std::ldexp(1.0, -7), "0.7812", "0,7812"}, // 0.78125: the tie goes to the even digit
        {std::ldexp(1.0, -10), "0.0977", "0,0977"},
        {std::ldexp(1.0, -40), "0", "0"},
    };
    for (const auto &[fractie, tekst, kommaTekst] : gevallen) {
        EXPECT_EQ(ClsVerwantschapsOverzicht::percentage(fractie, punt), tekst);
        EXPECT_EQ(ClsVerwantschapsOverzicht::percentage(fractie, komma), kommaTekst);
    }
}

TEST_F(VerwantschapsOverzichtTest, LijnVan32GeneratiesToontHetHeleNummer) {
    const quint32 p = man("P");
    const quint32 boven = vaderlijn(p, 32);
    ASSERT_EQ(o.bereken(p, boven, 40), Uitkomst::Lijnen);
    // 32 steps up plus the person himself make 33 members. The number doubles with each father, so
    // the top one is 2^32 = 4294967296, the first value that no longer fits in 32 bits.
    ASSERT_EQ(o.aantalProband(), 33);
    EXPECT_EQ(o.rijLinks(1).persoon(), boven);
    EXPECT_TRUE(o.celLinks(0, 1, false).contains(">4294967296</FONT>"));
}

TEST_F(VerwantschapsOverzichtTest, PlafondGeeftGeenLijnen) {
    const auto [p, q] = diepKwartierverlies();
    // A search that was cut off has its own outcome, separate from Geen, because it does not prove
    // that the two are unrelated.
    EXPECT_EQ(o.bereken(p, q, 63), Uitkomst::Afgekapt);
    EXPECT_FALSE(o.heeftLijnen());
}
