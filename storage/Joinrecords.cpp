/*
 * Converts join entries to and from their stored little-endian bytes. The records share helpers
 * for the key and the media attributes; the current media link adds its event fields itself. Each
 * writer and its reader must keep the same offsets, or stored entries read back wrongly.
 */
#include "storage/Joinrecords.h"

#include <algorithm>
#include <utility>

using namespace nsIndexbytes;

namespace {
// The type of each field selects the overload of zet; p must have room for 16 bytes.
void schrijfSleutel(const ClsJoinRecord &r, quint8 *p) {
    zet(p, r.id1);
    zet(p + 4, r.soort1);
    zet(p + 8, r.id2);
    zet(p + 12, r.soort2);
}

void leesSleutel(ClsJoinRecord &r, const quint8 *p) {
    r.id1 = u32(p);
    r.soort1 = i32(p + 4);
    r.id2 = u32(p + 8);
    r.soort2 = i32(p + 12);
}

// Bytes 16-27, shared by the current and the version-7 media link.
template <typename M> void schrijfKenmerken(const M &r, quint8 *p) {
    zet(p + 16, r.volgorde);
    zet(p + 20, r.beschrijvingTekstId);
    p[24] = r.publiceren;
    std::copy(r.opvulling.begin(), r.opvulling.end(), p + 25);
}

// The padding is taken over too, so an entry read and written again keeps its bytes 25-27.
template <typename M> void leesKenmerken(M &r, const quint8 *p) {
    r.volgorde = i32(p + 16);
    r.beschrijvingTekstId = i32(p + 20);
    r.publiceren = p[24];
    std::copy(p + 25, p + 28, r.opvulling.begin());
}
} // namespace

// (7, 1, 3, 4) becomes (3, 4, 7, 1). This changes the key, and so the entry's place in the join
// order.
void ClsJoinRecord::draaiOm() {
    std::swap(id1, id2);
    std::swap(soort1, soort2);
}

void ClsJoinRecord::schrijfNaar(std::span<quint8, grootte> doel) const {
    schrijfSleutel(*this, doel.data());
}

void ClsJoinRecord::leesVan(std::span<const quint8, grootte> bron) {
    leesSleutel(*this, bron.data());
}

void ClsMateriaalJoinRecord::schrijfNaar(std::span<quint8, grootte> doel) const {
    schrijfSleutel(*this, doel.data());
    schrijfKenmerken(*this, doel.data());
    // The event follows the padding's last byte, 27, and ends at 36, the record's grootte.
    zet(doel.data() + 28, gebeurteniscode);
    zet(doel.data() + 32, gebeurtenisId);
}

void ClsMateriaalJoinRecord::leesVan(std::span<const quint8, grootte> bron) {
    leesSleutel(*this, bron.data());
    leesKenmerken(*this, bron.data());
    gebeurteniscode = i32(bron.data() + 28);
    gebeurtenisId = i32(bron.data() + 32);
}

void ClsMateriaalJoinRecordVersie72::schrijfNaar(std::span<quint8, grootte> doel) const {
    schrijfSleutel(*this, doel.data());
    schrijfKenmerken(*this, doel.data());
}

void ClsMateriaalJoinRecordVersie72::leesVan(std::span<const quint8, grootte> bron) {
    leesSleutel(*this, bron.data());
    leesKenmerken(*this, bron.data());
}
