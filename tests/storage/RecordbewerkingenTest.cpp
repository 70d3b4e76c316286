// Record operations on real files, in both access modes: exact bytes, counts, read results, log lines.
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"

#include "platform/EKwendelFout.h"

#include <thread>

namespace {
// Drives one group file through append, overwrite, delete, read and count, and compares the result
// with exact bytes, counters and log lines. The parameter runs each TEST_P once per access mode
// with the same expectations. A test first puts a file in place if it needs one, then calls
// initialiseer, and only then works on records. In memory mode changes may still be in the image,
// so byte checks after an operation go through opSchijf, which saves first. The one TEST_F at the
// end builds its own direct-mode objects and counts files that were not initialised.
class Recordbewerkingen : public RecordbestandTest, public ::testing::WithParamInterface<qint32> {
protected:
    // GetParam() may be used in this initialiser because gtest sets the parameter before it
    // constructs the fixture.
    ClsGroepbestand bestand{"Groep", 16, GetParam()};

    // What the file holds once the image (memory mode) is written back.
    QByteArray opSchijf() {
        bestand.bewaar();
        return leesBytes(naam);
    }
};

// gtest appends this text to the test name and wants it unique and alphanumeric. Every value but
// geheugenModus gives "Direct", so a third mode in the list would clash.
std::string modusNaam(const ::testing::TestParamInfo<qint32> &info) {
    return info.param == geheugenModus ? "Geheugen" : "Direct";
}
} // namespace

TEST_P(Recordbewerkingen, NieuwBestandToevoegenOverschrijvenVerwijderenOpDeByte) {
    bestand.initialiseer(naam);
    // Read without a save: in memory mode too, initialising a new file puts its 20-byte header on
    // disk at once.
    EXPECT_EQ(leesBytes(naam), header());
    EXPECT_EQ(bestand.aantalRecords(), 0u);
    EXPECT_EQ(bestand.recordlengte(), 24u);

    ASSERT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0xA1), true));
    ASSERT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0xA2), false));
    ASSERT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0xA3), false));
    EXPECT_EQ(bestand.aantalRecords(), 3u);
    EXPECT_EQ(opSchijf(), header() + groepslot(0xA1) + groepslot(0xA2) + groepslot(0xA3));

    ASSERT_TRUE(bestand.schrijfRecord(groep(0xB2), 1, false));
    ASSERT_TRUE(bestand.verwijderRecord(2, false));
    // Record 2's status word lies at byte 20 + 2 × 24 = 68, its stored part at bytes 72 to 91.
    const QByteArray bytes = opSchijf();
    // The delete changes two words only: the counter in the header becomes 1 and so does the
    // status of slot 2. The record bytes 0xA3 stay.
    EXPECT_EQ(bytes, header(1) + groepslot(0xA1) + groepslot(0xB2) + groepslot(0xA3, 1));
    EXPECT_EQ(bytes.mid(68, 4), woord(1));
    // The count is of slots, so a delete does not lower it.
    EXPECT_EQ(bestand.aantalRecords(), 3u);
    // Saving does not clear dirty: opSchijf ran after the last change and the flag is still 1.
    EXPECT_EQ(bestand.dirty, 1);
}

TEST_P(Recordbewerkingen, LeesresultatenVanLevendVerwijderdEnTeHoog) {
    schrijfBytes(naam, header() + groepslot(1) + groepslot(2, 1) + groepslot(3, 5));
    bestand.initialiseer(naam);
    ClsGroepRecord r;
    EXPECT_EQ(bestand.leesRecord(r, 0), eLeesresultaat::Gelezen);
    EXPECT_EQ(r, groep(1));
    EXPECT_EQ(bestand.leesRecord(r, 1), eLeesresultaat::Verwijderd);
    // A deleted slot still delivers its record; the result alone tells that it is deleted.
    EXPECT_EQ(r, groep(2));
    EXPECT_EQ(bestand.leesRecord(r, 2), eLeesresultaat::Verwijderd); // any status but 0 is deleted
    EXPECT_EQ(r, groep(3));
    // Number 3 equals the count and is the first one too high. The record passed in is left alone,
    // so it still holds slot 2's bytes.
    EXPECT_EQ(bestand.leesRecord(r, 3), eLeesresultaat::TeHoog);
    EXPECT_EQ(r, groep(3));
}

TEST_P(Recordbewerkingen, OverschrijvenMaaktVerwijderdLevendEnVerlaagtDeTeller) {
    bestand.initialiseer(naam);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), false);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(2), false);
    bestand.verwijderRecord(0, false);
    bestand.verwijderRecord(0, false); // deleting a deleted slot counts again
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 2u);
    // Writing to a deleted slot sets its status back to 0 and takes one off the counter: 2 becomes
    // 1, although no slot is deleted any more.
    ASSERT_TRUE(bestand.schrijfRecord(groep(7), 0, false));
    ClsGroepRecord r;
    EXPECT_EQ(bestand.leesRecord(r, 0), eLeesresultaat::Gelezen);
    EXPECT_EQ(r, groep(7));
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 1u);
    // A live slot overwritten leaves the counter alone; a counter at 0 never wraps.
    ASSERT_TRUE(bestand.schrijfRecord(groep(8), 1, false));
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 1u);
    bestand.zetAantalVerwijderdeRecords(0);
    bestand.verwijderRecord(1, false);
    // Leaves slot 1 deleted with a counter of 0. Taking one off there would wrap to 4294967295, so
    // the overwrite has to stop at 0.
    bestand.zetAantalVerwijderdeRecords(0);
    ASSERT_TRUE(bestand.schrijfRecord(groep(9), 1, false));
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 0u);
    EXPECT_EQ(opSchijf(), header(0) + groepslot(7) + groepslot(9));
}

TEST_P(Recordbewerkingen, RecordnummerTeHoogVerandertNietsEnLogtAlleenUitgebreid) {
    LogOpvanger log;
    bestand.initialiseer(naam);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), false);
    const QByteArray voor = opSchijf();
    // Drops the lines of initialising and appending, so that the filter below sees only the two
    // refused calls.
    log.wis();
    EXPECT_FALSE(bestand.schrijfRecord(groep(2), 1, true));
    EXPECT_FALSE(bestand.verwijderRecord(1, true));
    EXPECT_EQ(opSchijf(), voor);
    // Neither the append made with false nor the refused calls set dirty.
    EXPECT_EQ(bestand.dirty, 0);
    // Only the refused write leaves a line with this word; the refused delete reports itself by
    // its return value.
    EXPECT_EQ(log.regels().filter("Recordnummer"),
              QStringList{"Recordnummer te hoog bij schrijven naar Groep (schrijf record 1, aantal 1)"});
}

TEST_P(Recordbewerkingen, TraceregelsVanDeBewerkingen) {
    LogOpvanger log;
    bestand.initialiseer(naam);
    // Keeps the lines that begin with the alias. The message for a record number too high begins
    // otherwise and is checked apart.
    const auto bewerkingsregels = [&] {
        QStringList r;
        for (const QString &regel : log.regels())
            if (regel.startsWith("Groep"))
                r << regel;
        return r;
    };
    log.wis();
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(1), true);
    // Passing false does not keep dirty from being set here: the expected list has "dirty true"
    // after the write and the delete as well.
    bestand.schrijfRecord(groep(2), 0, false);
    bestand.verwijderRecord(0, false);
    ClsGroepRecord r;
    bestand.leesRecord(r, 4);
    EXPECT_EQ(bewerkingsregels(),
              (QStringList{"Groep: voegNieuwRecordToeAanHetEindeVanHetDatabestand", "Groep: dirty true",
                           "Groep: write #0", "Groep: dirty true", "Groep: delete #0", "Groep: dirty true"}));
    EXPECT_TRUE(log.regels().contains("Recordnummer te hoog bij lezen uit Groep (lees record 4, aantal 1)"));
}

TEST_P(Recordbewerkingen, HeadertellerLeestOngetekend) {
    // Read as a signed number this counter would be -1. It also exceeds the single slot, and
    // initialising leaves it as it is.
    schrijfBytes(naam, header(0xFFFFFFFF) + groepslot(1));
    bestand.initialiseer(naam);
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 4294967295u);
    bestand.zetAantalVerwijderdeRecords(0);
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 0u);
    EXPECT_EQ(opSchijf(), header(0) + groepslot(1));
    // Setting the counter changes the header on disk but does not mark the file dirty.
    EXPECT_EQ(bestand.dirty, 0);
}

TEST_P(Recordbewerkingen, KortBestandGeeftGeenRecordsEnGeenHeader) {
    // Ten bytes are less than the 20-byte header. Initialising does not put a new header in their
    // place, so reading the counter must raise.
    schrijfBytes(naam, QByteArray(10, 'x'));
    bestand.initialiseer(naam);
    EXPECT_EQ(bestand.aantalRecords(), 0u);
    bestand.herlaadAantalRecords();
    EXPECT_EQ(bestand.aantalRecords(), 0u);
    try {
        bestand.aantalVerwijderdeRecords();
        FAIL();
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Kan fileheader niet lezen in Groep");
    }
    // The lock was released on the way out: another thread gets through.
    quint32 geteld = 99;
    // If the lock were still held, join would not return. The start value 99 shows that the 0 came
    // from the call.
    std::thread([&] { geteld = bestand.telRecords(); }).join();
    EXPECT_EQ(geteld, 0u);
}

TEST_P(Recordbewerkingen, ToevoegenNaEenOnvolledigRecordSchuiftNietsOp) {
    // Two whole slots and a fragment of 3 bytes: the count is 2, and initialising cuts the fragment.
    schrijfBytes(naam, header() + groepslot(1) + groepslot(2) + QByteArray(3, 'z'));
    bestand.initialiseer(naam);
    EXPECT_EQ(bestand.aantalRecords(), 2u);
    // 71 bytes become 68, on disk and without a save. Otherwise the next slot would start at byte
    // 71 and be read three bytes out of place.
    EXPECT_EQ(leesBytes(naam).size(), 20 + 2 * 24);
    ASSERT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(3), false));
    EXPECT_EQ(opSchijf(), header() + groepslot(1) + groepslot(2) + groepslot(3));
}

TEST_P(Recordbewerkingen, HerlaadTeltDeSlotsVanHetBestand) {
    bestand.initialiseer(naam);
    // The first record is all zeros and counts too: a slot is counted by its place, not its
    // content.
    for (quint8 i = 0; i < 3; ++i)
        bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(i), false);
    bestand.verwijderRecord(1, false);
    EXPECT_EQ(bestand.telRecords(), 3u); // deleted slots count like live ones
    bestand.herlaadAantalRecords();
    EXPECT_EQ(bestand.aantalRecords(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Modi, Recordbewerkingen, ::testing::Values(geheugenModus, directeModus), modusNaam);

// Counts by file size, for the slot sizes whose division could go wrong.
TEST_F(RecordbestandTest, TellingNegeertEenOnvolledigLaatsteSlot) {
    struct Geval {
        qint64 grootte;
        quint32 aantal;
    };
    // The count is (size - 20) / 24 rounded down: 43 gives 0, 44 gives 1, 71 gives 2. Sizes below
    // 20 need a check of their own, as the difference is negative.
    for (const Geval &g : {Geval{0, 0}, Geval{7, 0}, Geval{19, 0}, Geval{20, 0}, Geval{43, 0}, Geval{44, 1},
                           Geval{20 + 2 * 24 + 3, 2}, Geval{20 + 5 * 24, 5}}) {
        SCOPED_TRACE(g.grootte);
        schrijfBytes(naam, QByteArray(g.grootte, '\0'));
        // A new object for each size, so no open stream or earlier count carries over.
        ClsGroepbestand b("Groep", 16, directeModus);
        b.bestandsnaam = naam; // counted as found, before initialisation would cut anything
        EXPECT_EQ(b.telRecords(), g.aantal);
    }
}
