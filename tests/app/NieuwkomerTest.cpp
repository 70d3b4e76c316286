// A newcomer's first session: an empty program folder, a new tree, its first person, save and exit;
// the next start opens that tree again with that person.
#include "ClsTestStart.h"
#include "EerstePersoon.h"
#include "app/nsProgrammastart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsWebadressen.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "mainwindow/TFrmPersoon.h"
#include "support/QStringAfdruk.h"
#include "support/TijdelijkeMap.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Two runs of the main routine in one test, each with a lambda in place of the event loop: the
// first makes, saves and closes a tree through the window's own actions, the second only looks at
// what came up. Neither run gets a command line, so the second can find the tree only through what
// the first left behind. The locals declared between them carry the path and the person's id out
// of the lambdas for comparison, because the window and its tree are used only while a lambda
// runs.
TEST(Nieuwkomer, NieuwEerstePersoonOpslaanAfsluitenEnWeerOpenen) {
    ClsTestStart start;
    ASSERT_FALSE(QFile::exists(nsKwendel::programmaIniPad()));
    ClsGescripteVraagDialoog dialoog;
    // Queued before either run, because a trigger does not return to the test while a question is
    // up. How many answers get used is not checked.
    for (int i = 0; i < 8; ++i)
        dialoog.voegAntwoordToe(7); // Nee to whatever the exit asks (a backup)
    quint32 eerste = 0;
    QString pad;
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt,
                                             [&] {
                                                 // A failed ASSERT in here leaves only the lambda.
                                                 // Control goes back to hoofdroutine and the checks
                                                 // below it still run.
                                                 ASSERT_NE(FrmPersoon, nullptr);
                                                 EXPECT_EQ(FrmPersoon->stamboom(), nullptr);
                                                 // Made inside the lambda, since the start installs a
                                                 // relation dialog of its own that this one has to
                                                 // replace. The empty surname means that only a
                                                 // first-names record is written. The destructor puts
                                                 // the former dialog back when the lambda ends.
                                                 EerstePersoon relatie("Eerste", {});
                                                 // Has to be queued before the trigger below. No
                                                 // event loop runs in this lambda, so the timer fires
                                                 // in the one that the new-file dialog runs during
                                                 // the trigger, and clicks its button from there.
                                                 QTimer::singleShot(0, [] {
                                                     for (QWidget *w : QApplication::topLevelWidgets())
                                                         if (auto *d = qobject_cast<TDlgNieuwBestand *>(w); d && d->isVisible())
                                                             d->Button1->click();
                                                 });
                                                 FrmPersoon->findChild<QAction *>("ActBestandNieuw")->trigger();
                                                 ASSERT_NE(FrmPersoon->stamboom(), nullptr);
                                                 pad = FrmPersoon->stamboom()->stamboompad;
                                                 // The id stays 0 until toonModaal has added the
                                                 // person, so a non-zero value proves that making a
                                                 // new tree asked for its first person.
                                                 eerste = relatie.id;
                                                 ASSERT_NE(eerste, 0u);
                                                 // The build a newcomer makes is the release edition.
                                                 EXPECT_FALSE(FrmPersoon->findChild<QAction *>("MenuVersieaanduiding")->isVisible());
                                                 // The menu follows the new tree and its first person.
                                                 EXPECT_TRUE(FrmPersoon->findChild<QAction *>("ActBestandSave")->isEnabled());
                                                 FrmPersoon->findChild<QAction *>("ActBestandSave")->trigger();
                                                 EXPECT_FALSE(FrmPersoon->stamboom()->isGewijzigd());
                                                 FrmPersoon->findChild<QAction *>("ActBestandAfsluiten")->trigger();
                                             }),
              0);
    // Nothing was typed in the dialog, so this is the name and folder it proposes by itself.
    EXPECT_EQ(pad, nsKwendelFolder::stambomenmap() + "familie.kwst");
    EXPECT_FALSE(ClsVersie::vanProgramma().isTestversie());
    EXPECT_FALSE(nsKwendel::isBetaEditie || nsKwendel::isRcEditie);
    EXPECT_TRUE(nsKwendelFolder::basismap().endsWith("/Kwendel/")) << nsKwendelFolder::basismap().toStdString();
    for (const ClsVraagopdracht &vraag : dialoog.getoond())
        EXPECT_FALSE(vraag.tekst.contains("testbestand")) << vraag.tekst.toStdString();
    // Both start out empty, so a second run that opens no tree fails the comparisons at the end.
    quint32 getoond = 0;
    QString heropend;
    EXPECT_EQ(nsProgrammastart::hoofdroutine(std::nullopt,
                                             [&] {
                                                 ASSERT_NE(FrmPersoon, nullptr);
                                                 ASSERT_NE(FrmPersoon->stamboom(), nullptr);
                                                 heropend = FrmPersoon->stamboom()->stamboompad;
                                                 // Without a current person this gives 0, which
                                                 // cannot equal an id that passed the check in the
                                                 // first run.
                                                 getoond = huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
                                             }),
              0);
    EXPECT_EQ(heropend, pad);
    EXPECT_EQ(getoond, eerste);
}
} // namespace
