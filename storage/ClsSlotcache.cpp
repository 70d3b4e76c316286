// The block cache of a direct-mode record file.
#include "storage/ClsSlotcache.h"

#include <utility>

// A slot of 76 bytes gives 16384 / 76 = 215 slots per block; the minimum of 1 keeps a slot larger
// than a block from giving 0, by which slot() would divide.
ClsSlotcache::ClsSlotcache(quint32 slotgrootte, qsizetype grens)
    : m_slotgrootte(slotgrootte), m_slotsPerBlok(qMax<quint32>(1, quint32(blokbytes / slotgrootte))),
      m_grens(grens) {
}

const quint8 *ClsSlotcache::slot(quint32 n) const {
    const size_t blok = n / m_slotsPerBlok;
    if (blok >= m_blokken.size())
        return nullptr;
    const QByteArray &bytes = m_blokken[blok];
    const qsizetype begin = qsizetype(n % m_slotsPerBlok) * m_slotgrootte;
    // Also the way out for a forgotten block, whose bytes are empty.
    if (begin + qsizetype(m_slotgrootte) > bytes.size())
        return nullptr;
    return reinterpret_cast<const quint8 *>(bytes.constData()) + begin;
}

void ClsSlotcache::leg(quint32 eerste, QByteArray bytes) {
    bytes.truncate(bytes.size() - bytes.size() % m_slotgrootte);
    if (bytes.isEmpty())
        return;
    const size_t blok = eerste / m_slotsPerBlok;
    // The old copy leaves the count first, or its bytes would be counted twice and push out other
    // blocks.
    vergeet(eerste);
    maakRuimte(bytes.size());
    if (blok >= m_blokken.size()) {
        m_blokken.resize(blok + 1);
        m_inRij.resize(blok + 1);
    }
    m_bytes += bytes.size();
    m_blokken[blok] = std::move(bytes);
    // A block forgotten and laid again keeps its place in the queue: the bound holds all the same.
    if (!m_inRij[blok]) {
        m_inRij[blok] = true;
        m_rij.push_back(quint32(blok));
    }
}

void ClsSlotcache::maakRuimte(qsizetype nodig) {
    // A forgotten block still in the queue frees 0 bytes, so the loop goes on to the next; an
    // empty queue ends it even when `nodig` alone exceeds the bound.
    while (m_bytes + nodig > m_grens && !m_rij.empty()) {
        const quint32 oudste = m_rij.front();
        m_rij.pop_front();
        m_inRij[oudste] = false;
        m_bytes -= m_blokken[oudste].size();
        m_blokken[oudste] = QByteArray();
    }
}

void ClsSlotcache::vergeet(quint32 n) {
    const size_t blok = n / m_slotsPerBlok;
    if (blok >= m_blokken.size())
        return;
    m_bytes -= m_blokken[blok].size();
    // The number stays in m_rij and marked in m_inRij, so that leg() does not queue it twice.
    m_blokken[blok] = QByteArray();
}

void ClsSlotcache::leeg() {
    m_blokken.clear();
    m_inRij.clear();
    m_rij.clear();
    m_bytes = 0;
}
