// The entry of the link index between persons, with its two orders.
#pragma once

#include "storage/Indexrecord.h"

#include <array>

// One link between two persons, filed under the first, 32 bytes: person (unsigned, bytes 0-3), other
// person (unsigned, 4-7), relation id (unsigned, 8-11; 0 for none), role of the other person (signed
// 16-bit, 12-13), two reserved bytes (kept as read), certainty (16-19), link kind (signed, 20-23), sort
// position among the person's partners or children (24-27), a reserved word (28-31, travels along).
// Every link stands twice in the index, once under each of its persons with the role reversed.
struct ClsKoppelingRecord {
    static constexpr quint32 grootte = 32;

    quint32 persoon = 0;
    quint32 anderePersoon = 0;
    quint32 relatieId = 0;
    qint16 KoppelingRol = 0;
    std::array<quint8, 2> gereserveerd1{};
    qint32 zekerheid = 0; // 0 "Zeker", 1 "Waarschijnlijk", 2 "Twijfelachtig", 3 "Onbetrouwbaar"
    qint32 Koppelingsoort = 0;
    qint32 sorteerpositie = 0;
    quint32 gereserveerd2 = 0;

    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);
};

static_assert(ClsKoppelingRecord::grootte == 32 && sizeof(ClsKoppelingRecord) == 32);
static_assert(Indexrecord<ClsKoppelingRecord>);

// The comparator of the link index: by person alone (unsigned), so that a person's links lie together.
struct ClsKoppelingRecordIdVergelijk {
    bool operator()(const ClsKoppelingRecord &a, const ClsKoppelingRecord &b) const {
        return a.persoon < b.persoon;
    }
};

// The full link order, in which the index is kept: person, other person (both unsigned), role (signed
// 16-bit), link kind (signed), relation id (unsigned). Links equal in these five are the same link;
// certainty, sort position and the reserved fields take no part.
struct ClsKoppelingRecordVolledigVergelijk {
    bool operator()(const ClsKoppelingRecord &a, const ClsKoppelingRecord &b) const {
        if (a.persoon != b.persoon)
            return a.persoon < b.persoon;
        if (a.anderePersoon != b.anderePersoon)
            return a.anderePersoon < b.anderePersoon;
        if (a.KoppelingRol != b.KoppelingRol)
            return a.KoppelingRol < b.KoppelingRol;
        if (a.Koppelingsoort != b.Koppelingsoort)
            return a.Koppelingsoort < b.Koppelingsoort;
        return a.relatieId < b.relatieId;
    }
};

// The link index inserts, finds and sorts in the full link order, which refines its comparator.
template <> struct ClsZoekvolgorde<ClsKoppelingRecord, ClsKoppelingRecordIdVergelijk> {
    using type = ClsKoppelingRecordVolledigVergelijk;
};
