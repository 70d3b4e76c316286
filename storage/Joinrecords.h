// The entries of the fact, group and media join files, and the join order that sorts them.
#pragma once

#include "storage/Indexrecord.h"

#include <array>

// The object kinds the program gives to the ends of a join; every join has a person at one end.
// The stored kind is a plain signed word: other values may stand in a damaged file.
enum class eObjectsoort : qint32 { Persoon = 1, Feit = 4, Materiaal = 5, Groep = 6 };

// One end of a join and the object at its other end, 16 bytes: id (unsigned, bytes 0-3), kind
// (signed, 4-7), linked id (unsigned, 8-11), linked kind (signed, 12-15). The four fields are the key.
// Every join is stored twice, once from each end.
struct ClsJoinRecord {
    static constexpr quint32 grootte = 16;

    quint32 id1 = 0;
    qint32 soort1 = 0;
    quint32 id2 = 0;
    qint32 soort2 = 0;

    ClsJoinRecord() = default;
    ClsJoinRecord(quint32 id1, qint32 soort1, quint32 id2, qint32 soort2)
        : id1(id1), soort1(soort1), id2(id2), soort2(soort2) {}

    // The same join seen from its other end; other fields stay.
    void draaiOm();
    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);
};

// The entries of "Feitenkoppelingen" (person with fact) and "Groepkoppelingen" (person with group).
struct ClsFeitJoinRecord : ClsJoinRecord {
    using ClsJoinRecord::ClsJoinRecord;
};
struct ClsGroepJoinRecord : ClsJoinRecord {
    using ClsJoinRecord::ClsJoinRecord;
};

// The entries of "Materiaalkoppelingen", 36 bytes: the join key, then the attributes of the link between
// an owner and a media record: order among the owner's media (signed, 16-19), description text id
// (signed, 20-23; 0 none), publish flag (byte 24), three padding bytes (kept as read, never compared),
// event code (signed, 28-31) and the id of the object whose event it is (signed, 32-35). The
// attributes take no part in the order; an entry and its reverse carry equal attributes.
struct ClsMateriaalJoinRecord : ClsJoinRecord {
    static constexpr quint32 grootte = 36;

    qint32 volgorde = 0;
    qint32 beschrijvingTekstId = 0;
    quint8 publiceren = 0;
    std::array<quint8, 3> opvulling{};
    qint32 gebeurteniscode = 0;
    qint32 gebeurtenisId = 0;

    using ClsJoinRecord::ClsJoinRecord;
    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);
};

// The media link of a version-7 tree, 28 bytes: the first 28 bytes of the current media link (no event).
struct ClsMateriaalJoinRecordVersie72 : ClsJoinRecord {
    static constexpr quint32 grootte = 28;

    qint32 volgorde = 0;
    qint32 beschrijvingTekstId = 0;
    quint8 publiceren = 0; // bit 0 is the flag
    std::array<quint8, 3> opvulling{};

    using ClsJoinRecord::ClsJoinRecord;
    void schrijfNaar(std::span<quint8, grootte> doel) const;
    void leesVan(std::span<const quint8, grootte> bron);
};

static_assert(ClsJoinRecord::grootte == 16 && sizeof(ClsJoinRecord) == 16);
static_assert(ClsFeitJoinRecord::grootte == 16 && sizeof(ClsFeitJoinRecord) == 16);
static_assert(ClsGroepJoinRecord::grootte == 16 && sizeof(ClsGroepJoinRecord) == 16);
static_assert(ClsMateriaalJoinRecord::grootte == 36 && sizeof(ClsMateriaalJoinRecord) == 36);
static_assert(ClsMateriaalJoinRecordVersie72::grootte == 28 && sizeof(ClsMateriaalJoinRecordVersie72) == 28);
static_assert(Indexrecord<ClsFeitJoinRecord> && Indexrecord<ClsGroepJoinRecord> &&
              Indexrecord<ClsMateriaalJoinRecord> && Indexrecord<ClsMateriaalJoinRecordVersie72>);

// The join order: id (unsigned), kind (signed), linked id (unsigned), linked kind (signed). Entries
// equal in all four are equivalent; media attributes and padding never break a tie.
struct ClsJoinRecordVergelijk {
    bool operator()(const ClsJoinRecord &a, const ClsJoinRecord &b) const {
        if (a.id1 != b.id1)
            return a.id1 < b.id1;
        if (a.soort1 != b.soort1)
            return a.soort1 < b.soort1;
        if (a.id2 != b.id2)
            return a.id2 < b.id2;
        return a.soort2 < b.soort2;
    }
};

// The order of the first end alone (id, kind): the joins of one object form one run under it.
struct ClsJoinObjectVergelijk {
    bool operator()(const ClsJoinRecord &a, const ClsJoinRecord &b) const {
        return a.id1 != b.id1 ? a.id1 < b.id1 : a.soort1 < b.soort1;
    }
};
