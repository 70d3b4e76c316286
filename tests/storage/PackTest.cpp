// Deciding and packing record files: the advice rule, the exact bytes of a packed file, failures that
// leave the file as it was, and a crash at every step that the next initialisation recovers from.
#include "CrashBestandssysteem.h"
#include "HerstelHost.h"
#include "RecordbestandFixture.h"
#include "support/LogOpvanger.h"
#include "storage/nsZusterbestanden.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "settings/nsProgrammastatus.h"

namespace {
// Five inhoud: live 1, deleted 2, live 3, status 2 (also deleted) 4, live 5.
const QByteArray vijfSlots = groepslot(1) + groepslot(2, 1) + groepslot(3) + groepslot(4, 2) + groepslot(5);
// What a pack must leave of those five: the live slots in their old order. Any status other than 0
// counts as deleted.
const QByteArray gepakt = groepslot(1) + groepslot(3) + groepslot(5);

class Pack : public RecordbestandTest {
protected:
    // The settings are globals shared by the whole test program, so they are set before each test;
    // the limits in the table below depend on these two values.
    void SetUp() override {
        nsProgrammaSettings::Main::PackMinimum = 10;
        nsProgrammaSettings::Main::PackFactor = 10;
    }
    // The group file with these bytes on disk, initialised in the mode given.
    ClsGroepbestand &bestandMet(const QByteArray &bytes, qint32 modus = directeModus) {
        // The bytes go to disk before the object exists, so initialiseer finds a finished file and
        // does not create one.
        schrijfBytes(naam, bytes);
        // The assignment destroys the object of an earlier call, so a reference returned by that
        // call is no longer valid from here on.
        m_bestand = std::make_unique<ClsGroepbestand>("Groep", 16, modus);
        m_bestand->initialiseer(naam);
        return *m_bestand;
    }
    // Neither sister file of the swap, the .bak copy or the temporary copy, may be left behind.
    void verwachtGeenKopieen() {
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::bakKopie(naam)));
        EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
    }
    // Returns the message of the expected error. Other exception types pass through, and a pack
    // that succeeds fails the test and gives an empty text.
    QString verwachtFout(ClsBestandherstel &herstel, ClsGroepbestand &b) {
        try {
            herstel.pack(b);
        } catch (const EKwendelFout &fout) {
            return fout.bericht();
        }
        ADD_FAILURE() << "geen fout";
        return {};
    }
    std::unique_ptr<ClsGroepbestand> m_bestand;
};

// One row of the table. verwijderd is the counter in the header, not the number of slots that are
// marked, and geenPack is the expected answer; packGeadviseerd must be its opposite.
struct Besluit {
    bool alleenControleren, forceer;
    quint32 verwijderd, aantal;
    bool geenPack;
    const char *regel; // the no-pack line, or nullptr when a pack is due
};

class PackBesluit : public Pack, public ::testing::WithParamInterface<Besluit> {};
} // namespace

TEST_P(PackBesluit, VolgtTellerEnInstellingen) {
    const Besluit &b = GetParam();
    QByteArray inhoud;
    // The slots are all written as live, whatever the header says, so the decision can only come
    // from the counter. The cast wraps after 255, which does no harm as the content is not looked
    // at.
    for (quint32 i = 0; i < b.aantal; ++i)
        inhoud += groepslot(quint8(i));
    auto &bestand = bestandMet(header(b.verwijderd) + inhoud);
    HerstelOpstelling o(b.alleenControleren);
    EXPECT_EQ(o.herstel.geenPackNodig(b.forceer, bestand), b.geenPack);
    EXPECT_EQ(o.herstel.packGeadviseerd, !b.geenPack);
    EXPECT_EQ(o.host.regels, b.regel ? QStringList{QString::fromUtf8(b.regel)} : QStringList{});
    EXPECT_EQ(leesBytes(naam), header(b.verwijderd) + inhoud); // deciding changes nothing
}

// With checking only and no force, two limits apply: more than 10 deleted, and deleted * 100 at
// least slots * 10. So 10 of 20 fails the first, 11 of 110 passes both, and 11 of 111 fails the
// second with 1100 < 1110. A full restore or force needs just one deleted record, but zero deleted
// never leads to a pack. Neither does an empty file in a plain check, although 1100 >= 0 would
// hold.
INSTANTIATE_TEST_SUITE_P(
    Tabel, PackBesluit,
    ::testing::Values(Besluit{true, false, 0, 3, true,
                              "Bestandsherstel Groep: geen pack, want 0 verwijderde records van de 3"},
                      Besluit{false, false, 0, 3, true,
                              "Bestandsherstel Groep: geen pack, want 0 verwijderde records van de 3"},
                      Besluit{true, true, 0, 0, true,
                              "Bestandsherstel Groep: geen pack, want 0 verwijderde records van de 0"},
                      Besluit{false, false, 1, 1000, false,
                              nullptr}, // a full restore packs for one deleted record
                      Besluit{true, true, 1, 1000, false, nullptr},
                      Besluit{true, false, 10, 20, true,
                              "Bestandsherstel Groep: geen pack, want 10 verwijderde records van de 20"},
                      Besluit{true, false, 11, 110, false, nullptr}, // 1100 >= 1100
                      Besluit{true, false, 11, 111, true,
                              "Bestandsherstel Groep: geen pack, want 11 verwijderde records van de 111"},
                      Besluit{true, false, 11, 0, true,
                              "Bestandsherstel Groep: geen pack, want 11 verwijderde records van de 0"}));

// Only the header counter is large. The file itself has one slot, so the test needs no gigabytes
// on disk: 50,000,000 * 100 is compared with 1 * 10.
TEST_F(Pack, GrootBestandRekentZonderOverloop) {
    // 50 million deleted of 60 million: the products pass 2^32, the advice must still follow.
    auto &bestand = bestandMet(header(50'000'000) + groepslot(1));
    HerstelOpstelling o(true);
    nsProgrammaSettings::Main::PackFactor = 10;
    EXPECT_FALSE(o.herstel.geenPackNodig(false, bestand)); // 1 slot: 5e9 >= 10
}

TEST_F(Pack, LaatAlleenLevendeSlotsOverInBeideModi) {
    // Each mode gets a fresh file and object, since the pack of the first round has already
    // rewritten the bytes.
    for (qint32 modus : {directeModus, geheugenModus}) {
        SCOPED_TRACE(modus);
        LogOpvanger log;
        auto &bestand = bestandMet(header(2) + vijfSlots, modus);
        HerstelOpstelling o(false);
        auto resultaat = o.herstel.pack(bestand);
        // ASSERT, because the result and its stream are dereferenced below.
        ASSERT_TRUE(resultaat && resultaat->stroom);
        EXPECT_EQ(resultaat->aantal, 3u);
        // The counter stays until the caller has rebuilt from the image.
        EXPECT_EQ(leesBytes(naam), header(2) + gepakt);
        EXPECT_EQ(resultaat->stroom->inhoud(), header(2) + gepakt);
        // The stream stands just after the header, ready for the caller to read the first slot.
        EXPECT_EQ(resultaat->stroom->positie(), 20);
        // The open object must drop the count of 5 it had before the pack; with the old count it
        // would accept indexes past the end of the file.
        EXPECT_EQ(bestand.aantalRecords(), 3u);
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
        EXPECT_EQ(o.host.voortgangen, 3); // one report per live slot
        EXPECT_EQ(o.herstel.voortgangPositie, 3);
        verwachtGeenKopieen();
        // The start line counts every slot read, deleted ones included; the end line gives the
        // difference, 5 - 3 = 2.
        EXPECT_TRUE(log.regels().contains("Groep: start packing #5"));
        EXPECT_TRUE(log.regels().contains("Groep: end packing. Deleted 2"));
        // The file works on as before, and the reset completes the restore's step.
        bestand.zetAantalVerwijderdeRecords(0);
        ClsGroepRecord r;
        // Index 2 was the third live record before, in old slot 4, and has moved up. Record
        // numbers based on position therefore change through a pack.
        EXPECT_EQ(bestand.leesRecord(r, 2), eLeesresultaat::Gelezen);
        EXPECT_EQ(r, groep(5));
        // In memory mode the reset counter reaches the disk only through this save.
        bestand.bewaar();
        EXPECT_EQ(leesBytes(naam), header(0) + gepakt);
    }
}

TEST_F(Pack, AllesVerwijderdGeeftAlleenDeHeader) {
    // No slot survives, so 20 bytes remain, with the counter still at 2.
    auto &bestand = bestandMet(header(2) + groepslot(1, 1) + groepslot(2, 1));
    HerstelOpstelling o(false);
    auto resultaat = o.herstel.pack(bestand);
    EXPECT_EQ(resultaat->aantal, 0u);
    EXPECT_EQ(leesBytes(naam), header(2));
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(Pack, NietsTeLatenHerschrijftDezelfdeBytesEnBehoudtEenArchiefmerk) {
    // The counter claims 4 deleted records while no slot is marked. The pack goes by the status of
    // the slots, so all three stay and the wrong counter is left as it was.
    auto &bestand = bestandMet(header(4) + gepakt);
    HerstelOpstelling o(false);
    EXPECT_EQ(o.herstel.pack(bestand)->aantal, 3u);
    EXPECT_EQ(leesBytes(naam), header(4) + gepakt);
    // Nothing was dropped, so the file does not count as changed and gets no archive mark, unlike
    // after a pack that removes slots.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    // A file changed since the last save keeps that mark, so that crash recovery still sees it.
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    o.herstel.pack(bestand);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
}

TEST_F(Pack, OnbewaardBeeldInGeheugenModusGaatNietVerloren) {
    auto &bestand = bestandMet(header() + groepslot(1), geheugenModus);
    bestand.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(9), true);
    // By now the image holds a deleted record 1 and a live record 9 with counter 1, while the disk
    // still has record 1 as live. A pack that read the disk without saving the image first would
    // keep the wrong record.
    bestand.verwijderRecord(0, true);
    HerstelOpstelling o(false);
    EXPECT_EQ(o.herstel.pack(bestand)->aantal, 1u);
    EXPECT_EQ(leesBytes(naam), header(1) + groepslot(9));
}

TEST_F(Pack, KortBestandFaaltEnLaatAllesStaan) {
    auto &bestand = bestandMet(header(1) + vijfSlots);
    // Four whole slots of 24 bytes and 10 bytes of the fifth: the copying gets through four slots
    // and then meets the end of the file halfway through a slot.
    const QByteArray kort = header(1) + vijfSlots.left(4 * 24 + 10);
    schrijfBytes(naam, kort); // the cached count still says 5
    HerstelOpstelling o(false);
    EXPECT_EQ(verwachtFout(o.herstel, bestand), "Onverwachte eof tijdens herstel van Groep");
    EXPECT_EQ(leesBytes(naam), kort);
    verwachtGeenKopieen();
}

TEST_F(Pack, StopverzoekTijdensHetKopierenLaatAllesStaan) {
    // 0 asks for the stop before the pack begins, 1 while the slots are being copied. In all three
    // cases the original must not have been touched yet.
    for (qint32 stopNa : {0, 1, 3}) {
        SCOPED_TRACE(stopNa);
        auto &bestand = bestandMet(header(2) + vijfSlots);
        HerstelOpstelling o(false);
        o.host.gestopt = stopNa == 0;
        o.host.stopNa = stopNa; // 3: after the last slot, before the swap
        EXPECT_EQ(verwachtFout(o.herstel, bestand), "Bestandsherstel is onderbroken: Groep");
        EXPECT_EQ(leesBytes(naam), header(2) + vijfSlots);
        verwachtGeenKopieen();
    }
}

TEST_F(Pack, AchtergeblevenBakKopieHoudtDePackNietTegen) {
    auto &bestand = bestandMet(header(2) + vijfSlots);
    // Written after bestandMet, because initialising deals with leftover copies itself. Its
    // content differs from that of the file, so using it by mistake would show in the bytes.
    schrijfBytes(nsZusterbestanden::bakKopie(naam), header() + groepslot(7));
    HerstelOpstelling o(false);
    EXPECT_EQ(o.herstel.pack(bestand)->aantal, 3u);
    EXPECT_EQ(leesBytes(naam), header(2) + gepakt);
    verwachtGeenKopieen();
}

TEST_F(Pack, MisluktWisselenLaatHetOudeBestandOpZijnPlaats) {
    // padDeel is the part of the path that selects which file operation fails.
    struct Geval {
        const char *padDeel;
        bool hernoemen; // else deleting fails
        const char *bericht;
    };
    const QByteArray oud = header(2) + vijfSlots;
    // The cases are a failing rename of the .bak copy, a failing rename of the temporary copy and
    // a leftover .bak that cannot be deleted. Wherever the swap stops, the old bytes must be found
    // under the normal name.
    for (const Geval &g : {Geval{"_gr.kwlbak", true, "Kan bestand niet hernoemen: Groep"},
                           Geval{"_gr.kwl$$$", true, "Kan bestand niet hernoemen: Groep"},
                           Geval{"_gr.kwlbak", false, "Kan .bak bestand niet verwijderen: Groep"}}) {
        SCOPED_TRACE(g.padDeel);
        auto &bestand = bestandMet(oud);
        // Deleting can only fail if there is something to delete, so this case needs a leftover
        // copy.
        if (!g.hernoemen)
            schrijfBytes(nsZusterbestanden::bakKopie(naam), header());
        HerstelOpstelling o(false);
        {
            // The forced failures last as long as fs. The block ends before the read and the
            // cleanup below, which need a working file system.
            ClsFoutBestandssysteem fs;
            if (g.hernoemen)
                fs.faalHernoemen(g.padDeel);
            else
                fs.faalVerwijderen(g.padDeel);
            EXPECT_EQ(verwachtFout(o.herstel, bestand), g.bericht);
            EXPECT_EQ(leesBytes(naam), oud);
        }
        // The next operation opens the file again and finds the old content.
        ClsGroepRecord r;
        // Index 4 exists only in the old version; the packed file would have three records.
        EXPECT_EQ(bestand.leesRecord(r, 4), eLeesresultaat::Gelezen);
        nsBestandssysteem::verwijder(nsZusterbestanden::tijdelijkeKopie(naam));
        // The copy can be read-only, and Windows refuses to delete such a file. Without this
        // cleanup the next case would start with leftovers.
        nsBestandssysteem::zetAttributen(nsZusterbestanden::bakKopie(naam), FILE_ATTRIBUTE_NORMAL);
        nsBestandssysteem::verwijder(nsZusterbestanden::bakKopie(naam));
    }
}

TEST_F(Pack, CrashBijElkeStapLaatEenHeleVersieVoorDeVolgendeOpening) {
    const QByteArray oud = header(2) + vijfSlots, nieuw = header(2) + gepakt;
    bool gepaktGezien = false;
    int stap = 1;
    // Round n crashes at step n. The loop has no fixed end: it stops at the first round that runs
    // through without a crash, so it grows along when the pack gets more steps.
    for (;; ++stap) {
        SCOPED_TRACE(stap);
        auto &bestand = bestandMet(oud);
        bool gecrasht;
        {
            HerstelOpstelling o(false);
            CrashBestandssysteem fs(stap);
            try {
                o.herstel.pack(bestand);
            } catch (const Crash &) {
            }
            // Copied out because fs ends with this block, and with it the simulated crash; the
            // recovery has to run on the normal file system.
            gecrasht = fs.gecrasht;
        }
        // Must come before the next opening: a stream still held by the old object would keep the
        // file in use.
        m_bestand.reset(); // the crashed run's objects are gone
        ClsGroepbestand volgende("Groep", 16, directeModus);
        // Initialising is what recovers: it has to choose one version and clear away the copies.
        volgende.initialiseer(naam);
        const QByteArray na = leesBytes(naam);
        EXPECT_TRUE(na == oud || na == nieuw) << na.toHex().toStdString();
        gepaktGezien = gepaktGezien || na == nieuw;
        verwachtGeenKopieen();
        // The count must belong to the version that was recovered, 3 for the packed file and 5 for
        // the old one.
        EXPECT_EQ(volgende.aantalRecords(), na == nieuw ? 3u : 5u);
        // Releases the file so that the next round can write the old bytes again.
        volgende.sluit();
        if (!gecrasht)
            break;
    }
    // The last round does not crash, so a value above 5 means at least five rounds that did.
    EXPECT_GT(stap, 5); // every change of the pack was a crash point
    // The last round finishes its pack, so at least that one must end with the packed bytes.
    EXPECT_TRUE(gepaktGezien);
}

TEST_F(Pack, ControleNaOpenenStoptBijHetEersteBestandDatEenPackVraagt) {
    struct Bestand {
        QString naam;
        quint32 verwijderd, aantal;
    };
    // Owns the objects; lijst holds bare pointers to them and may not be used after this vector is
    // gone.
    std::vector<std::unique_ptr<ClsGroepbestand>> bestanden;
    std::vector<ClsRecordbestand *> lijst;
    // Only b asks for a pack: 20 is more than 10, and 20 * 100 = 2000 against 40 * 10 = 400. The
    // third file is there to show whether the check goes on after b.
    for (const Bestand &b :
         {Bestand{"a_gr.kwl", 0, 3}, Bestand{"b_gr.kwl", 20, 40}, Bestand{"c_gr.kwl", 0, 1}}) {
        QByteArray inhoud;
        for (quint32 i = 0; i < b.aantal; ++i)
            inhoud += groepslot(1, i < b.verwijderd ? 1 : 0);
        schrijfBytes(map.pad(b.naam), header(b.verwijderd) + inhoud);
        bestanden.push_back(std::make_unique<ClsGroepbestand>(b.naam.left(1), 16, directeModus));
        bestanden.back()->initialiseer(map.pad(b.naam));
        lijst.push_back(bestanden.back().get());
    }
    HerstelOpstelling o(true);
    // True means that a pack is needed. b gives no line because its answer is not "geen pack", and
    // the missing line for c shows that the check stopped at b.
    EXPECT_TRUE(o.herstel.controleerRecordbestanden(lijst));
    EXPECT_EQ(o.host.regels,
              QStringList{"Bestandsherstel a: geen pack, want 0 verwijderde records van de 3"});
    EXPECT_EQ(leesBytes(map.pad("b_gr.kwl")).size(), 20 + 40 * 24); // nothing packed

    HerstelOpstelling gestopt(true);
    // With the stop requested beforehand the answer is false, although b still qualifies for a
    // pack.
    gestopt.host.gestopt = true;
    EXPECT_FALSE(gestopt.herstel.controleerRecordbestanden(lijst));
    EXPECT_EQ(gestopt.host.regels.size(), 1);
}
