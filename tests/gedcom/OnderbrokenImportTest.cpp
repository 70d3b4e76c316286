// The start's repair of an import into a new tree that did not end: the old tree back, the new one
// and its leftovers gone; a running import's note, or a tree open in a session, left alone.
#include "../support/TijdelijkeMap.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "gedcom/nsOnderbrokenImport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
void schrijf(const QString &pad, const QByteArray &inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A note as a process that is gone would have left it (no process has so high an id).
void doodeNotitie(const TijdelijkeMap &programma, const QString &stamboom, bool oud) {
    schrijf(programma.pad("kwimport-999999999.lst"), QByteArray(oud ? "1\n" : "0\n") + stamboom.toUtf8());
}
} // namespace

TEST(OnderbrokenImport, DeOudeStamboomTerugEnDeNieuweWeg) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Familie.kwst");
    const QString werkmap = nsBestand::werkmap(stamboom);
    schrijf(nsBestand::oudeKopie(stamboom), "oud");
    QDir().mkpath(nsBestand::oudeKopie(werkmap));
    schrijf(nsBestand::oudeKopie(werkmap) + "/lid", "oude werkmap");
    schrijf(stamboom, "nieuw");
    schrijf(nsBestand::tijdelijkeKopie(stamboom), "half");
    QDir().mkpath(werkmap);
    schrijf(werkmap + "/lid", "nieuwe werkmap");
    doodeNotitie(programma, stamboom, true);
    EXPECT_EQ(nsOnderbrokenImport::herstelGenoteerde(programma.pad()).size(), 5);
    EXPECT_EQ(lees(stamboom), "oud");
    EXPECT_EQ(lees(werkmap + "/lid"), "oude werkmap");
    QStringList over = QDir(map.pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    over.sort();
    QStringList verwacht{"Familie.kwst", QFileInfo(werkmap).fileName()};
    verwacht.sort();
    EXPECT_EQ(over, verwacht);
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
}

TEST(OnderbrokenImport, ZonderOudeStamboomGaatDeNieuweWeg) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Familie.kwst");
    schrijf(stamboom, "nieuw");
    QDir().mkpath(nsBestand::werkmap(stamboom));
    schrijf(nsBestand::tijdelijkeKopie(stamboom), "half");
    doodeNotitie(programma, stamboom, false);
    nsOnderbrokenImport::herstelGenoteerde(programma.pad());
    EXPECT_TRUE(QDir(map.pad()).isEmpty());
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
}

// Not yet moved aside, or already put back: the tree at the path is the old one and stays.
TEST(OnderbrokenImport, EenStamboomDieNietOpzijStondBlijft) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Familie.kwst");
    schrijf(stamboom, "oud");
    doodeNotitie(programma, stamboom, true);
    nsOnderbrokenImport::herstelGenoteerde(programma.pad());
    EXPECT_EQ(lees(stamboom), "oud");
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
}

TEST(OnderbrokenImport, EenLopendeImportEnEenGeopendeStamboomBlijven) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Open.kwst");
    {
        ClsDatabase nieuw(stamboom, directeModus);
        ASSERT_TRUE(nieuw.maakNieuweStamboom(QString()));
    }
    ClsGescripteVraagDialoog stil;
    ClsDatabase open(stamboom, directeModus);
    ASSERT_TRUE(open.openStamboom(false));
    schrijf(nsBestand::oudeKopie(stamboom), "oud");
    {
        // This process runs: its note is no leftover.
        nsOnderbrokenImport::ClsNotitie notitie(programma.pad(), stamboom, true);
        ASSERT_TRUE(notitie.isGeschreven());
        EXPECT_TRUE(nsOnderbrokenImport::herstelGenoteerde(programma.pad()).isEmpty());
        EXPECT_EQ(QDir(programma.pad()).entryList(QDir::Files).size(), 1);
    }
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
    // A gone process's note of a tree that a session has open since waits for a later start.
    doodeNotitie(programma, stamboom, true);
    EXPECT_TRUE(nsOnderbrokenImport::herstelGenoteerde(programma.pad()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(nsBestand::werkmap(stamboom)));
    EXPECT_TRUE(QFileInfo::exists(nsBestand::oudeKopie(stamboom)));
    EXPECT_EQ(QDir(programma.pad()).entryList(QDir::Files).size(), 1);
    open.sluit();
}
