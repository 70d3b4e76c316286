// A growable sequence of bits, packed into 32-bit words, that can be read as a number.
#pragma once

#include <QtGlobal>
#include <vector>

// Bits in sequence order: bit k lies in word k / 32 at bit k % 32. Grows one bit at a time,
// like a vector of booleans.
class ClsBitset {
public:
    void push_back(bool bit);
    bool operator[](qsizetype k) const { return (m_woorden[k / 32] >> (k % 32)) & 1u; }
    qsizetype size() const { return m_aantal; }
    bool empty() const { return m_aantal == 0; }
    void clear();

    // The bits read as a binary number, the first bit most significant; with more than 64 bits
    // only the last 64 count. 0 for an empty sequence.
    quint64 alsGetal() const;

private:
    std::vector<quint32> m_woorden;
    qsizetype m_aantal = 0;
};
