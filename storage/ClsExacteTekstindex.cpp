// The exact-text hash of a text table.
#include "storage/ClsExacteTekstindex.h"

#include <algorithm>

void ClsExacteTekstindex::wis() {
    std::vector<Plaats>().swap(m_slots);
    std::vector<quint8>().swap(m_merken);
    std::vector<quint32>().swap(m_hashes);
    m_aantal = 0;
}

void ClsExacteTekstindex::reserveer(size_t aantal) {
    // At most three quarters full (growing at that), so that probes stay short.
    m_slots.assign(std::max<size_t>(16, aantal + aantal / 2), Plaats{});
    m_merken.assign(m_slots.size(), 0);
    m_hashes.assign(m_slots.size(), 0);
    m_aantal = 0;
}

void ClsExacteTekstindex::groei() {
    std::vector<Plaats> oud;
    std::vector<quint32> hashes;
    oud.swap(m_slots);
    hashes.swap(m_hashes);
    // Twice the slots: reserveer leaves room for half as many again as it is asked for.
    reserveer(std::max<size_t>(16, oud.size() * 4 / 3));
    // A slot is in use exactly when it holds a position.
    for (size_t i = 0; i < oud.size(); ++i)
        if (oud[i].positie != leeg)
            plaats(hashes[i], oud[i]);
}

void ClsExacteTekstindex::plaats(quint32 h, Plaats plaats) {
    size_t i = thuis(h);
    while (m_merken[i] != 0)
        i = volgende(i);
    m_slots[i] = plaats;
    m_merken[i] = merkVan(h);
    m_hashes[i] = h;
    ++m_aantal;
}

void ClsExacteTekstindex::voegToe(quint32 h, Plaats plaats) {
    if ((m_aantal + 1) * 4 > m_slots.size() * 3)
        groei();
    this->plaats(h, plaats);
}

const ClsExacteTekstindex::Plaats *ClsExacteTekstindex::zoek(QStringView tekst, quint32 h,
                                                             const TekstVan &tekstVan) const {
    if (m_slots.empty())
        return nullptr;
    const quint8 merk = merkVan(h);
    // The slot is fetched while its byte is: a hit mostly needs the first one. So is its hash,
    // which a text that is not found next needs when it is added there.
    __builtin_prefetch(&m_slots[thuis(h)]);
    __builtin_prefetch(&m_hashes[thuis(h)]);
    for (size_t i = thuis(h); m_merken[i] != 0; i = volgende(i))
        if (m_merken[i] == merk && tekstVan(m_slots[i].positie) == tekst)
            return &m_slots[i];
    return nullptr;
}

void ClsExacteTekstindex::verwijder(quint32 positie, QStringView tekst, const TekstVan &) {
    if (m_slots.empty())
        return;
    size_t i = thuis(hash(tekst));
    while (m_slots[i].positie != positie) {
        if (m_merken[i] == 0)
            return;
        i = volgende(i);
    }
    // Backward shift: every later entry of the run that may sit in the freed slot moves into it,
    // so that no search stops at a hole before reaching its entry.
    size_t gat = i;
    for (size_t j = volgende(gat); m_merken[j] != 0; j = volgende(j)) {
        const size_t h = thuis(m_hashes[j]);
        // The entry at j may move to the hole when its home does not lie cyclically in (gat, j].
        const bool thuisNaGat = gat <= j ? (gat < h && h <= j) : (gat < h || h <= j);
        if (!thuisNaGat) {
            m_slots[gat] = m_slots[j];
            m_merken[gat] = m_merken[j];
            m_hashes[gat] = m_hashes[j];
            gat = j;
        }
    }
    m_slots[gat] = Plaats{};
    m_merken[gat] = 0;
    m_hashes[gat] = 0;
    --m_aantal;
}
