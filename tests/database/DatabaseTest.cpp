// The tree object: paths derived from the tree path, the members under their numbers and aliases.
#include "StamboomFixture.h"

#include "storage/Tekstbestanden.h"

TEST(Database, PadenVolgenUitHetStamboompad) {
    // The last slash ends the folder and the last dot starts the extension; what lies between is
    // the name. The working folder is the prefix plus the name, and the member base repeats the
    // name inside that folder.
    const ClsDatabase db("/data/Stambomen/familie.kwst", directeModus);
    EXPECT_EQ(db.stamboommap, "/data/Stambomen/");
    EXPECT_EQ(db.stamboomnaam, "familie");
    EXPECT_EQ(db.extensie, ".kwst");
    EXPECT_EQ(db.werkmap, "/data/Stambomen/_0xBE7C4E21_familie");
    EXPECT_EQ(db.basispad, "/data/Stambomen/_0xBE7C4E21_familie/familie");
    EXPECT_EQ(db.stamboompad, "/data/Stambomen/familie.kwst");

    // Without a dot the extension stays empty, and none is added to the tree path.
    const ClsDatabase zonder("/d/familie", directeModus);
    EXPECT_EQ(zonder.extensie, "");
    EXPECT_EQ(zonder.stamboompad, "/d/familie");
    // Earlier dots belong to the name: a.b.kwst splits into a.b and .kwst.
    const ClsDatabase punten("/d/a.b.kwst", directeModus);
    EXPECT_EQ(punten.stamboomnaam, "a.b");
    // The working folder is trimmed as a whole; the member base keeps the name.
    const ClsDatabase spaties("/d/naam  .kwst", directeModus);
    EXPECT_EQ(spaties.werkmap, "/d/_0xBE7C4E21_naam");
    EXPECT_EQ(spaties.basispad, "/d/_0xBE7C4E21_naam/naam  ");
}

TEST(Database, LedenOnderHunNummersEnAliassen) {
    const ClsDatabase db("/d/familie.kwst", geheugenModus);
    QList<qint32> sleutels;
    for (const auto &[sleutel, lid] : db.bestanden())
        sleutels.append(sleutel);
    QList<qint32> verwacht;
    // Numbers 5 and 6 are not in use, which leaves 48 keys. Comparing lists also fixes that the
    // walk over the members goes in ascending order.
    for (qint32 n = 0; n <= 49; ++n)
        if (n != 5 && n != 6)
            verwacht.append(n);
    EXPECT_EQ(sleutels, verwacht);
    // Both "Groep" members: the data file under 16, the group names (number 16 too) under 17.
    EXPECT_EQ(db.bestand(16), static_cast<const ClsBestandbasis *>(&db.groepen));
    // The cast makes both sides base class pointers. Here the key (17) differs from the member's
    // own bestandsnummer (16), so the one cannot stand in for the other in a lookup.
    EXPECT_EQ(db.bestand(17), static_cast<const ClsBestandbasis *>(&db.groepnamen));
    EXPECT_EQ(db.groepnamen.bestandsnummer, 16);
    EXPECT_EQ(db.groepnamen.alias, "Groep");
    EXPECT_EQ(db.materiaalteksten.alias, "Materiaal");
    EXPECT_EQ(db.relatieIndex.alias, "Relatie index");
    EXPECT_EQ(db.materiaalkoppelingen.alias, "Materiaalkoppelingen");
    EXPECT_EQ(db.aantekeningNodes.alias, "AantekeningNodes");
    // Every member in the database's mode, the notes tree always direct.
    EXPECT_EQ(db.personen.modus, geheugenModus);
    EXPECT_EQ(db.aantekeningNodes.modus, directeModus);
    // A fatal check, because the lines below index the list: a shorter one would be read past its
    // end.
    ASSERT_EQ(db.tekstbestanden().size(), 26u);
    EXPECT_EQ(db.tekstbestanden().front(), &db.codes);
    EXPECT_EQ(db.tekstbestanden()[23], &db.groepnamen);
    EXPECT_EQ(db.tekstbestanden().back(), &db.myHeritageUrlPrefixen);
    // Constructing the tree object gives its members no file name yet; they have one once the tree
    // is opened, as the last test shows.
    EXPECT_TRUE(db.personen.bestandsnaam.isEmpty());
    EXPECT_EQ(db.kopregel(), ClsDatabaseHeader());
}

TEST(Database, AutomatischAanvullenVoor21Tabellen) {
    ClsDatabase db("/d/familie.kwst", directeModus);
    db.zetTekstbestandenOptie(true);
    int aan = 0;
    // The flag counts as 1 when set, so the sum is the number of tables that follow the option: 21
    // of the 26. The notes and the group names are two of the five that stay out.
    for (ClsBestandMetTekstrecords *tabel : db.tekstbestanden())
        aan += tabel->automatischAanvullen;
    EXPECT_EQ(aan, 21);
    EXPECT_EQ(db.notities.automatischAanvullen, 0);
    EXPECT_EQ(db.groepnamen.automatischAanvullen, 0);
    db.zetTekstbestandenOptie(false);
    EXPECT_EQ(db.achternamen.automatischAanvullen, 0);
}

TEST_F(StamboomTest, InitialiserenGeeftElkLidZijnBestand) {
    // Names are the base path, an underscore, a short code and .kwl, such as _sp.kwl for the
    // persons. Opening also has to leave each of these files on disk.
    auto db = maakOpen();
    for (const auto &[sleutel, lid] : db->bestanden()) {
        EXPECT_TRUE(lid->bestandsnaam.startsWith(db->basispad + "_")) << lid->alias.toStdString();
        EXPECT_TRUE(lid->bestandsnaam.endsWith(".kwl"));
        EXPECT_TRUE(QFile::exists(lid->bestandsnaam));
    }
    EXPECT_EQ(db->personen.bestandsnaam, db->basispad + "_sp.kwl");
    EXPECT_EQ(db->groepnamen.bestandsnaam, db->basispad + "_gt.kwl");
    sluitLeden(*db);
}
