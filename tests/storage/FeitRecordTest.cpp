// The fact record without a tree: its bytes, the postal code, equality, copy, period and matching kinds.
#include "storage/ClsFeitRecord.h"

#include "dates/ClsDatum.h"

#include <gtest/gtest.h>

#include <QtEndian>

namespace {
// The array starts uninitialised, so the comparisons below hold only if schrijfNaar fills all 64
// bytes, unused ones included.
std::array<quint8, 64> bytesVan(const ClsFeitRecord &f) {
    std::array<quint8, 64> b;
    f.schrijfNaar(b);
    return b;
}

// Day and month may be 0 for a date known by its year alone; the qualification and the BC flag end
// up in the same 32-bit word.
quint32 datum(int dag, int maand, int jaar, eDatumKwalificatie k = eDatumKwalificatie::Exact, bool bc = false) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(dag, maand, jaar);
    d.zetKwalificatie(k);
    d.zetVoorChristus(bc);
    return d.waarde();
}
} // namespace

TEST(FeitRecord, BytesVanEenNieuwEnEenGevuldRecord) {
    ClsFeitRecord f;
    std::array<quint8, 64> leeg{};
    // A new record is all zero except the signed word at offset 4, which holds -1 and so is stored
    // as four 0xFF bytes.
    qToLittleEndian<qint32>(-1, leeg.data() + 4);
    EXPECT_EQ(bytesVan(f), leeg);

    f.id = 7;
    f.soort = nsFeitsoort::Adres;
    f.zetPostcode(QStringLiteral("1234 AB"));
    f.recordnummer = 3;
    f.waarde = 11;
    f.notitie = 0x01020304;
    const auto b = bytesVan(f);
    EXPECT_EQ(qFromLittleEndian<quint32>(b.data()), 7u);
    // Seven characters and the NUL fill bytes 12 to 19 of the 16-byte field, which runs to byte
    // 27; the record number follows at 28.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(b.data() + 12), 8), QByteArray("1234 AB\0", 8));
    EXPECT_EQ(qFromLittleEndian<quint32>(b.data() + 28), 3u);
    EXPECT_EQ(qFromLittleEndian<quint32>(b.data() + 40), 11u);
    EXPECT_EQ(qFromLittleEndian<quint32>(b.data() + 60), 0x01020304u);
    ClsFeitRecord terug;
    terug.leesVan(b);
    EXPECT_EQ(bytesVan(terug), b);
}

TEST(FeitRecord, PostcodeInWindows1252Afgesloten) {
    ClsFeitRecord f;
    // ü and € each have a single byte in Windows-1252, while ł has none.
    f.zetPostcode(QStringLiteral("Zürich €ł"));
    EXPECT_EQ(f.postcodeAlsTekst(), QStringLiteral("Zürich €?")); // "?" for what the code page lacks
    f.zetPostcode(QStringLiteral("1234567890ABCDEFGH"));
    EXPECT_EQ(f.postcodeAlsTekst(), QStringLiteral("1234567890ABCDE")); // 15 and the NUL
    EXPECT_EQ(f.postcode[15], 0);
}

TEST(FeitRecord, GelijkeInhoudVolledigeGelijkheidEnKopie) {
    ClsFeitRecord a;
    a.soort = nsFeitsoort::Beroep;
    a.beroep = 4;
    a.zetPostcode(QStringLiteral("AB"));
    ClsFeitRecord b = a;
    b.id = 2;
    b.recordnummer = 9;
    // "AB" ends with its NUL at index 2, so index 5 lies in the ignored tail.
    b.postcode[5] = 'x'; // after the NUL: not significant
    EXPECT_TRUE(a.isGelijk(b));
    EXPECT_FALSE(a == b);
    // Once id and record number match, operator== holds too, although byte 5 still differs: it
    // skips the tail just as isGelijk does.
    b.id = a.id;
    b.recordnummer = a.recordnummer;
    EXPECT_TRUE(a == b);
    b.zetPostcode(QStringLiteral("AC"));
    EXPECT_FALSE(a.isGelijk(b));

    ClsFeitRecord opgeslagen;
    opgeslagen.id = 12;
    opgeslagen.recordnummer = 5;
    // Only the contents are taken over; the target keeps its id and record number, so a stored
    // record stays in its own slot.
    opgeslagen.kopieerGegevens(b);
    EXPECT_EQ(opgeslagen.id, 12u);
    EXPECT_EQ(opgeslagen.recordnummer, 5u);
    EXPECT_TRUE(opgeslagen.isGelijk(b));
}

TEST(FeitRecord, Periode) {
    using K = eDatumKwalificatie;
    // Only years are shown: equal years collapse into one, a 0 date makes the period open on that
    // side, and a BC year gets a minus sign.
    const struct {
        quint32 begin, eind;
        const char *periode;
    } gevallen[] = {
        {datum(3, 3, 1900), datum(1, 6, 1900), "1900"},
        {datum(3, 3, 1850), datum(1, 6, 1900), "1850 - 1900"},
        {datum(0, 0, 1850, K::Omstreeks), 0, "vanaf ±1850"},
        {0, datum(0, 0, 50, K::Exact, true), "tot -50"},
        {datum(0, 0, 1800, K::Voor), datum(0, 0, 1810, K::Na), "<1800 - >1810"},
        {0, 0, ""},
    };
    for (const auto &g : gevallen) {
        ClsFeitRecord f;
        f.begindatum = g.begin;
        f.einddatum = g.eind;
        EXPECT_EQ(f.periodeAlsTekst(), QString::fromUtf8(g.periode)) << g.periode;
    }
}

TEST(FeitRecord, SoortenVoorOnlineMatchen) {
    // The range goes one past the listed kinds on the low side, to the -1 of no kind; nothing else
    // is set, so the kind alone decides.
    for (qint32 soort = -1; soort <= 11; ++soort) {
        ClsFeitRecord f;
        f.soort = soort;
        const bool verwacht = soort == 0 || soort == 1 || soort == 2 || soort == 5 || soort == 7;
        EXPECT_EQ(f.isRelevantVoorMatching(), verwacht) << soort;
    }
}
