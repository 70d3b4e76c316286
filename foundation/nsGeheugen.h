// The program's pooled allocator for raw byte blocks in power-of-two size classes.
#pragma once

#include <QtGlobal>
#include <array>

namespace nsGeheugen {
// The header in front of every block; the caller's bytes follow it. While a block lies on a free
// list, the link to the next free block is kept in the first bytes of its payload, so the header
// stays 8 bytes on every build and every block has room for that link (the smallest payload is 8).
struct Blokkop {
    quint32 grootte; // block size, header included: 2^k when pooled, n + 0x100008 when large
    quint32 opvulling;
};
static_assert(sizeof(Blokkop) == 8);

constexpr int aantalKlassen = 22;      // k = 0 .. 21; class 21 stands for every large block
constexpr int grootstePoolklasse = 20; // blocks up to 1 MiB are pooled

// Per size class: blocks obtained from the general allocator, allocations served, blocks given back.
struct Teller {
    quint32 aangemaakt = 0;
    quint32 gereserveerd = 0;
    quint32 vrijgegeven = 0;
};
using Statistiek = std::array<Teller, aantalKlassen>;

// A block of at least n bytes, not cleared; null for n <= 0. Raises "Fout: onvoldoende geheugen."
// when the general allocator gives nothing.
void *reserveer(qint32 n);
// The same with its first n bytes set to zero.
void *reserveerNul(qint32 n);
// Gives the block back and sets the caller's pointer to null; nothing for null. The block must
// come from this pool.
void geefVrij(void *&blok);
template <typename T> void geefVrij(T *&blok) {
    void *p = blok;
    geefVrij(p);
    blok = nullptr;
}

// The number of bytes the block can hold (its recorded size minus the header); 0 for null.
qint32 capaciteit(const void *blok);

void maakNul(void *blok, qint32 n);
// Copies n bytes when both pointers are set and n > 0; overlapping ranges are copied correctly.
void kopieer(const void *bron, void *doel, qint32 n);

// Makes the block hold at least n bytes, keeping its contents; false (nothing changed) for n <= 0.
bool vergroot(void *&blok, qint32 n);
// Removes the bytes [van, tot) from a buffer that holds lengte bytes; the block keeps its size and
// the caller keeps the new length. Removing everything gives the block back.
bool verwijderDeel(void *&blok, qint32 van, qint32 tot, qint32 lengte);
bool verwijderElement(void *&blok, qint32 index, qint32 aantal, qint32 grootte);
// Opens room for one element at index in an array of aantal elements; the opened element keeps
// whatever bytes lie there. A null block counts as an empty block of capacity 0.
bool voegElementIn(void *&blok, qint32 index, qint32 aantal, qint32 grootte);
// Makes room for one more element behind aantal elements.
bool voegElementToe(void *&blok, qint32 aantal, qint32 grootte);

// Gives the pages of freed memory back to the system. The general allocator keeps freed blocks in
// the heap they came from, and a thread served from another heap never reuses them: a large run
// after another (an import after a closed tree) would make its peak on top of what that one left.
void geefVrijeGeheugenTerug();
// The general allocator's limits are fixed as the program loads: a block from 4 MiB on is mapped by
// itself (it grows without a copy and goes back to the system when freed), and a heap gives back
// what lies free at its top beyond 8 MiB. Left alone, the allocator raises both after the first
// large block is freed, up to 32 and 64 MiB, and a large import's peak and time depended on what
// the process had done before.
constexpr int eigenBlokVanaf = 4 << 20;
constexpr int teruggaveBoven = 8 << 20;
// A heap grows by at least this much at a time: a thread filling a list of many small elements
// would otherwise grow its heap (a system call under the process's memory lock, which the other
// threads' page faults wait for) every 128 KiB. Pages not yet used cost no memory.
constexpr int groeiMinstens = 4 << 20;

// Typed forms for callers that keep their array as T*.
template <typename T> bool vergroot(T *&blok, qint32 n) {
    void *p = blok;
    const bool ok = vergroot(p, n);
    blok = static_cast<T *>(p);
    return ok;
}
template <typename T> bool voegElementIn(T *&blok, qint32 index, qint32 aantal) {
    void *p = blok;
    const bool ok = voegElementIn(p, index, aantal, static_cast<qint32>(sizeof(T)));
    blok = static_cast<T *>(p);
    return ok;
}
template <typename T> bool voegElementToe(T *&blok, qint32 aantal) {
    void *p = blok;
    const bool ok = voegElementToe(p, aantal, static_cast<qint32>(sizeof(T)));
    blok = static_cast<T *>(p);
    return ok;
}
template <typename T> bool verwijderElement(T *&blok, qint32 index, qint32 aantal) {
    void *p = blok;
    const bool ok = verwijderElement(p, index, aantal, static_cast<qint32>(sizeof(T)));
    blok = static_cast<T *>(p);
    return ok;
}

// Sets every counter to zero.
void nulStatistiek();
// A copy of all counters, taken at one moment.
Statistiek statistiek();
} // namespace nsGeheugen
