// Loading an index file: whole entries after the header, in file order, for every entry size.
#include "IndexbestandFixture.h"

#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

namespace {
// Bytes that run 1, 32, 63 and so on, modulo 256. As 31 is odd, no value returns within 256
// positions, so an entry read from a slightly wrong offset shows up as other bytes.
QByteArray patroon(qsizetype n) {
    QByteArray b(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        b[i] = char(i * 31 + 1);
    return b;
}
} // namespace

// Runs the same checks for each index type. A type has to offer Record::grootte and a schrijfNaar
// that fills exactly that many bytes.
template <typename B> class Laden : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString pad = map.pad("boom_idx.kwl");

    // Loads a file of exactly these bytes into a new object and answers its entries' bytes.
    QByteArray laad(const QByteArray &inhoud) {
        // An earlier call leaves the file read-only, which would make opening it for writing fail.
        // On the first call there is no file yet, so the result is not checked.
        nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
        QFile f(pad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
        // Closing flushes the bytes and frees the file before the index object opens it.
        f.close();
        B bestand("Test index", 1, directeModus);
        bestand.initialiseer(pad);
        EXPECT_TRUE(bestand.leesIndex());
        EXPECT_EQ(leesBytes(pad), inhoud); // loading changes nothing on disk
        QByteArray bytes;
        bestand.leesRecords([&](auto records) {
            for (const auto &r : records) {
                QByteArray b(E, '\0');
                // Turning the loaded entries back into bytes lets one comparison cover every entry
                // type, without knowing its fields. The span has the fixed size E, so b must be
                // exactly that long.
                r.schrijfNaar(std::span<quint8, E>(reinterpret_cast<quint8 *>(b.data()), E));
                bytes += b;
            }
        });
        return bytes;
    }
    static constexpr quint32 E = B::Record::grootte;
};

using Bestandssoorten = ::testing::Types<ClsMateriaalJoinbestand, ClsFeitJoinbestand, ClsGroepJoinbestand,
                                         ClsKoppelingIndexbestand, ClsSleutelIndexbestand,
                                         ClsRelatieIndexbestand, ClsMyHeritageMatchIndexbestand,
                                         ClsMyHeritageValueAddIndexbestand, ClsMateriaalJoinbestandVersie72>;
TYPED_TEST_SUITE(Laden, Bestandssoorten);

TYPED_TEST(Laden, AlleenHeleRecordsNaDeKopInBestandsvolgorde) {
    constexpr qsizetype E = TestFixture::E;
    // The header is skipped unchecked: not-zero header bytes load like any other.
    const QByteArray inhoud = patroon(20 + 3 * E + 5);
    // The expected number is (size - 20) / E, rounded down. With E = 8, a file of 27 bytes gives
    // no entry, 28 gives one, and 49 gives three with the last 5 bytes ignored.
    std::vector<std::pair<qsizetype, qsizetype>> gevallen{{0, 0},      {20, 0},         {20 + E - 1, 0},
                                                          {20 + E, 1}, {20 + 3 * E, 3}, {20 + 3 * E + 5, 3}};
    // A header that is cut short is no error: sizes 1 to 19 load as an empty index, and laad()
    // also expects leesIndex to answer true for them.
    for (qsizetype g = 1; g < 20; ++g)
        gevallen.push_back({g, 0});
    for (const auto &[grootte, aantal] : gevallen)
        EXPECT_EQ(this->laad(inhoud.left(grootte)), inhoud.mid(20, aantal * E)) << "bestand van " << grootte;
}

TEST_F(IndexbestandTest, OngesorteerdeEnDubbeleRecordsBlijvenZoalsZeStaan) {
    // Loading neither sorts nor removes duplicates, so the array is only in key order when the
    // file was.
    schrijfBytes(naam, sleutelbestand({{9, 0}, {3, 1}, {3, 1}}));
    index.leesIndex();
    EXPECT_EQ(alleRecords(index), (std::vector<ClsIndexRecord>{{9, 0}, {3, 1}, {3, 1}}));
    // Loading twice gives the same array, not twice the entries.
    index.leesIndex();
    EXPECT_EQ(index.aantal(), 3u);
}

TEST_F(IndexbestandTest, EenVerdwenenBestandLaadtNiets) {
    // The entry in memory must be gone afterwards: a missing file counts as an empty index and
    // replaces the array, with true as the answer.
    vul({{1, 1}});
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(QFile::remove(naam));
    EXPECT_TRUE(index.leesIndex());
    EXPECT_EQ(index.aantal(), 0u);
}

TEST_F(IndexbestandTest, TeKortGelezenMeldtDeAliasEnLaatGeenStroomOpen) {
    schrijfBytes(naam, sleutelbestand({{1, 0}, {2, 1}, {3, 2}}));
    {
        // The block ends the simulated fault before the checks below, which need the real file
        // system again.
        ClsFoutBestandssysteem fouten;
        fouten.faalLezenNa(naam, 8); // one entry of three
        try {
            index.leesIndex();
            FAIL() << "geen fout";
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "Lezen van indexrecords niet gelukt voor Geboorte index");
        }
    }
    // The entry that was read before the failure is not kept, so a partly loaded index cannot pass
    // for a whole one.
    EXPECT_EQ(index.aantal(), 0u);
    EXPECT_FALSE(nsBestandssysteem::isInGebruik(naam));
    EXPECT_TRUE(index.leesIndex()); // the file is free again
    EXPECT_EQ(index.aantal(), 3u);
}

TEST_F(IndexbestandTest, EenBestandDatNietOpentGeeftDeFoutVanHetOpenen) {
    schrijfBytes(naam, sleutelbestand({{1, 0}}));
    ClsFoutBestandssysteem fouten;
    fouten.faalOpenen(naam);
    // A file that exists but does not open throws, whereas a file that has disappeared loads as
    // empty.
    EXPECT_THROW(index.leesIndex(), EKwendelFout);
}
