// Closing the tree and opening it again on the real start: the main window's grids are laid out
// as they were.
#include "EerstePersoon.h"
#include "ClsTestStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "support/GetoondVenster.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
QStringList indeling();

// The layout's and the window system's own events, until the grids stand still.
void wacht() {
    nsWachten::totRustig(indeling);
}

// The visible grids of the main window: size, room for rows and column widths, one line each.
QStringList indeling() {
    QStringList uit;
    for (ClsHtmlGrid *g : FrmPersoon->findChildren<ClsHtmlGrid *>()) {
        if (!g->isVisible())
            continue;
        QString regel = QStringLiteral("%1 %2x%3, room %4x%5, columns")
                            .arg(g->objectName())
                            .arg(g->width())
                            .arg(g->height())
                            .arg(g->viewport()->width())
                            .arg(g->viewport()->height());
        for (int k = 0; k < g->model()->columnCount(); ++k)
            regel += QStringLiteral(" %1").arg(g->columnWidth(k));
        uit << regel;
    }
    return uit;
}
} // namespace

TEST(Heropenen, DeGridsVanHetHoofdvensterBlijvenGelijk) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    for (int i = 0; i < 8; ++i)
        dialoog.voegAntwoordToe(7);
    QStringList voor, na;
    const auto lus = [&] {
        ASSERT_NE(FrmPersoon, nullptr);
        FrmPersoon->show();
        EerstePersoon eerste;
        bijTonen<TDlgNieuwBestand>(FrmPersoon, [](TDlgNieuwBestand &d) { d.Button1->click(); });
        FrmPersoon->findChild<QAction *>("ActBestandNieuw")->trigger();
        ASSERT_NE(FrmPersoon->stamboom(), nullptr);
        ASSERT_TRUE(FrmPersoon->bewaarStamboom());
        const QString pad = FrmPersoon->stamboom()->stamboompad;
        wacht();
        voor = indeling();
        FrmPersoon->findChild<QAction *>("menuBestandSluiten")->trigger();
        wacht();
        FrmPersoon->openStamboom(pad, false);
        wacht();
        na = indeling();
        FrmPersoon->findChild<QAction *>("ActBestandAfsluiten")->trigger();
    };
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt, lus), 0);
    EXPECT_FALSE(voor.isEmpty());
    EXPECT_EQ(voor.join('\n').toStdString(), na.join('\n').toStdString());
}
