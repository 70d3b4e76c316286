// The pooled allocator: free lists per power-of-two class, large blocks straight from malloc.
#include "foundation/nsGeheugen.h"

#include "platform/EKwendelFout.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// kopVan steps back by the same distance, so the header must stay directly in front of the
// payload.
constexpr qint32 kopgrootte = sizeof(nsGeheugen::Blokkop);
constexpr quint32 grootToeslag = 0x100008; // a large block gets 1 MiB beyond what it needs
constexpr int grootRecord = nsGeheugen::aantalKlassen - 1;

// Shared by every thread: the free-list heads (payload addresses) and the counters.
std::mutex slot;
// Indexed by class, hence one slot more than the highest class number.
std::array<void *, nsGeheugen::grootstePoolklasse + 1> vrijeLijst{};
nsGeheugen::Statistiek tellers{};

// Valid only for an address that reserveer returned; anywhere else the bytes in front are no
// header.
nsGeheugen::Blokkop *kopVan(const void *blok) {
    return reinterpret_cast<nsGeheugen::Blokkop *>(const_cast<char *>(static_cast<const char *>(blok)) -
                                                   kopgrootte);
}

// The free-list link lives in the first bytes of a free block's payload.
void *volgendeVan(void *blok) {
    void *volgende;
    std::memcpy(&volgende, blok, sizeof volgende);
    return volgende;
}
// Overwrites the start of the payload, so it may only be used on a block that is free or not yet
// handed out.
void zetVolgende(void *blok, void *volgende) {
    std::memcpy(blok, &volgende, sizeof volgende);
}

// The class of an n-byte request: n + 8 < 2^k.
int klasseVanVerzoek(qint32 n) {
    // For example, 1 byte gives 9 and class 4 (16 bytes), 7 gives 15 and still class 4, 8 gives 16
    // and class 5 (32 bytes). The smallest payload is thus 8 bytes, enough for a 64-bit link.
    return std::bit_width(static_cast<quint32>(n) + kopgrootte);
}
// The class of a block being given back: floor(log2(recorded size)).
int klasseVanBlok(quint32 grootte) {
    // A large block must come out above grootstePoolklasse, or geefVrij would put it in a pool
    // list. With g for that class, the smallest large request has n + 8 = 2^g and takes 2^g + 2^20
    // bytes, which reaches class g + 1 as long as g is at most 20.
    return std::bit_width(grootte) - 1;
}

// Big blocks are filled at once (a whole text file, say): huge pages spare the system one page
// fault per 4 KiB, which costs more than the filling itself.
constexpr quint32 grensGrotePaginas = 8u << 20;
void vraagGrotePaginas(void *begin, quint32 grootte) {
    if (grootte < grensGrotePaginas)
        return;
    const auto pagina = static_cast<quintptr>(::sysconf(_SC_PAGESIZE));
    // madvise needs a page-aligned start, and rounding inward keeps to whole pages of this block.
    // With 4 KiB pages, 8 MiB from 0x1010 becomes 0x2000 up to 0x801000.
    const quintptr van = (reinterpret_cast<quintptr>(begin) + pagina - 1) & ~(pagina - 1);
    const quintptr tot = (reinterpret_cast<quintptr>(begin) + grootte) & ~(pagina - 1);
    // Only advice: the result is ignored, as a refusal leaves ordinary pages that work the same.
    if (tot > van)
        ::madvise(reinterpret_cast<void *>(van), tot - van, MADV_HUGEPAGE);
}

[[noreturn]] void onvoldoendeGeheugen() {
    throw EKwendelFout("Fout: onvoldoende geheugen.");
}

// A size computed in 64 bits that an operation can take: positive and within 32 bits.
bool past(qint64 n) {
    return n > 0 && n <= std::numeric_limits<qint32>::max();
}
} // namespace

void *nsGeheugen::reserveer(qint32 n) {
    if (n <= 0)
        return nullptr;
    const int k = klasseVanVerzoek(n);
    if (k <= grootstePoolklasse) {
        std::lock_guard lock(slot);
        if (void *blok = vrijeLijst[k]) {
            vrijeLijst[k] = volgendeVan(blok);
            // Wipes the old link from the payload. The other bytes of a reused block keep their
            // former contents; reserveerNul is for callers that need zeros.
            zetVolgende(blok, nullptr);
            ++tellers[k].gereserveerd;
            return blok;
        }
    }
    // Stays within 32 bits: even n = 2^31 - 1 plus the allowance is below 2^32.
    const quint32 grootte = k <= grootstePoolklasse ? (1u << k) : static_cast<quint32>(n) + grootToeslag;
    auto *kop = static_cast<Blokkop *>(std::malloc(grootte));
    if (!kop)
        onvoldoendeGeheugen();
    if (k > grootstePoolklasse)
        vraagGrotePaginas(kop, grootte);
    kop->grootte = grootte;
    kop->opvulling = 0;
    void *blok = reinterpret_cast<char *>(kop) + kopgrootte;
    zetVolgende(blok, nullptr);
    // The lock was released before malloc and is taken again just for the counters.
    std::lock_guard lock(slot);
    if (k <= grootstePoolklasse) {
        ++tellers[k].gereserveerd;
        // Counts new pool blocks only, so gereserveerd minus aangemaakt is the number of reuses.
        ++tellers[k].aangemaakt;
    } else {
        ++tellers[grootRecord].gereserveerd;
    }
    return blok;
}

void *nsGeheugen::reserveerNul(qint32 n) {
    void *blok = reserveer(n);
    maakNul(blok, n);
    return blok;
}

// Clears the caller's pointer, so a second call with the same variable does nothing. Other copies
// of the address may not be used any more.
void nsGeheugen::geefVrij(void *&blok) {
    if (!blok)
        return;
    Blokkop *kop = kopVan(blok);
    const int k = klasseVanBlok(kop->grootte);
    if (k <= grootstePoolklasse) {
        std::lock_guard lock(slot);
        ++tellers[k].vrijgegeven;
        // The old head must be linked behind this block before the block becomes the head, or the
        // rest of the list would be lost.
        zetVolgende(blok, vrijeLijst[k]);
        vrijeLijst[k] = blok;
    } else {
        std::free(kop);
        std::lock_guard lock(slot);
        ++tellers[grootRecord].vrijgegeven;
    }
    blok = nullptr;
}

qint32 nsGeheugen::capaciteit(const void *blok) {
    // Usually more than was asked for: a request of 8 bytes sits in a 32-byte block and gives 24.
    return blok ? static_cast<qint32>(
                      qMin<quint32>(kopVan(blok)->grootte - kopgrootte, std::numeric_limits<qint32>::max()))
                : 0;
}

void nsGeheugen::maakNul(void *blok, qint32 n) {
    if (blok && n > 0)
        std::memset(blok, 0, static_cast<size_t>(n));
}

void nsGeheugen::kopieer(const void *bron, void *doel, qint32 n) {
    if (bron && doel && n > 0)
        std::memmove(doel, bron, static_cast<size_t>(n));
}

bool nsGeheugen::vergroot(void *&blok, qint32 n) {
    if (n <= 0)
        return false;
    if (!blok) {
        blok = reserveer(n);
        return true;
    }
    if (capaciteit(blok) >= n)
        return true;
    void *nieuw = reserveer(n);
    // The used length is unknown here, so the whole old payload is copied; it fits, being smaller
    // than n. The old block is freed only afterwards, so blok is unchanged if reserveer throws.
    std::memcpy(nieuw, blok, static_cast<size_t>(capaciteit(blok)));
    geefVrij(blok);
    blok = nieuw;
    return true;
}

bool nsGeheugen::verwijderDeel(void *&blok, qint32 van, qint32 tot, qint32 lengte) {
    // A length beyond the block's capacity would move bytes that are not there.
    if (van < 0 || !blok || tot < 0 || tot > lengte || van >= lengte || tot < van || lengte <= 0 ||
        lengte > capaciteit(blok))
        return false;
    // Removing everything frees the block and leaves blok null; otherwise the block keeps its
    // capacity and the caller keeps the new length.
    if (van == 0 && tot == lengte) {
        geefVrij(blok);
        return true;
    }
    // The part runs from van up to but not including tot: with length 10, van 2 and tot 4, six
    // bytes move from 4 to 2. A part at the end needs no move.
    if (tot != lengte) {
        char *b = static_cast<char *>(blok);
        std::memmove(b + van, b + tot, static_cast<size_t>(lengte - tot));
    }
    return true;
}

bool nsGeheugen::verwijderElement(void *&blok, qint32 index, qint32 aantal, qint32 grootte) {
    // In 64 bits, because index times size can pass the 32-bit range: 50000 times 50000 is 2.5
    // billion.
    const qint64 van = qint64(index) * grootte;
    const qint64 tot = (qint64(index) + 1) * grootte;
    const qint64 lengte = qint64(aantal) * grootte;
    if (!past(lengte) || van < 0 || tot > lengte)
        return false;
    return verwijderDeel(blok, static_cast<qint32>(van), static_cast<qint32>(tot),
                         static_cast<qint32>(lengte));
}

bool nsGeheugen::voegElementIn(void *&blok, qint32 index, qint32 aantal, qint32 grootte) {
    if (index < 0 || aantal < 0 || aantal < index || grootte <= 0)
        return false;
    const qint64 nodig = (qint64(aantal) + 1) * grootte;
    const qint64 bezet = qint64(aantal) * grootte;
    if (!past(nodig) || (blok && bezet > capaciteit(blok)))
        return false;
    if (!blok) {
        // An empty block: room for every element the caller counts, the new one included.
        blok = reserveerNul(static_cast<qint32>(nodig));
        return true;
    }
    char *b = static_cast<char *>(blok);
    const size_t voor = size_t(index) * size_t(grootte);
    const size_t achter = size_t(bezet) - voor;
    if (capaciteit(blok) >= nodig) {
        // The ranges overlap, hence memmove. Index 1 of 3 elements of 4 bytes moves bytes 4 to 11
        // up to 8 to 15. The gap keeps old bytes until the caller fills it.
        std::memmove(b + voor + grootte, b + voor, achter);
        return true;
    }
    char *nieuw = static_cast<char *>(reserveer(static_cast<qint32>(nodig)));
    std::memcpy(nieuw, b, voor);
    std::memcpy(nieuw + voor + grootte, b + voor, achter);
    geefVrij(blok);
    blok = nieuw;
    return true;
}

// Only makes room at the end. In an existing block the new element is not cleared, and the caller
// must raise its own count.
bool nsGeheugen::voegElementToe(void *&blok, qint32 aantal, qint32 grootte) {
    if (aantal < 0 || grootte < 1)
        return false;
    const qint64 nodig = (qint64(aantal) + 1) * grootte;
    const qint64 bezet = qint64(aantal) * grootte;
    if (!past(nodig) || (blok && bezet > capaciteit(blok)))
        return false;
    if (!blok) {
        blok = reserveerNul(static_cast<qint32>(nodig));
        return true;
    }
    if (capaciteit(blok) < nodig) {
        void *nieuw = reserveer(static_cast<qint32>(nodig));
        std::memcpy(nieuw, blok, size_t(bezet));
        geefVrij(blok);
        blok = nieuw;
    }
    return true;
}

void nsGeheugen::nulStatistiek() {
    std::lock_guard lock(slot);
    // Blocks still in use are forgotten too, so vrijgegeven can later exceed gereserveerd.
    tellers = {};
}

nsGeheugen::Statistiek nsGeheugen::statistiek() {
    std::lock_guard lock(slot);
    return tellers;
}

// Reaches only memory that malloc holds as free; blocks waiting in vrijeLijst still count as in
// use there and stay.
void nsGeheugen::geefVrijeGeheugenTerug() {
    ::malloc_trim(0);
}

namespace {
// Runs during static initialisation, just for its effect. mallopt returns 1 on success, and a
// failure skips the settings after it. In glibc, setting these also stops the automatic adjustment
// of the mmap threshold.
const bool vasteGrenzen = ::mallopt(M_MMAP_THRESHOLD, nsGeheugen::eigenBlokVanaf) == 1 &&
                          ::mallopt(M_TRIM_THRESHOLD, nsGeheugen::teruggaveBoven) == 1 &&
                          ::mallopt(M_TOP_PAD, nsGeheugen::groeiMinstens) == 1;
} // namespace
