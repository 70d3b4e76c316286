/*
 * Drives a ClsHtmlGrid with markup, pictures, sizes and synthetic mouse events, then checks what
 * it reports back: text formats, painted pixels, anchors, spans, row heights and tick boxes. The
 * helpers walk a cell's document fragment by fragment or search a grabbed image for one exact
 * colour. Tests on the shared fixture start from a shown grid of two columns and three rows whose
 * first column is already filled; the others build a grid of their own size. Grid calls such as
 * zetCel and celDocument take the column first, while model()->index() and columnSpan() take the
 * row first, so the same cell is written in both orders here.
 */
#include "platform/ui/ClsHtmlCelTekenaar.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QHeaderView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QtMath>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// One solid colour, so that a picture painted at its own size leaves pixels of exactly that colour
// for bevatKleur to find.
QPixmap vlak(QColor kleur) {
    QPixmap afbeelding(12, 12);
    afbeelding.fill(kleur);
    return afbeelding;
}

// A person cell as the list cells build it: link icons, colour, kinship word, description, status
// icons and a match box; the second is the queued box with its unclosed BLINK.
const char *kCelMetLink =
    R"(<IMG src="idx:1"><IMG src="idx:4"> <FONT color="#3C0077">[vader]</font> )"
    R"(<b>1</b> <i>Jan</i> <u>Berg</u></font><IMG src="idx:7">)"
    R"(&nbsp;<FONT size="10" bgcolor="#00CF00" color="#000000">&nbsp;<a href="12">3</a>)"
    R"(&nbsp;</FONT>)";
const char *kCelInWachtrij =
    R"(<FONT color="#FF0000"><i>Piet</i></font>>&nbsp;<FONT size="9" bgcolor="#C0DCC0" )"
    R"(color="#000000"><BLINK>&nbsp;?&nbsp;<BLINK></FONT>)";

// One run of text in which the character format does not change.
struct Opmaak {
    QString tekst;
    QTextCharFormat formaat;
};

// Goes through the blocks and, within each, the fragments, so the runs come in reading order. Text
// that changes format halfway gives two entries: "<b>1</b> <i>Jan</i>" yields the 1, the space and
// Jan apart.
QList<Opmaak> fragmenten(const QTextDocument &document) {
    QList<Opmaak> lijst;
    for (QTextBlock blok = document.begin(); blok.isValid(); blok = blok.next())
        for (auto it = blok.begin(); !it.atEnd(); ++it)
            lijst.append({it.fragment().text(), it.fragment().charFormat()});
    return lijst;
}

// Gives the first run that contains the text, so the search text must not occur in an earlier run.
// A longer text that spans two formats is never found, because each run is looked at alone.
Opmaak fragmentMet(const QTextDocument &document, const QString &tekst) {
    for (const Opmaak &opmaak : fragmenten(document))
        if (opmaak.tekst.contains(tekst))
            return opmaak;
    // ADD_FAILURE does not stop the test: the caller goes on with an empty run, and its format
    // checks may then fail as well.
    ADD_FAILURE() << "no fragment " << tekst.toStdString();
    return {};
}

// Both ends of the rectangle count, since QRect's right() and bottom() are the last pixels inside
// it. The colours must be equal exactly, so blended edge pixels do not count as a hit.
bool bevatKleur(const QImage &beeld, const QRect &gebied, QColor kleur) {
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (beeld.pixelColor(x, y) == kleur)
                return true;
    return false;
}

// GoogleTest makes a new fixture object for each test, so changes one test makes to the grid do
// not reach the next.
class HtmlGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid.resize(700, 200);
        grid.zetAfmetingen(2, 3);
        // Wide enough for the whole first cell on one line, so that its pictures, its match box
        // and its link can all be found inside the cell's rectangle.
        grid.zetKolombreedte(0, 500);
        grid.zetStandaardRijhoogte(24);
        // The place in this list is the number after "idx:", counted from 0: idx:1 is blue, idx:4
        // magenta and idx:7 orange. The black ones only fill the places between, as black text
        // could not be told from them.
        grid.zetAfbeeldingen({vlak(Qt::black), vlak(QColor(0, 0, 255)), vlak(Qt::black), vlak(Qt::black),
                              vlak(QColor(255, 0, 255)), vlak(Qt::black), vlak(Qt::black),
                              vlak(QColor(255, 128, 0))});
        grid.zetCel(0, 0, QString::fromUtf8(kCelMetLink));
        grid.zetCel(0, 1, QString::fromUtf8(kCelInWachtrij));
        grid.show();
        // Lets the pending show and layout events run first, because the tests ask for cell
        // rectangles and grab the viewport straight away.
        QApplication::processEvents();
    }
    // A point of the viewport on the anchor "12" of the first cell; null when there is none.
    QPoint opAnker12() {
        const QRect cel = grid.visualRect(grid.model()->index(0, 0));
        // Searches along the middle line of the cell from left to right. The point returned is one
        // pixel past the first hit, so it stands inside the link and not on its edge, and a
        // further step of one pixel still stays on it.
        for (int x = cel.left(); x <= cel.right(); ++x)
            if (grid.ankerOp(QPoint(x, cel.center().y())) == QLatin1String("12"))
                return QPoint(x + 1, cel.center().y());
        // A default QPoint is (0, 0), which isNull() recognises; callers assert on that before
        // they use the point.
        return {};
    }
    ClsHtmlGrid grid;
};

} // namespace

TEST_F(HtmlGridTest, CelOpmaakWordtToegepast) {
    // The pictures leave object characters and the markup has hard spaces around the box. With the
    // first removed and the white space folded by simplified(), only the words with single spaces
    // remain.
    const QTextDocument &cel = *grid.celDocument(0, 0);
    // pictures stand in the text as object characters
    EXPECT_EQ(cel.toPlainText().remove(QChar::ObjectReplacementCharacter).simplified(),
              QStringLiteral("[vader] 1 Jan Berg 3"));
    EXPECT_EQ(fragmentMet(cel, "[vader]").formaat.foreground().color(), QColor(0x3C, 0x00, 0x77));
    EXPECT_EQ(fragmentMet(cel, "1").formaat.fontWeight(), QFont::Bold);
    EXPECT_TRUE(fragmentMet(cel, "Jan").formaat.fontItalic());
    EXPECT_TRUE(fragmentMet(cel, "Berg").formaat.fontUnderline());
    // The link sits inside the FONT of the match box, so its run must carry both the anchor and
    // the background and size of the tag around it.
    const Opmaak link = fragmentMet(cel, "3");
    EXPECT_TRUE(link.formaat.isAnchor());
    EXPECT_EQ(link.formaat.anchorHref(), QStringLiteral("12"));
    EXPECT_EQ(link.formaat.background().color(), QColor(0x00, 0xCF, 0x00));
    // The size attribute is taken as points here; in ordinary HTML it is a step from 1 to 7, and
    // 10 would not mean ten points.
    EXPECT_EQ(link.formaat.fontPointSize(), 10);

    const QTextDocument &wachtrij = *grid.celDocument(0, 1);
    const Opmaak vraag = fragmentMet(wachtrij, "?");
    EXPECT_EQ(vraag.formaat.background().color(), QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(vraag.formaat.fontPointSize(), 9);
    EXPECT_TRUE(fragmentMet(wachtrij, "Piet").formaat.fontItalic());
    // An unknown tag disappears while the text inside it stays: the question mark was found above
    // with its colours.
    EXPECT_FALSE(wachtrij.toPlainText().contains(QStringLiteral("BLINK")));
}

TEST_F(HtmlGridTest, AfbeeldingenEnAchtergrondStaanInHetBeeld) {
    // Painting the viewport itself gives an image whose coordinates are those of visualRect, so
    // the cell rectangles can be used on it directly.
    const QImage beeld = grid.viewport()->grab().toImage();
    const QRect eerste = grid.visualRect(grid.model()->index(0, 0));
    const QRect tweede = grid.visualRect(grid.model()->index(1, 0));
    EXPECT_TRUE(bevatKleur(beeld, eerste, QColor(0, 0, 255)));        // idx:1
    EXPECT_TRUE(bevatKleur(beeld, eerste, QColor(255, 0, 255)));      // idx:4
    EXPECT_TRUE(bevatKleur(beeld, eerste, QColor(255, 128, 0)));      // idx:7
    EXPECT_TRUE(bevatKleur(beeld, eerste, QColor(0x00, 0xCF, 0x00))); // the match box
    // The first cell's green must not turn up in the row below; this also shows that the colour
    // search is limited to its rectangle.
    EXPECT_FALSE(bevatKleur(beeld, tweede, QColor(0x00, 0xCF, 0x00)));
    EXPECT_TRUE(bevatKleur(beeld, tweede, QColor(0xC0, 0xDC, 0xC0)));
    // A picture number outside the list takes no room and paints nothing.
    grid.zetCel(1, 0, QStringLiteral(R"(<IMG src="idx:99">x)"));
    // Only the last character is compared, so an object character standing for the unknown picture
    // may come before it.
    EXPECT_EQ(grid.celDocument(1, 0)->toPlainText().trimmed().right(1), QStringLiteral("x"));
    // It is a picture all the same: a missing one would make the layout look for a file of that
    // name at every paint.
    const QVariant onbekend = grid.celDocument(1, 0)->resource(QTextDocument::ImageResource, QUrl("idx:99"));
    // The name resolves to a pixmap that is not null but is transparent at the tested point: found
    // by the lookup, yet nothing to see.
    ASSERT_EQ(onbekend.userType(), QMetaType::QPixmap);
    const QImage leeg = onbekend.value<QPixmap>().toImage();
    ASSERT_FALSE(leeg.isNull());
    EXPECT_EQ(leeg.pixelColor(8, 8).alpha(), 0);
}

TEST_F(HtmlGridTest, KlikOpAnkerGeeftHref) {
    const QRect cel = grid.visualRect(grid.model()->index(0, 0));
    const QPoint opAnker = opAnker12();
    ASSERT_FALSE(opAnker.isNull());
    // Three pixels from the left edge the cell shows its first picture, which is outside the link
    // and must give no href.
    EXPECT_TRUE(grid.ankerOp(QPoint(cel.left() + 3, cel.center().y())).isEmpty());

    QList<std::tuple<int, int, QString>> kliks;
    QObject::connect(&grid, &ClsHtmlGrid::ankerGeklikt, [&](int kolom, int rij, const QString &href) {
        kliks.append({kolom, rij, href});
    });
    const QPointF globaal = grid.viewport()->mapToGlobal(QPointF(opAnker));
    // Sent to the viewport, which receives the mouse events of an item view. The press lists the
    // left button as held and the release lists none, as with a real click.
    QMouseEvent in(QEvent::MouseButtonPress, QPointF(opAnker), globaal, Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
    QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(opAnker), globaal, Qt::LeftButton, Qt::NoButton,
                    Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &in);
    QApplication::sendEvent(grid.viewport(), &uit);
    ASSERT_EQ(kliks.size(), 1);
    // The signal gives column, row and href, in that order.
    EXPECT_EQ(kliks[0], std::make_tuple(0, 0, QStringLiteral("12")));
}

// The anchor signals must come in pairs, one on entering a link and one on leaving it, however
// many mouse events arrive in between.
TEST_F(HtmlGridTest, AnkerBinnenEnBuitenBijBewegenEnVerlaten) {
    const QRect cel = grid.visualRect(grid.model()->index(0, 0));
    const QPoint opAnker = opAnker12();
    ASSERT_FALSE(opAnker.isNull());
    QStringList gebeurd;
    QObject::connect(&grid, &ClsHtmlGrid::ankerBinnen, [&](int kolom, int rij, const QString &href, const QPoint &p) {
        gebeurd << QStringLiteral("in %1 %2 %3").arg(kolom).arg(rij).arg(href);
        // Both entries come from a move to exactly this point, so a repeated signal from the step
        // one pixel further would fail here too.
        EXPECT_EQ(p, grid.viewport()->mapToGlobal(opAnker));
    });
    QObject::connect(&grid, &ClsHtmlGrid::ankerBuiten, [&] { gebeurd << QStringLiteral("uit"); });
    // Moves without a button held, so only the pointer's position can cause the signals.
    const auto beweeg = [this](const QPoint &punt) {
        QMouseEvent e(QEvent::MouseMove, QPointF(punt), grid.viewport()->mapToGlobal(QPointF(punt)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &e);
    };
    const QPoint naast(cel.left() + 3, cel.center().y());
    beweeg(naast);
    beweeg(opAnker);
    beweeg(opAnker + QPoint(1, 0)); // still the same anchor
    beweeg(naast);
    beweeg(opAnker);
    QEvent weg(QEvent::Leave);
    QApplication::sendEvent(grid.viewport(), &weg);
    // The first Leave ends the second visit to the link. By the second Leave no link is entered
    // any more, so nothing is added and the list stays at four entries.
    QApplication::sendEvent(grid.viewport(), &weg);
    EXPECT_EQ(gebeurd, (QStringList{"in 0 0 12", "uit", "in 0 0 12", "uit"}));
}

TEST_F(HtmlGridTest, SamengevoegdeCellenRijhoogtesEnGetallen) {
    grid.zetCel(0, 2, QStringLiteral("<b>over twee kolommen</b>"));
    // Column 0, row 2, two columns wide and one row high; columnSpan() below asks for the same
    // cell as row 2, column 0.
    grid.voegSamen(0, 2, 2, 1);
    grid.zetRijhoogte(2, 40);
    grid.zetCelGetal(1, 1, 4711);
    EXPECT_EQ(grid.columnSpan(2, 0), 2);
    EXPECT_EQ(grid.rijhoogte(2), 40);
    EXPECT_EQ(grid.rijhoogte(1), 24);
    EXPECT_EQ(grid.celGetal(1, 1), 4711);
    // A cell that was never given a number answers 0.
    EXPECT_EQ(grid.celGetal(0, 1), 0);
    const QRect samen = grid.visualRect(grid.model()->index(2, 0));
    EXPECT_NEAR(samen.width(), grid.columnWidth(0) + grid.columnWidth(1), 1); // less the grid line
    // This point lies near the right end, where column 1 would be, but the joined area belongs to
    // its first cell.
    EXPECT_EQ(grid.indexAt(QPoint(samen.right() - 2, samen.center().y())).column(), 0);
}

TEST(HtmlGridGroot, AlleRijhoogtesInEenKeer) {
    ClsHtmlGrid grid;
    grid.zetStandaardRijhoogte(18);
    grid.zetAfmetingen(1, 6);
    grid.zetRijhoogte(5, 90); // a size set before the bulk set is replaced too
    // Twice, so that rows sized by the first call and then given the new default follow it.
    for (const std::vector<int> &hoogtes : {std::vector<int>{36, 54, 36, 36, 72, 36},
                                            std::vector<int>{54, 54, 36, 54, 54, 54}}) {
        // In the second round row 4 goes from 72 to 54, while row 2 must keep its 36 although most
        // of the others change.
        grid.zetRijhoogtes(hoogtes);
        // Running sum of the heights so far, which is where the next row must start. The first
        // round gives 0, 36, 90, 126, 162 and 234.
        int boven = 0;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(grid.rijhoogte(i), hoogtes[std::size_t(i)]) << "rij " << i;
            // The header's positions are checked besides the heights, since scrolling and painting
            // rely on them and a right height alone does not prove them right.
            EXPECT_EQ(grid.verticalHeader()->sectionPosition(i), boven) << "rij " << i;
            boven += hoogtes[std::size_t(i)];
        }
        // Shown after the first round, so the second set of heights reaches a grid that is already
        // visible.
        grid.show();
    }
}

TEST(HtmlGridGroot, VraagtAlleenZichtbareRijen) {
    ClsHtmlGrid grid;
    grid.resize(400, 300);
    grid.zetStandaardRijhoogte(20);
    grid.zetAfmetingen(2, 100000);
    int gevraagd = 0;
    int hoogsteRij = 0;
    // The source is asked for a cell's markup when the grid needs it, which lets the test count
    // the requests.
    grid.zetBron([&](int kolom, int rij) {
        ++gevraagd;
        hoogsteRij = qMax(hoogsteRij, rij);
        return QStringLiteral("<b>%1</b> %2").arg(rij).arg(kolom);
    });
    grid.show();
    // A grab paints at once, without waiting for the event loop.
    grid.viewport()->grab();
    EXPECT_GT(gevraagd, 0);
    // At most about 15 rows of 20 pixels fit in a height of 300, so two columns need some 30
    // cells. The limit of 100 leaves room for a second pass but not for a walk through 100000
    // rows.
    EXPECT_LT(gevraagd, 100);
    EXPECT_LT(hoogsteRij, 30);

    gevraagd = 0;
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    grid.viewport()->grab();
    EXPECT_GT(gevraagd, 0);
    EXPECT_LT(gevraagd, 100);
    // hoogsteRij is not reset and can only grow, so it now holds the last row, 99999, reached by
    // scrolling to the end.
    EXPECT_EQ(hoogsteRij, 99999);

    // Painting again asks nothing: the shown cells stay laid out until ververs().
    gevraagd = 0;
    grid.viewport()->grab();
    EXPECT_EQ(gevraagd, 0);
    grid.ververs();
    grid.viewport()->grab();
    EXPECT_GT(gevraagd, 0);
}

TEST(HtmlGridPlatteTekst, DirectGetekendGelijkAanHetDocument) {
    // Cells without markup are drawn without a document: pixel for pixel as their documents draw
    // them, selected or not, in rows of several heights.
    const QStringList teksten{"12345", "Jan Berg (1800-1860)", "Ëlsa van 't Hof", "x", "", "a,b;c.d!e?f/g",
                              "Zoë", "ÀÉÎÕÜ àéîõü ÿ", "[kind]", "99999999999999999999999999999999999999"};
    // The accented samples go up to ÿ (U+00FF), and an empty text counts as plain too. Refused
    // below are markup, entities, white space that HTML would fold, a hard space, and characters
    // further on such as € (U+20AC).
    for (const QString &tekst : teksten)
        EXPECT_TRUE(ClsHtmlCelTekenaar::isPlatteTekst(tekst, QApplication::font())) << tekst.toStdString();
    for (const char *opmaak : {"<b>x</b>", "a&amp;b", " voor", "na ", "twee  spaties", "regel\nregel", "tab\t",
                               "\u00A0", "中文", "€"})
        EXPECT_FALSE(ClsHtmlCelTekenaar::isPlatteTekst(QString::fromUtf8(opmaak), QApplication::font())) << opmaak;

    ClsHtmlGrid grid;
    grid.resize(700, 300);
    grid.zetAfmetingen(3, qsizetype(teksten.size()));
    grid.zetKolombreedte(0, 300);
    grid.zetStandaardRijhoogte(21);
    // Row 2 has height to spare and row 3 too little for a line of 15 points, so vertical placing
    // and clipping are compared as well.
    grid.zetRijhoogte(2, 40);
    grid.zetRijhoogte(3, 12);
    for (qsizetype i = 0; i < teksten.size(); ++i) {
        grid.zetCel(0, int(i), teksten[i]);
        // The second column holds the list backwards, so most texts are drawn at two row heights:
        // row 2, 40 pixels tall, shows item 2 beside item 7.
        grid.zetCel(1, int(i), teksten[teksten.size() - 1 - i]);
        // Beside a cell with a document, or with plain text in one colour (drawn without one).
        grid.zetCel(2, int(i), i % 2 ? QStringLiteral("<i>%1</i>").arg(i)
                                     : QStringLiteral("<FONT color=\"#3C0077\">Naam %1</FONT>").arg(i));
    }
    // The selected row is painted in the highlight colours, which both ways of drawing must apply
    // alike.
    grid.selectRow(1);
    grid.show();
    QApplication::processEvents();
    // Also after the font changed: every cell is laid out again in the new one.
    for (int punten : {0, 15}) {
        SCOPED_TRACE(punten);
        if (punten) {
            QFont groot = grid.font();
            groot.setPointSize(punten);
            grid.setFont(groot);
        }
        // Between the two grabs only this switch changes, so any pixel that differs comes from the
        // way of drawing. The first assertion that fails ends the test, which avoids a message for
        // each wrong pixel.
        grid.zetPlatteTekstDirect(true);
        const QImage direct = grid.viewport()->grab().toImage();
        grid.zetPlatteTekstDirect(false);
        const QImage viaDocument = grid.viewport()->grab().toImage();
        ASSERT_EQ(direct.size(), viaDocument.size());
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                ASSERT_EQ(direct.pixel(x, y), viaDocument.pixel(x, y)) << x << "," << y;
    }
    // Back to drawing without a document, so that the anchor question is answered by a cell that
    // has none.
    grid.zetPlatteTekstDirect(true);
    // Plain text holds no anchor.
    EXPECT_TRUE(grid.ankerOp(grid.visualRect(grid.model()->index(0, 0)).center()).isEmpty());
}

TEST_F(HtmlGridTest, VinkkolomKlikWisseltEnMeldtMetToetsen) {
    // Boxes stand in column 1 from row 1 down. A state of -1 means that the cell has no box, 0
    // that its box is not ticked.
    grid.zetVinkkolom(1, 1);
    EXPECT_EQ(grid.vinkstaat(1, 0), -1); // the row above the boxes
    EXPECT_EQ(grid.vinkstaat(0, 1), -1); // another column
    EXPECT_EQ(grid.vinkstaat(1, 1), 0);
    QList<std::pair<int, Qt::KeyboardModifiers>> kliks;
    QObject::connect(&grid, &ClsHtmlGrid::vinkGeklikt,
                     [&](int rij, Qt::KeyboardModifiers toetsen) { kliks.append({rij, toetsen}); });
    const auto klik = [&](int rij, Qt::KeyboardModifiers toetsen) {
        const QPoint punt = grid.visualRect(grid.model()->index(rij, 1)).center();
        const QPointF globaal = grid.viewport()->mapToGlobal(QPointF(punt));
        QMouseEvent in(QEvent::MouseButtonPress, QPointF(punt), globaal, Qt::LeftButton, Qt::LeftButton, toetsen);
        QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(punt), globaal, Qt::LeftButton, Qt::NoButton, toetsen);
        QApplication::sendEvent(grid.viewport(), &in);
        QApplication::sendEvent(grid.viewport(), &uit);
    };
    // The click must both tick the box and pass on the key held with it.
    klik(2, Qt::ShiftModifier);
    EXPECT_TRUE(grid.isAangevinkt(2));
    EXPECT_EQ(grid.aantalAangevinkt(), 1);
    // This click and the one on the fixed boxes must neither tick nor report anything, so one
    // signal remains in the list at the end.
    klik(0, Qt::NoModifier); // no box there
    grid.zetVinkbaar(false);
    klik(1, Qt::NoModifier); // boxes fixed
    EXPECT_FALSE(grid.isAangevinkt(1));
    ASSERT_EQ(kliks.size(), 1);
    EXPECT_EQ(kliks[0], std::make_pair(2, Qt::KeyboardModifiers(Qt::ShiftModifier)));
    // Fewer rows forget the boxes beyond them.
    grid.zetAfmetingen(2, 2);
    // Row 2 held the only tick and rows 0 and 1 are left, so the count drops to 0.
    EXPECT_EQ(grid.aantalAangevinkt(), 0);
}

// A wrapping grid sizes each row from its own texts: a one-line row is one line tall, whatever a
// cell's note viewer or a column of no width holds, and a long word is never broken inside.
TEST(HtmlGridTerugloop, ElkeRijNaarZijnEigenTekst) {
    ClsHtmlGrid grid;
    grid.resize(600, 300);
    grid.zetAfmetingen(3, 3);
    grid.zetTerugloop(true);
    grid.zetKolombreedte(0, 90);
    grid.zetKolombreedte(1, 200);
    grid.zetKolombreedte(2, 0); // a hidden column with a long text
    grid.zetCel(0, 0, QStringLiteral("Beroep"));
    grid.zetCel(1, 0, QStringLiteral("Timmerman"));
    grid.zetCel(2, 0, QStringLiteral("een lange tekst in een kolom die niet getoond wordt"));
    grid.zetCel(0, 1, QStringLiteral("Bevolkingsregister"));
    grid.zetCel(1, 1, QStringLiteral("kort"));
    grid.zetCel(1, 2, QStringLiteral("een notitie die over drie of vier regels loopt in deze kolom van "
                                     "tweehonderd punten breed, met nog wat woorden erachter"));
    for (int rij = 0; rij < 3; ++rij)
        grid.voegCelSchuifbalkToe(1, rij);
    grid.show();
    QApplication::processEvents();
    // The expected height is measured with a cell document in the grid's own font, so the test
    // does not depend on the font of the machine.
    ClsCelDocument regel(&grid.afbeeldingen(), grid.font(), QStringLiteral("Beroep"));
    const int eenRegel = qCeil(regel.size().height()) + 1; // and the grid line
    EXPECT_EQ(grid.sizeHintForRow(0), eenRegel);
    // The word is wider than its column: it keeps its one line and is cut at the edge.
    ASSERT_GT(QFontMetrics(grid.font()).horizontalAdvance(QStringLiteral("Bevolkingsregister")), 90);
    EXPECT_EQ(grid.regelsInCel(0, 1, grid.cel(0, 1)), 1);
    EXPECT_EQ(grid.sizeHintForRow(1), eenRegel);
    // The exact number of lines depends on the font, so only a lower limit is asked.
    EXPECT_GE(grid.regelsInCel(1, 2, grid.cel(1, 2)), 3);
    EXPECT_GT(grid.sizeHintForRow(2), 2 * eenRegel);
    // The size hint is only a proposal; this call gives it to the row.
    grid.resizeRowToContents(2);
    EXPECT_EQ(grid.rijhoogte(2), grid.sizeHintForRow(2));
}
