/*
 * Draws the same markup in two ways, from the runs of a ClsLichteCel and through a full text
 * document, and demands that the two cannot be told apart. The table kGevallen feeds everything:
 * its index is the grid row, and its flag says which way the cell must take. For each font size
 * the test first builds the cells on their own and compares their heights, then vergelijk()
 * switches the whole grid from one way to the other and compares links and pixels. SetUp treats
 * rows 1, 2 and 3 specially, so inserting a case near the top changes which markup gets that
 * treatment.
 */
#include "platform/ui/ClsHtmlCelTekenaar.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsLichteCel.h"

#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QPixmap vlak(QColor kleur, int breedte = 12, int hoogte = 12) {
    QPixmap afbeelding(breedte, hoogte);
    afbeelding.fill(kleur);
    return afbeelding;
}

// The markup is UTF-8 and is read with fromUtf8; the accented case depends on that.
struct Geval {
    const char *opmaak;
    bool zonderDocument; // drawn from its runs; else it needs its document
};

// Each kind of markup the lists write, and some they may: drawn from runs or from a document,
// every cell must look, measure and answer clicks alike.
const Geval kGevallen[] = {
    {R"(<IMG src="idx:1"><IMG src="idx:4"> <FONT color="#3C0077">[kind]</font> Jan Berg (1800-1860)</font>)"
     R"(<IMG src="idx:7"><IMG src="idx:9">&nbsp;<FONT size="10" bgcolor="#00CF00" color="#000000">&nbsp;)"
     R"(<a href="1800">3</a>&nbsp;</FONT>)",
     true},
    {R"(<IMG src="idx:1"><IMG src="idx:4"> <FONT color="#3C0077">[vader]</font> <b>1</b> <i>Jan</i> <u>Berg</u>)"
     R"(</font><IMG src="idx:7">&nbsp;<FONT size="10" bgcolor="#00CF00" color="#000000">&nbsp;<a href="12">3</a>)"
     R"(&nbsp;</FONT>)",
     true},
    {R"(<FONT color="#FF0000"><i>Piet</i></font>>&nbsp;<FONT size="9" bgcolor="#C0DCC0" )"
     R"(color="#000000"><BLINK>&nbsp;?&nbsp;<BLINK></FONT>)",
     true},
    {"<b>vet</b> en <i>schuin</i> en <u>onder</u>", true},
    {R"(<FONT color="#3C0077"><b>Jan</b></FONT> <FONT size="14">groot</FONT> klein)", true},
    {R"(<FONT size="7">klein</FONT> <b>x</b>)", true},
    {R"(<IMG src="idx:1">)", true},
    {R"(<IMG src="idx:99">x)", true},
    {R"(<IMG src="idx:3">hoog <FONT bgcolor="#FFFF00">geel</FONT>)", true},
    {R"(x <a href="5">vijf</a> en <a href="6"><b>zes</b></a>)", true},
    {R"(<a href="7"><IMG src="idx:1"></a> na <a href="8">acht</a>)", true},
    {"Ëlsa &amp; Zoë &lt;3&gt; &quot;x&quot; &#233;", true},
    {"a    b  <b> c</b> d", true},
    {R"(<FONT color="#FF0000">rood <FONT color="#00FF00">groen</FONT> weer rood</FONT>)", true},
    {"<b>a</b><b>b</b></b></i>c", true},
    {R"(<i>schuin</i><IMG src="idx:4"><i>f</i>)", true},
    {R"(<FONT bgcolor="#FFFF00">geel</FONT><IMG src="idx:2">)", true},
    {R"(<IMG src="idx:1"> <IMG src="idx:4">na)", false}, // a space before a picture
    {"regel<br>regel", false},
    {"<table><tr><td>x</td></tr></table>", false},
    {R"(<FONT color="red">rood</FONT>)", false},
    {" voor", false},
    {"na ", false},
    {"a &euro; b", false},
    {"<s>door</s>", false},
};

class LichteCelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // All rows must be in view, because the grab covers only the viewport and the comparison
        // reads each row's rectangle from it. For 25 cases this gives 690, while the rows take 23
        // x 26 + 40 + 13 = 651.
        grid.resize(760, 40 + 26 * int(std::size(kGevallen)));
        grid.zetAfmetingen(2, int(std::size(kGevallen)));
        grid.zetKolombreedte(0, 560);
        grid.zetStandaardRijhoogte(26);
        // One row taller and one lower than the rest, to compare the vertical placing and the
        // clipping.
        grid.zetRijhoogte(2, 40);
        grid.zetRijhoogte(3, 13);
        // The place in the list is the number in "idx:". Number 3 is 8 wide and 20 high, taller
        // than the others, so it affects the height of its line; number 99 lies outside the list.
        grid.zetAfbeeldingen({vlak(Qt::black), vlak(QColor(0, 0, 255)), vlak(QColor(0, 128, 0)),
                              vlak(QColor(200, 0, 0), 8, 20), vlak(QColor(255, 0, 255)), vlak(Qt::black),
                              vlak(Qt::black), vlak(QColor(255, 128, 0)), vlak(Qt::black),
                              vlak(QColor(0, 99, 99))});
        for (int rij = 0; rij < int(std::size(kGevallen)); ++rij) {
            grid.zetCel(0, rij, QString::fromUtf8(kGevallen[rij].opmaak));
            // The same markup again in a column whose width is left as it is, so each case is also
            // compared there.
            grid.zetCel(1, rij, QString::fromUtf8(kGevallen[rij].opmaak));
        }
        // One selected row, so the highlight is compared too.
        grid.selectRow(1);
        grid.show();
        QApplication::processEvents();
    }
    // The anchor under every point of the first column's cells.
    QStringList ankers() {
        // Each point on a link becomes a text such as "120,30:12", with x, y and href. Two lists
        // are therefore equal only when the links cover the same pixels and lead to the same
        // place.
        QStringList gevonden;
        for (int rij = 0; rij < grid.aantalRijen(); ++rij) {
            const QRect cel = grid.visualRect(grid.model()->index(rij, 0));
            for (int y = cel.top(); y <= cel.bottom(); ++y)
                for (int x = cel.left(); x <= cel.right(); ++x)
                    if (const QString anker = grid.ankerOp(QPoint(x, y)); !anker.isEmpty())
                        gevonden << QStringLiteral("%1,%2:%3").arg(x).arg(y).arg(anker);
        }
        return gevonden;
    }
    void vergelijk() {
        grid.zetPlatteTekstDirect(true);
        const QImage direct = grid.viewport()->grab().toImage();
        const QStringList directeAnkers = ankers();
        // Checked while direct drawing is on: the light cell must be there for the cases flagged
        // so and absent for the others, which keep their document.
        for (int rij = 0; rij < grid.aantalRijen(); ++rij)
            EXPECT_EQ(grid.opgemaakteCel(0, rij).licht != nullptr, kGevallen[rij].zonderDocument)
                << kGevallen[rij].opmaak;
        grid.zetPlatteTekstDirect(false);
        const QImage viaDocument = grid.viewport()->grab().toImage();
        const QStringList documentAnkers = ankers();
        // Two empty lists would be equal as well, so the comparison below only means something
        // when links were found.
        EXPECT_FALSE(documentAnkers.isEmpty());
        EXPECT_EQ(directeAnkers, documentAnkers);
        // A failed assertion leaves only this helper; the test itself goes on with the next font
        // size.
        ASSERT_EQ(direct.size(), viaDocument.size());
        for (int rij = 0; rij < grid.aantalRijen(); ++rij) {
            QRect cel = grid.visualRect(grid.model()->index(rij, 0));
            // The two cells lie side by side, so one rectangle covers both columns.
            cel = cel.united(grid.visualRect(grid.model()->index(rij, 1)));
            // Counts all differing pixels but keeps only the first, measured from the row's top
            // left corner, so a wrong case gives one message and not thousands.
            int verschil = 0;
            QPoint eerste;
            for (int y = cel.top(); y <= cel.bottom(); ++y)
                for (int x = cel.left(); x <= cel.right(); ++x)
                    if (direct.pixel(x, y) != viaDocument.pixel(x, y) && verschil++ == 0)
                        eerste = QPoint(x - cel.left(), y - cel.top());
            EXPECT_EQ(verschil, 0) << kGevallen[rij].opmaak << " first at " << eerste.x() << ","
                                   << eerste.y();
        }
    }
    ClsHtmlGrid grid;
};

} // namespace

TEST_F(LichteCelTest, GetekendGemetenEnAangekliktAlsHetDocument) {
    // A value of 0 keeps the grid's own font; 15 lays everything out again in a larger one.
    for (int punten : {0, 15}) {
        SCOPED_TRACE(punten);
        if (punten) {
            QFont groot = grid.font();
            groot.setPointSize(punten);
            grid.setFont(groot);
        }
        for (const Geval &geval : kGevallen) {
            const QString tekst = QString::fromUtf8(geval.opmaak);
            // Gives null for markup that cannot be drawn from runs, which must agree with the flag
            // in the table.
            const std::unique_ptr<ClsLichteCel> cel =
                ClsLichteCel::maak(tekst, grid.font(), grid.afbeeldingen());
            ASSERT_EQ(cel != nullptr, geval.zonderDocument) << geval.opmaak;
            if (cel) {
                // Compared without a margin: even a fraction of a pixel would show that the line
                // was measured differently.
                EXPECT_EQ(cel->hoogte(),
                          ClsCelDocument(&grid.afbeeldingen(), grid.font(), tekst).size().height())
                    << geval.opmaak;
            }
        }
        vergelijk();
    }
}
