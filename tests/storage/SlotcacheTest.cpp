// The read cache of direct-mode record files: every read, after any change through any path, gives
// what the file holds; and the cache itself stays within its bound.
#include "HerstelHost.h"
#include "RecordbestandFixture.h"
#include "storage/ClsSlotcache.h"
#include "storage/nsZusterbestanden.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "settings/nsProgrammastatus.h"

#include <functional>

namespace {
// What the file on disk says of slot n: its result and its record bytes.
struct OpSchijf {
    eLeesresultaat resultaat;
    ClsGroepRecord record;
};

OpSchijf opSchijf(const QByteArray &bytes, quint32 n) {
    const qsizetype begin = 20 + qsizetype(n) * 24;
    OpSchijf r{eLeesresultaat::TeHoog, {}};
    if (begin + 24 > bytes.size())
        return r;
    const auto *slot = reinterpret_cast<const quint8 *>(bytes.constData()) + begin;
    r.record.leesVan(std::span<const quint8, 20>(slot + 4, 20));
    r.resultaat =
        qFromLittleEndian<quint32>(slot) == 0 ? eLeesresultaat::Gelezen : eLeesresultaat::Verwijderd;
    return r;
}

class Slotcache : public RecordbestandTest {
protected:
    // Ten records 1..10 on disk, the file open in direct mode and every record read once, so that
    // the cache holds the whole file before the change.
    void SetUp() override {
        QByteArray inhoud = header();
        for (quint8 i = 1; i <= 10; ++i)
            inhoud += groepslot(i);
        schrijfBytes(naam, inhoud);
        bestand.initialiseer(naam);
        leesAlles(bestand);
    }

    static void leesAlles(ClsGroepbestand &b) {
        ClsGroepRecord r;
        for (quint32 n = 0; n < b.aantalRecords(); ++n)
            b.leesRecord(r, n);
    }

    // Every slot up to one past the count reads as the disk says.
    void verwachtSchijf(ClsGroepbestand &b) {
        const QByteArray bytes = leesBytes(naam);
        ASSERT_EQ(b.aantalRecords(), quint32((bytes.size() - 20) / 24));
        for (quint32 n = 0; n <= b.aantalRecords(); ++n) {
            SCOPED_TRACE(n);
            const OpSchijf verwacht = opSchijf(bytes, n);
            ClsGroepRecord r;
            ASSERT_EQ(b.leesRecord(r, n), verwacht.resultaat);
            if (verwacht.resultaat != eLeesresultaat::TeHoog)
                EXPECT_EQ(r, verwacht.record);
        }
    }

    ClsGroepbestand bestand{"Groep", 16, directeModus};
};

QByteArray slotsVan(std::initializer_list<quint8> waarden) {
    QByteArray r = header();
    for (quint8 w : waarden)
        r += groepslot(w);
    return r;
}
} // namespace

TEST_F(Slotcache, ElkeWijzigingIsMeteenTeLezen) {
    struct Geval {
        const char *naam;
        std::function<void(ClsGroepbestand &, const QString &)> wijziging;
    };
    const std::vector<Geval> gevallen{
        {"overschrijven",
         [](ClsGroepbestand &b, const QString &) { ASSERT_TRUE(b.schrijfRecord(groep(0x55), 4, true)); }},
        {"verwijderen", [](ClsGroepbestand &b, const QString &) { ASSERT_TRUE(b.verwijderRecord(9, true)); }},
        {"verwijderd weer levend",
         [](ClsGroepbestand &b, const QString &) {
             ASSERT_TRUE(b.verwijderRecord(0, true));
             ClsGroepRecord r;
             ASSERT_EQ(b.leesRecord(r, 0), eLeesresultaat::Verwijderd);
             ASSERT_TRUE(b.schrijfRecord(groep(0x66), 0, true));
         }},
        {"toevoegen na een gelezen laatste blok",
         [](ClsGroepbestand &b, const QString &) {
             ASSERT_TRUE(b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0x77), true));
             ASSERT_TRUE(b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0x78), true));
         }},
        {"afgebroken overschrijving",
         [](ClsGroepbestand &b, const QString &) {
             ClsFoutBestandssysteem fs;
             fs.faalSchrijvenNa("_gr.kwl", 10); // the status word and six record bytes
             EXPECT_THROW(b.schrijfRecord(groep(0x88), 2, true), EKwendelFout);
         }},
        {"gesloten, buiten het programma vervangen en opnieuw gelezen",
         [](ClsGroepbestand &b, const QString &pad) {
             b.sluit();
             schrijfBytes(pad, slotsVan({21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
         }},
        {"gesloten, korter gemaakt en opnieuw geinitialiseerd",
         [](ClsGroepbestand &b, const QString &pad) {
             b.sluit();
             schrijfBytes(pad, slotsVan({31, 32, 33}));
             b.initialiseer(pad);
         }},
        {"een ander bestand eroverheen hernoemd",
         [](ClsGroepbestand &b, const QString &pad) {
             const QString ander = pad + "_ander";
             schrijfBytes(ander, slotsVan({41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52}));
             b.sluit();
             nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
             ASSERT_TRUE(nsBestandssysteem::vervang(ander, pad));
             b.herlaadAantalRecords();
         }},
        {"in geheugenmodus gewijzigd en terug",
         [](ClsGroepbestand &b, const QString &) {
             b.zetModus(geheugenModus);
             ASSERT_TRUE(b.schrijfRecord(groep(0x99), 5, true));
             ASSERT_TRUE(b.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0x9A), true));
             b.zetModus(directeModus);
         }},
        {"gepakt",
         [](ClsGroepbestand &b, const QString &) {
             ASSERT_TRUE(b.verwijderRecord(1, true));
             ASSERT_TRUE(b.verwijderRecord(6, true));
             HerstelOpstelling opstelling(false);
             ASSERT_NE(opstelling.herstel.pack(b), nullptr);
         }},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        bestand.sluit();
        SetUp();
        g.wijziging(bestand, naam);
        verwachtSchijf(bestand);
        // Read a second time from the cache, and once more after the file was closed.
        verwachtSchijf(bestand);
        bestand.sluit();
        verwachtSchijf(bestand);
        bestand.sluit();
    }
}

TEST_F(Slotcache, TweeBestandenOpEenPadZienElkaarsWijzigingen) {
    // While one holds the file open, the other cannot write it: no write escapes the first's cache.
    ClsGroepbestand tweede{"Groep", 16, directeModus};
    tweede.initialiseer(naam);
    leesAlles(tweede);
    EXPECT_THROW(tweede.schrijfRecord(groep(0xB1), 3, true), EKwendelFout);
    verwachtSchijf(bestand);

    bestand.sluit();
    ASSERT_TRUE(tweede.schrijfRecord(groep(0xB1), 3, true));
    ASSERT_TRUE(tweede.voegNieuwRecordToeAanHetEindeVanHetDatabestand(groep(0xB2), true));
    tweede.sluit();
    bestand.herlaadAantalRecords();
    verwachtSchijf(bestand);
    verwachtSchijf(tweede);

    tweede.sluit();
    ASSERT_TRUE(bestand.verwijderRecord(3, true));
    bestand.sluit();
    verwachtSchijf(tweede);
    EXPECT_EQ(leesBytes(naam).mid(20 + 3 * 24, 24), groepslot(0xB1, 1));
}

TEST(SlotcacheBlokken, BlijftBinnenDeGrensEnLaatHetOudsteBlokGaan) {
    // Slots of 24 bytes: 682 to a block of 16 kB; room for two blocks and a bit.
    ClsSlotcache cache(24, 2 * 682 * 24 + 100);
    ASSERT_EQ(cache.slotsPerBlok(), 682u);
    const auto blok = [](quint8 waarde, quint32 aantal) {
        return QByteArray(qsizetype(aantal) * 24, char(waarde));
    };
    cache.leg(0, blok(1, 682));
    cache.leg(682, blok(2, 682));
    ASSERT_NE(cache.slot(681), nullptr);
    EXPECT_EQ(cache.slot(681)[0], 1);
    EXPECT_EQ(cache.slot(682)[23], 2);
    cache.leg(5 * 682, blok(3, 10) + "rest"); // a short last block; the fragment is no slot
    EXPECT_EQ(cache.slot(0), nullptr);        // the oldest went
    EXPECT_NE(cache.slot(682), nullptr);
    EXPECT_NE(cache.slot(5 * 682 + 9), nullptr);
    EXPECT_EQ(cache.slot(5 * 682 + 10), nullptr);
    EXPECT_EQ(cache.bytes(), (682 + 10) * 24);

    cache.vergeet(700);
    EXPECT_EQ(cache.slot(682), nullptr);
    EXPECT_EQ(cache.bytes(), 10 * 24);
    // Forgotten and laid again many times: the bound and the queue hold.
    for (int i = 0; i < 1000; ++i) {
        cache.vergeet(0);
        cache.leg(0, blok(4, 682));
    }
    EXPECT_LE(cache.bytes(), 2 * 682 * 24 + 100);
    EXPECT_EQ(cache.slot(100)[0], 4);
    cache.leeg();
    EXPECT_EQ(cache.bytes(), 0);
    EXPECT_EQ(cache.slot(5 * 682), nullptr);
}
