// The media links an import collects, found by their ends.
#include "database/ClsVerzameldeMateriaalkoppelingen.h"

size_t ClsVerzameldeMateriaalkoppelingen::Spreiding::operator()(const Sleutel &s) const {
    // Every bit of the four ends reaches the low bits the buckets are chosen by.
    quint64 h = (quint64(s.id1) << 32 | quint32(s.soort1)) * 0x9E3779B97F4A7C15ull;
    h ^= (quint64(s.id2) << 32 | quint32(s.soort2)) + (h >> 29);
    h *= 0xBF58476D1CE4E5B9ull;
    return size_t(h ^ (h >> 31));
}

void ClsVerzameldeMateriaalkoppelingen::voegPaarToe(const ClsMateriaalJoinRecord &heen,
                                                    const ClsMateriaalJoinRecord &terug) {
    // A later entry with the same ends goes before the earlier one in the file, so it is the one found.
    m_koppelingen.push_back(heen);
    m_plek.insert_or_assign(sleutelVan(heen), m_koppelingen.size() - 1);
    m_koppelingen.push_back(terug);
    m_plek.insert_or_assign(sleutelVan(terug), m_koppelingen.size() - 1);
}

ClsMateriaalJoinRecord *ClsVerzameldeMateriaalkoppelingen::zoek(const ClsJoinRecord &sleutel) {
    const auto plek = m_plek.find(sleutelVan(sleutel));
    return plek == m_plek.end() ? nullptr : &m_koppelingen[plek->second];
}

const ClsMateriaalJoinRecord *ClsVerzameldeMateriaalkoppelingen::zoek(const ClsJoinRecord &sleutel) const {
    return const_cast<ClsVerzameldeMateriaalkoppelingen *>(this)->zoek(sleutel);
}

void ClsVerzameldeMateriaalkoppelingen::maakLeeg() {
    std::vector<ClsMateriaalJoinRecord>().swap(m_koppelingen);
    std::unordered_map<Sleutel, size_t, Spreiding>().swap(m_plek);
}
