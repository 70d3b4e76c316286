// The birth and death records' bytes: field offsets, reserved fields kept, death padding written as 0.
#include "storage/Recordtypen.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <array>
#include <numeric>

namespace {
template <typename R> std::array<quint8, 40> bytesVan(const R &r) {
    std::array<quint8, 40> b;
    r.schrijfNaar(b);
    return b;
}

std::array<quint8, 40> oplopend() {
    std::array<quint8, 40> b;
    std::iota(b.begin(), b.end(), quint8(1));
    return b;
}

quint32 woordOp(const std::array<quint8, 40> &b, int plek) {
    return qFromLittleEndian<quint32>(b.data() + plek);
}
} // namespace

TEST(GeboorteRecord, VeldenOpHunPlekEnGereserveerdeWoordenBlijven) {
    ClsGeboorteRecord nieuw;
    EXPECT_EQ(bytesVan(nieuw), (std::array<quint8, 40>{}));

    ClsGeboorteRecord r;
    r.leesVan(oplopend());
    EXPECT_EQ(r.persoonId, woordOp(oplopend(), 0));
    EXPECT_EQ(r.gereserveerd1, woordOp(oplopend(), 8));
    EXPECT_EQ(quint32(r.lengte), woordOp(oplopend(), 16));
    EXPECT_EQ(r.gereserveerd2, woordOp(oplopend(), 24));
    EXPECT_EQ(r.doopBron, woordOp(oplopend(), 36));
    EXPECT_EQ(bytesVan(r), oplopend()); // every byte comes back, the reserved words included

    r.gewicht = -3500;
    EXPECT_EQ(qFromLittleEndian<qint32>(bytesVan(r).data() + 12), -3500);
    ClsGeboorteRecord ander = r;
    EXPECT_EQ(ander, r);
    ander.gereserveerd2 = 0; // all ten words count
    EXPECT_NE(ander, r);
}

TEST(OverlijdenRecord, OpvullingWordtNulGeschrevenEnTeltNietMee) {
    ClsOverlijdenRecord r;
    r.leesVan(oplopend());
    EXPECT_EQ(r.overlijdensTijd, woordOp(oplopend(), 4));
    EXPECT_EQ(r.aangifteDatum, woordOp(oplopend(), 12));
    EXPECT_EQ(r.gereserveerd2, 17); // byte 16
    EXPECT_EQ(r.oorzaak, woordOp(oplopend(), 20));
    EXPECT_EQ(r.gereserveerd3, woordOp(oplopend(), 28));
    EXPECT_EQ(r.aangifteBron, woordOp(oplopend(), 36));

    std::array<quint8, 40> verwacht = oplopend();
    verwacht[17] = verwacht[18] = verwacht[19] = 0;
    EXPECT_EQ(bytesVan(r), verwacht);

    // Two slots that differ only in the padding hold equal records.
    std::array<quint8, 40> anders = verwacht;
    anders[18] = 0xEE;
    ClsOverlijdenRecord b;
    b.leesVan(anders);
    EXPECT_EQ(b, r);
    b.gereserveerd2 = 0; // the reserved byte does count
    EXPECT_NE(b, r);
}
