// A tree made through the program itself in a temporary folder, and opened far enough for tests:
// unpacked into its working folder with its member files initialised.
#pragma once

#include "database/ClsDatabase.h"

#include "../support/TijdelijkeMap.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsStamboomBestand.h"
#include "settings/nsEigenschappen.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QtEndian>
#include <memory>

// The entries of a container: stored name and content, in file order.
struct ClsContaineringang {
    QString naam;
    QByteArray inhoud;
};
QList<ClsContaineringang> leesIngangen(const QByteArray &container);

class StamboomTest : public ::testing::Test {
protected:
    StamboomTest() : pad(map.pad("Familie.kwst")) { nsEigenschappen::bladwijzersGewijzigd = false; }

    // A new tree at `pad`; the object stays closed.
    std::unique_ptr<ClsDatabase> maakNieuw(qint32 modus = directeModus) {
        auto db = std::make_unique<ClsDatabase>(pad, modus);
        EXPECT_TRUE(db->maakNieuweStamboom(QString()));
        return db;
    }
    // A new tree, unpacked and initialised, marked open.
    std::unique_ptr<ClsDatabase> maakOpen(qint32 modus = directeModus) {
        maakNieuw();
        auto db = std::make_unique<ClsDatabase>(pad, modus);
        openZonderSlot(*db);
        return db;
    }
    static void openZonderSlot(ClsDatabase &db) {
        QDir().mkpath(db.werkmap);
        EXPECT_TRUE(nsBestand::pakStamboomUit(&db, db.werkmap, db.stamboomnaam, db.stamboompad));
        db.initialiseerBestanden();
        db.isOpen = true;
    }
    // Closes every member the way closing does, without the lock and folder handling.
    static void sluitLeden(ClsDatabase &db) {
        for (const auto &[sleutel, lid] : db.bestanden())
            lid->sluit();
    }

    TijdelijkeMap map;
    QString pad;
    ClsGescripteVraagDialoog dialoog;
};
