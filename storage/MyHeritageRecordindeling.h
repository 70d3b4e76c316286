// The stored layout of the online match record and the value-add record: offsets, sizes, defaults.
#pragma once

#include <QtGlobal>

// The match record, 124 bytes after the slot's status word, every word little endian.
namespace nsMatchrecordIndeling {
constexpr quint32 grootte = 124;
constexpr quint32 persoonId = 0;          // unsigned record id of the person
constexpr quint32 provider = 4;           // signed; 1 = MyHeritage, the only value written
constexpr quint32 laatsteDatum = 8;       // date word of the last call, 0 = none
constexpr quint32 laatsteTijd = 12;       // time word of the last call
constexpr quint32 volgendeDatum = 16;     // date word from which the next request is due
constexpr quint32 volgendeTijd = 20;      // time word from which the next request is due
constexpr quint32 urlPrefix = 24;         // unsigned text id in "MyHeritage Match Url Prefix", 0 = none
constexpr quint32 requestId = 28;         // 36 bytes of ANSI text, zero-terminated (35 characters at most)
constexpr quint32 requestIdGrootte = 36;
constexpr quint32 matchConfidence = 64;   // signed
constexpr quint32 aantal = 68;            // signed: the service's "count"
constexpr quint32 recordMatches = 72;     // four signed words: pending, confirmed, rejected, score
constexpr quint32 smartMatches = 88;      // the same four
constexpr quint32 alleMatches = 104;      // the same four, of the "all" section
constexpr quint32 instellingenWoord = 120; // unsigned, the bits below
// The settings word: bits 0-1 match type, 2 rejected, 3 confirmed, 4 pending, 5-11 the minimal
// confidence (0-127), 12-31 reserved.
constexpr quint32 typeMasker = 0x3;
constexpr quint32 bitAfgewezen = 2;
constexpr quint32 bitBevestigd = 3;
constexpr quint32 bitInAfwachting = 4;
constexpr quint32 zekerheidPositie = 5;
constexpr quint32 zekerheidMasker = 0x7F;
constexpr quint32 instellingenMasker = 0xFFF; // bits 0-11: what a change of the preferences touches
} // namespace nsMatchrecordIndeling

// The value-add record, 28 bytes after the slot's status word.
namespace nsValueAddIndeling {
constexpr quint32 grootte = 28;
constexpr quint32 persoonId = 0;         // unsigned record id of the person
constexpr quint32 provider = 4;          // signed, 1
constexpr quint32 matchsoort = 8;        // signed: 1 record match, 2 smart match
constexpr quint32 veldsoort = 12;        // signed: 1-17, 0 for a name the service gave that is not known
constexpr quint32 nieuwOfAanvulling = 16; // signed: 0 new, anything else an addition
constexpr quint32 gereserveerd = 20;     // signed, 0
constexpr quint32 vlaggen = 24;          // unsigned, 0
constexpr qint32 standaardMatchsoort = -1;
constexpr qint32 standaardNieuwOfAanvulling = -1;
} // namespace nsValueAddIndeling
