// The main window's "Materiaal...": nothing without media and media folder, otherwise the media
// window registered and shown; the media window's hooks into the main window.
#include "HoofdvensterFixture.h"

#include "foundation/eVenstersoort.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "settings/nsEigenschappen.h"
#include "windows/ui/IMateriaalvenster.h"

#include <QAction>
#include <QTabWidget>

TEST_F(Hoofdvenster, MateriaalOpentHetMateriaalvenster) {
    TFrmPersoon::installeerMateriaalvenster(venster);
    QAction *actie = venster.findChild<QAction *>("ActVensterMateriaal");
    ASSERT_NE(actie, nullptr);
    EXPECT_EQ(actie->text(), "Materiaal...");
    // The menu item that shows the key carries it, for the action it runs.
    EXPECT_EQ(venster.findChild<QAction *>("MitMateriaal")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    EXPECT_TRUE(actie->shortcut().isEmpty());
    constexpr qint32 soort = qint32(eVenstersoort::Materiaal);
    nsEigenschappen::materiaalmap.clear();
    venster.MitMateriaalClick();
    EXPECT_EQ(nsKwendel::openVensters.zoek(soort), nullptr);

    venster.openStamboom(maakBoom("Familie.kwst"), true);
    nsEigenschappen::materiaalmap = map.pad();
    venster.ververs(false, 1, true); // the command is enabled with a media folder
    EXPECT_TRUE(actie->isEnabled());
    actie->trigger();
    auto *media = qobject_cast<QWidget *>(nsKwendel::openVensters.zoek(soort));
    ASSERT_NE(media, nullptr);
    EXPECT_TRUE(media->isVisible());
    EXPECT_EQ(nsMateriaalHaken::aantalMateriaal(), 0);
    EXPECT_EQ(nsMateriaalHaken::huidigMateriaal(), 0u);

    venster.PageMain->setCurrentIndex(3);
    venster.toonMateriaalVanPersoon(anna, 77);
    ASSERT_NE(huidigPersoonModel, nullptr);
    EXPECT_EQ(huidigPersoonModel->persoonId, anna);
    EXPECT_EQ(venster.PageMain->currentIndex(), 0);
    TFrmPersoon::verwijderMateriaalvenster();
    EXPECT_FALSE(nsMateriaalHaken::aantalMateriaal);
    nsEigenschappen::materiaalmap.clear();
}
