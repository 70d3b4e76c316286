// The bit sequence of ClsBitset.
#include "foundation/ClsBitset.h"

// Packs bits 32 to a word, from the lowest position up.
void ClsBitset::push_back(bool bit) {
    if (m_aantal % 32 == 0)
        m_woorden.push_back(0);
    if (bit)
        m_woorden.back() |= 1u << (m_aantal % 32);
    ++m_aantal;
}

void ClsBitset::clear() {
    m_woorden.clear();
    m_aantal = 0;
}

quint64 ClsBitset::alsGetal() const {
    quint64 waarde = 0;
    // The first bit weighs most: 1, 1, 0 gives 6. Beyond 64 bits the earliest drop out.
    for (qsizetype k = 0; k < m_aantal; ++k)
        waarde = waarde * 2 + ((*this)[k] ? 1 : 0);
    return waarde;
}
