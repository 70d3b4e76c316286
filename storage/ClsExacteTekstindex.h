// A hash of the texts of a text table by their exact code units: finds a stored text without
// making its sort key.
#pragma once

#include <QHashFunctions>
#include <QStringView>
#include <functional>
#include <utility>
#include <vector>

// Open addressing with linear probing; each slot holds the record position and a hint of where
// the record's entry lies in the text order. Beside the slots, one byte per slot holds eight bits of its
// text's hash (0 for an empty slot): a probe reads these bytes, which lie together, and reaches
// for a text in the image only when its byte matches. The texts themselves stay in the table's image: the caller
// gives the text of a record position (TekstVan) wherever the index needs to compare. Each slot's
// whole hash is kept beside it, so that growing and removing never fetch a text again: a table that
// is filled with many new texts rehashes often, and each fetch is a miss in a large image.
class ClsExacteTekstindex {
public:
    struct Plaats {
        quint32 positie = leeg;
        // ClsTekstvolgorde::wenkVan of the record's entry; checked before use, since inserts move entries.
        quint32 wenk = 0xFFFFFFFF;
    };
    using TekstVan = std::function<QStringView(quint32 positie)>;

    void wis();
    // Empty, with room for the number of texts without growing.
    void reserveer(size_t aantal);
    void voegToe(QStringView tekst, Plaats plaats, const TekstVan &) { voegToe(hash(tekst), plaats); }
    // The same with the text's hash (hash()), for a caller that looked the text up first.
    void voegToe(quint32 h, Plaats plaats);
    // Fetches the memory where a text of the hash goes, for a caller that adds many in a row.
    void haalVoor(quint32 h) const {
        const size_t i = thuis(h);
        __builtin_prefetch(&m_merken[i], 1);
        __builtin_prefetch(&m_slots[i], 1);
        __builtin_prefetch(&m_hashes[i], 1);
    }
    // The record whose text has exactly these code units; nullptr when none has.
    const Plaats *zoek(QStringView tekst, const TekstVan &tekstVan) const { return zoek(tekst, hash(tekst), tekstVan); }
    const Plaats *zoek(QStringView tekst, quint32 h, const TekstVan &tekstVan) const;
    // The same, with the hint open to correction.
    Plaats *zoek(QStringView tekst, const TekstVan &tekstVan) {
        return const_cast<Plaats *>(std::as_const(*this).zoek(tekst, tekstVan));
    }
    static quint32 hash(QStringView tekst) { return quint32(qHash(tekst)); }
    // Removes the record at the position, whose text is given; nothing when it is absent.
    void verwijder(quint32 positie, QStringView tekst, const TekstVan &tekstVan);

private:
    static constexpr quint32 leeg = 0xFFFFFFFF; // no record lies there: positions are below 2^31
    // The hash scaled onto the slots (multiply and shift: any number of slots will do).
    size_t thuis(quint32 h) const { return size_t((quint64(h) * m_slots.size()) >> 32); }
    // Never 0, which marks an empty slot.
    static quint8 merkVan(quint32 h) { return quint8(h & 0xFF) | 1; }
    size_t volgende(size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }
    void groei();
    void plaats(quint32 h, Plaats plaats);

    std::vector<Plaats> m_slots;
    std::vector<quint8> m_merken;
    std::vector<quint32> m_hashes;
    size_t m_aantal = 0;
};
