// Reading and re-pointing the text-id fields of one stored record through its own encoding.
#pragma once

#include "database/nsTekstvelden.h"

#include <QtEndian>
#include <array>
#include <span>
#include <vector>

namespace nsRecordtekstvelden {
template <typename R> std::array<quint8, R::opgeslagenGrootte> bytesVan(const R &record) {
    std::array<quint8, R::opgeslagenGrootte> bytes{};
    record.schrijfNaar(std::span<quint8, R::opgeslagenGrootte>(bytes));
    return bytes;
}

inline quint32 veld(std::span<const quint8> bytes, quint32 offset) {
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

// Gives every field that applies to the kind and holds `oud` the id `nieuw`; true when one changed.
// Only the stored fields are read back, so the record's members beyond them stay as they were.
template <typename R>
bool herwijs(R &record, const std::vector<ClsTekstveld> &velden, qint32 soort, quint32 oud, quint32 nieuw) {
    auto bytes = bytesVan(record);
    bool gewijzigd = false;
    for (const ClsTekstveld &v : velden)
        if (nsTekstvelden::geldtVoorSoort(v, soort) && veld(bytes, v.offset) == oud) {
            qToLittleEndian<quint32>(nieuw, bytes.data() + v.offset);
            gewijzigd = true;
        }
    if (gewijzigd)
        record.leesVan(std::span<const quint8, R::opgeslagenGrootte>(bytes));
    return gewijzigd;
}

} // namespace nsRecordtekstvelden
