// The main window's operations reach the lower layers through their hooks.
#include "HoofdvensterFixture.h"

#include "database/nsDatabaseHaken.h"
#include "genealogy/nsGenealogieHaken.h"
#include "mainwindow/nsHoofdvensterStart.h"

// Installs the main window and calls the hooks of the lower layers, checking that each call shows
// in the window's current person, history or display calls. Removal must clear the window pointer
// and the hooks.
TEST_F(Hoofdvenster, DeHakenBereikenHetHoofdvenster) {
    TFrmPersoon *hoofd = nsHoofdvensterStart::installeer();
    ASSERT_EQ(hoofd, FrmPersoon);
    WeergaveOpnemer opnemer(*hoofd);
    hoofd->zetWeergave(&opnemer);
    EXPECT_EQ(nsGenealogieHaken::huidigePersoon(), 0u);

    hoofd->openStamboom(maakBoom("Familie.kwst"), true);
    // The tree's header names Bert, so it opens at him and going to Anna puts him in the back
    // history.
    nsGenealogieHaken::gaNaarPersoon(anna, true);
    EXPECT_EQ(nsGenealogieHaken::huidigePersoon(), anna);
    EXPECT_EQ(hoofd->geschiedenis.terugGeschiedenis, std::deque<quint32>{bert});
    opnemer.oproepen.clear();
    nsGenealogieHaken::vernieuwHoofdvenster();
    EXPECT_EQ(opnemer.oproepen, QStringList{"bouwVensterOp 0 1 1"});

    ClsPersoon weg;
    weg.record.id = bert;
    nsDatabaseHaken::verwijderUitGeschiedenis()(weg);
    EXPECT_TRUE(hoofd->geschiedenis.terugGeschiedenis.empty());

    EXPECT_EQ(hoofd->vraagOpslaanEnSluit(true), 2);
    EXPECT_EQ(hoofd->stamboom(), nullptr);
    EXPECT_EQ(hoofd->vraagOpslaanEnSluit(true), 2);
    // Done while opnemer still exists, because the window was given a pointer to it.
    nsHoofdvensterStart::verwijder();
    EXPECT_EQ(FrmPersoon, nullptr);
    EXPECT_FALSE(nsGenealogieHaken::gaNaarPersoon);
}
