// The HTML grid's cell features: splitting a joined cell, a scroll bar inside one cell, a row made
// current without a signal, and the user's selection signal.
#include "platform/ui/ClsHtmlGrid.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <gtest/gtest.h>

class HtmlGridCellenTest : public ::testing::Test {
protected:
    HtmlGridCellenTest() {
        grid.zetAfmetingen(5, 4);
        grid.resize(500, 200);
        grid.show();
        QObject::connect(&grid, &ClsHtmlGrid::celGekozen, [this](int kolom, int rij) { gekozen.append({kolom, rij}); });
    }
    void klik(int kolom, int rij) {
        const QPointF punt = grid.visualRect(grid.model()->index(rij, kolom)).center();
        const QPointF globaal = grid.viewport()->mapToGlobal(punt);
        QMouseEvent in(QEvent::MouseButtonPress, punt, globaal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent uit(QEvent::MouseButtonRelease, punt, globaal, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &in);
        QApplication::sendEvent(grid.viewport(), &uit);
    }

    ClsHtmlGrid grid;
    QList<QPair<int, int>> gekozen;
};

TEST_F(HtmlGridCellenTest, SamenvoegenEnSplitsen) {
    grid.voegSamen(3, 1, 2, 1);
    EXPECT_EQ(grid.columnSpan(1, 3), 2);
    grid.splits(3, 1);
    EXPECT_EQ(grid.columnSpan(1, 3), 1);
    grid.splits(3, 2); // not joined: nothing
    EXPECT_EQ(grid.columnSpan(2, 3), 1);
}

TEST_F(HtmlGridCellenTest, SchuifbalkInEenCel) {
    grid.zetCel(4, 1, QStringLiteral("<FONT>regel een<br>regel twee</FONT>"));
    EXPECT_FALSE(grid.heeftCelSchuifbalk(4, 1));
    grid.voegCelSchuifbalkToe(4, 1);
    ASSERT_TRUE(grid.heeftCelSchuifbalk(4, 1));
    auto *viewer = qobject_cast<QTextEdit *>(grid.indexWidget(grid.model()->index(1, 4)));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isReadOnly());
    EXPECT_EQ(viewer->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(viewer->toPlainText().contains(QStringLiteral("regel twee")));
    // Once only: a second add keeps the viewer.
    grid.voegCelSchuifbalkToe(4, 1);
    EXPECT_EQ(grid.indexWidget(grid.model()->index(1, 4)), viewer);
    grid.verwijderCelSchuifbalk(4, 1);
    EXPECT_FALSE(grid.heeftCelSchuifbalk(4, 1));
    // Writing the cell again takes the viewer away with the old markup.
    grid.voegCelSchuifbalkToe(4, 1);
    grid.zetCel(4, 1, QStringLiteral("nieuw"));
    EXPECT_FALSE(grid.heeftCelSchuifbalk(4, 1));
    grid.verwijderCelSchuifbalk(4, 3); // none there: nothing
    EXPECT_FALSE(grid.heeftCelSchuifbalk(4, 3));
    // A new size lets every viewer go.
    grid.voegCelSchuifbalkToe(4, 1);
    grid.zetAfmetingen(5, 6);
    EXPECT_FALSE(grid.heeftCelSchuifbalk(4, 1));
    EXPECT_EQ(grid.indexWidget(grid.model()->index(1, 4)), nullptr);
}

// A refill takes the viewers off and lays them again: each cell's viewer shows that cell's markup,
// scrolled to its top, whichever viewer it was before and however the size changed between.
TEST_F(HtmlGridCellenTest, SchuifbalkNaHervullenToontDeNieuweCel) {
    const auto viewer = [this](int kolom, int rij) {
        return qobject_cast<QTextEdit *>(grid.indexWidget(grid.model()->index(rij, kolom)));
    };
    QString lang;
    for (int i = 0; i < 40; ++i)
        lang += QStringLiteral("regel %1<br>").arg(i);
    for (int ronde = 0; ronde < 3; ++ronde) {
        grid.zetAfmetingen(5, 4 + ronde % 2);
        grid.zetCel(4, 1, lang + QStringLiteral("eerste"));
        grid.zetCel(4, 2, QStringLiteral("tweede"));
        grid.zetCel(3, 1, QStringLiteral("derde"));
        grid.voegCelSchuifbalkToe(4, 1);
        grid.voegCelSchuifbalkToe(4, 2);
        grid.voegCelSchuifbalkToe(3, 1);
        grid.zetCel(3, 1, QStringLiteral("vierde")); // written again: its viewer goes
        ASSERT_NE(viewer(4, 1), nullptr);
        ASSERT_NE(viewer(4, 2), nullptr);
        EXPECT_EQ(viewer(3, 1), nullptr);
        EXPECT_NE(viewer(4, 1), viewer(4, 2));
        EXPECT_TRUE(viewer(4, 1)->toPlainText().endsWith(QStringLiteral("eerste")));
        EXPECT_EQ(viewer(4, 2)->toPlainText(), QStringLiteral("tweede"));
        EXPECT_TRUE(viewer(4, 1)->isVisible());
        EXPECT_EQ(viewer(4, 1)->verticalScrollBar()->value(), 0);
        viewer(4, 1)->verticalScrollBar()->setValue(viewer(4, 1)->verticalScrollBar()->maximum());
        grid.verwijderCelSchuifbalk(4, 1);
        grid.verwijderCelSchuifbalk(4, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(HtmlGridCellenTest, StilleHuidigeRijEnGekozenCel) {
    grid.maakRijHuidig(2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(gekozen.isEmpty());
    grid.maakRijHuidig(9); // outside the grid: nothing
    EXPECT_EQ(grid.currentIndex().row(), 2);
    klik(1, 3);
    EXPECT_EQ(gekozen, (QList<QPair<int, int>>{{1, 3}}));
    EXPECT_TRUE(grid.zetSelectieMeldingen(false));
    klik(1, 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_FALSE(grid.zetSelectieMeldingen(true));
    EXPECT_EQ(gekozen.size(), 1);
}
