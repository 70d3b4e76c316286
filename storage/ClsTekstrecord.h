// The layout of a text-table file: records of a 16-byte header followed by their UTF-16LE text.
#pragma once

#include <QtGlobal>
#include <span>

// A text-table file has no file header: records follow one another from offset 0 to the end.
// Record, little endian:
//   magic word (4 bytes), id (4 bytes, 0 = deleted), sort-as id (4 bytes, 0 = none),
//   text length (4 bytes: the text's bytes with its 2-byte terminator),
//   then the text: UTF-16LE code units followed by one 16-bit zero.
// The first record of the file carries the table's case sensitivity in its magic word, also when
// it is deleted; every later record carries magicVolgend.
struct ClsTekstrecord {
    static constexpr quint32 grootte = 16;
    static constexpr quint32 magicZonderHoofdletters = 0x0B3E7C40; // first record, case ignored
    static constexpr quint32 magicMetHoofdletters = 0x0B3E7C41;    // first record, case-sensitive
    static constexpr quint32 magicVolgend = 0x0B3E7C42;            // every other record

    quint32 magic = magicVolgend;
    quint32 id = 0;
    quint32 sorteerAls = 0;
    quint32 tekstlengte = 0;

    static bool isMagic(quint32 woord) {
        return woord == magicZonderHoofdletters || woord == magicMetHoofdletters || woord == magicVolgend;
    }
    // The header at the start of the bytes; the caller makes sure 16 bytes are there.
    static ClsTekstrecord leesVan(std::span<const quint8, grootte> bytes);
    void schrijfNaar(std::span<quint8, grootte> bytes) const;
};

// Offsets of the header fields, for writes of one field in place.
namespace nsTekstrecordVeld {
inline constexpr quint32 id = 4;
inline constexpr quint32 sorteerAls = 8;
inline constexpr quint32 tekstlengte = 12;
} // namespace nsTekstrecordVeld
