// The media links an import adds, held in the order they came until they go into the join file at
// once, with a look-up by their four ids so that the import still finds and changes them meanwhile.
#pragma once

#include "storage/Joinrecords.h"

#include <span>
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
    static quint64 spreiding(const ClsJoinRecord &r);
    static bool zelfdeEinden(const ClsJoinRecord &a, const ClsJoinRecord &b) {
        return a.id1 == b.id1 && a.soort1 == b.soort1 && a.id2 == b.id2 && a.soort2 == b.soort2;
    }
    // The slot that holds the key's entry, or the free slot where it belongs.
    size_t vak(const ClsJoinRecord &sleutel) const;
    void neemOp(size_t index);
    void groei();

    std::vector<ClsMateriaalJoinRecord> m_koppelingen;
    // Open addressing over a power-of-two array: each slot holds an entry's index + 1, 0 when free.
    // Four bytes a slot instead of a node per entry: an import of many media links holds them all.
    std::vector<quint32> m_vakken;
    size_t m_bezet = 0;
};
