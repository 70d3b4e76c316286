// The saving window: its controls, that it cannot be closed, and that packing shows it with its caption.
#include "database/ClsOpslaan.h"
#include "database/ui/TDlgOpslaan.h"
#include "database/ui/nsDatabaseVensters.h"

#include "../../support/TijdelijkeMap.h"
#include "foundation/ClsGescripteVraagDialoog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

// Drives the saving window directly at first, then through a save. The window refuses close(), so
// verberg() is what hides it, and its bar stays within the maximum given to toon(). The second
// test takes a window from the factory that start() installs and hands it to a save that must
// fail; the title left behind proves that the window was shown on the way.
TEST(DlgOpslaan, BalkLooptTot41EnHetVensterBlijftOpen) {
    TDlgOpslaan venster;
    EXPECT_EQ(venster.objectName(), "DlgOpslaan");
    EXPECT_EQ(venster.findChild<QLabel *>("lblBestand")->text(), "Bestand");
    venster.toon("Familie.kwst inpakken", "Bestand", ClsOpslaan::balkMaximum);
    QProgressBar *balk = venster.findChild<QProgressBar *>("pbBestand");
    ASSERT_NE(balk, nullptr);
    EXPECT_EQ(balk->maximum(), 41);
    venster.zetPositie(41);
    venster.zetPositie(42); // beyond the range: the bar stays full
    EXPECT_EQ(balk->value(), 41);
    EXPECT_FALSE(venster.close());
    EXPECT_TRUE(venster.isVisible());
    EXPECT_EQ(venster.windowTitle(), "Familie.kwst inpakken");
    venster.verberg();
    EXPECT_FALSE(venster.isVisible());
}

namespace {
// A tree whose working folder lacks its files: packing fails at once, after showing the window.
class LegeDatabase : public IPakDatabase {
public:
    QString containerpad() const override { return {}; }
    quint32 deelbestandsgrootte(int) const override { return 0; }
    // Hands out a reference to the member below, so this object must outlive the save that uses
    // it.
    ClsDatabaseHeader &kopregel() override { return kop; }
    quint32 aantalPersonen() const override { return 0; }
    quint64 totaleBestandsgrootte() override { return 0; }
    void wisGewijzigdVlag() override {}
    QString naamVanStamboom() const override { return "Familie"; }
    QString extensieVanStamboom() const override { return ".kwst"; }
    ClsDatabaseHeader kop;
};
} // namespace

TEST(DlgOpslaan, PakkenToontHetVensterMetZijnTitel) {
    TijdelijkeMap map;
    nsDatabaseVensters::start();
    // The window must be made while the factory is installed. stop() removes only the factory:
    // this window stays usable, and the last line of the test gets a null pointer.
    std::unique_ptr<IVoortgang> venster = ClsOpslaan::maakVenster();
    nsDatabaseVensters::stop();
    ASSERT_NE(venster, nullptr);
    auto *dialoog = dynamic_cast<TDlgOpslaan *>(venster.get());
    ASSERT_NE(dialoog, nullptr);
    LegeDatabase db;
    ClsGescripteVraagDialoog vragen;
    // The working folder "werk" is never created, which is what makes Uitvoeren() fail. The save
    // gets a bare pointer; venster keeps the ownership.
    ClsOpslaan opslaan(&db, true, map.pad("werk"), "Familie", map.pad("Familie.kwst"), venster.get());
    EXPECT_FALSE(opslaan.Uitvoeren());
    EXPECT_TRUE(dialoog->windowTitle().startsWith("Familie.kwst "));
    // A failed save must hide the window too, or it would stay on screen with no way for the user
    // to close it.
    EXPECT_FALSE(dialoog->isVisible());
    EXPECT_EQ(ClsOpslaan::maakVenster(), nullptr);
}
