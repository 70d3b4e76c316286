// The life of a tree in the main window, end to end: open, another person, a field, save, close,
// reopen from the recent-files popup.
#include "HoofdvensterFixture.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/ClsIniBestand.h"
#include "settings/nsSettingsStart.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

// Drives the main window through its own menu handlers and open calls, with scripted dialogs, and
// checks the outcome in three places: the window with its current person, the program settings,
// and the files on disk. The first test is one chain in which each stage uses what the stage
// before left behind, so its steps can't be reordered. The other two call openStamboom directly,
// for trees without a person to start from and for a file that isn't a tree.
TEST_F(Hoofdvenster, OpenenPersoonVeldOpslaanSluitenEnHeropenen) {
    const QString pad = maakBoom("Familie.kwst");
    // Queued before the click, because the open command asks for a path and takes this as its
    // answer.
    bestanden.antwoorden << pad;
    venster.MenuBestandOpenClick();

    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(actieveDatabase.load(), venster.stamboom());
    EXPECT_EQ(bestanden.gevraagd[0].titel, "Open Kwendel-bestand");
    EXPECT_EQ(venster.windowTitle(), '[' + nsProgrammaSettings::profielnaam() + "] " + pad);
    // Read back through the ini file, so the path must really have been written; the fallback "?"
    // would expose a missing key.
    const ClsIniBestand ini(nsKwendel::programmaIniPad());
    EXPECT_EQ(ini.leesTekst("Main", "Recent", "?"), pad);
    EXPECT_EQ(nsProgrammaSettings::Path::FileOpen, map.pad());
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], pad);
    ASSERT_NE(huidigPersoonModel, nullptr);
    EXPECT_EQ(huidigPersoonModel->persoonId, bert); // the header's person
    EXPECT_TRUE(weergave.oproepen.contains("bouwVensterOp 1 1 1"));
    EXPECT_TRUE(weergave.oproepen.contains("kiesFeitenrij 1"));
    EXPECT_FALSE(venster.findChild<QWidget *>("PnlAlignRechts")->isHidden());
    EXPECT_TRUE(venster.findChild<QWidget *>("PnlInvisible")->isHidden());
    EXPECT_TRUE(venster.isEnabled());
    EXPECT_FALSE(nsKwendel::bezigMetVullen);
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();

    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(huidigPersoonModel->persoonId, anna);
    EXPECT_EQ(venster.geschiedenis.terugGeschiedenis, std::deque<quint32>{bert});

    auto *surn = new QLineEdit(venster.findChild<QWidget *>("PnlLeftTop"));
    surn->setObjectName("_SURN");
    surn->setProperty(nsVeldsoort::eigenschap, QString(nsVeldsoort::Edit));
    surn->setText("Jansen");
    // The field is entered while it still holds "Jansen"; the new text comes after that, as when a
    // user types it.
    weergave.VeldEnter(surn);
    surn->setText(" Pietersen ");
    EXPECT_TRUE(venster.bewaarVeld(surn));
    // " Pietersen " reaches the model as "Pietersen", with the spaces around it dropped.
    EXPECT_EQ(model.oproepen, QStringList{"_SURN Pietersen"});
    EXPECT_TRUE(venster.stamboom()->isGewijzigd());

    venster.MitOpslaanClick();
    EXPECT_TRUE(heeftLogregel("***** Wijzigingen zijn bewaard *****"));
    EXPECT_FALSE(venster.stamboom()->isGewijzigd());

    // Copied now, because stamboom() is null once the tree is closed and the folder's removal is
    // checked after that.
    const QString werkmap = venster.stamboom()->werkmap;
    venster.menuBestandSluitenClick();
    EXPECT_TRUE(dialoog.getoond().isEmpty()) << teksten().join('|').toStdString();
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(actieveDatabase.load(), nullptr);
    EXPECT_EQ(huidigPersoonModel, nullptr);
    EXPECT_TRUE(venster.geschiedenis.terugGeschiedenis.empty());
    // The panel owns this edit, so the pointer stays valid after the close, which only empties the
    // text.
    EXPECT_TRUE(surn->text().isEmpty());
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesTekst("Main", "Recent", "?"), "");
    EXPECT_FALSE(QDir(werkmap).exists());
    EXPECT_TRUE(venster.windowTitle().endsWith("] Geen stamboom open"));
    {
        // The block ends the life of `tweede` before the popup reopens the same path, so this
        // second database can't stand in the way.
        ClsDatabase tweede(pad, 1); // the lock is free for another process
        EXPECT_TRUE(tweede.openStamboom(false));
    }

    auto *popup = venster.findChild<QMenu *>("PupBestandenlijst");
    venster.PupBestandenlijstPopup();
    ASSERT_EQ(popup->actions().size(), 1);
    EXPECT_EQ(popup->actions()[0]->text(), pad);
    popup->actions()[0]->trigger();
    ASSERT_NE(venster.stamboom(), nullptr);
    // The name now comes from the reopened file, which proves the save; Bert's unchanged name
    // shows that only Anna was touched.
    EXPECT_EQ(achternaam(anna), "Pietersen");
    EXPECT_EQ(achternaam(bert), "Bakker");
}

TEST_F(Hoofdvenster, EersteOfGeenPersoon) {
    venster.openStamboom(maakBoom("Weg.kwst", false), true);
    ASSERT_NE(huidigPersoonModel, nullptr);
    EXPECT_EQ(huidigPersoonModel->persoonId, venster.stamboom()->personenlijst[0]->recordId());

    // Forgets the calls of the first opening, so that the check below sees only those for the
    // empty tree.
    weergave.oproepen.clear();
    venster.openStamboom(maakBoom("Leeg.kwst", false, false), true);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(huidigPersoonModel, nullptr);
    EXPECT_FALSE(weergave.oproepen.join('|').contains("bouwVensterOp"));
}

TEST_F(Hoofdvenster, EenMislukteOpeningLaatGeenStamboomMaarWelDeRecenteLijst) {
    const QString goed = maakBoom("Goed.kwst");
    venster.openStamboom(goed, true);
    const QString kapot = map.pad("Kapot.kwst");
    QFile f(kapot);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("geen stamboom");
    f.close();
    // Opened over a tree that is still open: the failure doesn't bring `goed` back, and the window
    // ends with no tree.
    venster.openStamboom(kapot, true);
    EXPECT_EQ(venster.stamboom(), nullptr);
    EXPECT_EQ(actieveDatabase.load(), nullptr);
    // The history takes a path even when its opening fails, pushing `goed` to place 1, while
    // Recent in the ini keeps the last tree that did open.
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[0], kapot);
    EXPECT_EQ(nsProgrammaSettings::Path::FileHistory[1], goed);
    EXPECT_EQ(ClsIniBestand(nsKwendel::programmaIniPad()).leesTekst("Main", "Recent", "?"), goed);
    EXPECT_TRUE(venster.isEnabled());
    EXPECT_FALSE(dialoog.getoond().isEmpty()); // the database's own message
}
