// Date words through the translation table: inside a date text only when the caller asks for it;
// the month and weekday names of their own always.
#include "DatumHulp.h"
#include "dates/ClsDatumEnTijd.h"
#include "dates/nsDatum.h"

#include "foundation/ClsVertaaltabel.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Loads a small translation file before each test and checks where the Dutch date words are
// replaced. alsTekst translates only if its last argument asks for it, whereas naamVanMaand and
// naamVanDag do so by default. The table is shared by the whole program, so SetUp fills it and
// TearDown empties it.
class DatumVertaling : public ::testing::Test {
protected:
    void SetUp() override {
        QFile bestand(map.pad(QStringLiteral("Engels.ktr")));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(
            "\"mei\" \"May\"\n\"donderdag\" \"Thursday\"\n\"op\" \"on\"\n\"voor\" \"before\"\n"
            "\"Eerste Kerstdag\" \"Christmas Day\"\n\"dinsdag\" \"Tuesday\"\n\"december\" \"December\"\n"
            "\"VC\" \"BC\"\n\"zondag\" \"Sunday\"\n");
        // Closed before loading, so that everything written is in the file when laad reads it.
        bestand.close();
        // The second file is not written by this fixture; loading must succeed all the same.
        ASSERT_TRUE(
            ClsVertaaltabel::laad(map.pad(QStringLiteral("Engels.ktr")), map.pad(QStringLiteral("x.utr"))));
    }
    // Without this the English words would turn up in later tests that expect Dutch ones.
    void TearDown() override { ClsVertaaltabel::leeg(); }

    TijdelijkeMap map;
};
} // namespace

TEST_F(DatumVertaling, WoordenAlleenOpVerzoek) {
    const ClsDatum d = datum(3, 5, 1900);
    EXPECT_EQ(d.alsTekst(eDatumStijl::Woorden, true, true), QStringLiteral("on Thursday 3 May 1900"));
    EXPECT_EQ(d.alsTekst(eDatumStijl::Woorden, true, false), QStringLiteral("op donderdag 3 mei 1900"));
    // The holiday name is looked up as one phrase, separately from the weekday and month.
    EXPECT_EQ(datum(25, 12, 1900).alsTekst(eDatumStijl::Woorden, true, true),
              QStringLiteral("Christmas Day Tuesday 25 December 1900"));
    EXPECT_EQ(bc(G, 5, 44, K::Voor).alsTekst(eDatumStijl::Woorden, false, true),
              QStringLiteral("before May 44 BC"));
    EXPECT_EQ(bc(G, 5, 44, K::Voor).alsTekst(eDatumStijl::Woorden, false, false),
              QStringLiteral("voor mei 44 VC"));
    // In the numeric style the weekday is the only word, so it is all that changes.
    EXPECT_EQ(d.alsTekst(eDatumStijl::Numeriek, true, true), QStringLiteral("Thursday 03-05-1900"));
    EXPECT_EQ(nsDatum::naamVanMaand(5), QStringLiteral("May"));
    EXPECT_EQ(nsDatum::naamVanMaand(5, false), QStringLiteral("mei"));
    EXPECT_EQ(nsDatum::naamVanDag(1), QStringLiteral("Sunday"));
    EXPECT_EQ(nsDatum::naamVanDag(1, false), QStringLiteral("zondag"));
}

TEST_F(DatumVertaling, NumeriekeTekstZonderWoorden) {
    // Date and time are joined by a blank and hold only digits and separators, so the loaded table
    // has nothing to replace.
    EXPECT_EQ(ClsDatumEnTijd(datum(3, 5, 2021), ClsTijd::vanWaarde(0x03852407)).alsTekst(),
              QStringLiteral("03-05-2021 14:05:09:07"));
}
