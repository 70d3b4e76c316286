// Families with one known partner, as the import keeps them, through the file check and repair and
// the clean-up: both relations stay with their marriage, and the export still writes them.
#include "GedcomExportBoom.h"
#include "GedcomProef.h"

#include "database/ActieveDatabase.h"
#include "foundation/nsKwendel.h"
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ClsThreadBestandreparatie.h"
#include "settings/nsEigenschappen.h"
#include "storage/AlleenLezenModus.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
// Five persons: a husband without wife, a mother without husband and her son, and a couple.
const char *const vijfPersonen = "0 HEAD\n1 SOUR Handwerk\n1 GEDC\n2 VERS 5.5.1\n2 FORM Lineage-Linked\n1 CHAR UTF-8\n"
                                 "0 @I1@ INDI\n1 NAME Ercole /Vitelli/\n1 SEX M\n1 FAMS @F1@\n"
                                 "0 @I2@ INDI\n1 NAME Anna /Maas/\n1 SEX F\n1 FAMS @F2@\n"
                                 "0 @I3@ INDI\n1 NAME Kees /Maas/\n1 SEX M\n1 FAMC @F2@\n"
                                 "0 @I4@ INDI\n1 NAME Jan /Smit/\n1 SEX M\n1 FAMS @F3@\n"
                                 "0 @I5@ INDI\n1 NAME Marie /Bos/\n1 SEX F\n1 FAMS @F3@\n"
                                 "0 @F1@ FAM\n1 HUSB @I1@\n1 MARR\n2 DATE 12 JAN 1497\n2 PLAC Ferrara\n"
                                 "0 @F2@ FAM\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 3 MAR 1520\n2 PLAC Delft\n"
                                 "0 @F3@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 MARR\n2 DATE 1 MAY 1530\n2 PLAC Leiden\n"
                                 "0 TRLR\n";

// Every live relation record's marriage, as "date place", sorted.
QStringList huwelijken(ClsDatabase &db) {
    // Walks over the record places, not a list of live records: a place that does not read as
    // Gelezen is passed over, and so is a relation without a date.
    QStringList uit;
    ClsRelatieRecord r;
    for (quint32 i = 0; i < db.relaties.aantalRecords(); ++i)
        if (db.relaties.leesRecord(r, i) == eLeesresultaat::Gelezen && !r.relatieDatum.isLeeg())
            uit << QString::number(r.relatieDatum.waarde()) + u' ' + db.plaatsen.geefTekst(r.relatiePlaats);
    // The maintenance may put records in other places, so the order is taken out of the
    // comparison. Sorting is by text; it only has to be the same before and after.
    uit.sort();
    return uit;
}

// Runs a maintenance thread to its end in read-only mode. The mode goes on before Start() and off
// only after WaitFor(), and both globals are cleared so that the next step can use the tree again
// from the test's own thread. The error fields are read once the thread has finished.
template <typename Thread> void draai(Thread &thread) {
    alleenLezenModus = true;
    thread.Start();
    thread.WaitFor();
    alleenLezenModus = false;
    toegestaneThreadId = 0;
    EXPECT_FALSE(thread.fout) << thread.foutmelding.toStdString();
}
} // namespace

TEST(EenouderOnderhoud, ReparatieOpschonenEnExportHoudenBeideRelaties) {
    nsGedcomExportBoom::standaardInstellingen();
    nsEigenschappen::referentiepersoon = 0;
    ClsGedcomProef proef;
    proef.zetBytes(QByteArray(vijfPersonen));
    proef.voerUit();
    ClsDatabase &db = proef.boom;
    ASSERT_EQ(db.personenlijst.aantal(), 5u);
    // Three marriages, those of Ferrara, Delft and Leiden. This list is the yardstick after each
    // step, so a lost, doubled or altered one shows up.
    const QStringList voor = huwelijken(db);
    ASSERT_EQ(voor.size(), 3);
    {
        // The block ends the life of the repair thread before the clean-up starts on the same
        // database.
        ClsThreadBestandreparatie reparatie(db, nullptr);
        draai(reparatie);
    }
    EXPECT_EQ(huwelijken(db), voor) << "na de reparatie";
    {
        ClsThreadBestandherstel opschonen(db, false, nullptr);
        draai(opschonen);
    }
    EXPECT_EQ(huwelijken(db), voor) << "na het opschonen";
    // Besides the records, the index must still lead to the three relations.
    EXPECT_EQ(db.relatieIndex.aantal(), 3u);

    const QString geschreven = QString::fromUtf8(nsGedcomExportBoom::exporteer(*proef.eigenBoom));
    actieveDatabase = &proef.boom;
    nsKwendel::testmodusActief = false;
    // The lines must follow each other directly: MARR right after HUSB shows that the first family
    // is written without a wife. The export adds the civil type and, for these dates of 1497 and
    // 1520, the Julian calendar mark, neither of which is in the input.
    for (const char *gezin : {"1 HUSB @I1@\r\n1 MARR\r\n2 TYPE civil\r\n2 DATE @#DJULIAN@ 12 JAN 1497\r\n2 PLAC Ferrara\r\n",
                              "1 WIFE @I2@\r\n1 MARR\r\n2 TYPE civil\r\n2 DATE @#DJULIAN@ 3 MAR 1520\r\n2 PLAC Delft\r\n"})
        EXPECT_TRUE(geschreven.contains(QString::fromUtf8(gezin))) << gezin << "\n" << geschreven.toStdString();
}
