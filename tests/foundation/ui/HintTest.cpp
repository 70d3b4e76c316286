// The hint popup's size by lines and font-size preference, its text and its idle routine.
#include "foundation/ui/TFrmHint.h"

#include "foundation/ui/nsStyle.h"
#include "settings/nsVoorkeurenRapport.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(Hint, GrootteNaarRegelsEnLettergrootte) {
    TFrmHint hint;
    const QFontMetrics maat(hint.font());
    const QString drie = QStringLiteral("een\ntwee regels lang\ndrie");
    const int breed = maat.horizontalAdvance(QStringLiteral("twee regels lang"));
    // Three lines of 16 make 48, and the width is that of the widest line plus 10.
    EXPECT_EQ(hint.clientgrootte(drie, 10), QSize(breed + 10, 48));
    // The size grows with the font preference and is rounded down: 48 * 12 / 10 gives 57. The
    // measured text width is scaled along with the margin.
    EXPECT_EQ(hint.clientgrootte(drie, 12), QSize((breed + 10) * 12 / 10, 57));
    // An empty text counts as no lines, so only the margin of 10 is left; at size 14 that becomes
    // 14.
    EXPECT_EQ(hint.clientgrootte(QString(), 10), QSize(10, 0));
    EXPECT_EQ(hint.clientgrootte(QString(), 14), QSize(14, 0));
    // Long lines are not wrapped: the popup takes the widest.
    const QString lang(200, u'x');
    EXPECT_EQ(hint.clientgrootte(lang, 10).width(), maat.horizontalAdvance(lang) + 10);
}

TEST(Hint, ToonZetTekstPlaatsEnGeeftDeIdleRoutineTerug) {
    const qint32 oud = nsInstellingen::PreferencesMain::FontSize;
    nsInstellingen::PreferencesMain::FontSize = 12;
    TFrmHint hint;
    int gedraaid = 0;
    nsIdle::ClsIdleRoutine routine{[&](bool &) { ++gedraaid; }, {}, false};
    hint.toon(40, 50, QStringLiteral("a\nb"), routine);
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.Memo->toPlainText(), "a\nb");
    // Two lines of 16 at font size 12 give 38 in whole numbers.
    EXPECT_EQ(hint.height(), 32 * 12 / 10);
    EXPECT_TRUE(hint.Memo->isReadOnly());
    EXPECT_EQ(hint.Memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    // With the handler cleared first, one that is set after the activation can only be the routine
    // handed to toon.
    nsIdle::wisHandler();
    QApplication::setActiveWindow(&hint);
    QApplication::processEvents();
    EXPECT_TRUE(nsIdle::isGezet());
    // The routine refers to the local counter, so it may not stay set after this test.
    nsIdle::wisHandler();
    nsInstellingen::PreferencesMain::FontSize = oud;
}
