// The media links an import collects, found by their ends.
#include "database/ClsVerzameldeMateriaalkoppelingen.h"

quint64 ClsVerzameldeMateriaalkoppelingen::spreiding(const ClsJoinRecord &r) {
    // Every bit of the four ends reaches the low bits the slots are chosen by.
    quint64 h = (quint64(r.id1) << 32 | quint32(r.soort1)) * 0x9E3779B97F4A7C15ull;
    h ^= (quint64(r.id2) << 32 | quint32(r.soort2)) + (h >> 29);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

size_t ClsVerzameldeMateriaalkoppelingen::vak(const ClsJoinRecord &sleutel) const {
    const size_t masker = m_vakken.size() - 1;
    for (size_t i = spreiding(sleutel) & masker;; i = (i + 1) & masker) {
        const quint32 plek = m_vakken[i];
        if (plek == 0 || zelfdeEinden(m_koppelingen[plek - 1], sleutel))
            return i;
    }
}

void ClsVerzameldeMateriaalkoppelingen::neemOp(size_t index) {
    // Kept at most half full, so that a search meets a free slot soon.
    if (2 * (m_bezet + 1) > m_vakken.size())
        groei();
    quint32 &plek = m_vakken[vak(m_koppelingen[index])];
    if (plek == 0)
        ++m_bezet;
    // A later entry with the same ends goes before the earlier one in the file, so it is the one found.
    plek = quint32(index + 1);
}

void ClsVerzameldeMateriaalkoppelingen::groei() {
    std::vector<quint32> oud(m_vakken.empty() ? 1024 : m_vakken.size() * 2);
    oud.swap(m_vakken);
    const size_t masker = m_vakken.size() - 1;
    for (const quint32 plek : oud) {
        if (plek == 0)
            continue;
        size_t i = spreiding(m_koppelingen[plek - 1]) & masker;
        while (m_vakken[i] != 0)
            i = (i + 1) & masker;
        m_vakken[i] = plek;
    }
}

void ClsVerzameldeMateriaalkoppelingen::voegPaarToe(const ClsMateriaalJoinRecord &heen,
                                                    const ClsMateriaalJoinRecord &terug) {
    m_koppelingen.push_back(heen);
    neemOp(m_koppelingen.size() - 1);
    m_koppelingen.push_back(terug);
    neemOp(m_koppelingen.size() - 1);
}

ClsMateriaalJoinRecord *ClsVerzameldeMateriaalkoppelingen::zoek(const ClsJoinRecord &sleutel) {
    if (m_vakken.empty())
        return nullptr;
    const quint32 plek = m_vakken[vak(sleutel)];
    return plek == 0 ? nullptr : &m_koppelingen[plek - 1];
}

const ClsMateriaalJoinRecord *ClsVerzameldeMateriaalkoppelingen::zoek(const ClsJoinRecord &sleutel) const {
    return const_cast<ClsVerzameldeMateriaalkoppelingen *>(this)->zoek(sleutel);
}

void ClsVerzameldeMateriaalkoppelingen::maakLeeg() {
    std::vector<ClsMateriaalJoinRecord>().swap(m_koppelingen);
    std::vector<quint32>().swap(m_vakken);
    m_bezet = 0;
}
