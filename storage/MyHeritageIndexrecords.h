// The entries of the two index files of the matching service, with their orders.
#pragma once

#include "storage/Indexrecord.h"

// A match record's entry, 12 bytes: person id (unsigned, bytes 0-3), provider (signed, 4-7; the
// program searches with 1) and the match record's slot (unsigned, 8-11). At most one per person and
// provider.
struct ClsMyHeritageMatchIndexRecord {
    static constexpr quint32 grootte = 12;

    quint32 persoonId = 0;
    qint32 provider = 0;
    quint32 recordnummer = 0;

    void schrijfNaar(std::span<quint8, grootte> doel) const {
        nsIndexbytes::zet(doel.data(), persoonId);
        nsIndexbytes::zet(doel.data() + 4, provider);
        nsIndexbytes::zet(doel.data() + 8, recordnummer);
    }
    void leesVan(std::span<const quint8, grootte> bron) {
        persoonId = nsIndexbytes::u32(bron.data());
        provider = nsIndexbytes::i32(bron.data() + 4);
        recordnummer = nsIndexbytes::u32(bron.data() + 8);
    }
};

static_assert(ClsMyHeritageMatchIndexRecord::grootte == 12 && sizeof(ClsMyHeritageMatchIndexRecord) == 12);
static_assert(Indexrecord<ClsMyHeritageMatchIndexRecord>);

// Person id (unsigned), then provider (signed).
struct ClsMyHeritageMatchIndexRecordVergelijk {
    bool operator()(const ClsMyHeritageMatchIndexRecord &a, const ClsMyHeritageMatchIndexRecord &b) const {
        return a.persoonId != b.persoonId ? a.persoonId < b.persoonId : a.provider < b.provider;
    }
};

// A value-add record's entry, 16 bytes: person id (unsigned, bytes 0-3), provider (signed, 4-7), match
// kind (signed, 8-11: 1 record match, 2 smart match, -1 in a key that stands for a whole match) and the
// value-add record's slot (unsigned, 12-15). Any number per key.
struct ClsMyHeritageValueAddIndexRecord {
    static constexpr quint32 grootte = 16;

    quint32 persoonId = 0;
    qint32 provider = 0;
    qint32 matchsoort = -1;
    quint32 recordnummer = 0;

    ClsMyHeritageValueAddIndexRecord() = default;
    // The key of all value-adds of one match.
    ClsMyHeritageValueAddIndexRecord(quint32 persoonId, qint32 provider)
        : persoonId(persoonId), provider(provider) {}
    ClsMyHeritageValueAddIndexRecord(quint32 persoonId, qint32 provider, qint32 matchsoort,
                                     quint32 recordnummer)
        : persoonId(persoonId), provider(provider), matchsoort(matchsoort), recordnummer(recordnummer) {}

    void schrijfNaar(std::span<quint8, grootte> doel) const {
        nsIndexbytes::zet(doel.data(), persoonId);
        nsIndexbytes::zet(doel.data() + 4, provider);
        nsIndexbytes::zet(doel.data() + 8, matchsoort);
        nsIndexbytes::zet(doel.data() + 12, recordnummer);
    }
    void leesVan(std::span<const quint8, grootte> bron) {
        persoonId = nsIndexbytes::u32(bron.data());
        provider = nsIndexbytes::i32(bron.data() + 4);
        matchsoort = nsIndexbytes::i32(bron.data() + 8);
        recordnummer = nsIndexbytes::u32(bron.data() + 12);
    }
};

static_assert(ClsMyHeritageValueAddIndexRecord::grootte == 16 &&
              sizeof(ClsMyHeritageValueAddIndexRecord) == 16);
static_assert(Indexrecord<ClsMyHeritageValueAddIndexRecord>);

// Person id (unsigned), provider (signed), match kind (signed); a key of kind -1 sorts before its group.
struct ClsMyHeritageValueAddIndexRecordVergelijk {
    bool operator()(const ClsMyHeritageValueAddIndexRecord &a,
                    const ClsMyHeritageValueAddIndexRecord &b) const {
        if (a.persoonId != b.persoonId)
            return a.persoonId < b.persoonId;
        if (a.provider != b.provider)
            return a.provider < b.provider;
        return a.matchsoort < b.matchsoort;
    }
};

// Person id and provider alone: the value-adds of one match form one run under it, whatever their kind.
struct ClsMyHeritageValueAddGroepVergelijk {
    bool operator()(const ClsMyHeritageValueAddIndexRecord &a,
                    const ClsMyHeritageValueAddIndexRecord &b) const {
        return a.persoonId != b.persoonId ? a.persoonId < b.persoonId : a.provider < b.provider;
    }
};
