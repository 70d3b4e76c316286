// A text table whose last record was torn by an interrupted append takes the next text in its place.
#include "TekstbestandFixture.h"

namespace {
// Each test leaves a torn record at the end of the file, stores a text and compares the whole
// file, so a single leftover byte would fail it. Every test runs in both modes, and `bewaar` is
// called in each because memory mode writes only then.
class TekstStaart : public TekstbestandTest, public ::testing::WithParamInterface<qint32> {};

struct Staart {
    const char *naam;
    QByteArray bytes;
};

QList<Staart> gescheurdeStaarten() {
    QByteArray zonderAfsluiter = volgend(2, "Epe");
    zonderAfsluiter[zonderAfsluiter.size() - 1] = 'x';
    // The record is 24 bytes: 20 cuts the text halfway, 10 ends inside `sorteerAls`, and 3 bytes
    // do not even fill a magic word.
    return {{"in de tekst", volgend(2, "Epe").left(20)},
            {"in de kop", volgend(2, "Epe").left(10)},
            {"alleen het magische woord", woord(ClsTekstrecord::magicVolgend)},
            {"zonder afsluiter", zonderAfsluiter},
            {"drie bytes", QByteArray("\x42\x7C\x3E", 3)}};
}
} // namespace

TEST_P(TekstStaart, NieuweTekstKomtInDePlaatsVanDeGescheurdeStaart) {
    const QByteArray goed = tekstrecord(zonder, 1, "Ede");
    for (const Staart &s : gescheurdeStaarten()) {
        SCOPED_TRACE(s.naam);
        schrijfBytes(naam, goed + s.bytes);
        auto &t = open(38, GetParam());
        // The torn record carried id 2 but was never loaded, so that id is still free.
        EXPECT_EQ(t.bewaarTekstrecord(0, "Urk", true), 2u);
        t.bewaar();
        EXPECT_EQ(leesBytes(naam), goed + volgend(2, "Urk"));
        auto &h = herlaad();
        EXPECT_EQ(h.zoekTekst("Urk").id, 2u);
        EXPECT_EQ(h.geefTekst(1), "Ede");
        EXPECT_EQ(h.aantalRecords(), 2u);
    }
}

TEST_P(TekstStaart, GescheurdEersteRecordHoudtDeHoofdletterregel) {
    // 22 bytes hold the header and the text but not the terminator. The record is lost, yet its
    // first word still gives the rule, which the new first record must take over.
    schrijfBytes(naam, tekstrecord(met, 1, "Ede").left(22));
    auto &t = open(38, GetParam());
    EXPECT_EQ(t.hoofdlettergevoelig(), 1);
    EXPECT_EQ(t.bewaarTekstrecord(0, "Urk", true), 1u);
    t.bewaar();
    EXPECT_EQ(leesBytes(naam), tekstrecord(met, 1, "Urk"));
    EXPECT_EQ(herlaad().hoofdlettergevoelig(), 1);
}

INSTANTIATE_TEST_SUITE_P(BeideModi, TekstStaart, ::testing::Values(directeModus, geheugenModus));
