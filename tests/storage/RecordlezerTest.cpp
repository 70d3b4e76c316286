// Reading a record file a block at a time gives what reading it record by record gives.
#include "RecordbestandFixture.h"

#include "storage/ClsRecordlezer.h"

#include <numeric>

namespace {
class Recordlezer : public RecordbestandTest, public ::testing::WithParamInterface<qint32> {};

// More slots than one block holds, some deleted, and a fragment of a slot at the end.
QByteArray groepbestandVan(int aantal) {
    QByteArray inhoud = header();
    for (int i = 0; i < aantal; ++i)
        inhoud += groepslot(quint8(i), i % 7 == 3 ? ClsRecordbestand::statusVerwijderd : 0);
    return inhoud + QByteArray(5, 'x');
}
} // namespace

TEST_P(Recordlezer, GeeftPerRecordWatLeesRecordGeeft) {
    constexpr quint32 aantal = 6000; // about two blocks of 24-byte slots
    schrijfBytes(naam, groepbestandVan(int(aantal)));
    ClsGroepbestand bestand("Groep", 16, GetParam());
    bestand.initialiseer(naam);
    ASSERT_EQ(bestand.aantalRecords(), aantal);
    ClsRecordlezer<ClsGroepRecord> lezer(bestand);
    // In order, then a jump back and one beyond the count.
    std::vector<quint32> nummers(aantal);
    std::iota(nummers.begin(), nummers.end(), 0u);
    nummers.insert(nummers.end(), {17u, 5999u, aantal, aantal + 100});
    for (quint32 n : nummers) {
        ClsGroepRecord blok = groep(0xEE), los = groep(0xEE);
        ASSERT_EQ(lezer.leesRecord(blok, n), bestand.leesRecord(los, n)) << n;
        ASSERT_EQ(blok, los) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(BeideModi, Recordlezer, ::testing::Values(directeModus, geheugenModus));
