// The group record: one named set of persons of the tree, selection or manual.
#pragma once

#include <QtGlobal>
#include <span>

// 20 bytes, little endian: group id (unsigned, 0-3; 0 = no group), name as a text id in the
// group-name table (4-7; 0 = no name), flag word (8-11; bit 0: the stored members may be outdated),
// kind word (12-15; bits 0-3: 1 selection group, 2 manual group) and a reserved word (16-19) that
// every change and copy carries along.
struct ClsGroepRecord {
    static constexpr quint32 opgeslagenGrootte = 20;
    static constexpr quint32 verouderd = 1; // the flag bit that asks for a recompute
    static constexpr qint32 selectiegroep = 1;
    static constexpr qint32 handmatigeGroep = 2;

    quint32 id = 0;
    quint32 naam = 0;
    quint32 vlaggen = 0;
    quint32 soortwoord = 0;
    quint32 gereserveerd = 0;

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const;
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron);
    quint32 recordId() const { return id; }

    // 1 or 2 by bits 0-3 of the kind word; 0 for any other value.
    qint32 soort() const;
    bool isVerouderd() const { return (vlaggen & verouderd) != 0; }
    // Equal for a write: id, name, the outdated bit, kind word and reserved word; other flag bits
    // do not count.
    bool isGelijkOpgeslagen(const ClsGroepRecord &ander) const;
    bool operator==(const ClsGroepRecord &) const = default;
};
static_assert(ClsGroepRecord::opgeslagenGrootte == 20 && sizeof(ClsGroepRecord) == 20);
