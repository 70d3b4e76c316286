// The words of a linked-person entry: partner, child and parent words, the non-biological label and
// the phrases of the relation forms; and the generation prefix they use.
#include "database/ClsPersoonKoppeling.h"
#include "database/GeneratieVoorvoegsel.h"

#include <gtest/gtest.h>

namespace {
// Builds an entry without a database: role, soort and sex are all that the words depend on, apart
// from the relation form and end date that partner() adds.
ClsPersoonKoppeling entree(qint16 rol, quint8 geslacht, qint32 soort = 0) {
    ClsKoppelingRecord k;
    k.KoppelingRol = rol;
    k.Koppelingsoort = soort;
    ClsPersoon p;
    p.record.geslacht = geslacht;
    return ClsPersoonKoppeling(k, p);
}

// Role 1 marks a partner. Whether the end date is filled is what makes the relation an ended one;
// the date chosen has no further meaning, and without it einddatum stays empty.
ClsPersoonKoppeling partner(quint8 geslacht, qint32 vorm, bool beeindigd) {
    ClsPersoonKoppeling k = entree(1, geslacht);
    k.relatievorm = vorm;
    if (beeindigd)
        k.einddatum = ClsDatum::vanDagMaandJaar(1, 1, 1950);
    return k;
}
} // namespace

TEST(PersoonKoppeling, Partnerwoorden) {
    struct Geval {
        quint8 geslacht;
        qint32 vorm;
        bool beeindigd;
        const char *woord;
    };
    // Only form 0, marriage, gives the spouse words, and only for a known sex; the other forms and
    // sex 2 give "partner". An ended relation puts "ex-" in front, and an unlisted sex such as 3
    // gives an empty text.
    const Geval gevallen[] = {
        {0, 0, true, "ex-echtgenote"}, {0, 2, false, "partner"},      {1, 0, false, "echtgenoot"},
        {1, 4, false, "partner"},      {1, 0, true, "ex-echtgenoot"}, {2, 0, false, "partner"},
        {2, 0, true, "ex-partner"},    {0, 0, false, "echtgenote"},   {3, 0, false, ""},
    };
    // Generation 7 and the label switch are passed on purpose: neither may affect a partner word.
    for (const Geval &g : gevallen)
        EXPECT_EQ(partner(g.geslacht, g.vorm, g.beeindigd).verwantschapTerm(7, true), g.woord)
            << int(g.geslacht) << " " << g.vorm << " " << g.beeindigd;
}

TEST(PersoonKoppeling, KindEnOuderwoordenPerGeneratie) {
    struct Geval {
        qint16 rol;
        quint8 geslacht;
        qint32 soort;
        quint32 generatie;
        bool markering;
        const char *woord;
    };
    // Roles 2 and 4 give parent words, role 3 child words and role 7 nothing. Parent words take
    // the prefix for generation + 1: generation 2 uses index 3, "groot", and 64 uses 65, the last
    // one, so 65 falls back to plain "moeder". Child words add "klein" at 2 and one "achter" per
    // further step, until 5 gives "..." without a label. An unlisted sex drops the noun but keeps
    // label and prefix, as in "[wettig] groot".
    const Geval gevallen[] = {
        {3, 1, 0, 0, false, "zoon"},
        {3, 1, 0, 1, false, "zoon"},
        {3, 0, 0, 2, false, "kleindochter"},
        {3, 2, 0, 3, false, "achterkleinkind"},
        {3, 0, 0, 4, false, "achterachterkleindochter"},
        {3, 1, 1, 5, true, "..."},
        {3, 1, 1, 1, true, "[adoptie] zoon"},
        {3, 7, 0, 1, true, ""},
        {2, 1, 0, 1, false, "vader"},
        {2, 0, 0, 2, false, "grootmoeder"},
        {2, 1, 0, 3, false, "overgrootvader"},
        {2, 1, 0, 4, false, "betovergrootvader"},
        {2, 1, 0, 5, false, "oudvader"},
        {2, 1, 0, 64, false, "vooredelstamoudbetovergrootvader"},
        {2, 0, 0, 65, false, "moeder"},
        {2, 2, 0, 0, false, "ouder"},
        {2, 1, 3, 1, true, "[stief] vader"},
        {2, 0, 3, 1, true, "[stief] moeder"},
        {2, 1, 3, 1, false, "vader"},
        {4, 1, 2, 2, true, "[pleeg] grootvader"},
        {2, 9, 4, 2, true, "[wettig] groot"},
        {7, 1, 0, 1, true, ""},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(entree(g.rol, g.geslacht, g.soort).verwantschapTerm(g.generatie, g.markering), g.woord)
            << g.rol << " " << int(g.geslacht) << " " << g.generatie;
}

TEST(PersoonKoppeling, RelatievormTekst) {
    struct Geval {
        qint32 vorm, gebeurtenis;
        bool verleden, hoofdletter;
        const char *tekst;
    };
    // The event matters for some forms only, and forms outside 0 to 5 give an empty text. The past
    // tense may differ completely from the noun, or not at all, as with "relatie". The capital
    // affects just the first letter.
    const Geval gevallen[] = {
        {0, 0, false, false, "huwelijk"},
        {0, 0, true, false, "getrouwd"},
        {0, 1, false, false, "kerkelijk huwelijk"},
        {0, 1, true, true, "Voor de kerk getrouwd"},
        {0, 2, false, false, "ondertrouw"},
        {0, 2, true, false, "in ondertrouw gegaan"},
        {0, 2, true, true, "In ondertrouw gegaan"},
        {1, 2, false, false, "melding voorgenomen partnerschapsregistratie"},
        {1, 0, false, false, "geregistreerd partnerschap"},
        {1, 2, true, false, "voorgenomen partnerschapsregistratie gemeld"},
        {2, 1, true, false, "samen gaan leven"},
        {3, 0, false, false, "relatie"},
        {3, 0, true, false, "relatie"},
        {4, 0, false, true, "Geen relatie"},
        {5, 0, true, false, "onbekende relatievorm"},
        {6, 0, false, true, ""},
        {-1, 0, false, false, ""},
    };
    for (const Geval &g : gevallen) {
        // For a partner entry Koppelingsoort holds the event and not a kind of parenthood, so the
        // same field that yields "[adoptie]" for a parent selects the church wedding here.
        ClsPersoonKoppeling k = entree(1, 1, g.gebeurtenis);
        k.relatievorm = g.vorm;
        EXPECT_EQ(k.relatievormTekst(g.verleden, g.hoofdletter), g.tekst) << g.vorm << " " << g.gebeurtenis;
    }
}

TEST(PersoonKoppeling, EenLegeEntreeEnDeMarkeringen) {
    const ClsPersoonKoppeling leeg;
    EXPECT_EQ(leeg.koppeling.persoon, 0u);
    EXPECT_EQ(leeg.persoon.recordId(), 0u);
    EXPECT_TRUE(leeg.begindatum.isLeeg() && leeg.einddatum.isLeeg());
    EXPECT_EQ(leeg.relatievorm, 0);
    EXPECT_EQ(leeg.adoptieMarkering(), "");
    // A label ends in a space so it can be put straight before a word: "[stief] " and "vader" make
    // "[stief] vader". Kinds 0 and 5 have no label, so no stray space appears.
    const char *labels[] = {"", "[adoptie] ", "[pleeg] ", "[stief] ", "[wettig] ", ""};
    for (qint32 soort = 0; soort <= 5; ++soort)
        EXPECT_EQ(entree(2, 1, soort).adoptieMarkering(), labels[soort]) << soort;
}

TEST(GeneratieVoorvoegsel, WoordenPerIndex) {
    // The prefix is built from index - 2: 32 gives "voor", 16 "edel", 8 "stam" and 4 "oud", and
    // the remaining 1 to 3 give "groot", "overgroot" or "betovergroot". So 14 leaves 12 = 8 + 4,
    // "stamoud", and 65 leaves 63, which uses every part. At 66 the parts run out and the result
    // is empty, as it is for 0 and 2.
    const std::pair<quint32, const char *> gevallen[] = {
        {2, ""},
        {3, "groot"},
        {4, "overgroot"},
        {5, "betovergroot"},
        {6, "oud"},
        {7, "oudgroot"},
        {9, "oudbetovergroot"},
        {10, "stam"},
        {14, "stamoud"},
        {18, "edel"},
        {26, "edelstam"},
        {34, "voor"},
        {50, "vooredel"},
        {65, "vooredelstamoudbetovergroot"},
        {66, ""},
        {0, ""},
    };
    for (const auto &[n, woord] : gevallen)
        EXPECT_EQ(generatieVoorvoegsel(n), woord) << n;
}
