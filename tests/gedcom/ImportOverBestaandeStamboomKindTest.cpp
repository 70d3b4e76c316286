// A child importing a GEDCOM file into a new tree at the path of an existing one (or at a path
// where none is) is killed at several moments: after the next start the path holds the old tree as
// it was (or nothing), or the whole new one, and nothing else of the import stays beside it.
#include "ImportRunProef.h"

#include "../support/ClsProgrammaKind.h"
#include "../support/ClsTestStamboom.h"
#include "../support/TijdelijkeMap.h"
#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "gedcom/nsOnderbrokenImport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

#include <cstdio>

using namespace nsImportRunProef;

namespace {
constexpr int aantalPersonen = 600;

QString schrijfPersonen(const QString &pad) {
    QString t = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n");
    for (int i = 1; i <= aantalPersonen; ++i)
        t += QStringLiteral("0 @I%1@ INDI\n1 NAME Persoon /%1/\n1 BIRT\n2 DATE 1880\n1 OCCU Bakker %1\n").arg(i);
    t += QStringLiteral("0 TRLR\n");
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(t.toUtf8());
    return pad;
}

QByteArray inhoud(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The names in the folder that are not the tree, its log, the GEDCOM file, a child's folder or the
// tree's working folder.
QStringList vreemd(const QString &map, const QString &stamboom) {
    QStringList uit;
    const QString werkmap = QFileInfo(nsBestand::werkmap(stamboom)).fileName();
    for (const QString &naam : QDir(map).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (naam != QFileInfo(stamboom).fileName() && naam != u"personen.ged"_qs && !naam.startsWith(u"kind") &&
            naam != QFileInfo(nsBestand::logbestand(stamboom)).fileName() &&
            naam != werkmap)
            uit << naam;
    return uit;
}
// The tree at the path opens (its crash recovery answered Yes) with every imported person.
void toontDeHeleNieuweStamboom(const QString &stamboom) {
    ClsGescripteVraagDialoog stil;
    for (int i = 0; i < 4; ++i)
        stil.voegAntwoordToe(6);
    ClsDatabase db(stamboom, directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    EXPECT_EQ(db.personenlijst.aantal(), quint32(aantalPersonen));
    db.sluit();
}
} // namespace

// The child's side: imports "personen.ged" of its tree's folder into a new tree over its tree, as
// the dialog does after "Overschrijven? Ja". Mode 1 signals when the import thread reports its
// first phase, mode 2 once the import has ended. It writes its program folder for the parent.
TEST(GedcomImportOverBestaandKindRol, Rol) {
    if (nsProgrammaKind::rol() != "importnieuw")
        GTEST_SKIP() << "only as the child of a test";
    {
        QFile map(nsProgrammaKind::inMap("programmamap"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write(nsKwendelFolder::programmamap().toUtf8());
    }
    const bool naHetEinde = qEnvironmentVariable(nsProgrammaKind::omgevingModus) == u"2"_qs;
    ClsGescripteVraagDialoog vragen;
    vragen.voegAntwoordToe(6);
    ClsOpnameImportVenster venster;
    ClsOpnameHoofdvenster hoofdvenster;
    bool eerste = true;
    venster.bijFase = [&](const QString &) {
        if (!naHetEinde && std::exchange(eerste, false))
            nsProgrammaKind::sein();
    };
    ClsGedcomImport run(venster, &hoofdvenster);
    ClsGedcomImport::Keuzes k;
    k.gedcompad = QFileInfo(nsProgrammaKind::stamboom()).absolutePath() + "/personen.ged";
    k.stamboompad = nsProgrammaKind::stamboom();
    ASSERT_TRUE(run.importeer(k));
    wachtOpEinde(run);
    nsProgrammaKind::sein();
    nsProgrammaKind::wachtOpDood();
}

TEST(GedcomImportOverBestaandKind, GedoodBlijftDeOudeOfDeHeleNieuweStamboom) {
    TijdelijkeMap map;
    const QString stamboom = map.pad("Familie.kwst");
    QByteArray oud;
    {
        ClsTestStamboom boom(directeModus);
        boom.persoon("Jan", "Bestaand");
        ASSERT_TRUE(boom.db.bewaar());
        oud = inhoud(boom.db.stamboompad);
    }
    schrijfPersonen(map.pad("personen.ged"));
    // With or without a tree at the path; mode and delay after the signal: at once, part-way, near
    // the end, and after the end.
    const struct {
        bool oudeBoom;
        qint32 modus;
        int ms;
    } momenten[] = {{true, 1, 0},  {true, 1, 1},   {true, 1, 20}, {true, 1, 80},  {true, 1, 250},
                    {true, 1, 700}, {true, 2, 0},  {false, 1, 0}, {false, 1, 80}, {false, 2, 0}};
    int oudTerug = 0, nieuwHeel = 0, leeg = 0;
    for (size_t ronde = 0; ronde < std::size(momenten); ++ronde) {
        SCOPED_TRACE(ronde);
        const auto &moment = momenten[ronde];
        QDir(nsBestand::werkmap(stamboom)).removeRecursively();
        QFile::remove(stamboom);
        if (moment.oudeBoom) {
            QFile f(stamboom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(oud);
        }
        const QString kindmap = map.pad(QString("kind%1").arg(ronde));
        {
            ClsProgrammaKind kind("GedcomImportOverBestaandKindRol.Rol", "importnieuw", stamboom, kindmap, moment.modus);
            ASSERT_TRUE(kind.wachtOpSein());
            QThread::msleep(moment.ms);
            kind.dood();
        }
        // The next start.
        const QString programmamap = QString::fromUtf8(inhoud(kindmap + "/programmamap"));
        ASSERT_FALSE(programmamap.isEmpty());
        nsOnderbrokenImport::herstelGenoteerde(programmamap);
        EXPECT_TRUE(QDir(programmamap).entryList({"kwimport-*"}).isEmpty());
        EXPECT_EQ(vreemd(map.pad(), stamboom), QStringList());
        if (moment.oudeBoom && inhoud(stamboom) == oud) {
            ++oudTerug;
            EXPECT_FALSE(nsBestand::bestaatMap(nsBestand::werkmap(stamboom)));
        } else if (!moment.oudeBoom && !QFileInfo::exists(stamboom)) {
            ++leeg;
            EXPECT_FALSE(nsBestand::bestaatMap(nsBestand::werkmap(stamboom)));
        } else {
            // The new tree: the import had ended, its data in the working folder of the open tree.
            ++nieuwHeel;
            toontDeHeleNieuweStamboom(stamboom);
        }
        // Once the import has ended its tree stays.
        EXPECT_TRUE(moment.modus == 1 || (QFileInfo::exists(stamboom) && inhoud(stamboom) != oud));
    }
    std::printf("%zu doden: %d keer de oude stamboom terug, %d keer geen, %d keer de hele nieuwe\n",
                std::size(momenten), oudTerug, leeg, nieuwHeel);
}

namespace {
// The working folder a session of the tree left when it crashed, with many files (the members of a
// large tree and their copies), so that removing it takes a while.
void laatVastgelopenSessieAchter(const QString &stamboom, const QString &opzij) {
    {
        ClsGescripteVraagDialoog stil;
        ClsDatabase db(stamboom, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        ASSERT_TRUE(QDir().mkpath(opzij));
        // The lock file, held by the open, as the crash leaves it: nobody holds it.
        const QString slot = QFileInfo(nsBestand::slotbestand(db.werkmap)).fileName();
        for (QDirIterator it(db.werkmap, QDir::Files | QDir::Hidden); it.hasNext();) {
            const QString pad = it.next();
            if (it.fileName() == slot) {
                QFile f(opzij + u'/' + slot);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            } else {
                ASSERT_TRUE(QFile::copy(pad, opzij + u'/' + it.fileName())) << pad.toStdString();
            }
        }
        db.sluit();
    }
    ASSERT_FALSE(QFileInfo::exists(nsBestand::werkmap(stamboom)));
    ASSERT_TRUE(QDir().rename(opzij, nsBestand::werkmap(stamboom)));
    for (int i = 0; i < 20000; ++i) {
        QFile f(nsBestand::werkmap(stamboom) + QStringLiteral("/kopie%1.kwl").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
}

// The note of the child's import, empty while there is none.
QByteArray notitieIn(const QString &programmamap) {
    const QStringList namen = QDir(programmamap).entryList({"kwimport-*.lst"}, QDir::Files);
    return namen.isEmpty() ? QByteArray() : inhoud(programmamap + u'/' + namen[0]);
}
} // namespace

// The tree at the path had a working folder from a crashed session, which the import moves aside
// with the tree and removes once it has ended. Killed inside that removal, the next start removes
// what is left of it, and the new tree stays whole.
TEST(GedcomImportOverBestaandKind, GedoodBijHetVerwijderenVanDeOudeStamboomNaEenVastgelopenSessie) {
    TijdelijkeMap map;
    const QString stamboom = map.pad("Familie.kwst");
    {
        ClsTestStamboom boom(directeModus);
        boom.persoon("Jan", "Bestaand");
        ASSERT_TRUE(boom.db.bewaar());
        ASSERT_TRUE(QFile::copy(boom.db.stamboompad, stamboom));
    }
    ASSERT_NO_FATAL_FAILURE(laatVastgelopenSessieAchter(stamboom, map.pad("opzij")));
    schrijfPersonen(map.pad("personen.ged"));
    const QString kindmap = map.pad("kind");
    const QString oudeWerkmap = nsBestand::oudeKopie(nsBestand::werkmap(stamboom));
    QString programmamap;
    bool inHetVerwijderen = false;
    {
        ClsProgrammaKind kind("GedcomImportOverBestaandKindRol.Rol", "importnieuw", stamboom, kindmap, 2);
        // Until the import has ended and its old tree file is gone: the removal of the old working
        // folder follows at once.
        for (const QDeadlineTimer uiterlijk(300000); !uiterlijk.hasExpired();) {
            if (programmamap.isEmpty())
                programmamap = QString::fromUtf8(inhoud(kindmap + "/programmamap"));
            const QByteArray notitie = programmamap.isEmpty() ? QByteArray() : notitieIn(programmamap);
            if (notitie.contains("\nklaar\n") && !QFileInfo::exists(nsBestand::oudeKopie(stamboom)))
                break;
            if (QFile::exists(kindmap + "/sein"))
                break;
            QThread::usleep(200);
        }
        kind.dood();
        inHetVerwijderen = nsBestand::bestaatMap(oudeWerkmap) && !notitieIn(programmamap).isEmpty();
    }
    EXPECT_TRUE(inHetVerwijderen);
    // The next start.
    ASSERT_FALSE(programmamap.isEmpty());
    nsOnderbrokenImport::herstelGenoteerde(programmamap);
    EXPECT_TRUE(QDir(programmamap).entryList({"kwimport-*"}).isEmpty());
    EXPECT_EQ(vreemd(map.pad(), stamboom), QStringList());
    toontDeHeleNieuweStamboom(stamboom);
}
