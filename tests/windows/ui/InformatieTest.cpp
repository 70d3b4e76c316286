// The about box: the team once each in a drawn order, the report version, the notices' width, closing.
#include "windows/ui/TDlgInformatie.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {
// Shows the box once and returns the names, one per line of the memo. The click is queued first
// because ShowModal returns only after the box closes; the text is read after that.
QStringList toon(TDlgInformatie &box) {
    QTimer::singleShot(0, [&] { box.ButOK->click(); });
    box.ShowModal();
    return box.Memo->toPlainText().split(u'\n');
}
} // namespace

TEST(Informatie, VijfNamenElkEenKeerInEenNieuweVolgorde) {
    TDlgInformatie box;
    // A set keeps different orders only. Two draws may come out equal, so the test asks just for
    // more than one order in twelve showings of the same box.
    std::set<QStringList> volgordes;
    for (int i = 0; i < 12; ++i) {
        QStringList namen = toon(box);
        volgordes.insert(namen);
        // The drawn order is already stored; sorting this copy allows a plain comparison, which
        // needs teamleden() to be in sorted order itself.
        namen.sort();
        EXPECT_EQ(namen, TDlgInformatie::teamleden());
    }
    EXPECT_GT(volgordes.size(), 1u);
}

TEST(Informatie, OntbrekendRapportpakketLaatDeVersieLeeg) {
    // Must come before the box is shown. The result is ignored, since the file may be absent
    // already.
    QFile::remove(TDlgInformatie::rapportpakket());
    TDlgInformatie box;
    toon(box);
    EXPECT_EQ(box.lblRapportModule->text(), QStringLiteral("Rapportversie "));
    EXPECT_TRUE(box.lblVersieNummer->text().startsWith(QStringLiteral("Kwendel-versie ")));
}

TEST(Informatie, LangeMededelingVerbreedtDeBox) {
    TDlgInformatie kort;
    toon(kort);
    EXPECT_EQ(kort.width(), 512);

    TDlgInformatie lang;
    // Set before showing, because the box fits its width to the text when it is shown.
    lang.LblUTF8->setText(QString(120, u'M'));
    toon(lang);
    EXPECT_GT(lang.width(), 512);
    EXPECT_LE(lang.LblUTF8URL->x() + lang.LblUTF8URL->width(), lang.width());
    // The link follows the text with a gap of 5: a label at x 20 and 300 wide puts it at 325.
    EXPECT_EQ(lang.LblUTF8URL->x(), lang.LblUTF8->x() + lang.LblUTF8->width() + 5);
}

TEST(Informatie, KlikOpDeVersieSluit) {
    TDlgInformatie box;
    QTimer::singleShot(0, [&] {
        // Only the release is sent, without a press, so the release alone must close the box, and
        // with the result of a cancel.
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(box.lblVersieNummer, &los);
    });
    EXPECT_EQ(box.ShowModal(), nsModaal::Annuleer);
}
