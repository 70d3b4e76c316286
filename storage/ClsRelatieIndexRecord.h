// The entry of the relation index, which finds a relation record by its relation id.
#pragma once

#include "storage/Indexrecord.h"

// The relation index entry, 20 bytes: the two partners' person ids (bytes 0-3, 4-7), the slot of the
// relation record (8-11), the relation id (12-15, the key) and the relation form (16-19: the low 16 bits
// of the record's type word, filled only by a rebuild). All unsigned.
struct ClsRelatieIndexRecord {
    static constexpr quint32 grootte = 20;

    quint32 persoon1 = 0;
    quint32 persoon2 = 0;
    quint32 recordnummer = 0;
    quint32 relatieId = 0;
    quint32 relatievorm = 0;

    ClsRelatieIndexRecord() = default;
    // The search key of a relation, and the starting value of its new entry.
    explicit ClsRelatieIndexRecord(quint32 relatieId) : relatieId(relatieId) {}

    void schrijfNaar(std::span<quint8, grootte> doel) const {
        quint8 *p = doel.data();
        nsIndexbytes::zet(p, persoon1);
        nsIndexbytes::zet(p + 4, persoon2);
        nsIndexbytes::zet(p + 8, recordnummer);
        nsIndexbytes::zet(p + 12, relatieId);
        nsIndexbytes::zet(p + 16, relatievorm);
    }
    void leesVan(std::span<const quint8, grootte> bron) {
        const quint8 *p = bron.data();
        persoon1 = nsIndexbytes::u32(p);
        persoon2 = nsIndexbytes::u32(p + 4);
        recordnummer = nsIndexbytes::u32(p + 8);
        relatieId = nsIndexbytes::u32(p + 12);
        relatievorm = nsIndexbytes::u32(p + 16);
    }
};

static_assert(ClsRelatieIndexRecord::grootte == 20 && sizeof(ClsRelatieIndexRecord) == 20);
static_assert(Indexrecord<ClsRelatieIndexRecord>);

// By relation id alone, unsigned.
struct ClsRelatieIndexRecordVergelijk {
    bool operator()(const ClsRelatieIndexRecord &a, const ClsRelatieIndexRecord &b) const {
        return a.relatieId < b.relatieId;
    }
};
