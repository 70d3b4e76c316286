// The keyword dictionary: the table's shape, the program-wide id lookup, user functions and the
// flags that the pre-pass and the block loop read.
#include "templates/tokens/ClsSjabloonTokens.h"

#include "support/QStringAfdruk.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {
using Soort = std::tuple<qint32, qint32, qint32>; // result type, flags, output format

// How many keywords share each combination of result type, flags and output format.
const std::map<Soort, int> kAantallen = {
    {{0, 0x0, 0}, 2},   {{0, 0x0, 3}, 13},  {{0, 0x0, 6}, 15},  {{0, 0x1, 3}, 1},   {{0, 0x5, 6}, 2},
    {{1, 0x2, 3}, 11},  {{1, 0x6, 0}, 2},   {{1, 0x6, 3}, 127}, {{1, 0x8, 0}, 1},   {{1, 0x8, 3}, 1},
    {{1, 0x9, 3}, 1},   {{1, 0xA, 3}, 1},   {{2, 0x2, 0}, 198}, {{2, 0x2, 3}, 1},   {{2, 0x4, 0}, 1},
    {{2, 0x5, 0}, 4},   {{2, 0x8, 0}, 3},   {{2, 0x8, 6}, 1},   {{2, 0xA, 0}, 10},  {{2, 0x22, 0}, 26},
    {{3, 0x2, 1}, 26},  {{4, 0x2, 2}, 1},   {{4, 0x2, 5}, 2},   {{4, 0x6, 2}, 3},   {{4, 0x6, 4}, 2},
    {{5, 0x5, 0}, 1},   {{5, 0x21, 0}, 8},  {{5, 0x21, 3}, 30}, {{6, 0x21, 3}, 14}, {{7, 0x1, 3}, 3},
    {{7, 0x5, 0}, 5},   {{7, 0x5, 3}, 10},  {{8, 0x1, 3}, 6},   {{8, 0x9, 3}, 2},   {{9, 0x5, 3}, 1},
    {{9, 0x14, 3}, 4},  {{9, 0x15, 3}, 26}, {{10, 0x1, 3}, 3},  {{10, 0x5, 3}, 6},  {{10, 0x8, 3}, 1},
    {{10, 0x9, 3}, 38}, {{11, 0x0, 3}, 2},  {{11, 0x9, 3}, 3},  {{12, 0x0, 3}, 1},  {{99, 0x0, 3}, 6}};
// The ids from 0 to 635 that no keyword carries. These 15 gaps leave 621 distinct ids; four of
// those are shared by two names, which makes the 625 entries of the table.
const QList<qint32> kGaten = {25, 26, 94, 214, 404, 405, 501, 502, 517, 527, 559, 561, 596, 599, 603};
} // namespace

TEST(SjabloonTokens, DeTabelHeeftZijnVasteVorm) {
    const ClsSjabloonTokens tokens;
    ASSERT_EQ(tokens.aantal(), 625);
    EXPECT_EQ(tokens.geef(0).naam, "");
    EXPECT_EQ(tokens.geef(0).id, 0);
    std::map<Soort, int> aantallen;
    QMap<qint32, QStringList> namenPerId;
    for (qint32 k = 0; k < tokens.aantal(); ++k) {
        const ClsSjabloonIdentifier &t = tokens.geef(k);
        // A combination not seen before starts at 0 in the map. Because the whole maps are
        // compared afterwards, an unexpected combination fails the test just as a wrong count
        // does.
        ++aantallen[{t.resultaattype, t.vlaggen, t.uitvoerformaat}];
        namenPerId[t.id] << t.naam;
        EXPECT_EQ(t.soort, 1) << t.naam.toStdString();
        EXPECT_EQ(t.positie, 0);
        EXPECT_EQ(t.regel, 1);
        EXPECT_TRUE(t.parameters.isEmpty());
        if (k > 0) {
            // Strictly ascending, so this also proves that no name occurs twice. A new keyword has
            // to go in at its sorted place, not at the end.
            EXPECT_LT(tokens.geef(k - 1).naam.compare(t.naam), 0) << t.naam.toStdString();
        }
    }
    EXPECT_EQ(aantallen, kAantallen);
    // This works in both directions: an id listed as a gap must be absent and every other id must
    // be present. A keyword that takes over a gap therefore needs kGaten changed too.
    for (qint32 id = 0; id <= 635; ++id)
        EXPECT_EQ(namenPerId.contains(id), !kGaten.contains(id)) << id;
    // The loop above stops at 635, so a higher id would go unnoticed without this check.
    EXPECT_EQ(namenPerId.lastKey(), 635);
    QMap<qint32, QStringList> dubbel;
    // Names were collected in table order, so each pair below has to be listed alphabetically.
    for (auto it = namenPerId.cbegin(); it != namenPerId.cend(); ++it)
        if (it->size() > 1)
            dubbel.insert(it.key(), *it);
    const QMap<qint32, QStringList> verwacht = {{144, {"_FACTNOTE", "_FACTREMA"}},
                                                {283, {"_DIVDATE", "_RELADIV"}},
                                                {299, {"_CONTDATE", "_RELACDAT"}},
                                                {370, {"_PREFPRIVFILT", "_PRIVFILT"}}};
    EXPECT_EQ(dubbel, verwacht);
}

// The lookup forgives one extra character of whatever kind at the end: "_SURNx", "_SURN_" and
// "_SURN1" all give 3, but "_SURNxy" gives 0. Letter case has to match, and 0 is the answer for a
// name that is not found.
TEST(SjabloonTokens, ZoekTokenIdVergeeftEenTekenMaarGeenTwee) {
    const struct {
        const char16_t *naam;
        qint32 id;
    } gevallen[] = {
        {u"_SURN", 3},      {u"_SURNx", 3},     {u"_SURN_", 3}, {u"_SURN1", 3},      {u"_SURNxy", 0},
        {u"_surn", 0},      {u"", 0},           {nullptr, 0},   {u"_CONTDATE", 299}, {u"_RELACDAT", 299},
        {u"_BIRTDATE", 35}, {u"_ININAME", 635}, {u"[&", 227},   {u"&]", 228},        {u"_D", 394},
        {u"_Dx", 394},      {u"x", 0},          {u"_FUNC", 0},  {u"error", 0},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(ClsSjabloonTokens::zoekTokenId(g.naam), g.id)
            << (g.naam ? QString::fromUtf16(g.naam).toStdString() : "null");
    EXPECT_EQ(ClsSjabloonTokens::zoekTokenId(QString()), 0);
}

TEST(SjabloonTokens, ZoekTokenIdGeeftNooitEenGatOfEenVreemdId) {
    // Every name and every name with one or two characters added: only table ids come back.
    const ClsSjabloonTokens &tokens = sjabloonTokens();
    for (qint32 k = 0; k < tokens.aantal(); ++k) {
        const QString naam = tokens.geef(k).naam;
        // The fourth form drops the last character, so "_SURN" is tried as "_SURNZ", "_SURNZZ" and
        // "_SUR" as well. QString::chopped may not be asked for more characters than the string
        // has, hence the 0 for an empty name.
        for (const QString &vorm : {naam, naam + "Z", naam + "ZZ", naam.chopped(naam.isEmpty() ? 0 : 1)}) {
            const qint32 id = ClsSjabloonTokens::zoekTokenId(vorm);
            // A changed name may happen to match another keyword, so the test does not demand the
            // original id, only one that exists in the table or 0.
            EXPECT_TRUE(id >= 0 && id <= 635 && !kGaten.contains(id)) << vorm.toStdString() << " " << id;
        }
    }
}

TEST(SjabloonTokens, VoegFunctieToeAlleenVoorEenNieuweNaam) {
    ClsSjabloonTokens tokens;
    // A user function cannot replace a keyword: the call changes nothing, and "_SURN" keeps its id
    // 3 and kind 1.
    tokens.voegFunctieToe("_SURN", {40, 7});
    ASSERT_EQ(tokens.aantal(), 625);
    EXPECT_EQ(tokens.geef(tokens.zoek(u"_SURN")).id, 3);
    EXPECT_EQ(tokens.geef(tokens.zoek(u"_SURN")).soort, 1);

    tokens.voegFunctieToe("MijnFunctie", {1234, 56});
    ASSERT_EQ(tokens.aantal(), 626);
    const ClsSjabloonIdentifier &f = tokens.geef(tokens.zoek(u"MijnFunctie"));
    // The new id follows the highest table id, 635. It is not derived from the number of entries,
    // which is 626 by now.
    EXPECT_EQ(f.id, 636);
    EXPECT_EQ(f.resultaattype, 0);
    EXPECT_EQ(f.vlaggen, 0x4);
    EXPECT_EQ(f.uitvoerformaat, 3);
    // Kind 7 sets a user function apart from the table's own keywords, which all have kind 1. The
    // position and line come from the pair that was passed in.
    EXPECT_EQ(f.soort, 7);
    EXPECT_EQ(f.positie, 1234);
    EXPECT_EQ(f.regel, 56);
    EXPECT_TRUE(f.parameters.isEmpty());

    // The first definition wins: a second one with the same name leaves the count at 626 and the
    // position at 1234.
    tokens.voegFunctieToe("MijnFunctie", {1, 2});
    ASSERT_EQ(tokens.aantal(), 626);
    EXPECT_EQ(tokens.geef(tokens.zoek(u"MijnFunctie")).positie, 1234);
    // The program-wide dictionary is a separate one and never learns user functions.
    EXPECT_EQ(ClsSjabloonTokens::zoekTokenId(u"MijnFunctie"), 0);
    EXPECT_EQ(sjabloonTokens().aantal(), 625);
}

TEST(SjabloonTokens, SluitvlaggenVanBlokken) {
    const ClsSjabloonTokens &tokens = sjabloonTokens();
    // "_BRK" has the same result type 9 as the closing tokens but does not close a block, so the
    // type alone cannot decide this. The two flags are also independent of each other: "&]" closes
    // without kVlagGeenTest, while "[&" has that flag without closing.
    const struct {
        const char16_t *naam;
        qint32 type;
        bool sluit;
        bool geenTest;
    } gevallen[] = {
        {u"_ELSE", 9, true, true},      {u"_END", 9, true, true},      {u"_CHILEND", 9, true, true},
        {u"_BRK", 9, false, true},      {u"&]", 9, true, false},       {u":]", 9, true, false},
        {u"?]", 9, true, false},        {u"_TESTEND", 9, true, false}, {u"[&", 7, false, true},
        {u"_CHILBEGI", 8, false, true},
    };
    for (const auto &g : gevallen) {
        const ClsSjabloonIdentifier &t = tokens.geef(tokens.zoek(g.naam));
        const std::string naam = QString::fromUtf16(g.naam).toStdString();
        EXPECT_EQ(t.resultaattype, g.type) << naam;
        EXPECT_EQ((t.vlaggen & ClsSjabloonTokens::kVlagSluitBlok) != 0, g.sluit) << naam;
        EXPECT_EQ((t.vlaggen & ClsSjabloonTokens::kVlagGeenTest) != 0, g.geenTest) << naam;
    }
}

TEST(SjabloonTokens, DeLexerstatusBegintLeeg) {
    const ClsSjabloonTokens tokens;
    // The two indexes start at different values, 0 and -1, so a check for the starting state of
    // one does not fit the other.
    EXPECT_EQ(tokens.laatsteIndex, 0);
    EXPECT_EQ(tokens.terugIndex, -1);
    EXPECT_TRUE(tokens.terugkeerpunten.empty());
}
