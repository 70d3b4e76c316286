// The person fields of the main window on a real tree: web addresses by Ctrl+click and their hover
// hint, the map and name look-ups, the twin fields, and the completion tables of the fields.
#include "FamilieFixture.h"

#include "dates/ClsDatum.h"
#include "foundation/nsWebadressen.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Fixture for clicks and look-ups in the person fields. klikOp places the caret and sends a mouse
// release with a chosen modifier state, zet fills a field of either editor kind, and the tests
// then compare the addresses collected in geopend or the text of the fields.
class Veldklikken : public Familie {
protected:
    // A click with the caret at the position, as the click itself would have put it.
    void klikOp(const char *naam, qint32 caret, nsToetsstatus::Toetsen standen) {
        QWidget *w = veld(naam);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setCursorPosition(caret);
        else if (auto *m = qobject_cast<QPlainTextEdit *>(w)) {
            // textCursor returns a copy, so the new position counts only after setTextCursor.
            QTextCursor c = m->textCursor();
            c.setPosition(caret);
            m->setTextCursor(c);
            // A QPlainTextEdit receives its mouse events on the viewport, so the release has to be
            // sent there and not to the editor itself.
            w = m->viewport();
        }
        // The mouse event carries no modifiers, so the held keys reach the window through toetsen.
        // They are set just before the event and released right after it, which keeps one click
        // from colouring the next.
        toetsen = standen;
        // Only the release is sent: a press at point (1, 1) would move the caret away from the
        // position under test.
        QMouseEvent uit(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, {}, {});
        QApplication::sendEvent(w, &uit);
        toetsen = {};
    }
    void zet(const char *naam, const QString &tekst) {
        // The search by type gives null when the name belongs to a multi-line field, and the text
        // then goes there.
        if (auto *e = venster.findChild<QLineEdit *>(QString::fromLatin1(naam)))
            e->setText(tekst);
        else
            veld<QPlainTextEdit>(naam)->setPlainText(tekst);
    }
};
// Shift, Ctrl, Alt is the order of the flags.
constexpr nsToetsstatus::Toetsen ctrl{false, true, false};
constexpr nsToetsstatus::Toetsen alt{false, false, true};
} // namespace

TEST_F(Veldklikken, CtrlKlikOpentHetAdresWaarDeCaretIn) {
    open();
    const QString notitie = QStringLiteral("Zie www.a.nl/x y\nen https://b.org/p?q=1 ook");
    zet("_NOTE", notitie);
    klikOp("_NOTE", 6, {});
    EXPECT_TRUE(geopend.isEmpty()) << "a plain click opens nothing";
    klikOp("_NOTE", 6, ctrl);
    klikOp("_NOTE", qint32(notitie.indexOf("b.org")), ctrl);
    klikOp("_NOTE", 1, ctrl); // outside both
    EXPECT_EQ(geopend, QStringList({"http://www.a.nl/x", "https://b.org/p?q=1"}));
    geopend.clear();
    zet("_BAPTSOUR", QStringLiteral("akte www.bron.nl/100%zeker"));
    klikOp("_BAPTSOUR", 8, ctrl);
    // "%ze" is not a valid escape, so the percent sign itself is encoded as %25.
    EXPECT_EQ(geopend, QStringList({"http://www.bron.nl/100%25zeker"})) << "percent-encoded";
}

TEST_F(Veldklikken, AdresOnderDeMuisZetHintEnCursor) {
    open();
    auto *bron = veld<QLineEdit>("_BIRTSOUR");
    bron->setText("www.archief.nl en meer");
    // The address fills positions 0 to 13. Position 3 is inside it, and 18, used further on, is in
    // "meer".
    venster.NotitieMouseMove(bron, 3);
    EXPECT_EQ(venster.muisTekenpositie, 3);
    EXPECT_EQ(bron->toolTip(), "Ctrl+klikken voor koppeling naar www.archief.nl");
    EXPECT_EQ(bron->cursor().shape(), Qt::IBeamCursor);
    toetsen = ctrl;
    venster.NotitieMouseMove(bron, 3);
    EXPECT_EQ(bron->cursor().shape(), Qt::PointingHandCursor);
    // Ctrl is still held, so the hint and the hand go because of the position and not because of
    // the key.
    venster.NotitieMouseMove(bron, 18);
    EXPECT_EQ(bron->toolTip(), "");
    EXPECT_EQ(bron->cursor().shape(), Qt::IBeamCursor);
    toetsen = {};
}

TEST_F(Veldklikken, PlaatsEnNamenOpzoekenMetKlikEnToets) {
    open();
    zet("_BIRTPLAC", "Den Haag");
    zet("_SURN", "Berg");
    zet("_NAMEPREF", "van den");
    zet("_NAMEFIRS", "Jan Piet");
    const QString kaart = nsWebadressen::kaart + "/maps/search/?api=1&query=";
    const QString achternaam = nsWebadressen::achternamen + "/nfb/detail_naam.php?gba_lcnaam=";
    const QString voornaam = nsWebadressen::voornamen + "/nvb/verspreiding/naam/";

    klikOp("_BIRTPLAC", 0, ctrl);
    // The look-up joins the prefix and the surname, whichever of the two is clicked or has the
    // focus. The first parameter is in lower case and the second as typed: "van den berg" and "van
    // den Berg".
    klikOp("_SURN", 0, ctrl);
    klikOp("_NAMEFIRS", 0, ctrl);
    // The same click without Ctrl must add nothing, hence three addresses after four clicks.
    klikOp("_NAMEFIRS", 0, {});
    ASSERT_EQ(geopend.size(), 3);
    EXPECT_EQ(geopend[0], kaart + "Den%20Haag");
    EXPECT_TRUE(geopend[1].startsWith(achternaam + "van%20den%20berg&gba_naam=van%20den%20Berg")) << geopend[1].toStdString();
    EXPECT_EQ(geopend[2], voornaam + "Jan-Piet");
    geopend.clear();

    // Ctrl+I: the selection when there is one, else the text; the first names take Alt+I only.
    focus("_BIRTPLAC");
    // Four characters from position 4 of "Den Haag" select "Haag".
    veld<QLineEdit>("_BIRTPLAC")->setSelection(4, 4);
    druk(Qt::Key_I, ctrl);
    focus("_NAMEPREF");
    // Selects "van". A selection is looked up by itself, without the surname; after the deselect
    // the same key looks up the whole "van den Berg".
    veld<QLineEdit>("_NAMEPREF")->setSelection(0, 3);
    druk(Qt::Key_I, ctrl);
    veld<QLineEdit>("_NAMEPREF")->deselect();
    druk(Qt::Key_I, ctrl);
    focus("_NAMEFIRS");
    veld<QLineEdit>("_NAMEFIRS")->deselect();
    druk(Qt::Key_I, ctrl);
    EXPECT_EQ(veld<QLineEdit>("_NAMEFIRS")->text(), "Jan Piet");
    druk(Qt::Key_I, alt);
    ASSERT_EQ(geopend.size(), 4) << geopend.join(' ').toStdString();
    EXPECT_EQ(geopend[0], kaart + "Haag");
    EXPECT_TRUE(geopend[1].startsWith(achternaam + "van&gba_naam=van&")) << geopend[1].toStdString();
    EXPECT_TRUE(geopend[2].startsWith(achternaam + "van%20den%20berg&")) << geopend[2].toStdString();
    EXPECT_EQ(geopend[3], voornaam + "Jan-Piet");
    EXPECT_EQ(veld<QLineEdit>("_NAMEPREF")->text(), "van den") << "the key typed nothing";

    // An empty place looks nothing up.
    zet("_DEATPLAC", "");
    focus("_DEATPLAC");
    geopend.clear();
    druk(Qt::Key_I, ctrl);
    klikOp("_DEATPLAC", 0, ctrl);
    EXPECT_TRUE(geopend.isEmpty());
}

TEST_F(Veldklikken, TweelingveldenVolgenElkaarZonderTerugkaatsen) {
    open();
    auto *doop = veld<QLineEdit>("_BAPTDATE");
    auto *doop2 = veld<QLineEdit>("_BAPTDATE2");
    // The expected text is made by ClsDatum itself, so the test does not depend on how the numeric
    // style looks. The check for empty matters, as two empty texts would also be equal.
    const QString numeriek = ClsDatum::leesTekst(u"3 mei 1900", true).alsTekst(eDatumStijl::Numeriek, false, false);
    ASSERT_FALSE(numeriek.isEmpty());
    doop->setText("3 mei 1900");
    EXPECT_EQ(doop2->text(), numeriek);
    EXPECT_EQ(doop->text(), "3 mei 1900") << "nothing bounces back";
    // The other way round: the field typed in keeps its own wording and its twin gets the numeric
    // form.
    doop2->setText("4 mei 1900");
    EXPECT_EQ(doop->text(), ClsDatum::leesTekst(u"4 mei 1900", true).alsTekst(eDatumStijl::Numeriek, false, false));
    EXPECT_EQ(doop2->text(), "4 mei 1900");
    veld<QLineEdit>("_BURIPLAC2")->setText("  den Haag ");
    EXPECT_EQ(veld<QLineEdit>("_BURIPLAC")->text(), "  den Haag ") << "a place as typed";
    // While this global flag is set, a change is not passed on to the twin. It is cleared before
    // the check, so that later tests do not start with it on.
    nsKwendel::bezigMetVullen = true;
    veld<QLineEdit>("_BURIPLAC")->setText("Delft");
    nsKwendel::bezigMetVullen = false;
    EXPECT_EQ(veld<QLineEdit>("_BURIPLAC2")->text(), "  den Haag ") << "not while the window is built";
}

TEST_F(Veldklikken, ElkVeldVultAanUitZijnEigenTabel) {
    open();
    const struct {
        const char *veld;
        // A missing Tag property also reads as 0, so the rows with 0 accept a field that has none.
        int tag;
    } gevallen[] = {{"_SURN", 1}, {"_NAMEPREF", 2}, {"_NAMENICK", 3}, {"_BURIPLAC2", 4}, {"_DIVREAS", 5},
                    {"_DEATCAUS", 6}, {"_INQUVAR2CAT", 7}, {"_MARCSOUR", 8}, {"_CODE", 10}, {"_NOTE", 0},
                    {"_BIRTDATE", 0}};
    for (const auto &g : gevallen)
        EXPECT_EQ(veld(g.veld)->property("Tag").toInt(), g.tag) << g.veld;
    // A typed letter in the surname field of the window completes from the surnames.
    focus("_SURN");
    auto *naam = veld<QLineEdit>("_SURN");
    naam->setText("Vis");
    // The completion starts from the text before the caret. "Vis" stays unselected and the added
    // "ser" is selected, so that typing on replaces it.
    naam->setCursorPosition(3);
    druk(Qt::Key_S);
    EXPECT_EQ(naam->text(), "Visser");
    EXPECT_EQ(naam->selectedText(), "ser");
    EXPECT_FALSE(venster.onthoudenVeld.tekstveldBetreden) << "the key release clears it";
}
