// The text question, the progress window, the log window and the custom colours.
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/TFrmLog.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/TDlgVraagInvoer.h"
#include "foundation/ui/TFrmLogVenster.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "platform/TThread.h"
#include "settings/nsProgrammastatus.h"
#include "support/TijdelijkeMap.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QProgressBar>
#include <QTimer>
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Sends every character as a key press of its own, so the field can accept or refuse each one;
// setText would replace the whole text at once. The key code is 0, which leaves the character to
// the event's text. sendEvent returns after the event is handled, so the caller can check the
// field straight away.
void typ(QWidget *doel, const QString &tekst) {
    for (QChar teken : tekst) {
        QKeyEvent in(QEvent::KeyPress, 0, Qt::NoModifier, QString(teken));
        QCoreApplication::sendEvent(doel, &in);
    }
}

TEST(DlgVraagInvoerTest, AnEmptyAnswerIsRefusedAndTheDialogStaysOpen) {
    ClsGescripteVraagDialoog vragen;
    TDlgVraagInvoer dialoog(nullptr, "Als profiel opslaan", "Profielnaam", false);
    // ShowModal does not return until the dialog ends, so the clicks are queued beforehand and run
    // inside its loop.
    QTimer::singleShot(0, [&] {
        dialoog.butOK->click();
        // Queued again from within the first click's turn, so the visibility check happens in a
        // later turn of the loop, when the refusal is over. The second click, now with an answer,
        // is the one that ends ShowModal.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(dialoog.isVisible());
            dialoog.Antwoord->setText("Familie");
            dialoog.butOK->click();
        });
    });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::OK);
    EXPECT_EQ(dialoog.antwoord(), "Familie");
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst, "Geen antwoord ingevoerd");
    EXPECT_EQ(vragen.getoond()[0].soort, 2);
    EXPECT_EQ(dialoog.windowTitle(), "Als profiel opslaan");
}

TEST(DlgVraagInvoerTest, DigitsOnlyRefusesLetters) {
    TDlgVraagInvoer dialoog(nullptr, "Sjablooncode", "Regel:", true);
    typ(dialoog.Antwoord, "12a3");
    EXPECT_EQ(dialoog.Antwoord->text(), "123");
    QTimer::singleShot(0, [&] { dialoog.butCancel->click(); });
    EXPECT_EQ(dialoog.ShowModal(), nsModaal::Annuleer);
}

TEST(VoortgangsbalkTest, TheUserCannotCloseIt) {
    TFrmVoortgangsbalk venster;
    venster.toon("Open stamboom", "Bestand", 41);
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.pbTotaal->maximum(), 41);
    venster.zetPositie(7);
    EXPECT_EQ(venster.pbTotaal->value(), 7);
    // close() is refused and the window stays visible; verberg() is the way to take it off the
    // screen.
    venster.close();
    EXPECT_TRUE(venster.isVisible());
    venster.verberg();
    EXPECT_FALSE(venster.isVisible());
}

// The switch for detailed logging is global. Resetting it in the destructor gives the next test a
// quiet start, also when an assertion has ended this one early.
class LogVensterTest : public ::testing::Test {
protected:
    ~LogVensterTest() override { uitgebreidLoggen = false; }
};

TEST_F(LogVensterTest, ShowsTheBareTextWhileDetailedLoggingIsOn) {
    TFrmLogVenster venster;
    TFrmLog::Log("niet getoond");
    uitgebreidLoggen = true;
    TFrmLog::Log("Stamboom geopend");
    // An empty text adds no line, so the memo still holds the single line logged before it.
    TFrmLog::Log("");
    EXPECT_EQ(venster.MemoLog->toPlainText(), "Stamboom geopend");
    EXPECT_EQ(venster.MemoLog->property("Tag").toInt(), 1);
    EXPECT_EQ(venster.venstersoort(), eVenstersoort::Log);
}

TEST_F(LogVensterTest, LinesOfAWorkerArriveOnTheMainThreadInOrder) {
    TFrmLogVenster venster;
    uitgebreidLoggen = true;
    class Schrijver : public TThread {
    protected:
        void Execute() override {
            for (int i = 0; i < 3; ++i)
                TFrmLog::Log(QString("regel %1").arg(i));
        }
    } schrijver;
    schrijver.Start();
    schrijver.WaitFor();
    // The worker has ended, but its lines are shown from the main thread. Handling that thread's
    // events here lets lines that are still queued arrive before the memo is read.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(venster.MemoLog->toPlainText(), "regel 0\nregel 1\nregel 2");
}

TEST_F(LogVensterTest, ShowsTheFirstAndLastLinesOfALargeTreeLog) {
    TijdelijkeMap map;
    const QString pad = map.pad("Groot.log");
    TFrmLog::OpenLog(pad);
    // Well past what is read whole: about 6 MB.
    const QString opvulling(100, u'x');
    for (int i = 0; i < 25000; ++i)
        TFrmLog::Log(QStringLiteral("regel %1 ").arg(i) + opvulling);
    // Made after all the writing, so its text has to come from the log file and not from lines
    // passed on as they are logged.
    TFrmLogVenster venster;
    venster.show();
    const QString tekst = venster.MemoLog->toPlainText();
    // Compared by its end, because the log puts text of its own before the arrow.
    EXPECT_TRUE(tekst.section(u'\n', 0, 0).endsWith("  -> regel 0 " + opvulling)) << tekst.left(80).toStdString();
    EXPECT_TRUE(tekst.endsWith("regel 24999 " + opvulling)) << tekst.right(80).toStdString();
    EXPECT_LT(tekst.size(), 3 * 1024 * 1024) << "a large log is shown in part";
    // The newest lines are in view.
    EXPECT_EQ(venster.MemoLog->textCursor().block(), venster.MemoLog->document()->lastBlock());
    EXPECT_TRUE(venster.MemoLog->textCursor().atBlockStart());
    venster.hide();
    // The log goes back to its standard place while the temporary folder still exists; map is
    // destroyed after this line, and the log file lies inside that folder.
    TFrmLog::HerstelStandaardLog();
}

TEST(KleurenTest, CustomColoursGoThroughTheSettingsUnchanged) {
    const QStringList kleuren = {"CCFFFF", "FFFFE9", "000000", "0000FF", "00FF00", "FF0000",
                                 "123456", "ABCDEF", "808080", "C0C0C0", "FFFFFF", "010203",
                                 "A0B0C0", "0F0F0F", "F0F0F0", "7F7F7F"};
    for (int i = 0; i < 16; ++i)
        nsProgrammaSettings::CustomColors::Color[i] = kleuren[i];
    zetEigenKleuren(nullptr);
    // The round trip below would also succeed if red and blue were swapped in both directions.
    // This check on index 3 settles the order.
    EXPECT_EQ(QColorDialog::customColor(3), QColor(0xFF, 0, 0)); // BBGGRR: 0000FF is red
    for (QString &kleur : nsProgrammaSettings::CustomColors::Color)
        kleur.clear();
    // The settings have just been emptied, so the values compared below can have come from nowhere
    // but Qt's own list of custom colours.
    bewaarEigenKleuren(nullptr);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(nsProgrammaSettings::CustomColors::Color[i], kleuren[i]) << i;
}

TEST(KleurenTest, ColourValues) {
    EXPECT_EQ(alsKleur(0xE8E8E8), QColor(0xE8, 0xE8, 0xE8));
    // Read as BBGGRR: F0 is blue, FB is green and FF is red, so red comes first in the QColor. The
    // grey above has equal parts and could not show a swap.
    EXPECT_EQ(alsKleur(0xF0FBFF), QColor(0xFF, 0xFB, 0xF0));
    // With 0xFF in the highest byte the value names a palette colour instead of a mixture: 0x08
    // gives the text colour and 0x0F the button colour. The cast is needed because the unsigned
    // literal does not fit a positive qint32.
    EXPECT_EQ(alsKleur(qint32(0xFF000008u)), QGuiApplication::palette().color(QPalette::Text));
    EXPECT_EQ(alsKleur(qint32(0xFF00000Fu)), QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(alsKleurwaarde(QColor(0xFF, 0xFB, 0xF0)), 0xF0FBFF);
}

} // namespace
