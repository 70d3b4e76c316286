// The text edit dialog: its layout at two font sizes, the keys that close it, and line breaks.
#include "windows/ui/TFrmTekstEdit.h"

#include "settings/nsInstellingen.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Tests set the font size before they create a dialog, since the layout depends on it. TearDown
// puts it back at 10 for the tests that follow.
class TekstEdit : public ::testing::Test {
protected:
    void TearDown() override { nsInstellingen::PreferencesMain::FontSize = 10; }
};

// Sends a full keystroke straight to the widget, so no keyboard focus is needed. sendEvent returns
// after the event is handled, which is why the events can live on the stack. The text matters for
// keys that the editor has to insert.
void toets(QWidget *w, int sleutel, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString &tekst = {}) {
    QKeyEvent in(QEvent::KeyPress, sleutel, mod, tekst);
    QApplication::sendEvent(w, &in);
    QKeyEvent uit(QEvent::KeyRelease, sleutel, mod, tekst);
    QApplication::sendEvent(w, &uit);
}

// One row of the layout table: a font size with the rectangles expected at that size.
struct Maat {
    qint32 grootte;
    QRect lbl, bevel, memo, ok, annuleer;
};
} // namespace

TEST_F(TekstEdit, IndelingBijLettergrootte10En15) {
    // Sizes grow with the font, but the spaces between the controls do not. The frame starts 8
    // below the label, 8 + 14 + 8 = 30 and 8 + 21 + 8 = 37, and the buttons 16 below the frame, 30
    // + 256 + 16 = 302 and 37 + 384 + 16 = 437. The editor lies 8 inside the frame on every side.
    const Maat gevallen[] = {
        {10, {8, 8, 45, 14}, {8, 30, 443, 256}, {16, 38, 427, 240}, {285, 302, 75, 25}, {368, 302, 75, 25}},
        {15, {8, 8, 67, 21}, {8, 37, 672, 384}, {16, 45, 656, 368}, {440, 437, 112, 37}, {560, 437, 112, 37}},
    };
    for (const Maat &m : gevallen) {
        nsInstellingen::PreferencesMain::FontSize = m.grootte;
        TFrmTekstEdit d;
        EXPECT_EQ(d.lblTekst->geometry(), m.lbl) << m.grootte;
        EXPECT_EQ(d.Bevel1->geometry(), m.bevel) << m.grootte;
        EXPECT_EQ(d.edtTekst->geometry(), m.memo) << m.grootte;
        EXPECT_EQ(d.Button1->geometry(), m.ok) << m.grootte;
        EXPECT_EQ(d.Button2->geometry(), m.annuleer) << m.grootte;
    }
}

TEST_F(TekstEdit, DeTitelregelToontZijnHeleTekst) {
    for (const qint32 grootte : {8, 10, 14})
        for (const char *titel : {"Tekst wijzigen", "Sorteren als"}) {
            nsInstellingen::PreferencesMain::FontSize = grootte;
            TFrmTekstEdit d;
            d.zetTekst(QString::fromLatin1(titel), QString());
            d.show();
            // Compares the width the text needs with the room inside the label; a wider text would
            // be cut off. The size in the message tells which combination failed.
            EXPECT_LE(d.lblTekst->fontMetrics().horizontalAdvance(d.lblTekst->text()),
                      d.lblTekst->contentsRect().width())
                << titel << " " << grootte;
            d.hide();
        }
}

TEST_F(TekstEdit, CtrlEnterIsOkEnterEenNieuweRegelEscAnnuleer) {
    TFrmTekstEdit d;
    d.zetTekst(QStringLiteral("Tekst wijzigen"), QStringLiteral("eerste\ntweede"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Tekst wijzigen"));
    EXPECT_EQ(d.lblTekst->text(), QStringLiteral("Tekst wijzigen"));
    // ShowModal blocks, so the keys are queued first and arrive while the dialog is up.
    QTimer::singleShot(0, [&] {
        // The cursor goes to the end first, otherwise Enter would break the text somewhere else.
        d.edtTekst->moveCursor(QTextCursor::End);
        toets(d.edtTekst, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        d.edtTekst->insertPlainText(QStringLiteral("derde"));
        // With Ctrl the same key closes the dialog and must not add a line: the text below ends
        // right after derde.
        toets(d.edtTekst, Qt::Key_Return, Qt::ControlModifier);
    });
    EXPECT_EQ(d.ShowModal(), nsModaal::OK);
    EXPECT_EQ(d.tekst(), QStringLiteral("eerste\ntweede\nderde"));
    // The same dialog is shown a second time, so the result of the first showing must not linger.
    QTimer::singleShot(0, [&] { toets(d.edtTekst, Qt::Key_Escape); });
    EXPECT_EQ(d.ShowModal(), nsModaal::Annuleer);
}
