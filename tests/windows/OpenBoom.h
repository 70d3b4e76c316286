// A new family tree in a folder, unpacked and initialised as an open tree, for the notes tests.
#pragma once

#include "database/ClsDatabase.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "platform/nsBestandssysteem.h"
#include "storage/ClsAantekeningKnoop.h"

#include <QFile>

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

// A packed and closed tree at the path whose notes are one root node with one text.
inline QString maakBoomMetAantekening(const QString &pad, const QString &titel, const QString &tekst) {
    auto db = openNieuweBoom(pad);
    const quint32 id = db->aantekeningen.bewaarTekstrecord(0, tekst, true);
    const QString boom = db->basispad + QStringLiteral("_at.kwl");
    nsBestandssysteem::zetAttributen(boom, 0x80);
    QFile f(boom);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(nsAantekeningenboom::schrijf({{titel, id, 0, false}}));
    f.close();
    EXPECT_TRUE(db->bewaar());
    for (const auto &[sleutel, lid] : db->bestanden())
        lid->sluit();
    db->isOpen = false;
    nsBestand::verwijderMapInhoud(db->werkmap, false);
    return db->stamboompad;
}
