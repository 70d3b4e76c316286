// A new family tree in a folder, unpacked and initialised as an open tree, for the notes tests.
#pragma once

#include "database/ClsDatabase.h"
#include "foundation/nsStamboomBestand.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

inline std::unique_ptr<ClsDatabase> openNieuweBoom(const QString &pad) {
    constexpr qint32 direct = 1;
    ClsDatabase(pad, direct).maakNieuweStamboom(QString());
    auto db = std::make_unique<ClsDatabase>(pad, direct);
    QDir().mkpath(db->werkmap);
    EXPECT_TRUE(nsBestand::pakStamboomUit(db.get(), db->werkmap, db->stamboomnaam, db->stamboompad));
    db->initialiseerBestanden();
    db->isOpen = true;
    return db;
}
