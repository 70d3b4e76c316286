// The person record: its stored bytes, the comparison, the copy and the age texts.
#include "support/QStringAfdruk.h"

#include "storage/ClsPersoonRecord.h"

#include <gtest/gtest.h>

namespace {
using Bytes = std::array<quint8, ClsPersoonRecord::opgeslagenGrootte>;

// The array is not initialised, so schrijfNaar has to write every byte, padding included, for the
// comparisons below to mean anything.
Bytes bytesVan(const ClsPersoonRecord &r) {
    Bytes b;
    r.schrijfNaar(b);
    return b;
}

ClsPersoonRecord uit(const Bytes &b) {
    ClsPersoonRecord r;
    r.leesVan(b);
    return r;
}

// The gaps after the single-byte fields at 21 and 68 and after the flags at 33 to 36; the next
// words start at 24, 40 and 72.
bool isOpvulling(size_t k) {
    return k == 22 || k == 23 || (k >= 37 && k <= 39) || (k >= 69 && k <= 71);
}

ClsDatum d(int dag, int maand, int jaar) {
    return ClsDatum::vanDagMaandJaar(dag, maand, jaar);
}
} // namespace

TEST(PersoonRecord, EenNieuwRecordIsNulMetBegravenEnOnbepaaldGeslacht) {
    Bytes verwacht{};
    // Byte 21 is lijkbezorging and byte 32 is geslacht, the two fields whose default is not 0.
    verwacht[21] = 1;
    verwacht[32] = 2;
    EXPECT_EQ(bytesVan(ClsPersoonRecord()), verwacht);
}

TEST(PersoonRecord, VeldenOpHunPlaatsEnOpvullingAlsNul) {
    // Every byte its offset + 1; the padding read as 0xEE is written back as 0.
    Bytes b;
    // The highest offset used is 143, so k + 1 still fits in a byte and no two fields share a
    // value. id gets 1, 2, 3, 4, which reads as 0x04030201.
    for (size_t k = 0; k < b.size(); ++k)
        b[k] = isOpvulling(k) ? 0xEE : quint8(k + 1);
    const ClsPersoonRecord r = uit(b);
    EXPECT_EQ(r.id, 0x04030201u);
    EXPECT_EQ(r.lijkbezorging, 22);
    EXPECT_EQ(r.geslacht, 33);
    EXPECT_EQ(r.vlaggen, 0x25242322u); // unaligned at 33
    EXPECT_EQ(r.recordnummer, 0x2C2B2A29u);
    EXPECT_EQ(r.aanvullingen, 69);
    EXPECT_EQ(r.ongebruikt, 0x64636261u); // the spare word at 96
    EXPECT_EQ(r.toestemmingNotitie, 0x908F8E8Du);
    // The expected bytes are the input with its padding cleared, so this also proves that no byte
    // outside the padding is lost.
    Bytes terug = b;
    for (size_t k = 0; k < b.size(); ++k)
        if (isOpvulling(k))
            terug[k] = 0;
    EXPECT_EQ(bytesVan(r), terug);
}

TEST(PersoonRecord, GelijkOverElkVeldEnElkeBitBehalveBit3) {
    Bytes basis;
    for (size_t k = 0; k < basis.size(); ++k)
        basis[k] = isOpvulling(k) ? 0 : quint8(k * 7);
    const ClsPersoonRecord origineel = uit(basis);
    EXPECT_TRUE(persoonRecordsGelijk(ClsPersoonRecord(), ClsPersoonRecord()));
    // Flips one bit at a time and expects inequality, so a field that is added to the record but
    // forgotten in the comparison fails here with its byte and bit. Padding is skipped because
    // reading drops it.
    for (size_t k = 0; k < basis.size(); ++k) {
        if (isOpvulling(k))
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            Bytes anders = basis;
            anders[k] ^= quint8(1u << bit);
            // Byte 33 is the lowest byte of the flags, so this is the flag with value 8. It is the
            // single bit that may differ between equal records.
            const bool bit3 = k == 33 && bit == 3;
            EXPECT_EQ(persoonRecordsGelijk(origineel, uit(anders)), bit3) << "byte " << k << " bit " << bit;
        }
    }
}

TEST(PersoonRecord, KopieNeemtAllesMeeBehalveBit3) {
    ClsPersoonRecord bron;
    bron.id = 5;
    bron.vlaggen = 0xFFFFFFFFu;
    bron.ongebruikt = 0xCAFE;
    bron.aanvullingen = 9;

    ClsPersoonRecord nieuw;
    // Kept apart from the declaration on purpose: written as one line it would test the copy
    // constructor, which has its own check below.
    nieuw = bron;
    EXPECT_EQ(nieuw.vlaggen, 0xFFFFFFF7u); // bit 27 and every other unused bit come along
    EXPECT_EQ(nieuw.ongebruikt, 0xCAFEu);
    EXPECT_EQ(nieuw.aanvullingen, 9);
    EXPECT_TRUE(persoonRecordsGelijk(nieuw, bron));
    EXPECT_FALSE(ClsPersoonRecord(bron).heeftVlag(ePersoonVlag::Ongebruikt3));

    ClsPersoonRecord doel;
    doel.zetVlag(ePersoonVlag::Ongebruikt3, true);
    // The default record clears everything else in doel, but not bit 3, which belongs to the
    // target.
    doel = ClsPersoonRecord();
    EXPECT_TRUE(doel.heeftVlag(ePersoonVlag::Ongebruikt3)); // the target keeps its own bit 3

    const Bytes voor = bytesVan(bron);
    // bron still has bit 3 set, so an assignment to itself that cleared the bit would show in the
    // bytes.
    bron = bron;
    EXPECT_EQ(bytesVan(bron), voor);
}

TEST(PersoonRecord, LeeftijdTussenTweeDatums) {
    // Day 0 and month 14 stand for a date of which only the year is known.
    ClsDatum omstreeks = d(0, 14, 1900);
    omstreeks.zetKwalificatie(eDatumKwalificatie::Omstreeks);
    // nul asks for whole years as a bare number, so the same month and three days gives "1 maand"
    // without it and "0" with it. From 10 February 1900 to 9 February 1942 is 41, one day short of
    // 42. With only the year 1900 known, the birthday in 1912 may or may not have passed by 15
    // June, hence "11 of 12".
    const struct {
        ClsDatum start, eind;
        bool nul;
        QString leeftijd;
    } gevallen[] = {
        {d(10, 2, 1950), d(13, 3, 1950), false, "1 maand"},
        {d(10, 2, 1950), d(12, 4, 1950), false, "2 maanden"},
        {d(10, 2, 1950), d(11, 2, 1950), false, "1 dag"},
        {d(10, 2, 1950), d(13, 3, 1950), true, "0"},
        {d(10, 2, 1900), d(9, 2, 1942), false, "41"},
        {d(0, 14, 1900), d(15, 6, 1912), false, "11 of 12"}, // no month: one of two years
        {omstreeks, d(15, 6, 1912), false, "±12"},
        {d(1, 6, 1950), d(1, 1, 1950), false, "0"}, // start after the end in the same year
        {d(1, 1, 1951), d(1, 6, 1950), false, ""},
        {d(0, 0, ClsDatum::OnbekendJaar), d(1, 6, 1950), false, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsPersoonRecord::leeftijdTussen(g.start, g.eind, g.nul), g.leeftijd) << g.leeftijd.toStdString();
    // A start in the future gives an empty text, even when the end date lies later still.
    ClsDatum morgen = ClsDatum::vandaag();
    morgen.telDagenOp(1);
    EXPECT_EQ(ClsPersoonRecord::leeftijdTussen(morgen, d(1, 1, 9000), false), "");
}

TEST(PersoonRecord, LeeftijdNuOfBijOverlijden) {
    // leeftijd takes no end date, so for someone alive the expected ages have to be built from the
    // current day.
    const ClsDatum vandaag = ClsDatum::vandaag();
    ClsDatum gisteren = vandaag;
    gisteren.telDagenOp(-1);
    ClsDatum tienJaarGeleden = vandaag;
    // Ten years before a leap year is never a leap year, so 29 February would not exist there and
    // becomes the 28th. The age is still 10 on that day.
    tienJaarGeleden.zetJaar(vandaag.jaar() - 10);
    if (tienJaarGeleden.maand() == 2 && tienJaarGeleden.dag() == 29)
        tienJaarGeleden.zetDag(28);

    // Fills a fresh record in a single expression, so that each row of the table can carry its
    // own.
    auto met = [](auto vul) {
        ClsPersoonRecord r;
        vul(r);
        return r;
    };
    const struct {
        const char *naam;
        ClsPersoonRecord r;
        bool nul;
        QString leeftijd;
    } gevallen[] = {
        {"vandaag geboren", met([&](ClsPersoonRecord &r) { r.geboorteDatum = vandaag; }), false, "0 dagen"},
        {"vandaag, nul als getal", met([&](ClsPersoonRecord &r) { r.geboorteDatum = vandaag; }), true, "0"},
        {"gisteren geboren", met([&](ClsPersoonRecord &r) { r.geboorteDatum = gisteren; }), false, "1 dag"},
        {"alleen gedoopt", met([&](ClsPersoonRecord &r) { r.doopDatum = tienJaarGeleden; }), false, "~10"},
        {"alleen begraven", met([&](ClsPersoonRecord &r) {
             // The burial stands in for the missing date of death, which makes the age
             // approximate: "~50". A baptism used instead of a birth gets the same mark.
             r.geboorteDatum = d(1, 1, 1900);
             r.begrafenisDatum = d(1, 6, 1950);
             r.zetVlag(ePersoonVlag::Overleden, true);
         }),
         false, "~50"},
        {"overleden", met([&](ClsPersoonRecord &r) {
             r.geboorteDatum = d(1, 1, 1900);
             r.overlijdensDatum = d(1, 6, 1950);
             r.zetVlag(ePersoonVlag::Overleden, true);
         }),
         false, "50"},
        {"levenloos geboren", met([&](ClsPersoonRecord &r) {
             // The flag alone is enough for "0"; without it this birth date would give an age
             // counted up to today.
             r.geboorteDatum = d(1, 1, 1900);
             r.zetVlag(ePersoonVlag::LevenloosGeboren, true);
         }),
         false, "0"},
        {"overleden zonder datums", met([&](ClsPersoonRecord &r) {
             // Marked as deceased without a date of death or burial, so the age is unknown and
             // stays empty instead of running on to today.
             r.geboorteDatum = d(1, 1, 1900);
             r.zetVlag(ePersoonVlag::Overleden, true);
         }),
         false, ""},
        {"zonder geboorte en doop", ClsPersoonRecord(), false, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsPersoonRecord::leeftijd(g.r, g.nul), g.leeftijd) << g.naam;
}
