// A language switch translates the aliases of the open tree's member files there and back.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/nsDatabaseVensters.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/TFrmVensters.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

// Translates an alias through the hook that start() installs, using the tree that actieveDatabase
// points to. The order matters: the tree is open and the pointer set before the hook runs, and the
// teardown empties the table, removes the hook and clears the pointer before the tree closes.
TEST(Aliasvertaling, HeenEnTerugVoorDeOpenStamboom) {
    TijdelijkeMap map;
    ClsGescripteVraagDialoog dialoog;
    ASSERT_TRUE(ClsDatabase(map.pad("Familie.kwst"), 1).maakNieuweStamboom(QString()));
    ClsDatabase db(map.pad("Familie.kwst"), 1);
    ASSERT_TRUE(db.openStamboom(false));
    actieveDatabase = &db;
    nsDatabaseVensters::start();
    ASSERT_TRUE(TFrmVensters::vertaalAliassen);

    QFile tabel(map.pad("English.ktr"));
    ASSERT_TRUE(tabel.open(QIODevice::WriteOnly));
    tabel.write("\"Geboorte index\" \"Birth index\"\n");
    tabel.close();
    ASSERT_TRUE(ClsVertaaltabel::laad(map.pad("English.ktr"), map.pad("English.utr")));
    // False replaces the left text of a table line by the right one, true goes back, so the table
    // must stay loaded for both calls.
    TFrmVensters::vertaalAliassen(false);
    EXPECT_EQ(db.geboorteIndex.alias, "Birth index");
    TFrmVensters::vertaalAliassen(true);
    EXPECT_EQ(db.geboorteIndex.alias, "Geboorte index");

    ClsVertaaltabel::leeg();
    nsDatabaseVensters::stop();
    EXPECT_FALSE(TFrmVensters::vertaalAliassen);
    actieveDatabase = nullptr;
    db.sluit();
}
