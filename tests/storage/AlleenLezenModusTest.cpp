// The read-only mode: changes only from the permitted thread, reads and counts from every thread.
#include "storage/AlleenLezenModus.h"
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"

#include "platform/nsThreadId.h"

#include <atomic>
#include <thread>

namespace {
// Checks how the global read-only switch and the id of the one permitted thread steer changes to a
// record file. SetUp fills a file in memory with three records, the last of them deleted, and only
// then turns the mode on. The tests try changes without a permitted thread, or from a second one
// beside it, and check that reading and counting go on. Both globals outlive a test, so TearDown
// has to reset them.
class AlleenLezen : public RecordbestandTest {
protected:
    void SetUp() override {
        bestand.initialiseer(naam);
        for (quint8 i = 0; i < 3; ++i)
            bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(i), false);
        bestand.verwijderRecord(2, false);
        alleenLezenModus = true;
        // Zero means that no thread is permitted, so the test's own thread is refused too.
        toegestaneThreadId = 0;
    }
    void TearDown() override {
        alleenLezenModus = false;
        toegestaneThreadId = 0;
    }

    ClsGroepbestand bestand{"Groep", 16, geheugenModus};
};
} // namespace

TEST_F(AlleenLezen, ZonderToegestaneThreadWeigertElkeWijzigingZonderTeLoggen) {
    LogOpvanger log;
    const QByteArray opSchijf = leesBytes(naam);
    EXPECT_FALSE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(9), true));
    EXPECT_FALSE(bestand.schrijfRecord(groep(9), 0, true));
    EXPECT_FALSE(bestand.verwijderRecord(0, true));
    // These calls return nothing, so a refusal shows only in the unchanged state checked below.
    bestand.zetAantalVerwijderdeRecords(0);
    bestand.bewaar();
    bestand.zetModus(directeModus); // refused whole: the unsaved image stays, and the mode too
    EXPECT_EQ(bestand.modus, geheugenModus);
    ASSERT_NE(bestand.stroom(), nullptr);
    EXPECT_TRUE(log.regels().isEmpty());
    EXPECT_EQ(bestand.dirty, 0);
    EXPECT_EQ(leesBytes(naam), opSchijf);

    // Reading, counting and the header counter stay open.
    ClsGroepRecord r;
    EXPECT_EQ(bestand.leesRecord(r, 1), eLeesresultaat::Gelezen);
    EXPECT_EQ(r, groep(1));
    EXPECT_EQ(bestand.telRecords(), 3u);
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 1u);

    alleenLezenModus = false;
    bestand.zetModus(directeModus);
    // With the mode off, the same switch does write the image: one deleted record in the header
    // and the mark on slot 2.
    EXPECT_EQ(leesBytes(naam), header(1) + groepslot(0) + groepslot(1) + groepslot(2, 1));
}

TEST_F(AlleenLezen, TellenBijInitialiserenGeeftHetEchteAantal) {
    bestand.zetModus(geheugenModus); // refused; the image stays
    alleenLezenModus = false;
    bestand.bewaar();
    alleenLezenModus = true;
    ClsGroepbestand ander("Groep", 16, directeModus);
    ander.initialiseer(naam);
    EXPECT_EQ(ander.aantalRecords(), 3u);
    ander.herlaadAantalRecords();
    EXPECT_EQ(ander.aantalRecords(), 3u);
    // A header of 20 bytes and three slots of 24, 92 bytes in all; the deleted record keeps its
    // slot.
    EXPECT_EQ(ander.bestandsgrootte(), 20u + 3 * 24);
    // So the permitted thread's appends, later, get the right numbers.
    EXPECT_FALSE(ander.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(7), false));
}

TEST_F(AlleenLezen, DeToegestaneThreadSchrijftTerwijlEenAndereWordtGeweigerd) {
    constexpr int aantal = 500;
    std::atomic<bool> klaar{false}, toegestaan{false};
    std::atomic<int> weigeringen{0};
    std::thread werker([&] {
        toegestaneThreadId = nsThreadId::huidige();
        // Set after the thread id, so the other thread starts its attempts only once this one is
        // permitted.
        toegestaan = true;
        // Without this wait all the appends could be over before the other thread tried anything.
        while (weigeringen == 0) // the other thread has been refused while this one holds the files
            std::this_thread::yield();
        for (int i = 0; i < aantal; ++i)
            EXPECT_TRUE(bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0x40), true));
        EXPECT_TRUE(bestand.verwijderRecord(0, true));
        bestand.zetAantalVerwijderdeRecords(7);
        klaar = true;
    });
    ClsGroepRecord r;
    while (!toegestaan)
        std::this_thread::yield();
    while (!klaar) {
        // The write is tried only after the append was refused, so a counted refusal stands for
        // both.
        if (!bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0x99), true) &&
            !bestand.schrijfRecord(groep(0x99), 1, true))
            ++weigeringen;
        // Record 1 is not changed by the worker, which deletes record 0, so it must read the same
        // throughout.
        EXPECT_EQ(bestand.leesRecord(r, 1), eLeesresultaat::Gelezen);
        EXPECT_EQ(r, groep(1));
    }
    werker.join();
    EXPECT_GT(weigeringen.load(), 0);
    EXPECT_EQ(bestand.aantalRecords(), 3u + aantal);
    EXPECT_EQ(bestand.aantalVerwijderdeRecords(), 7u);
    EXPECT_EQ(bestand.dirty, 1);
    // The appended records are numbers 3 to 502; a 0x99 among them would mean that a refused
    // change got through.
    for (quint32 n = 3; n < 3 + aantal; ++n) {
        ASSERT_EQ(bestand.leesRecord(r, n), eLeesresultaat::Gelezen);
        ASSERT_EQ(r, groep(0x40));
    }
}
