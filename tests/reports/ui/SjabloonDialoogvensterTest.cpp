// The windows of template dialogs offscreen: built from their sets, driven by clicks and typed
// keys, read back after OK and left alone after closing without it.
#include "reports/ui/ClsSjabDialoogvenster.h"
#include "reports/ui/ClsSjabTabbladvenster.h"
#include "reports/ui/TFrmSjabDialog.h"
#include "reports/ui/TFrmSjabTabbladDialoog.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenRapport.h"
#include "support/ClsGescripteKleurkiezer.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace ComposedDialog = nsProgrammaSettings::ComposedDialog;

namespace {
using Item = ClsSjabloonDialoogitem;
// Passed to each window as the screen size, so that positions and limits do not depend on the
// machine the tests run on. Its centre is (960, 540).
constexpr QSize kScherm(1920, 1080);

// The defaults give an active item with label "l" and an empty value, so a test names only what it
// checks. The third field of the item is 0 throughout.
Item item(qint32 getal, const QString &label = QStringLiteral("l"), const QString &waarde = {}, qint32 actief = 1) {
    return {actief, getal, 0, label, waarde};
}

// Runs `terwijl` once the modal window is up.
void bijTonen(const std::function<void()> &terwijl) {
    // A zero timer fires when an event loop next runs, and here that is the one inside toon().
    // Call this directly before toon(): a processEvents() in between would already run the
    // actions, with no modal window up. The lambdas may capture by reference, because toon()
    // blocks until they have closed the window.
    QTimer::singleShot(0, terwijl);
}

// Font size and display name are global to the program, so the fixture sets both before each test
// and sets them again afterwards. Without that a test at size 12 would shift the pixel values
// expected by the next one.
class Sjabloonvenster : public ::testing::Test {
protected:
    // A program name that the titles already hold: the window manager adds nothing to them, and
    // the title of a small dialog fits its width.
    Sjabloonvenster() : m_naam(QGuiApplication::applicationDisplayName()) {
        zetLetter(10);
        QGuiApplication::setApplicationDisplayName(QStringLiteral("V"));
    }
    ~Sjabloonvenster() override {
        zetLetter(10);
        QGuiApplication::setApplicationDisplayName(m_naam);
    }
    // Windows take the size over while they are built. Call this before constructing one.
    static void zetLetter(qint32 s) { nsInstellingen::PreferencesMain::FontSize = s; }
    // Builds a set of the given kind, which the fixture owns. A second call destroys the set of
    // the first, so a reference from an earlier call may no longer be used after it.
    ClsSjabloonSetDialoogitems &dialoog(qint32 soort, std::initializer_list<Item> items, qint32 breedte = 170) {
        m_dialoog = std::make_unique<ClsSjabloonSetDialoogitems>(QStringLiteral("Vraag"), soort, QStringLiteral("Kader"),
                                                                   breedte);
        for (const Item &i : items)
            m_dialoog->voegToe(i);
        return *m_dialoog;
    }

private:
    QString m_naam;
    std::unique_ptr<ClsSjabloonSetDialoogitems> m_dialoog;
};

// A tab dialog "f" of pages given as (columns, rows), with boxes added by the test.
struct Tabbladdialoog {
    // The pairs are (columns, rows), but a page is stored as name, rows, columns, hence the
    // swapped order in voegToe. The container makes the set under the name "f", and zoek then
    // fetches it back. The cast holds because only a tab set was made under that name.
    explicit Tabbladdialoog(std::initializer_list<std::pair<qint32, qint32>> paginas, qint32 breedte = 500) {
        ClsSjabloonSetPositie p;
        tabbladen.maakTabbladset(QStringLiteral("f"), p, QStringLiteral("Formulier"), breedte);
        ClsSjabloonSetIdentifier entry;
        tabbladen.zoek(QStringLiteral("f"), entry);
        tab = static_cast<ClsSjabloonSetDialoogTabbladen *>(entry.set);
        for (const auto &[kolommen, rijen] : paginas)
            tab->voegToe({QStringLiteral("Blad"), rijen, kolommen});
    }
    // Page, column and row count from 1 and form the name by which the window finds the box:
    // vak(1, 2, 1) makes "f_1_2_1". The prefix must equal the name that bouw passes. The
    // paginas(), kolommen and vakken of the window count from 0, so this box is read back there as
    // [0], [1], [0].
    ClsSjabloonSetDialoogitems &vak(qint32 p, qint32 k, qint32 r, qint32 soort, std::initializer_list<Item> items) {
        const QString naam = QStringLiteral("f_%1_%2_%3").arg(p).arg(k).arg(r);
        ClsSjabloonSetPositie pos;
        dialogen.maakDialoogset(naam, pos, soort, QString(), QStringLiteral("Vak"), 0);
        ClsSjabloonSetIdentifier entry;
        dialogen.zoek(naam, entry);
        auto *box = static_cast<ClsSjabloonSetDialoogitems *>(entry.set);
        for (const Item &i : items)
            box->voegToe(i);
        return *box;
    }
    // Add the boxes first, since the window makes its fields while it is constructed. The window
    // works on the sets of this object and writes the answers into them, so the object must
    // outlive it.
    std::unique_ptr<ClsSjabTabbladvenster> bouw(const QString &map = {}) {
        return std::make_unique<ClsSjabTabbladvenster>(nullptr, *tab, dialogen, QStringLiteral("f"), map, kScherm);
    }
    ClsSjabloonSetContainer tabbladen, dialogen;
    ClsSjabloonSetDialoogTabbladen *tab = nullptr;
};
} // namespace

// Sizes scale with font size / 10 and are cut off, not rounded: 234 * 1.2 = 280.8 gives 280, and
// 69 * 1.2 = 82.8 gives 82. The second window shows that the size is read anew for each window.
TEST_F(Sjabloonvenster, VensterschalingMetDeLettergrootte) {
    zetLetter(12);
    TFrmSjabDialog venster(nullptr);
    EXPECT_EQ(venster.size(), QSize(280, 82));
    zetLetter(10);
    TFrmSjabDialog tien(nullptr);
    EXPECT_EQ(tien.size(), QSize(234, 69));
    EXPECT_EQ(tien.OkKnop->geometry(), QRect(14, 10, 75, 25));
}

TEST_F(Sjabloonvenster, RadiodialoogKiestEnAntwoordt) {
    ClsSjabloonSetDialoogitems &d = dialoog(221, {item(Item::geenGetal), item(1), item(0)});
    ClsSjabDialoogvenster v(nullptr, d, kScherm);
    ASSERT_EQ(v.items().size(), 3u);
    std::vector<QRect> plaatsen;
    for (QWidget *w : v.items())
        plaatsen.push_back(w->geometry());
    // Rows start at 17 and lie 20 apart; the width is the 170 of the set less 20. Three rows
    // therefore add 60 to the bare window height of 69.
    EXPECT_EQ(plaatsen, (std::vector<QRect>{QRect(12, 17, 150, 17), QRect(12, 37, 150, 17), QRect(12, 57, 150, 17)}));
    EXPECT_EQ(v.venster()->windowTitle(), u"Vraag");
    EXPECT_EQ(v.venster()->GroupBox->title(), u"Kader");
    EXPECT_EQ(v.venster()->size(), QSize(200, 69 + 60));
    EXPECT_TRUE(static_cast<QRadioButton *>(v.items()[1])->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton *>(v.items()[0])->isChecked()) << "a missing number is not chosen";
    bijTonen([&] {
        // The click goes to the left edge, on the round button itself. The default is the middle
        // of the widget, which at 150 wide may lie beyond the short label, where a radio button
        // does not react.
        QTest::mouseClick(v.items()[2], Qt::LeftButton, {}, QPoint(5, 8));
        v.venster()->OkKnop->click();
    });
    EXPECT_TRUE(v.toon());
    // OK writes 1 for the chosen button and 0 for the others, so the item that had no number now
    // holds 0.
    EXPECT_EQ((std::array{d.element(0)->getal, d.element(1)->getal, d.element(2)->getal}), (std::array{0, 0, 1}));
    EXPECT_EQ(d.beantwoord, 1);
}

TEST_F(Sjabloonvenster, KeuzevakkenBijLettergrootteTwaalf) {
    zetLetter(12);
    ClsSjabloonSetDialoogitems &d = dialoog(222, {item(0), item(1)});
    ClsSjabDialoogvenster v(nullptr, d, kScherm);
    // The first row starts at 17 * 1.2 = 20.4, cut to 20, and the row distance is 20 * 1.2 = 24,
    // so the second box lies at 44. The width of a check box stays 150.
    EXPECT_EQ(v.items()[1]->geometry(), QRect(12, 24 + 20, 150, 20));
    EXPECT_TRUE(static_cast<QCheckBox *>(v.items()[1])->isChecked());
    ClsSjabloonSetDialoogitems &r = dialoog(221, {item(0)});
    ClsSjabDialoogvenster radio(nullptr, r, kScherm);
    // Radio buttons do follow the font in their width: 170 * 1.2 = 204, less 20 is 184.
    EXPECT_EQ(radio.items()[0]->width(), qint32(170 * 1.2) - 20);
}

// Number fields take their start text from the value when there is no number: of "rond 1850" only
// the digits remain. The filter is then tested key by key, and the result is read back through OK.
TEST_F(Sjabloonvenster, GetalveldFiltertToetsenEnLeegIsNul) {
    ClsSjabloonSetDialoogitems &d =
        dialoog(224, {{1, Item::geenGetal, 0, QStringLiteral("Jaar"), QStringLiteral("rond 1850")}, item(5)});
    ClsSjabDialoogvenster v(nullptr, d, kScherm);
    auto *eerste = static_cast<QLineEdit *>(v.items()[0]);
    auto *tweede = static_cast<QLineEdit *>(v.items()[1]);
    EXPECT_EQ(eerste->text(), u"1850");
    EXPECT_EQ(eerste->y(), 37);
    EXPECT_EQ(tweede->y(), 77);
    // Each item takes two rows of 20, the label and the field below it, so fields lie 40 apart and
    // the first starts one row lower than a radio button would. Two items make 80, with 10 extra.
    EXPECT_EQ(v.venster()->height(), 69 + 2 * 20 * 2 + 10);
    v.venster()->show();
    eerste->clear();
    QTest::keyClicks(eerste, QStringLiteral("-1a2"));
    EXPECT_EQ(eerste->text(), u"-12") << "minus at the start, no letter";
    eerste->setCursorPosition(0);
    // With the cursor before the minus both keys are refused: the 9 would precede the sign and the
    // second minus would double it.
    QTest::keyClicks(eerste, QStringLiteral("9-"));
    EXPECT_EQ(eerste->text(), u"-12") << "nothing in front of a minus";
    eerste->setCursorPosition(3);
    QTest::keyClick(eerste, Qt::Key_Backspace);
    EXPECT_EQ(eerste->text(), u"-1");
    // Hidden first, because toon() opens the window modally and Qt ignores a change of modality on
    // a visible window.
    v.venster()->hide();
    bijTonen([&] {
        tweede->clear();
        v.venster()->OkKnop->click();
    });
    EXPECT_TRUE(v.toon());
    // The typed text counts, not the original value: "-12" less one backspace is -1.
    EXPECT_EQ(d.element(0)->getal, -1);
    EXPECT_EQ(d.element(1)->getal, 0) << "an emptied field stores 0";
}

TEST_F(Sjabloonvenster, VerbredenVerbreedtDeItemsNietOk) {
    ClsSjabloonSetDialoogitems &d = dialoog(223, {item(0, QStringLiteral("Naam"), QStringLiteral("Jan"))});
    ClsSjabDialoogvenster v(nullptr, d, kScherm);
    TFrmSjabDialog &venster = *v.venster();
    venster.show();
    // Lets the pending layout and resize events run, so that the geometry measured next is the
    // settled one. The same is needed after the resize, or the old widths would be compared.
    QApplication::processEvents();
    const QRect ok = venster.OkKnop->geometry();
    const qint32 groep = venster.GroupBox->width();
    venster.resize(venster.width() + 100, venster.height());
    QApplication::processEvents();
    EXPECT_EQ(venster.GroupBox->width(), groep + 100);
    // The field keeps a margin of 12 on both sides of the group box, so it grows by the same 100
    // pixels.
    EXPECT_EQ(v.items()[0]->width(), venster.GroupBox->width() - 12 - 12);
    EXPECT_EQ(venster.OkKnop->geometry(), ok);
    venster.hide();
}

// Changed text reaches the set only through OK. After close() the item still holds "Jan", while
// beantwoord is 1 just as after OK; whether the user agreed is told by the result of toon().
TEST_F(Sjabloonvenster, SluitenZonderOkLaatDeItems) {
    ClsSjabloonSetDialoogitems &d = dialoog(223, {item(0, QStringLiteral("Naam"), QStringLiteral("Jan"))});
    ClsSjabDialoogvenster v(nullptr, d, kScherm);
    bijTonen([&] {
        static_cast<QLineEdit *>(v.items()[0])->setText(QStringLiteral("Piet"));
        v.venster()->close();
    });
    EXPECT_FALSE(v.toon());
    EXPECT_EQ(d.element(0)->waarde, u"Jan");
    EXPECT_EQ(d.beantwoord, 1);
}

// One column of three rows, of which the second gets no box. A frame is 17 plus 20 per item high:
// 57 for two, 37 for one. The third starts at 10 + 57 + 15 = 82, as if the second row did not
// exist.
TEST_F(Sjabloonvenster, TabbladdialoogIndeling) {
    Tabbladdialoog t({{1, 3}});
    t.vak(1, 1, 1, 221, {item(1), item(0)});
    t.vak(1, 1, 3, 222, {item(0)});
    auto v = t.bouw();
    EXPECT_EQ(v->okKnop()->geometry(), QRect(20, 0, 75, 25));
    EXPECT_EQ(v->annuleerKnop()->geometry(), QRect(145, 0, 75, 25));
    EXPECT_EQ(v->venster()->windowTitle(), u"Formulier");
    const auto &vakken = v->paginas()[0].kolommen[0].vakken;
    ASSERT_EQ(vakken.size(), 3u);
    EXPECT_EQ(vakken[0].kader->y(), 10);
    EXPECT_EQ(vakken[0].kader->height(), 57);
    EXPECT_EQ(vakken[0].items[0]->y(), 17);
    EXPECT_EQ(vakken[0].items[1]->y(), 37);
    EXPECT_TRUE(vakken[1].kader->isHidden()) << "the missing box's frame is hidden and the next one moves up";
    EXPECT_EQ(vakken[2].kader->y(), 82);
    EXPECT_EQ(v->venster()->height(), 82 + 37 + 15 + 20 + 100);
}

TEST_F(Sjabloonvenster, TabbladdialoogTekstveldenEnUitgeschakeld) {
    Tabbladdialoog t({{1, 1}});
    // The second item passes actief 0, which must still give a field in its normal place, 40 below
    // the first, but a disabled one.
    t.vak(1, 1, 1, 223,
          {item(0, QStringLiteral("a"), QStringLiteral("eerste")), item(0, QStringLiteral("b"), QStringLiteral("x"), 0)});
    auto v = t.bouw();
    const auto &items = v->paginas()[0].kolommen[0].vakken[0].items;
    EXPECT_EQ(items[0]->y(), 34);
    EXPECT_EQ(items[1]->y(), 74);
    EXPECT_EQ(static_cast<QLineEdit *>(items[0])->text(), u"eerste");
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[0]->isEnabled());
}

TEST_F(Sjabloonvenster, KolommenVolgenHetVerbreden) {
    Tabbladdialoog t({{2, 1}});
    t.vak(1, 1, 1, 221, {item(1)});
    t.vak(1, 2, 1, 224, {item(3)});
    auto v = t.bouw();
    v->venster()->show();
    QApplication::processEvents();
    v->venster()->resize(v->venster()->width() + 200, v->venster()->height());
    QApplication::processEvents();
    const auto &pagina = v->paginas()[0];
    const qint32 blad = pagina.blad->width();
    // Shows that the widening has arrived; the checks below are relative to the page width and
    // would also hold for a page that never grew.
    EXPECT_GT(blad, 600);
    EXPECT_EQ(pagina.kolommen[0].paneel->width(), blad / 2);
    EXPECT_EQ(pagina.kolommen[1].paneel->x(), blad / 2);
    const auto &radio = pagina.kolommen[0].vakken[0];
    EXPECT_EQ(radio.kader->width(), blad / 2 - 10);
    EXPECT_EQ(radio.items[0]->width(), radio.kader->width() - 12 - 8);
    // A number field keeps its 50 pixels, whereas the radio button in the other column stretches
    // with its frame.
    EXPECT_EQ(pagina.kolommen[1].vakken[0].items[0]->width(), 50);
    v->venster()->hide();
}

TEST_F(Sjabloonvenster, KleurveldenEnHunFouten) {
    ClsGescripteVraagDialoog vragen;
    ClsGescripteKleurkiezer kiezer;
    kiezer.antwoorden = {0x00FF00};
    Tabbladdialoog t({{1, 1}});
    ClsSjabloonSetDialoogitems &box = t.vak(1, 1, 1, 575,
                                            {item(Item::geenGetal, QStringLiteral("Rood"), QStringLiteral("#FF0000")),
                                             item(Item::geenGetal, QStringLiteral("Fout"), QStringLiteral("FF0000")),
                                             item(Item::geenGetal, QStringLiteral("Klik"), QStringLiteral("#000000"))});
    auto v = t.bouw();
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, u"Vak, Fout: FF0000 is geen geldige kleur");
    EXPECT_EQ(vragen.getoond()[0].soort, 2);
    const auto &items = v->paginas()[0].kolommen[0].vakken[0].items;
    // The Tag holds red in the lowest byte, the reverse of the "#RRGGBB" text, so "#FF0000"
    // becomes 0x0000FF.
    EXPECT_EQ(items[0]->property("Tag").toInt(), 0x0000FF) << "red";
    bijTonen([&] {
        QTest::mouseClick(items[2], Qt::LeftButton);
        v->okKnop()->click();
    });
    EXPECT_TRUE(v->toon());
    // The picker is asked once and starts from the current colour of the field, "#000000", thus 0.
    // Its answer 0x00FF00 is green in either byte order.
    EXPECT_EQ(kiezer.gevraagd, QList<qint32>{0});
    EXPECT_EQ(box.element(0)->waarde, u"#FF0000");
    // A value without "#" is not repaired: the field falls back to white, and OK stores that over
    // the wrong text.
    EXPECT_EQ(box.element(1)->waarde, u"#FFFFFF");
    EXPECT_EQ(box.element(2)->waarde, u"#00FF00");
}

TEST_F(Sjabloonvenster, PlaatjeNaastHetSjabloon) {
    TijdelijkeMap map;
    QImage beeld(30, 20, QImage::Format_RGB32);
    beeld.fill(Qt::blue);
    ASSERT_TRUE(beeld.save(map.pad(QStringLiteral("foto.png"))));
    Tabbladdialoog t({{1, 1}});
    // For pictures the label is the file name and the number is the height of the field. The file
    // must be on disk before bouw(), as it is loaded there.
    t.vak(1, 1, 1, 574, {item(40, QStringLiteral("foto.png")), item(Item::geenGetal, QStringLiteral("weg.png"))});
    auto v = t.bouw(map.pad().chopped(1));
    const auto &vak = v->paginas()[0].kolommen[0].vakken[0];
    auto *plaatje = static_cast<QLabel *>(vak.items[0]);
    EXPECT_EQ(plaatje->height(), 40);
    // The picture keeps its own 30 x 20 in a field 40 high; it is not stretched.
    EXPECT_EQ(plaatje->pixmap().size(), QSize(30, 20));
    EXPECT_TRUE(static_cast<QLabel *>(vak.items[1])->pixmap().isNull());
    EXPECT_EQ(vak.items[1]->height(), 20) << "no height: one row";
}

TEST_F(Sjabloonvenster, AnnulerenLaatDeItemsEnOkOnthoudtHetMidden) {
    // The centre is global state that OK overwrites, so the test sets a known start value instead
    // of relying on what an earlier test left.
    ComposedDialog::ScreenHorizontalCentre = kScherm.width() / 2;
    ComposedDialog::ScreenVerticalCentre = kScherm.height() / 2;
    Tabbladdialoog t({{1, 1}, {1, 1}});
    ClsSjabloonSetDialoogitems &box = t.vak(2, 1, 1, 576, {item(50, QStringLiteral("begin"))});
    {
        auto v = t.bouw();
        const QSize grootte = v->venster()->size();
        EXPECT_EQ(v->venster()->pos(), QPoint(960 - grootte.width() / 2, 540 - grootte.height() / 2));
        bijTonen([&] { v->annuleerKnop()->click(); });
        EXPECT_FALSE(v->toon());
    }
    EXPECT_EQ(box.element(0)->waarde, QString());
    EXPECT_EQ(t.tab->beantwoord, 1);
    // Cancelling leaves the remembered centre alone, though beantwoord has become 1.
    EXPECT_EQ(ComposedDialog::ScreenHorizontalCentre, 960);
    auto v = t.bouw();
    QPoint plaats;
    bijTonen([&] {
        // The text field is on the second page, made by vak(2, 1, 1), so that page is brought to
        // the front first.
        v->bladen()->setCurrentIndex(1);
        auto *tekst = static_cast<QPlainTextEdit *>(v->paginas()[1].kolommen[0].vakken[0].items[0]);
        tekst->setPlainText(QStringLiteral("antwoord"));
        v->venster()->move(100, 80);
        // Read back from the window instead of assuming (100, 80), and taken while it is still
        // open.
        plaats = v->venster()->pos();
        v->okKnop()->click();
    });
    EXPECT_TRUE(v->toon());
    EXPECT_EQ(box.element(0)->waarde, u"antwoord");
    EXPECT_EQ(ComposedDialog::ScreenHorizontalCentre, plaats.x() + v->venster()->width() / 2);
    EXPECT_EQ(ComposedDialog::ScreenVerticalCentre, plaats.y() + v->venster()->height() / 2);
    auto daarna = t.bouw();
    // The centre is stored, not the corner. The new window is equally large, so subtracting the
    // same half width and height gives exactly the old corner.
    EXPECT_EQ(daarna->venster()->pos(), plaats) << "the next tab dialog opens where this one was closed";
}

TEST_F(Sjabloonvenster, DeVraagNaarGeneratiesPastZonderSchuifbalkMetDeHeleTitel) {
    for (const qint32 letter : {10, 12, 14}) {
        zetLetter(letter);
        ClsSjabloonSetDialoogitems &d =
            dialoog(224, {{1, 10, 0, QStringLiteral("Aantal generaties (0 = alle)"), QString()}});
        // The title and the display name must be set before the window is built, because its width
        // is derived from them. This name does not occur in the title, so the title bar shows
        // both, joined by a dash.
        d.titel = QStringLiteral("Kwartierstaat");
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Kwendel - Gratis stamboomprogramma"));
        ClsSjabDialoogvenster v(nullptr, d, kScherm);
        TFrmSjabDialog &w = *v.venster();
        w.show();
        QApplication::processEvents();
        EXPECT_FALSE(w.ScrollBox1->verticalScrollBar()->isVisible()) << "font " << letter;
        const QRect kader = w.GroupBox->geometry();
        EXPECT_LE(kader.bottom(), w.ScrollBox1->viewport()->height()) << "font " << letter;
        // Also checks the label and field inside the frame: a frame that fits the viewport could
        // still cut off its own contents at a larger font.
        for (QWidget *c : w.GroupBox->findChildren<QWidget *>())
            EXPECT_LE(c->geometry().bottom(), kader.height()) << "font " << letter;
        const QString titel = QStringLiteral("Kwartierstaat \u2014 Kwendel - Gratis stamboomprogramma");
        EXPECT_GT(w.width(), QFontMetrics(QApplication::font()).horizontalAdvance(titel)) << "font " << letter;
        // Frame and button panel must fit below each other, or the panel would cover the field.
        EXPECT_GE(w.height(), w.GroupBox->y() + kader.height() + w.PnlBottom->height()) << "font " << letter;
        w.hide();
    }
}
