// Copies of blocks of whole slots of a record file in direct mode, so that a read needs no system call.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <deque>
#include <vector>

// The owner keeps it coherent: it forgets the block of a slot before writing that slot, and
// empties the whole cache whenever the file may have changed otherwise (closed, reopened,
// recounted). Not locked: the owner's lock covers it. A block is about 16 kB of whole slots (one
// slot when a slot is larger); at most `grens` bytes are held (or the one block last laid, should
// it alone be larger), and the block held longest goes first.
class ClsSlotcache {
public:
    static constexpr qsizetype blokbytes = 1 << 14;
    static constexpr qsizetype standaardGrens = qsizetype(8) << 20;

    explicit ClsSlotcache(quint32 slotgrootte, qsizetype grens = standaardGrens);

    // The slot's bytes (status word first), or nullptr when its block is not held or holds fewer
    // slots. Valid until the next change of the cache.
    const quint8 *slot(quint32 n) const;
    quint32 slotsPerBlok() const { return m_slotsPerBlok; }
    quint32 blokbegin(quint32 n) const { return n - n % m_slotsPerBlok; }
    // Keeps the whole slots of `bytes`, read from the file at slot `eerste`, which must be a
    // block's start (blokbegin); afterwards slot() finds each of them.
    void leg(quint32 eerste, QByteArray bytes);
    // Forgets the block that holds slot n.
    void vergeet(quint32 n);
    void leeg();
    qsizetype bytes() const { return m_bytes; }

private:
    void maakRuimte(qsizetype nodig);

    const quint32 m_slotgrootte;
    const quint32 m_slotsPerBlok;
    const qsizetype m_grens;
    std::vector<QByteArray> m_blokken; // by block number; empty when not held
    std::vector<bool> m_inRij;         // whether the block number waits in m_rij
    std::deque<quint32> m_rij;         // block numbers, the one held longest first
    qsizetype m_bytes = 0;
};
