// The kin code: its text form, consanguinity, equality and order.
#include "support/QStringAfdruk.h"

#include "database/ClsKincodeVerwantschap.h"

#include <gtest/gtest.h>

namespace {
ClsKincodeVerwantschap code(quint64 a, quint64 b, quint8 volledig = 0, quint32 breedte = 0, quint32 zekerheid = 0) {
    return {a, b, zekerheid, volledig, breedte};
}
} // namespace

TEST(Kincode, Tekstvorm) {
    const struct {
        ClsKincodeVerwantschap code;
        bool volledigeVorm;
        const char *tekst;
    } gevallen[] = {
        {code(4, 2), true, "4.02"},
        {code(2, 2, 1), true, "2.02 3.3"},
        {code(2, 2, 1, 2), true, "2.02 3.03"},
        {code(2, 2, 1), false, "2.02"},  // the full form only with both set
        {code(2, 2, 0), true, "2.02"},
        {code(0, 7), true, ".07"},
        {code(0, 0), true, ""},
        {code(5, 1), true, "5"},
        {code(5, 1, 0, 4), true, "5"},   // B = 1 never gets a point part
        {code(1, 1), false, "1"},
        {code(4, 5, 0, 4), false, "4.0005"},
        {code(4, 10), false, "4.10"},    // two digits need no extra zero
        {code(4, 17), false, "4.17"},
        {code(4, 123), false, "4.123"},
        {code(4, 123, 0, 2), false, "4.123"}, // a small width does not cut B
        {code(4, 1, 1), true, "4 5"},
        {code(0, 6, 1), true, ".06 .7"},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(g.code.alsTekst(g.volledigeVorm), QString(g.tekst)) << g.tekst;
}

TEST(Kincode, GeneratieEnConsanguiniteit) {
    EXPECT_EQ(ClsKincodeVerwantschap::generatie(1), 0u);
    EXPECT_EQ(ClsKincodeVerwantschap::generatie(3), 1u);
    EXPECT_EQ(ClsKincodeVerwantschap::generatie(4), 2u);
    EXPECT_EQ(ClsKincodeVerwantschap::generatie(~quint64(0)), 63u);
    EXPECT_DOUBLE_EQ(code(1, 1).consanguiniteit(), 1.0);
    EXPECT_DOUBLE_EQ(code(2, 2).consanguiniteit(), 0.25);
    EXPECT_DOUBLE_EQ(code(4, 2).consanguiniteit(), 0.125);
    EXPECT_DOUBLE_EQ(code(2, 1).consanguiniteit(), 0.5);
    EXPECT_DOUBLE_EQ(code(0, 0).consanguiniteit(), 0.0);
}

TEST(Kincode, GelijkheidNegeertZekerheidEnBreedte) {
    EXPECT_EQ(code(4, 2, 0, 3, 1), code(4, 2, 0, 0, 2));
    EXPECT_FALSE(code(4, 1, 0) == code(4, 1, 1));
    EXPECT_FALSE(code(4, 2) == code(4, 3));
}

TEST(Kincode, Volgorde) {
    // A couple of direct ancestors right before the relatives through the father; empty first.
    const std::vector<ClsKincodeVerwantschap> oplopend = {
        code(0, 0), code(1, 1), code(1, 2), code(2, 1), code(3, 1), code(2, 2), code(2, 3),
        code(4, 1), code(4, 1, 1), code(5, 1), code(4, 2), code(4, 3), code(4, 4), code(5, 2),
    };
    for (size_t i = 0; i < oplopend.size(); ++i)
        for (size_t j = 0; j < oplopend.size(); ++j)
            EXPECT_EQ(oplopend[i] < oplopend[j], i < j) << i << " " << j;
}
