// The relationship names: the table's telling entries in all three forms, the undetermined sex, the
// degree texts and the generation prefixes.
#include "support/QStringAfdruk.h"

#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"
#include "genealogy/kinship/nsVerwantschapStart.h"

#include "database/ClsPersoon.h"
#include "database/GeneratieVoorvoegsel.h"

#include <gtest/gtest.h>
#include <set>
#include <thread>

namespace {
const ClsVerwantschapsBeschrijvingsLijst &namen() {
    return ClsVerwantschapsBeschrijvingsLijst::instantie();
}
// The arguments are the proband's number, the relative's number, the sex and whether the
// relationship is full. With terugval a missing name becomes a text with the degree; without it
// the result is empty.
QString kort(quint64 a, quint64 b, qint32 s, bool v, bool terugval = true) {
    return namen().beschrijfKort(a, b, s, v, terugval);
}
QString uitleg(quint64 a, quint64 b, qint32 s, bool v, bool terugval = true) {
    return namen().beschrijfUitleg(a, b, s, v, terugval);
}
QString beide(quint64 a, quint64 b, qint32 s, bool v, bool terugval = true) {
    return namen().beschrijfVolledig(a, b, s, v, terugval);
}
} // namespace

TEST(Verwantschapsnamen, DeTabelHeeft1024GesorteerdeIngangen) {
    const auto &ingangen = namen().ingangen();
    ASSERT_EQ(ingangen.size(), 1024u);
    // The set drops repeated keys, so 1024 keys left over means that no combination of numbers,
    // sex and fullness occurs twice. The sorting check alone would accept equal neighbours.
    std::set<std::tuple<quint64, quint64, qint32, bool>> sleutels;
    for (const auto &i : ingangen)
        sleutels.insert({i.A, i.B, i.geslacht, i.volledig});
    EXPECT_EQ(sleutels.size(), 1024u);
    EXPECT_TRUE(std::is_sorted(ingangen.begin(), ingangen.end(), [](const auto &x, const auto &y) {
        return std::tuple(x.A, x.B, x.geslacht, x.volledig) < std::tuple(y.A, y.B, y.geslacht, y.volledig);
    }));
}

TEST(Verwantschapsnamen, SprekendeIngangen) {
    // To read a row, take (6, 2): 6 is the proband's mother's father and 2 the relative's own
    // father, so the relative is a brother of the mother. If only that grandfather is shared, he
    // is a half brother on the father's side.
    const struct {
        quint64 a, b;
        const char *man, *vrouw, *onbepaald; // null: no entry for that sex
        const char *uitlegVol, *uitlegHalf;
    } gevallen[] = {
        {1, 1, "proband", "proband", nullptr, "", ""},
        {3, 1, nullptr, "moeder", nullptr, "", ""},
        {6, 1, "grootvader", nullptr, nullptr, "moeders vader", "moeders vader"},
        {13, 1, nullptr, "overgrootmoeder", nullptr, "moeders vader zijn moeder", "moeders vader zijn moeder"},
        {22, 1, "betovergrootvader", nullptr, nullptr, "vader van vaders moeder haar moeder",
         "vader van vaders moeder haar moeder"},
        {1, 3, "zoon", "dochter", "kind", "", ""},
        {1, 6, "kleinzoon", "kleindochter", "kleinkind", "zoon van dochter", "zoon van dochter"},
        {1, 10, "achterkleinzoon", "achterkleindochter", "achterkleinkind", "zoon van dochters zoon",
         "zoon van dochters zoon"},
        {3, 7, "neef", "nicht", "neef of nicht", "zoon van zus", "zoon van halfzus van moederskant"},
        {2, 10, "achterneef", "achternicht", "achterneef of achternicht", "zoon van zusters zoon",
         "zoon van halfzusters zoon"},
        {6, 2, "oom", "tante", "oom of tante", "moeders broer", "moeders halfbroer van vaderskant"},
        {5, 7, "neef", "nicht", "neef of nicht", "zoon van vaders zus", "zoon van vaders halfzus"},
        {4, 12, "achterneef", "achternicht", "achterneef of achternicht", "zoon van vaders broer zijn dochter",
         "zoon van vaders halfbroer zijn dochter"},
        {11, 3, "oudoom", "oudtante", "oudoom of oudtante", "vaders moeder haar broer", "vaders moeder haar halfbroer"},
        {12, 6, "achterneef", "achternicht", "achterneef of achternicht", "zoon van moeders vader zijn zus",
         "zoon van moeders vader zijn halfzus"},
        {9, 13, "achterneef", "achternicht", "achterneef of achternicht", "zoon van vaders vader zijn broers dochter",
         "zoon van vaders vader zijn halfbroers dochter"},
        {22, 2, "overoudoom", "overoudtante", "overoudoom of overoudtante", "broer van vaders moeder haar moeder",
         "halfbroer van vaders moeder haar moeder"},
        {21, 7, "achterneef", "achternicht", "achterneef of achternicht",
         "zoon van de zus van vaders moeder haar vader", "zoon van de halfzus van vaders moeder haar vader"},
    };
    for (const auto &g : gevallen) {
        // The order follows the code for sex: 0 is a woman, 1 a man and 2 undetermined, so s can
        // serve as the index.
        const char *namenPerGeslacht[] = {g.vrouw, g.man, g.onbepaald};
        // The explanation is the man's, or the woman's where only she exists.
        const qint32 uitlegGeslacht = g.man ? 1 : 0;
        for (qint32 s = 0; s < 3; ++s) {
            const char *naam = namenPerGeslacht[s];
            if (!naam)
                continue;
            for (const bool vol : {true, false}) {
                SCOPED_TRACE(QString("%1,%2 geslacht %3 vol %4").arg(g.a).arg(g.b).arg(s).arg(vol).toStdString());
                // The fallback is off, so a missing table entry shows up as an empty text and not
                // as a degree.
                EXPECT_EQ(kort(g.a, g.b, s, vol, false), QString(naam));
                // The explanation changes with the sex, for instance "zoon van" against "kind
                // van", while the table holds one text per row. The other sexes are compared by
                // name only.
                if (s != uitlegGeslacht)
                    continue;
                const QString u = vol ? g.uitlegVol : g.uitlegHalf;
                EXPECT_EQ(uitleg(g.a, g.b, s, vol, false), u);
                // The combined form puts the explanation in brackets, and leaves the brackets out
                // when there is none.
                EXPECT_EQ(beide(g.a, g.b, s, vol, false), u.isEmpty() ? QString(naam) : QString(naam) + " (" + u + ")");
            }
        }
    }
}

TEST(Verwantschapsnamen, BroersEnZussen) {
    EXPECT_EQ(kort(2, 2, 1, true), "broer");
    EXPECT_EQ(uitleg(2, 2, 1, true), "");
    EXPECT_EQ(beide(2, 2, 1, true), "broer");
    // The short name shows the half relationship for siblings. An uncle at (6, 2) is called "oom"
    // either way, and there only the explanation tells the difference.
    EXPECT_EQ(kort(2, 2, 1, false), "[half] broer");
    EXPECT_EQ(uitleg(2, 2, 1, false), "halfbroer van vaderskant");
    EXPECT_EQ(beide(2, 2, 1, false), "[half] broer (halfbroer van vaderskant)");
    EXPECT_EQ(kort(2, 2, 0, false), "[half] zus");
    EXPECT_EQ(kort(2, 2, 2, false), "[half] broer of -zus");
    EXPECT_EQ(uitleg(2, 2, 2, false), "halfbroer of -zus van vaderskant");
    EXPECT_EQ(kort(4, 2, 0, true), "tante");
    EXPECT_EQ(uitleg(4, 2, 0, true), "vaders zus");
    EXPECT_EQ(beide(4, 2, 0, true), "tante (vaders zus)");
    // Undetermined sex: "kind", or the sibling words s and h.
    EXPECT_EQ(uitleg(4, 2, 2, true), "vaders broer of zus");
    EXPECT_EQ(uitleg(4, 2, 2, false), "vaders halfbroer of halfzus van vaderskant");
    // With A = 1 the proband is the ancestor. For the relative he is number 6, the mother's
    // father, so the relative is a child of his daughter.
    EXPECT_EQ(uitleg(1, 6, 2, true), "kind van dochter");
}

TEST(Verwantschapsnamen, VerreVoorouders) {
    // 32 is the first number of the sixth generation, whose prefix is "oud". Even numbers end in
    // "vader" and odd ones in "moeder", but an undetermined sex gives "ouder" whatever the number.
    EXPECT_EQ(kort(32, 1, 1, false), "oudvader");
    EXPECT_EQ(kort(33, 1, 0, true), "oudmoeder");
    EXPECT_EQ(beide(32, 1, 2, false), "oudouder");
    EXPECT_EQ(uitleg(64, 1, 1, false), "oudgrootvader");
    // All 64 bits set is the line of mothers only, 63 steps up, and also the largest number that
    // fits. The name must be built without overflowing on the way.
    EXPECT_EQ(kort(~quint64(0), 1, 0, false), "vooredelstamoudovergrootmoeder"); // index 64
}

TEST(Verwantschapsnamen, GraadTerugval) {
    // The degree is the number of doublings in both numbers together: 2^10 and 2^9 give 10 + 9 =
    // 19. Dutch ordinals take "ste" after 1, 8 and 20 and "de" after the other degrees listed
    // here.
    const struct {
        quint64 a, b;
        qint32 s;
        const char *kort, *lang;
    } gevallen[] = {
        {1, 1, 2, "0de gr.", "verwant in 0de graad"},  // the proband of undetermined sex
        {2, 1, 0, "1ste gr.", "verwant in 1ste graad"}, // the father's number implies a man
        {1, 16, 1, "4de gr.", "verwant in 4de graad"},  // beyond the table
        {16, 16, 1, "8ste gr.", "verwant in 8ste graad"},
        {64, 64, 1, "12de gr.", "verwant in 12de graad"},
        {1 << 10, 1 << 9, 1, "19de gr.", "verwant in 19de graad"},
        {1 << 10, 1 << 10, 1, "20ste gr.", "verwant in 20ste graad"},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(kort(g.a, g.b, g.s, false), QString(g.kort)) << g.a << "," << g.b;
        EXPECT_EQ(uitleg(g.a, g.b, g.s, false), QString(g.lang));
        EXPECT_EQ(beide(g.a, g.b, g.s, true), QString(g.lang));
        EXPECT_EQ(kort(g.a, g.b, g.s, false, false), QString());
    }
    // Different parity and neither number 1: nothing, even with the fallback.
    EXPECT_EQ(kort(4, 3, 1, false), QString());
    EXPECT_EQ(beide(4, 3, 1, true), QString());
    // Any other form than 0 and 1 gives both.
    EXPECT_EQ(namen().beschrijf(6, 2, 1, true, 7, false), "oom (moeders broer)");
}

TEST(Verwantschapsnamen, GeneratieVoorvoegsels) {
    // The number counts generations with the person himself as 1, so parents (2) have no prefix.
    // Above that "voor" adds 32, "edel" 16, "stam" 8 and "oud" 4: 65 is 32 + 16 + 8 + 4 + 5, and 5
    // is "betovergroot". 66 is past the end of the series and gives an empty text.
    const struct {
        quint32 n;
        const char *tekst;
    } gevallen[] = {
        {2, ""},      {3, "groot"}, {4, "overgroot"}, {5, "betovergroot"}, {6, "oud"},
        {7, "oudgroot"}, {9, "oudbetovergroot"}, {10, "stam"}, {14, "stamoud"}, {18, "edel"},
        {26, "edelstam"}, {34, "voor"}, {50, "vooredel"}, {65, "vooredelstamoudbetovergroot"}, {66, ""},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(generatieVoorvoegsel(g.n), QString(g.tekst)) << g.n;
}

TEST(Verwantschapsnamen, EenLijstOokBijTweeEersteVragers) {
    const ClsVerwantschapsBeschrijvingsLijst *a = nullptr, *b = nullptr;
    std::thread t([&] { a = &ClsVerwantschapsBeschrijvingsLijst::instantie(); });
    b = &ClsVerwantschapsBeschrijvingsLijst::instantie();
    // The thread writes a, so it has to be joined before a is compared. Whichever caller comes
    // first, both must get the same list.
    t.join();
    EXPECT_EQ(a, b);
}

TEST(Verwantschapsnamen, DeVerwantschapstekstVanEenPersoon) {
    // Installing connects the names to ClsPersoon, which can then turn its own codes and sex into
    // a text.
    nsVerwantschapStart::installeer();
    ClsPersoon p;
    p.record.geslacht = 1;
    p.kincode = {6, 2, 0, 0, 0};
    // (7, 3) is (6, 2) plus one on both sides. The second code makes the relationship full even
    // though its flag is 0, so the text says "broer" and not "halfbroer".
    p.kincode2 = {7, 3, 0, 0, 0}; // full: through both grandparents
    EXPECT_EQ(p.verwantschapAlsTekst(false, true, 1), "oom (moeders broer)");
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 1), "oom");
    p.kincode = {1, 1, 2, 0, 0};
    p.record.geslacht = 2;
    // The table has no name for a proband of undetermined sex, so the last argument decides: 1
    // gives the degree, 0 an empty text.
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 1), "0de gr.");
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 0), ""); // without the degree fallback
    // The connection is global and has to be undone for the tests that follow. A person then falls
    // back on the text stored in the object itself.
    nsVerwantschapStart::verwijder();
    EXPECT_EQ(p.verwantschapAlsTekst(false, false, 1), p.verwantschapTekst);
}
