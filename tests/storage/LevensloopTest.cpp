// Lifecycle of a record file: both modes give the same file, mode switches, closing, teardown, attributes.
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"

#include "platform/EKwendelFout.h"

#include <random>

namespace {
// Turns a seed into a record by way of its stored bytes: byte i becomes (zaad * 31 + i) modulo
// 256, so seed 1 gives 31, 32, 33 and so on. Seeds that differ by less than 256 give different
// bytes, which keeps the records of one run of bewerk apart.
ClsPersoonRecord persoon(quint32 zaad) {
    std::array<quint8, ClsPersoonRecord::opgeslagenGrootte> bytes;
    for (quint32 i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<quint8>(zaad * 31 + i);
    ClsPersoonRecord r;
    r.leesVan(bytes);
    return r;
}

// One fixed run of appends, overwrites and deletes.
void bewerk(ClsBestandMetDatarecords<ClsPersoonRecord> &b) {
    // The seed is fixed and the standard prescribes the output of mt19937, so both modes get the
    // same numbers. ASSERT_TRUE needs a void function and returns from bewerk alone; the calling
    // test goes on after a failure here.
    std::mt19937 toeval(7);
    for (quint32 i = 0; i < 200; ++i) {
        // 0 and 1 append, 2 overwrites and 3 deletes. An empty file always gets an append, since
        // an index drawn modulo 0 would be undefined. The index depends on aantal, so the two
        // modes stay in step only as long as they report the same count.
        const quint32 keuze = toeval() % 4, aantal = b.aantalRecords();
        if (keuze < 2 || aantal == 0)
            ASSERT_TRUE(b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(i), true));
        else if (keuze == 2)
            ASSERT_TRUE(b.schrijfRecord(persoon(i), toeval() % aantal, true));
        else
            ASSERT_TRUE(b.verwijderRecord(toeval() % aantal, true));
    }
}
} // namespace

TEST_F(RecordbestandTest, GeheugenEnDirectGevenHetzelfdeBestand) {
    QByteArray bytes[2];
    // The mode is also the index into bytes, so the two constants must be 0 and 1.
    for (qint32 modus : {geheugenModus, directeModus}) {
        const QString pad = map.pad(QString("m%1_sp.kwl").arg(modus));
        ClsBestandMetDatarecords<ClsPersoonRecord> b("Persoon", 37, modus);
        b.initialiseer(pad);
        bewerk(b);
        // Saves the image in memory mode and closes the stream in both modes. Without this step
        // the appends of the memory run would not be on disk when the bytes are read.
        b.zetModus(directeModus);
        bytes[modus] = leesBytes(pad);
    }
    EXPECT_EQ(bytes[0], bytes[1]);
    // 20 bytes of header, then slots of 148 bytes: a file of 50 slots is 20 + 7400 = 7420 bytes.
    // The lower bound below keeps two nearly empty files from passing as equal.
    EXPECT_EQ((bytes[0].size() - 20) % 148, 0);
    EXPECT_GT(bytes[0].size(), 20 + 50 * 148);
}

TEST_F(RecordbestandTest, ZetModusBewaartAlleenHetGeheugenbeeldEnSluitAltijd) {
    ClsGroepbestand b("Groep", 16, geheugenModus);
    b.initialiseer(naam);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), true);
    EXPECT_EQ(b.bestandsgrootte(), 20u); // the size on disk, not of the image
    b.zetModus(geheugenModus);           // the current mode still saves and closes
    EXPECT_EQ(b.stroom(), nullptr);
    // The append shows up on disk only now; until the mode call the file was still the bare header
    // of 20 bytes.
    EXPECT_EQ(leesBytes(naam), header() + groepslot(1));
    // Changed since the last save: closing keeps the archive mark that crash recovery looks for.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), true); // loads the image again
    b.zetModus(directeModus);
    // Two slots of 24 bytes after the header: 20 + 48 = 68. The first record must have survived
    // the reload of the image.
    EXPECT_EQ(b.bestandsgrootte(), 68u);
    EXPECT_EQ(b.modus, directeModus);
    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(3), true);
    b.zetModus(geheugenModus); // from direct mode: nothing to write, only closed
    EXPECT_EQ(leesBytes(naam), header() + groepslot(1) + groepslot(2) + groepslot(3));
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, VernietigenZonderBewarenLaatHetBestandZoalsHetWas) {
    {
        // The inner block destroys the object without bewaar or zetModus, so the appended record
        // exists only in the image and is lost with it.
        ClsGroepbestand b("Groep", 16, geheugenModus);
        b.initialiseer(naam);
        b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), true);
        nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_ARCHIVE); // the image never touches them
        ClsGroepRecord r;
        b.leesRecord(r, 0);
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE);
    }
    EXPECT_EQ(leesBytes(naam), header());
    // The last value set by hand was ARCHIVE alone, so the read-only bit seen here comes from the
    // teardown, which also drops the archive mark because nothing was written.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, SluitZonderStroomRaaktNietsAan) {
    ClsGroepbestand b("Groep", 16, directeModus);
    b.initialiseer(naam);
    b.sluit();
    // The first sluit has already released the stream. NORMAL is a value that closing would not
    // leave behind, so a second close that still touched the attributes would show.
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    b.sluit();
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_NORMAL);
    {
        ClsGroepbestand nooitGeopend("Groep", 16, directeModus);
        // The name is filled in without initialiseer, so there is a path but never a stream. Both
        // sluit and the destructor at the end of the block must leave the attributes of that path
        // alone.
        nooitGeopend.bestandsnaam = naam;
        nooitGeopend.sluit();
    }
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_NORMAL);
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, DirectOpenVoorLezenWeertSchrijvers) {
    ClsGroepbestand b("Groep", 16, directeModus);
    b.initialiseer(naam);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(nsBestandssysteem::isInGebruik(naam));
    // Even with its write bit back, the file cannot be opened for writing by another.
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(nsBestandssysteem::probeerOpen(naam, eToegang::Schrijven, eDelen::Iedereen), nullptr);
    // Reading is still allowed, so the refusal above is about writers and not an exclusive lock.
    EXPECT_NE(nsBestandssysteem::probeerOpen(naam, eToegang::Lezen, eDelen::Iedereen), nullptr);

    ClsStroom *leesstroom = b.stroom();
    ClsGroepRecord r;
    b.leesRecord(r, 0);
    b.aantalVerwijderdeRecords();
    EXPECT_EQ(b.stroom(), leesstroom); // reads reuse the open stream

    b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), true);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // The append may swap the stream for a writing one, but the file must be held again
    // afterwards; only sluit lets go of it.
    EXPECT_TRUE(nsBestandssysteem::isInGebruik(naam));
    b.sluit();
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(naam));
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(RecordbestandTest, InitialiserenLogtInDeVolgordeVanDeStappen) {
    LogOpvanger log;
    {
        // This first object creates the file and its log lines are wiped, so the lines checked
        // below belong to the opening of a file that already exists.
        ClsGroepbestand b("Groep", 16, directeModus);
        b.initialiseer(naam);
    }
    log.wis();
    ClsGroepbestand b("Groep", 16, directeModus);
    b.initialiseer(naam);
    const QStringList regels = log.regels();
    // Must be an ASSERT: the lines below index the list and would run past its end if there were
    // fewer than three.
    ASSERT_EQ(regels.size(), 3);
    EXPECT_TRUE(regels[0].startsWith("Zet attribuut " + naam));
    EXPECT_TRUE(regels[1].startsWith("Zet attribuut " + naam));
    EXPECT_EQ(regels[2], naam + " alias 'Groep': initialized");
}

TEST_F(RecordbestandTest, GeheugenbeeldDatNietLaadtWordtNooitBewaard) {
    ClsGroepbestand b("Groep", 16, geheugenModus);
    // Setting the name directly skips initialiseer, which would have created the file.
    b.bestandsnaam = naam; // the file does not exist
    EXPECT_THROW(b.aantalVerwijderdeRecords(), EKwendelFout);
    EXPECT_EQ(b.stroom(), nullptr);
    // After the failed load there is no image to save. Writing one anyway would put an empty file
    // where none existed.
    b.bewaar();
    EXPECT_FALSE(nsBestandssysteem::bestaat(naam));
}

TEST_F(RecordbestandTest, BestandDatNietGemaaktKanWordenIsNietAanwezig) {
    // The parent directory does not exist, so the file cannot be created either.
    const QString zoek = map.pad("ontbrekende map/boom_gr.kwl");
    ClsGroepbestand b("Groep", 16, directeModus);
    try {
        b.initialiseer(zoek);
        // FAIL returns from the test, so the check on the name after the catch runs only when the
        // exception came.
        FAIL();
    } catch (const EKwendelFout &e) {
        EXPECT_EQ(e.bericht(), "Bestand " + zoek + " is niet aanwezig");
    }
    // The name stays set even though initialising failed.
    EXPECT_EQ(b.bestandsnaam, zoek);
}
