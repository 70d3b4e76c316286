// The entry of the key indexes of conditions, births, groups and deaths.
#pragma once

#include "storage/Indexrecord.h"

// Leads from the id of a person or group to its record, 8 bytes: key (unsigned, bytes 0-3) and the
// record's number in its record file, from 0 (unsigned, 4-7). A group has one condition entry per
// condition, so keys may repeat in the condition index.
struct ClsIndexRecord {
    static constexpr quint32 grootte = 8;

    quint32 sleutel = 0;
    quint32 recordnummer = 0;

    ClsIndexRecord() = default;
    ClsIndexRecord(quint32 sleutel, quint32 recordnummer) : sleutel(sleutel), recordnummer(recordnummer) {}

    void schrijfNaar(std::span<quint8, grootte> doel) const {
        nsIndexbytes::zet(doel.data(), sleutel);
        nsIndexbytes::zet(doel.data() + 4, recordnummer);
    }
    void leesVan(std::span<const quint8, grootte> bron) {
        sleutel = nsIndexbytes::u32(bron.data());
        recordnummer = nsIndexbytes::u32(bron.data() + 4);
    }
};

static_assert(ClsIndexRecord::grootte == 8 && sizeof(ClsIndexRecord) == 8);
static_assert(Indexrecord<ClsIndexRecord>);

// By key alone, unsigned; entries with an equal key stand together in no defined order.
struct ClsIndexRecordVergelijk {
    bool operator()(const ClsIndexRecord &a, const ClsIndexRecord &b) const { return a.sleutel < b.sleutel; }
};
