// The media record of a tree, and the media record of a version-7 tree (read only while such a tree
// is converted).
#pragma once

#include "storage/Indexrecord.h"

#include <QtGlobal>
#include <span>

namespace nsMateriaalbytes {
// Bytes 0-19, alike in the current and the version-7 record; the reserved bytes 13-15 written 0.
template <typename R> void schrijfKern(const R &r, quint8 *p) {
    using namespace nsIndexbytes;
    zet(p, r.id);
    zet(p + 4, r.pad);
    zet(p + 8, r.omschrijving);
    p[12] = r.publiceren;
    p[13] = p[14] = p[15] = 0;
    zet(p + 16, r.soort);
}
template <typename R> void leesKern(R &r, const quint8 *p) {
    using namespace nsIndexbytes;
    r.id = u32(p);
    r.pad = u32(p + 4);
    r.omschrijving = u32(p + 8);
    r.publiceren = p[12];
    r.soort = i32(p + 16);
}
} // namespace nsMateriaalbytes

// One media file: 24 bytes, little endian: id (u32, 0-3; the text id of its path text), path text id
// (u32, 4-7) and description text id (u32, 8-11) in the text table "Materiaal", publish flag (byte 12:
// 1 may be published), three reserved bytes (13-15, written 0, never read), media kind (i32, 16-19:
// 0 picture, 2 video, 3 sound, 4 other) and its slot number in the data file (u32, 20-23).
struct ClsMateriaalRecord {
    static constexpr quint32 opgeslagenGrootte = 24;

    quint32 id = 0;
    quint32 pad = 0;
    quint32 omschrijving = 0;
    quint8 publiceren = 0;
    qint32 soort = 4;
    quint32 recordnummer = 0;

    explicit ClsMateriaalRecord(quint32 id = 0) : id(id) {}
    quint32 recordId() const { return id; }

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
        nsMateriaalbytes::schrijfKern(*this, doel.data());
        nsIndexbytes::zet(doel.data() + 20, recordnummer);
    }
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
        nsMateriaalbytes::leesKern(*this, bron.data());
        recordnummer = nsIndexbytes::u32(bron.data() + 20);
    }
    bool operator==(const ClsMateriaalRecord &) const = default;
};

// The media record of a version-7 tree: 28 bytes, little endian: the first 20 bytes as in the current
// record (publish flag: bit 0 of byte 12), then a value version 8 no longer keeps (i32, 20-23) and the
// value that becomes the current record's record number (i32, 24-27).
struct ClsMateriaalRecordVersie72 {
    static constexpr quint32 opgeslagenGrootte = 28;

    quint32 id = 0;
    quint32 pad = 0;
    quint32 omschrijving = 0;
    quint8 publiceren = 0;
    qint32 soort = 4;
    qint32 vervallen = 0;
    qint32 recordnummer = 0;

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
        nsMateriaalbytes::schrijfKern(*this, doel.data());
        nsIndexbytes::zet(doel.data() + 20, vervallen);
        nsIndexbytes::zet(doel.data() + 24, recordnummer);
    }
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
        nsMateriaalbytes::leesKern(*this, bron.data());
        vervallen = nsIndexbytes::i32(bron.data() + 20);
        recordnummer = nsIndexbytes::i32(bron.data() + 24);
    }
    bool operator==(const ClsMateriaalRecordVersie72 &) const = default;
};

static_assert(sizeof(ClsMateriaalRecord) == ClsMateriaalRecord::opgeslagenGrootte);
static_assert(sizeof(ClsMateriaalRecordVersie72) == ClsMateriaalRecordVersie72::opgeslagenGrootte);
