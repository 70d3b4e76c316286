// "Zoeken..." on the real start: the result window opens at a size that shows its rows.
#include "EerstePersoon.h"
#include "ClsTestStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "mainwindow/TFrmPersoon.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "selection/ui/TCmpSelectie.h"
#include "selection/ui/TDlgSelectie.h"
#include "support/GetoondVenster.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"
#include "windows/ui/TFrmZoekresultaat.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
void kies(QComboBox *box, const QString &tekst) {
    box->setCurrentIndex(box->findText(tekst));
    emit box->activated(box->currentIndex());
}
// The visible windows and the boxes shown, for a failure's message.
QString watTeZienIs(const ClsGescripteVraagDialoog &dialoog) {
    QStringList uit;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            uit << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
    for (const ClsVraagopdracht &g : dialoog.getoond())
        uit << u"box: "_qs + g.tekst;
    return uit.join(u"; "_qs);
}
} // namespace

TEST(Zoekresultaatvenster, OpentOpEenMaatDieZijnRijenToont) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    for (int i = 0; i < 8; ++i)
        dialoog.voegAntwoordToe(7);
    QSize rijruimte;
    bool voortgangOpen = true;
    QRect eersteRij;
    const auto lus = [&] {
        ASSERT_NE(FrmPersoon, nullptr);
        EerstePersoon eerste;
        bijTonen<TDlgNieuwBestand>(FrmPersoon, [](TDlgNieuwBestand &d) { d.Button1->click(); });
        FrmPersoon->findChild<QAction *>("ActBestandNieuw")->trigger();
        ASSERT_NE(FrmPersoon->stamboom(), nullptr);
        ASSERT_NE(eerste.id, 0u);
        bijTonen<TDlgSelectie>(FrmPersoon, [](TDlgSelectie &d) {
            TCmpSelectie *c = d.cmpSelectie;
            kies(c->CmbParent, "Persoon");
            kies(c->CmbToken, "Achternaam");
            kies(c->CmbConditie, "bevat");
            c->TxtWaarde->setText("jan");
            d.ButOK->click();
        });
        FrmPersoon->findChild<QAction *>("ActStamboomZoeken")->trigger();
        // The search runs on its own thread (slow under the sanitizers); then the window manager's
        // and the layout's own events, until the grid stands still.
        nsWachten::tot([] {
            return getoondVenster<TFrmZoekresultaat>() != nullptr && getoondVenster<TFrmVoortgangsbalk>() == nullptr;
        });
        nsWachten::totRustig([] {
            const TFrmZoekresultaat *r = getoondVenster<TFrmZoekresultaat>();
            const ClsHtmlGrid *g = r ? r->GrdPersonen : nullptr;
            return g ? std::pair(g->viewport()->size(), g->visualRect(g->model()->index(0, 0)))
                     : std::pair(QSize(), QRect());
        });
        TFrmZoekresultaat *resultaat = getoondVenster<TFrmZoekresultaat>();
        ASSERT_NE(resultaat, nullptr) << watTeZienIs(dialoog).toStdString();
        ClsHtmlGrid *grid = resultaat->GrdPersonen;
        rijruimte = grid->viewport()->size();
        eersteRij = grid->visualRect(grid->model()->index(0, 0));
        voortgangOpen = getoondVenster<TFrmVoortgangsbalk>() != nullptr;
        resultaat->close();
        FrmPersoon->findChild<QAction *>("ActBestandAfsluiten")->trigger();
    };
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt, lus), 0);
    // The search's progress window (a small window titled "Zoeken" without rows) is gone.
    EXPECT_FALSE(voortgangOpen);
    // The row lies whole inside the grid, with room for more below it.
    EXPECT_FALSE(eersteRij.isEmpty());
    EXPECT_TRUE(QRect(QPoint(0, 0), rijruimte).contains(eersteRij));
    EXPECT_GE(rijruimte.height(), 10 * eersteRij.height());
}
