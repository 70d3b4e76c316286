/*
 * Turns a link entry into its 32 little-endian bytes and back, each field at a fixed offset that
 * both methods must share. The reserved fields are copied, not zeroed, so a load followed by a
 * rewrite keeps what they held.
 */
#include "storage/ClsKoppelingRecord.h"

#include <algorithm>

using namespace nsIndexbytes;

void ClsKoppelingRecord::schrijfNaar(std::span<quint8, grootte> doel) const {
    quint8 *p = doel.data();
    zet(p, persoon);
    zet(p + 4, anderePersoon);
    zet(p + 8, relatieId);
    zet(p + 12, KoppelingRol);
    std::copy(gereserveerd1.begin(), gereserveerd1.end(), p + 14);
    zet(p + 16, zekerheid);
    zet(p + 20, Koppelingsoort);
    zet(p + 24, sorteerpositie);
    zet(p + 28, gereserveerd2);
}

void ClsKoppelingRecord::leesVan(std::span<const quint8, grootte> bron) {
    const quint8 *p = bron.data();
    persoon = u32(p);
    anderePersoon = u32(p + 4);
    relatieId = u32(p + 8);
    KoppelingRol = i16(p + 12);
    std::copy(p + 14, p + 16, gereserveerd1.begin());
    zekerheid = i32(p + 16);
    Koppelingsoort = i32(p + 20);
    sorteerpositie = i32(p + 24);
    gereserveerd2 = u32(p + 28);
}
