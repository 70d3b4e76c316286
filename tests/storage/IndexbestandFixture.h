// Shared helpers of the index-file tests: key-index and link files in a temporary folder, entry bytes.
#pragma once

#include "RecordbestandFixture.h"
#include "storage/Indexbestanden.h"
#include "storage/nsZusterbestanden.h"

// A key-index entry's file bytes.
inline QByteArray sleutelbytes(quint32 sleutel, quint32 recordnummer) {
    return woord(sleutel) + woord(recordnummer);
}

// The bytes a rewrite of these key entries leaves: zero header, entries in array order.
inline QByteArray sleutelbestand(std::initializer_list<ClsIndexRecord> records) {
    QByteArray b(20, '\0');
    for (const ClsIndexRecord &r : records)
        b += sleutelbytes(r.sleutel, r.recordnummer);
    return b;
}

inline std::vector<ClsIndexRecord> alleRecords(const ClsSleutelIndexbestand &b) {
    return b.leesRecords([](std::span<const ClsIndexRecord> r) { return std::vector(r.begin(), r.end()); });
}

inline bool operator==(const ClsIndexRecord &a, const ClsIndexRecord &b) {
    return a.sleutel == b.sleutel && a.recordnummer == b.recordnummer;
}
inline void PrintTo(const ClsIndexRecord &r, std::ostream *os) {
    *os << "{" << r.sleutel << ", " << r.recordnummer << "}";
}

// A birth index in a fresh folder, initialised, in direct mode unless the test says otherwise.
class IndexbestandTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString naam = map.pad("boom_xpi.kwl");
    QString oud = nsZusterbestanden::oudeKopie(naam);
    QString tijdelijk = nsZusterbestanden::tijdelijkeKopie(naam);
    ClsSleutelIndexbestand index{"Geboorte index", 15, directeModus};

    void SetUp() override { index.initialiseer(naam); }

    // Fills the array without writing the file.
    void vul(std::initializer_list<ClsIndexRecord> records) {
        index.wijzigRecords([&](std::vector<ClsIndexRecord> &r) { r.assign(records); });
    }
};
