// File and memory streams: counts, positions, access rules and the exact bytes on disk.
#include "platform/ClsGeheugenStroom.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <gtest/gtest.h>

namespace {
// Exercises streams over files and over memory through their return values, then compares the
// resulting bytes. The file tests put known bytes in a temporary folder, open a stream on them
// through nsBestandssysteem and, after writing, destroy the stream before reading the file back.
// Plain calls report failure as -1, false or a null pointer, while openStroom, leesPrecies and
// laadUitBestand throw EKwendelFout.
QByteArray inhoud(const QString &pad) {
    return nsBestandsinhoud::lees(pad);
}
// Returns void because ASSERT_TRUE needs that; a failed write marks the test as failed but leaves
// only this helper.
void schrijfBestand(const QString &pad, const QByteArray &bytes) {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
}
}  // namespace

TEST(BestandStroom, SchrijvenZonderAfkappenOverschrijftAlleenDeGeschrevenBytes) {
    TijdelijkeMap map;
    schrijfBestand(map.pad("a"), "0123456789");
    auto s = nsBestandssysteem::openStroom(map.pad("a"), eToegang::Schrijven, eDelen::Lezers);
    EXPECT_EQ(s->zoek(4), 4);
    EXPECT_EQ(s->schrijf("xy", 2), 2);
    // The two bytes went over positions 4 and 5, so the end is still at 10 and the next write
    // appends.
    EXPECT_EQ(s->zoek(0, eZoekVanaf::Eind), 10);
    EXPECT_EQ(s->schrijf("!", 1), 1);
    s.reset();
    EXPECT_EQ(inhoud(map.pad("a")), "0123xy6789!");
}

TEST(BestandStroom, AltijdAanmakenLeegtEenBestaandBestand) {
    TijdelijkeMap map;
    schrijfBestand(map.pad("a"), "oud en lang");
    // Had the old 11 bytes been kept, writing five would leave "nieuwn lang".
    auto s = nsBestandssysteem::openStroom(map.pad("a"), eToegang::Schrijven, eDelen::Niemand, eAanmaak::Altijd);
    s->schrijfPrecies(QByteArray("nieuw"));
    s.reset();
    EXPECT_EQ(inhoud(map.pad("a")), "nieuw");
}

TEST(BestandStroom, LezenGeeftHetAantalEnNulAanHetEinde) {
    TijdelijkeMap map;
    schrijfBestand(map.pad("a"), "abcde");
    auto s = nsBestandssysteem::openStroom(map.pad("a"), eToegang::Lezen, eDelen::Lezers);
    char buf[8] = {};
    EXPECT_EQ(s->grootte(), 5);
    EXPECT_EQ(s->lees(buf, 3), 3);
    EXPECT_EQ(s->lees(buf, 8), 2);
    EXPECT_EQ(s->lees(buf, 8), 0);
    EXPECT_EQ(s->positie(), 5);
    // From position 1 only 4 of the 5 bytes remain, hence "4 van 8" in the message below.
    s->zoek(1);
    try {
        s->leesPrecies(buf, 8);
        FAIL() << "een korte lees moet falen";
    } catch (const EKwendelFout &e) {
        EXPECT_EQ(e.soort(), eFoutsoort::InvoerUitvoer);
        EXPECT_TRUE(e.bericht().contains(map.pad("a"))) << e.what();
        EXPECT_TRUE(e.bericht().contains("4 van 8")) << e.what();
    }
}

TEST(BestandStroom, EenSchrijfstroomLeestNietEnEenLeesstroomSchrijftNiet) {
    TijdelijkeMap map;
    schrijfBestand(map.pad("a"), "abc");
    char buf[4];
    auto w = nsBestandssysteem::openStroom(map.pad("a"), eToegang::Schrijven, eDelen::Iedereen);
    EXPECT_EQ(w->lees(buf, 1), -1);
    // The writing stream is still open here, so both sides have to share with Iedereen.
    auto r = nsBestandssysteem::openStroom(map.pad("a"), eToegang::Lezen, eDelen::Iedereen);
    EXPECT_EQ(r->schrijf("x", 1), -1);
    EXPECT_FALSE(r->zetGrootte(0));
}

TEST(BestandStroom, OntbrekendBestandGeeftEenNederlandseFoutMetDeNaam) {
    TijdelijkeMap map;
    EXPECT_EQ(nsBestandssysteem::probeerOpen(map.pad("weg"), eToegang::Lezen, eDelen::Lezers), nullptr);
    try {
        nsBestandssysteem::openStroom(map.pad("weg"), eToegang::Lezen, eDelen::Lezers);
        FAIL();
    } catch (const EKwendelFout &e) {
        EXPECT_EQ(e.bericht(), "Kan bestand " + map.pad("weg") + " niet openen: het bestand of de map bestaat niet");
    }
}

TEST(BestandStroom, NieuwAanmakenWeigertEenBestaandBestand) {
    TijdelijkeMap map;
    EXPECT_TRUE(nsBestandssysteem::maakNieuwBestand(map.pad("n")));
    EXPECT_EQ(inhoud(map.pad("n")), "");
    EXPECT_FALSE(nsBestandssysteem::maakNieuwBestand(map.pad("n")));
    // errno is checked straight after the refused call, before another call can change it.
    EXPECT_EQ(errno, EEXIST);
}

TEST(GeheugenStroom, ZoekenVoorbijHetEindeLaatNullenVoorDeNieuweBytes) {
    ClsGeheugenStroom s(QByteArray("ab"));
    EXPECT_EQ(s.zoek(4), 4);
    EXPECT_EQ(s.grootte(), 2);  // seeking alone does not grow it
    EXPECT_EQ(s.schrijf("z", 1), 1);
    // Position 4 lies two past the end, so bytes 2 and 3 become zero. The explicit length 5 keeps
    // the literal from ending at its first zero.
    EXPECT_EQ(s.inhoud(), QByteArray("ab\0\0z", 5));
    char buf[8];
    // Two before the end of 5 is position 3, which leaves one filler zero and the 'z' to read.
    s.zoek(-2, eZoekVanaf::Eind);
    EXPECT_EQ(s.lees(buf, 8), 2);
    EXPECT_EQ(s.zoek(-1), -1);
}

TEST(GeheugenStroom, LadenEnBewarenGevenDezelfdeBytes) {
    TijdelijkeMap map;
    // The length is given because the first byte is zero: three binary bytes plus "rest" make 7.
    const QByteArray bytes("\x00\x01\xFFrest", 7);
    schrijfBestand(map.pad("a"), bytes);
    ClsGeheugenStroom s;
    s.laadUitBestand(map.pad("a"));
    EXPECT_EQ(s.inhoud(), bytes);
    EXPECT_EQ(s.positie(), 0);
    s.zetGrootte(3);
    // Saves over the 7-byte file it was loaded from, so no old tail may remain after the 3 bytes.
    s.bewaarInBestand(map.pad("a"));
    EXPECT_EQ(inhoud(map.pad("a")), bytes.left(3));
    EXPECT_THROW(s.laadUitBestand(map.pad("weg")), EKwendelFout);
}

TEST(Stroom, KopieerVanKopieertInBlokken) {
    ClsGeheugenStroom bron(QByteArray(1000, 'q')), doel;
    // 700 is no multiple of 64: ten full blocks and a last one of 60.
    EXPECT_EQ(doel.kopieerVan(bron, 700, 64), 700);
    // A count of -1 copies what is left from the source's current position, here 300 bytes,
    // without rewinding it.
    EXPECT_EQ(doel.kopieerVan(bron, -1, 64), 300);
    EXPECT_EQ(doel.inhoud(), QByteArray(1000, 'q'));
}
