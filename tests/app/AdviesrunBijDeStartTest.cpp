// The advice run of the tree the start opens: the start opens it before the main window is shown,
// and the run waits until the window stands drawn.
#include "ClsTestStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/ClsThreadBestandherstel.h"
#include "mainwindow/TFrmPersoon.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsTestStamboom.h"
#include "support/TijdelijkeMap.h"
#include "support/Wachten.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <gtest/gtest.h>

// Builds a small tree on disk, starts the program with it, and samples the main window's state
// from the callback before and after show(). The expectations follow once hoofdroutine has
// returned, so they judge copies of that state.
TEST(AdviesrunBijDeStart, WachtTotHetHoofdvensterIsGetoondEnGetekend) {
    ClsTestStart start;
    ClsGescripteVraagDialoog dialoog;
    TijdelijkeMap map;
    const QString pad = map.pad(QStringLiteral("Familie.kwst"));
    {
        // The scope destroys the tree builder before the start opens the copied file, so the copy
        // outlives its source.
        ClsTestStamboom boom(directeModus);
        boom.db.kopregel().zetHuidigePersoon(boom.persoon("Anna", "Jansen"));
        ASSERT_TRUE(boom.db.bewaar());
        ASSERT_TRUE(boom.db.schrijfKopregel());
        ASSERT_TRUE(QFile::copy(boom.db.stamboompad, pad));
    }
    // Each flag starts at the opposite of what is expected below, so a callback that is not run
    // fails the test.
    bool open = false, wachtVoorHetTonen = false, draaitVoorHetTonen = true, gestartNaHetTekenen = false;
    const int code = nsProgrammastart::hoofdroutine("stamboom=\"" + pad + "\"", [&] {
        nsInstellingen::PreferencesBackup::BackupOnExit = false;
        for (int i = 0; i < 6; ++i)
            dialoog.voegAntwoordToe(7);
        open = FrmPersoon->stamboom() && FrmPersoon->stamboom()->isOpen;
        // Both samples must precede show(): the run has to be pending, with no thread created yet.
        wachtVoorHetTonen = FrmPersoon->adviesrunWacht();
        draaitVoorHetTonen = FrmPersoon->bestandherstelThread != nullptr;
        FrmPersoon->show();
        // Drawing needs events, so wait until the run stops pending before looking for its thread.
        nsWachten::tot([] { return !FrmPersoon->adviesrunWacht(); });
        gestartNaHetTekenen = FrmPersoon->bestandherstelThread != nullptr;
        FrmPersoon->findChild<QAction *>(QStringLiteral("ActBestandAfsluiten"))->trigger();
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(open);
    EXPECT_TRUE(wachtVoorHetTonen);
    EXPECT_FALSE(draaitVoorHetTonen);
    EXPECT_TRUE(gestartNaHetTekenen);
}
