// Ending the program: "Afsluiten" ends the event loop while a tool window is still open.
#include "ClsTestStart.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ui/TFrmVensters.h"
#include "mainwindow/TFrmPersoon.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

// Runs the event loop inside the start's callback, with the tool window open, and triggers the
// closing action from within that loop. Exit code 0 means the action ended it; the watchdog would
// end it with 1.
TEST(Afsluiten, MetHetVenstersvensterOpenEindigtDeLus) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    for (int i = 0; i < 4; ++i)
        dialoog.voegAntwoordToe(6); // Ja to "Kwendel afsluiten?"
    // -1 is neither outcome of the loop, so it shows that exec() was not reached.
    bool bleefHangen = false;
    bool hulpvensterOpen = false;
    int uitkomst = -1;
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt,
                                             [&] {
                                                 FrmPersoon->show();
                                                 // A failed ASSERT leaves only this lambda; uitkomst
                                                 // then stays -1.
                                                 ASSERT_NE(FrmVensters, nullptr);
                                                 FrmVensters->toonVensterlijst();
                                                 // A zero timer fires only once exec() handles
                                                 // events, so the trigger meets a running loop;
                                                 // quitting before exec() would have no effect on it.
                                                 QTimer::singleShot(0, [&] {
                                                     hulpvensterOpen = FrmVensters->isVisible();
                                                     FrmPersoon->findChild<QAction *>("ActBestandAfsluiten")->trigger();
                                                 });
                                                 // A timer of this scope: it must not fire into a later test.
                                                 QTimer waakhond;
                                                 waakhond.setSingleShot(true);
                                                 // Ten seconds is well under the 60 of ClsTestStart,
                                                 // so a hang is reported here first, through
                                                 // bleefHangen.
                                                 QObject::connect(&waakhond, &QTimer::timeout, [&] {
                                                     bleefHangen = true;
                                                     QApplication::exit(1);
                                                 });
                                                 waakhond.start(10000);
                                                 uitkomst = QApplication::exec();
                                             }),
              0);
    EXPECT_TRUE(hulpvensterOpen);
    EXPECT_FALSE(bleefHangen);
    EXPECT_EQ(uitkomst, 0);
}
