// The start's repair of an import into a new tree that did not end: the old tree back, the new one
// and its leftovers gone; after an import that had ended, the rest of the old tree gone. Only what
// the import left: a running import's note, a tree open in a session, a tree that is not the
// import's or that changed since, and a note without an absolute path are left alone.
#include "../support/TijdelijkeMap.h"
#include "database/ClsDatabase.h"
#include "database/ClsDatabaseHeader.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsStamboomBestand.h"
#include "gedcom/nsOnderbrokenImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
void schrijf(const QString &pad, const QByteArray &inhoud) {
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pad.toStdString();
    f.write(inhoud);
}

QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tree file whose header carries the identifier, then the text.
QByteArray boomMetMerk(const QString &merk, const QByteArray &tekst) {
    ClsDatabaseHeader kop;
    kop.zetMagie(ClsDatabaseHeader::magieHuidig);
    EXPECT_TRUE(kop.zetGuid(merk));
    return QByteArray(reinterpret_cast<const char *>(kop.bytes().data()), ClsDatabaseHeader::grootte) + tekst;
}

// Size, time and inode of a file, as the note writes them.
QString stempel(const QString &pad) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pad).constData(), &st), 0) << pad.toStdString();
    return QStringLiteral("%1 %2 %3")
        .arg(qint64(st.st_size))
        .arg(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec)
        .arg(quint64(st.st_ino));
}

const QString merk = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();

// What an import's note says.
struct Notitie {
    bool oud = true;         // a tree stood at the path
    bool werkmap = true;     // and its working folder
    QString boom;            // the new tree's file as it was written (stempel), or empty
    bool klaar = false;      // the import had ended
    QString pad;
    qint64 pid = 999999999;  // no process has so high an id
    QString start = QStringLiteral("-");
};

void schrijfNotitie(const TijdelijkeMap &programma, const Notitie &n) {
    QByteArray inhoud = "KWIMPORT 2\nproces " + QByteArray::number(n.pid) + ' ' + n.start.toLatin1() + "\noud " +
                        (n.oud ? "1" : "0") + "\nwerkmap " + (n.werkmap ? "1" : "0") + "\nmerk " + merk.toLatin1() + '\n';
    if (!n.boom.isEmpty())
        inhoud += "boom " + n.boom.toLatin1() + '\n';
    if (n.klaar)
        inhoud += "klaar\n";
    schrijf(programma.pad(QStringLiteral("kwimport-%1.lst").arg(n.pid)), inhoud + "pad " + n.pad.toUtf8());
}

QStringList inhoudVan(const QString &map) {
    QStringList namen = QDir(map).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    namen.sort();
    return namen;
}

// The folder as a killed import over a tree left it: the old tree and its working folder aside,
// the import's tree (with the note's mark) at the path with its working folder and a save's
// temporary.
struct Onderbroken {
    TijdelijkeMap programma, map;
    QString stamboom = map.pad("Familie.kwst"), werkmap = nsBestand::werkmap(stamboom);
    Onderbroken() {
        schrijf(nsBestand::oudeKopie(stamboom), "oud");
        QDir().mkpath(nsBestand::oudeKopie(werkmap));
        schrijf(nsBestand::oudeKopie(werkmap) + "/lid", "oude werkmap");
        schrijf(stamboom, boomMetMerk(merk, "nieuw"));
        schrijf(nsBestand::tijdelijkeKopie(stamboom), "half");
        QDir().mkpath(werkmap);
        schrijf(werkmap + "/lid", "nieuwe werkmap");
    }
    // What the folder holds when nothing but a tree and its working folder is left.
    QStringList alleenBoomEnWerkmap() const {
        QStringList namen{"Familie.kwst", QFileInfo(werkmap).fileName()};
        namen.sort();
        return namen;
    }
    Notitie notitie() const {
        Notitie n;
        n.pad = stamboom;
        n.boom = stempel(stamboom);
        return n;
    }
};
} // namespace

TEST(OnderbrokenImport, DeOudeStamboomTerugEnDeNieuweWeg) {
    Onderbroken o;
    schrijfNotitie(o.programma, o.notitie());
    EXPECT_EQ(nsOnderbrokenImport::herstelGenoteerde(o.programma.pad()).size(), 5);
    EXPECT_EQ(lees(o.stamboom), "oud");
    EXPECT_EQ(lees(o.werkmap + "/lid"), "oude werkmap");
    EXPECT_EQ(inhoudVan(o.map.pad()), o.alleenBoomEnWerkmap());
    EXPECT_TRUE(QDir(o.programma.pad()).isEmpty());
}

TEST(OnderbrokenImport, ZonderOudeStamboomGaatDeNieuweWeg) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Familie.kwst");
    schrijf(stamboom, boomMetMerk(merk, "nieuw"));
    QDir().mkpath(nsBestand::werkmap(stamboom));
    schrijf(nsBestand::tijdelijkeKopie(stamboom), "half");
    // Killed before the note named the tree's file: the mark alone tells it.
    Notitie n;
    n.oud = n.werkmap = false;
    n.pad = stamboom;
    schrijfNotitie(programma, n);
    nsOnderbrokenImport::herstelGenoteerde(programma.pad());
    EXPECT_TRUE(QDir(map.pad()).isEmpty());
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
}

// Not yet moved aside, or already put back: the tree at the path is the old one and stays.
TEST(OnderbrokenImport, EenStamboomDieNietOpzijStondBlijft) {
    TijdelijkeMap programma, map;
    const QString stamboom = map.pad("Familie.kwst");
    schrijf(stamboom, "oud");
    QDir().mkpath(nsBestand::werkmap(stamboom));
    schrijf(nsBestand::werkmap(stamboom) + "/lid", "werk van een vastgelopen sessie");
    Notitie n;
    n.pad = stamboom;
    schrijfNotitie(programma, n);
    nsOnderbrokenImport::herstelGenoteerde(programma.pad());
    EXPECT_EQ(lees(stamboom), "oud");
    EXPECT_EQ(lees(nsBestand::werkmap(stamboom) + "/lid"), "werk van een vastgelopen sessie");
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
        EXPECT_TRUE(notitie.zetBoomGeschreven());
        EXPECT_TRUE(notitie.zetKlaar());
        EXPECT_TRUE(nsOnderbrokenImport::herstelGenoteerde(programma.pad()).isEmpty());
        EXPECT_EQ(QDir(programma.pad()).entryList(QDir::Files).size(), 1);
    }
    EXPECT_TRUE(QDir(programma.pad()).isEmpty());
    // A gone process's note of a tree that a session has open since waits for a later start.
    Notitie n;
    n.pad = stamboom;
    schrijfNotitie(programma, n);
    EXPECT_TRUE(nsOnderbrokenImport::herstelGenoteerde(programma.pad()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(nsBestand::werkmap(stamboom)));
    EXPECT_TRUE(QFileInfo::exists(nsBestand::oudeKopie(stamboom)));
    EXPECT_EQ(QDir(programma.pad()).entryList(QDir::Files).size(), 1);
    open.sluit();
}

// After a restart of the machine the import's id belongs to another process, which still runs: the
// note is not held up by it, and the tree a user made at the path since stays as it is.
TEST(OnderbrokenImport, EenProcesnummerDatEenAnderProcesKreegHoudtDeNotitieNietVast) {
    for (const bool eigenBoom : {true, false}) {
        SCOPED_TRACE(eigenBoom);
        Onderbroken o;
        const QByteArray ander = boomMetMerk(QUuid::createUuid().toString(QUuid::WithBraces), "van de gebruiker");
        Notitie n = o.notitie();
        if (!eigenBoom)
            schrijf(o.stamboom, ander);
        n.pid = ::getpid();
        n.start = QStringLiteral("een-andere-start/1");
        schrijfNotitie(o.programma, n);
        nsOnderbrokenImport::herstelGenoteerde(o.programma.pad());
        EXPECT_TRUE(QDir(o.programma.pad()).isEmpty());
        EXPECT_EQ(lees(o.stamboom), eigenBoom ? QByteArray("oud") : ander);
        EXPECT_EQ(lees(o.werkmap + "/lid"), eigenBoom ? "oude werkmap" : "nieuwe werkmap");
        EXPECT_EQ(QFileInfo::exists(nsBestand::oudeKopie(o.stamboom)), !eigenBoom);
    }
}

// A tree written at the path after the note (saved over the import's, or made or imported anew)
// stays, and so does the old tree aside, under its own name.
TEST(OnderbrokenImport, EenStamboomDieNaDeNotitieBijHetPadKwamBlijft) {
    for (const bool zelfdeMerk : {true, false}) {
        SCOPED_TRACE(zelfdeMerk);
        Onderbroken o;
        const Notitie n = o.notitie();
        // Saved: a new file in its place, with the import's mark.
        const QByteArray later =
            boomMetMerk(zelfdeMerk ? merk : QUuid::createUuid().toString(QUuid::WithBraces), "bewerkt");
        ASSERT_TRUE(QFile::remove(o.stamboom));
        schrijf(o.stamboom, later);
        ASSERT_NE(stempel(o.stamboom), n.boom);
        schrijfNotitie(o.programma, n);
        nsOnderbrokenImport::herstelGenoteerde(o.programma.pad());
        EXPECT_EQ(lees(o.stamboom), later);
        EXPECT_EQ(lees(o.werkmap + "/lid"), "nieuwe werkmap");
        EXPECT_EQ(lees(nsBestand::oudeKopie(o.stamboom)), "oud");
        EXPECT_EQ(lees(nsBestand::oudeKopie(o.werkmap) + "/lid"), "oude werkmap");
        EXPECT_TRUE(QDir(o.programma.pad()).isEmpty());
    }
}

// With no tree moved aside, a whole tree at the path stays: the import's, when it had ended, and
// one that is not the import's.
TEST(OnderbrokenImport, EenHeleStamboomZonderOudeBlijft) {
    for (const bool klaar : {true, false}) {
        SCOPED_TRACE(klaar);
        TijdelijkeMap programma, map;
        const QString stamboom = map.pad("Familie.kwst");
        const QByteArray boom =
            boomMetMerk(klaar ? merk : QUuid::createUuid().toString(QUuid::WithBraces), "heel");
        schrijf(stamboom, boom);
        QDir().mkpath(nsBestand::werkmap(stamboom));
        schrijf(nsBestand::werkmap(stamboom) + "/lid", "werk");
        Notitie n;
        n.oud = n.werkmap = false;
        n.pad = stamboom;
        n.boom = stempel(stamboom);
        n.klaar = klaar;
        schrijfNotitie(programma, n);
        nsOnderbrokenImport::herstelGenoteerde(programma.pad());
        EXPECT_EQ(lees(stamboom), boom);
        EXPECT_EQ(lees(nsBestand::werkmap(stamboom) + "/lid"), "werk");
        EXPECT_TRUE(QDir(programma.pad()).isEmpty());
    }
}

// Killed while the old tree went, after a crashed session had left its working folder: the rest of
// both goes, the import's tree stays whole.
TEST(OnderbrokenImport, NaHetEindeGaatDeRestVanDeOudeStamboom) {
    Onderbroken o;
    ASSERT_TRUE(QFile::remove(nsBestand::oudeKopie(o.stamboom)));
    ASSERT_TRUE(QFile::remove(o.map.pad("Familie.kwst_tmp")));
    Notitie n = o.notitie();
    n.klaar = true;
    schrijfNotitie(o.programma, n);
    EXPECT_EQ(nsOnderbrokenImport::herstelGenoteerde(o.programma.pad()).size(), 1);
    EXPECT_EQ(lees(o.stamboom), boomMetMerk(merk, "nieuw"));
    EXPECT_EQ(lees(o.werkmap + "/lid"), "nieuwe werkmap");
    EXPECT_EQ(inhoudVan(o.map.pad()), o.alleenBoomEnWerkmap());
    EXPECT_TRUE(QDir(o.programma.pad()).isEmpty());
}

// A relative path would be read from whatever folder the start runs in: the note is ignored.
TEST(OnderbrokenImport, EenNotitieZonderAbsoluutPadWordtGenegeerd) {
    Onderbroken o;
    const QString voor = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(o.map.pad()));
    Notitie n = o.notitie();
    n.pad = QStringLiteral("Familie.kwst");
    schrijfNotitie(o.programma, n);
    const QStringList inhoud = inhoudVan(o.map.pad());
    const QStringList log = nsOnderbrokenImport::herstelGenoteerde(o.programma.pad());
    ASSERT_TRUE(QDir::setCurrent(voor));
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(inhoudVan(o.map.pad()), inhoud);
    EXPECT_EQ(lees(o.stamboom), boomMetMerk(merk, "nieuw"));
    EXPECT_TRUE(QDir(o.programma.pad()).isEmpty());
}
