// The main window's person lists: the list of the left panel follows the current person, and
// "Personenlijst..." opens the person-list window on it.
#include "HoofdvensterFixture.h"

#include "settings/nsVensterindeling.h"
#include "windows/ui/TCmpPersonenlijst.h"
#include "windows/ui/TFrmPersonenlijst.h"

#include <QAction>
#include <QApplication>

TEST_F(Hoofdvenster, DeLijstVanHetLinkerpaneelVolgtDeHuidigePersoon) {
    ASSERT_NE(venster.lijst, nullptr);
    EXPECT_EQ(venster.lijst->parentWidget(), venster.findChild<QWidget *>("PnlLinks"));
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    EXPECT_EQ(venster.lijst->geselecteerdePersoon(), bert);
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(venster.lijst->geselecteerdePersoon(), anna);
}

TEST_F(Hoofdvenster, PersonenlijstOpentHetVensterOpDeHuidigePersoon) {
    nsProgrammaSettings::PersonsList::ScreenTop = nsProgrammaSettings::PersonsList::ScreenLeft = 20;
    nsProgrammaSettings::PersonsList::ScreenWidth = nsProgrammaSettings::PersonsList::ScreenHeight = 600;
    venster.openStamboom(maakBoom("Familie.kwst"), true);
    venster.findChild<QAction *>("ActVensterPersonenlijst")->trigger();
    auto *lijstvenster = qobject_cast<TFrmPersonenlijst *>(nsKwendel::openVensters.zoek(2));
    ASSERT_NE(lijstvenster, nullptr);
    EXPECT_EQ(lijstvenster->parent(), &venster);
    EXPECT_TRUE(lijstvenster->isVisible());
    EXPECT_EQ(lijstvenster->lijst->geselecteerdePersoon(), bert);
    // The main window's move refills it, unless the user is working in it.
    venster.gaNaarPersoon(anna, 1, true);
    EXPECT_EQ(lijstvenster->lijst->geselecteerdePersoon(), anna);
    venster.stamboom()->personenlijstvensterActief = 1;
    venster.gaNaarPersoon(bert, 1, true);
    EXPECT_EQ(lijstvenster->lijst->geselecteerdePersoon(), anna);
    venster.stamboom()->personenlijstvensterActief = 0;
    lijstvenster->close();
}
