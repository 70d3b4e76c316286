// Closing a member file, also through a mode switch, keeps the archive mark of a file changed since
// the last save: crash recovery at the next open looks for it.
#include "RecordbestandFixture.h"

#include "storage/ClsBestandMetTekstrecords.h"

// Changes record files and text tables, closes them or switches their mode, and compares the
// attributes on disk. The last argument of a write tells whether it counts as a change: with true
// the archive mark must survive closing, with false only read-only remains.
TEST_F(RecordbestandTest, SluitenBehoudtHetArchiefmerkVanEenGewijzigdRecordbestand) {
    ClsGroepbestand bestand("Groep", 16, directeModus);
    bestand.initialiseer(naam);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), false);
    bestand.sluit();
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), true);
    bestand.zetModus(geheugenModus);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, ModuswisselBehoudtHetArchiefmerkVanEenGewijzigdeTeksttabel) {
    const QString tabel = map.pad("boom_an.kwl");
    ClsBestandMetTekstrecords achternamen("Achternaam", 2, directeModus);
    achternamen.initialiseer(tabel);
    // A result of 0 would mean that nothing was stored, and the attribute checks would then prove
    // nothing.
    ASSERT_NE(achternamen.schrijfTekstrecord("Jansen", true), 0u);
    achternamen.zetModus(geheugenModus);
    EXPECT_EQ(attributen(tabel), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // Closing again, now in memory mode, must not take the mark off either.
    achternamen.sluit();
    EXPECT_EQ(attributen(tabel), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, SluitenEnOpruimenGevenEenBestandDezelfdeAttributen) {
    for (const bool gewijzigd : {false, true}) {
        for (const bool viaSluit : {false, true}) {
            SCOPED_TRACE(testing::Message() << "gewijzigd " << gewijzigd << ", via sluit " << viaSluit);
            // Windows does not delete a read-only file, so the attribute left by the previous
            // round goes first.
            nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
            QFile::remove(naam);
            {
                ClsGroepbestand bestand("Groep", 16, directeModus);
                bestand.initialiseer(naam);
                bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), gewijzigd);
                // Otherwise the destructor closes the file at the end of the block, with the same
                // result expected.
                if (viaSluit)
                    bestand.sluit();
            }
            EXPECT_EQ(attributen(naam),
                      gewijzigd ? FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_READONLY);
        }
    }
}
