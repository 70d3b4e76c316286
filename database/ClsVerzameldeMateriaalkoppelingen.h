// The media links an import adds, held in the order they came until they go into the join file at
// once, with a look-up by their four ids so that the import still finds and changes them meanwhile.
#pragma once

#include "storage/Joinrecords.h"

#include <span>
#include <unordered_map>
#include <vector>

class ClsVerzameldeMateriaalkoppelingen {
public:
    // The link and its reverse, after those added before.
    void voegPaarToe(const ClsMateriaalJoinRecord &heen, const ClsMateriaalJoinRecord &terug);
    // The entry with the key's two ends that the join file would find first once these are merged
    // in (the last one added), or null. Valid until the next addition.
    ClsMateriaalJoinRecord *zoek(const ClsJoinRecord &sleutel);
    const ClsMateriaalJoinRecord *zoek(const ClsJoinRecord &sleutel) const;
    // All entries in the order added.
    std::span<const ClsMateriaalJoinRecord> alle() const { return m_koppelingen; }
    bool leeg() const { return m_koppelingen.empty(); }
    // Empty, with the storage released.
    void maakLeeg();

private:
    struct Sleutel {
        quint32 id1;
        qint32 soort1;
        quint32 id2;
        qint32 soort2;
        bool operator==(const Sleutel &) const = default;
    };
    struct Spreiding {
        size_t operator()(const Sleutel &s) const;
    };
    static Sleutel sleutelVan(const ClsJoinRecord &r) { return {r.id1, r.soort1, r.id2, r.soort2}; }

    std::vector<ClsMateriaalJoinRecord> m_koppelingen;
    std::unordered_map<Sleutel, size_t, Spreiding> m_plek;
};
