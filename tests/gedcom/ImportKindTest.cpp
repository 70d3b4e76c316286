// A child importing a GEDCOM file into its open tree with Ctrl (direct mode throughout) is killed at
// random moments: the import may stop part-way, but the reopened tree names nothing that is not there.
#include "ImportRunProef.h"

#include "../support/ClsProgrammaKind.h"
#include "../support/ClsTestStamboom.h"
#include "database/ActieveDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "../support/TijdelijkeMap.h"
#include "database/eKoppelingRol.h"
#include "foundation/nsStamboomBestand.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>

using namespace nsImportRunProef;

namespace {
// Makes 3 * 120 = 360 imported persons, the number on which the limits in the test rest.
constexpr int gezinnen = 120;

// Families first in the file, as the import reads them: each with two partners and a child, every
// person with an occupation (a fact) and a birth.
QString schrijfFamilies(const QString &pad) {
    QString t = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n");
    // Family g takes the persons 3g-2, 3g-1 and 3g, so family 2 has @I4@, @I5@ and @I6@. No person
    // is shared, and the last family ends at 360, where the loop over the persons ends too.
    for (int g = 1; g <= gezinnen; ++g)
        t += QStringLiteral("0 @F%1@ FAM\n1 HUSB @I%2@\n1 WIFE @I%3@\n1 CHIL @I%4@\n1 MARR\n2 DATE 1900\n")
                 .arg(g).arg(3 * g - 2).arg(3 * g - 1).arg(3 * g);
    for (int i = 1; i <= 3 * gezinnen; ++i)
        t += QStringLiteral("0 @I%1@ INDI\n1 NAME Persoon /%1/\n1 BIRT\n2 DATE 1880\n1 OCCU Bakker %1\n").arg(i);
    t += QStringLiteral("0 TRLR\n");
    QFile f(pad);
    f.open(QIODevice::WriteOnly);
    f.write(t.toUtf8());
    return pad;
}

// What names what is not there: links without reverse or to absent persons, relations naming absent
// persons, facts no join names and joins to absent persons or facts.
QStringList hangend(ClsDatabase &db) {
    // Gathers all faults as text instead of stopping at the first, so that a failing round shows
    // how far the damage goes. An empty list means that the links, relations, facts and joins
    // agree with each other.
    QStringList fouten;
    const auto bekend = [&](quint32 p) { return db.personenlijst.bevatId(p); };
    // Copied into a list of its own, because every link is compared with the whole list again
    // below.
    std::vector<ClsKoppelingRecord> alle = db.koppelingen.leesRecords(
        [](std::span<const ClsKoppelingRecord> r) { return std::vector<ClsKoppelingRecord>(r.begin(), r.end()); });
    for (const ClsKoppelingRecord &k : alle) {
        if (!bekend(k.persoon) || !bekend(k.anderePersoon))
            fouten << QString("koppeling %1 -> %2 naar een ontbrekende persoon").arg(k.persoon).arg(k.anderePersoon);
        // The reverse must agree in both persons, role and relation: a link 1 -> 2 of relation 5
        // is not answered by a link 2 -> 1 of relation 6.
        const ClsKoppelingRecord terug = nsKoppelingRol::omgekeerd(k);
        if (std::none_of(alle.begin(), alle.end(), [&](const ClsKoppelingRecord &a) {
                return a.persoon == terug.persoon && a.anderePersoon == terug.anderePersoon &&
                       a.KoppelingRol == terug.KoppelingRol && a.relatieId == terug.relatieId;
            }))
            fouten << QString("koppeling %1 -> %2 zonder omgekeerde").arg(k.persoon).arg(k.anderePersoon);
    }
    for (quint32 i = 0; i < db.relatieIndex.aantal(); ++i) {
        // A relation record that cannot be read is passed over and not reported as a fault.
        ClsRelatieRecord r;
        if (db.relaties.leesRecord(r, db.relatieIndex.geefRecord(i)->recordnummer) != eLeesresultaat::Gelezen)
            continue;
        // Id 0 is an empty place in the relation, not an absent person.
        for (const quint32 p : {r.persoon1, r.persoon2})
            if (p != 0 && !bekend(p))
                fouten << QString("relatie %1 noemt ontbrekende persoon %2").arg(r.relatieId).arg(p);
    }
    for (quint32 n = 0; n < db.feiten.aantalRecords(); ++n) {
        ClsFeitRecord f;
        // Kind 4 marks a fact in the joins; a fact that no join names would belong to nobody.
        if (db.feiten.leesRecord(f, n) == eLeesresultaat::Gelezen && db.feitenkoppelingen.aantalJoinrecords(f.id, 4) == 0)
            fouten << QString("feit %1 zonder koppeling").arg(f.id);
    }
    for (quint32 i = 0; i < db.feitenkoppelingen.aantal(); ++i) {
        const ClsFeitJoinRecord &j = *db.feitenkoppelingen.geefRecord(i);
        // A join may name its two sides in either order. With soort1 = 1 the person is id1 and the
        // fact id2; with soort1 = 4 it is the other way round.
        const quint32 persoon = j.soort1 == 1 ? j.id1 : j.id2, feit = j.soort1 == 4 ? j.id1 : j.id2;
        if (!bekend(persoon) || !db.feitenlijst.zoekOpId(feit))
            fouten << QString("feitkoppeling %1 - %2 naar wat ontbreekt").arg(persoon).arg(feit);
    }
    return fouten;
}
} // namespace

// The child's side: imports "gezinnen.ged" of its tree's folder into the open tree with Ctrl.
TEST(GedcomImportKindRol, Rol) {
    // In an ordinary run of all tests this one has no role and must not start an import.
    if (nsProgrammaKind::rol() != "importctrl")
        GTEST_SKIP() << "only as the child of a test";
    ClsGescripteVraagDialoog vragen;
    ClsOpnameImportVenster venster;
    ClsOpnameHoofdvenster hoofdvenster;
    ClsDatabase db(nsProgrammaKind::stamboom(), directeModus);
    ASSERT_TRUE(db.openStamboom(false));
    actieveDatabase.store(&db);
    bool eerste = true;
    // Signals at the first phase and not at later ones: std::exchange returns the old value while
    // it sets the flag to false.
    venster.bijFase = [&](const QString &) {
        if (std::exchange(eerste, false))
            nsProgrammaKind::sein();
    };
    ClsGedcomImport run(venster, &hoofdvenster);
    ClsGedcomImport::Keuzes k;
    k.gedcompad = QFileInfo(nsProgrammaKind::stamboom()).absolutePath() + "/gezinnen.ged";
    k.inHuidigeStamboom = true;
    k.ctrl = true;
    run.importeer(k);
    wachtOpEinde(run);
    nsProgrammaKind::sein();
    // Ends the process without running destructors, so the tree is not closed in an orderly way
    // even when the import finishes before the kill.
    std::_Exit(0);
}

TEST(GedcomImportKind, MetCtrlGedoodBlijftNietsHangen) {
    TijdelijkeMap map;
    const QString stamboom = map.pad("Familie.kwst");
    QByteArray basis;
    {
        // The tree is made once and kept as bytes, so that every round starts from the same file
        // with one person.
        ClsTestStamboom boom(directeModus);
        boom.persoon("Jan", "Bestaand");
        ASSERT_TRUE(boom.db.bewaar());
        ASSERT_TRUE(QFile::copy(boom.db.stamboompad, stamboom));
        QFile f(stamboom);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        basis = f.readAll();
    }
    schrijfFamilies(map.pad("gezinnen.ged"));
    // The fixed seed repeats the same series of delays in each run with the same library.
    std::mt19937 toeval(10307);
    int deels = 0, beschadigd = 0;
    for (int ronde = 0; ronde < 6; ++ronde) {
        const int ms = ronde == 0 ? 0 : std::uniform_int_distribution<int>(0, 1200)(toeval);
        SCOPED_TRACE(ms);
        // A killed child can leave its working folder behind. It is removed together with the
        // file, or the round would begin with remains of the one before.
        QDir(nsBestand::werkmap(stamboom)).removeRecursively();
        QFile::remove(stamboom);
        {
            QFile f(stamboom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(basis);
        }
        {
            // The child lives in a block of its own, so it is dead and cleaned up before the tree
            // is opened here.
            ClsProgrammaKind kind("GedcomImportKindRol.Rol", "importctrl", stamboom, map.pad(QString("kind%1").arg(ronde)));
            ASSERT_TRUE(kind.wachtOpSein());
            QThread::msleep(ms);
            kind.dood();
        }
        ClsGescripteVraagDialoog stil;
        ClsDatabase db(stamboom, directeModus);
        ASSERT_TRUE(db.openStamboom(false));
        const QStringList fouten = hangend(db);
        beschadigd += !fouten.isEmpty();
        EXPECT_TRUE(fouten.isEmpty()) << fouten.mid(0, 8).join("\n").toStdString();
        const quint32 n = db.personenlijst.aantal();
        // The person already there must survive each kill, and at most 360 are added: 1 to 361.
        EXPECT_TRUE(n >= 1 && n <= 1 + 3 * gezinnen) << n;
        // Counts the rounds that were really cut off part-way. It is printed but not required, as
        // it depends on the speed of the machine.
        deels += n > 1 && n < 1 + 3 * gezinnen;
        db.sluit();
    }
    std::printf("6 doden tijdens de import: %d deels geïmporteerd, %d beschadigd\n", deels, beschadigd);
    EXPECT_EQ(beschadigd, 0);
}
