// The person order per sort key, its direction, and the two group-member orders.
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <gtest/gtest.h>

namespace {
using Vul = std::function<void(ClsPersoonRecord &)>;

ClsDatum d(int dag, int maand, int jaar) {
    return ClsDatum::vanDagMaandJaar(dag, maand, jaar);
}

// Stands in where a case needs no more than a name, so that every person is made in the same way.
Vul geen() {
    return [](ClsPersoonRecord &) {};
}

// Persons are stored before they are compared, because the comparison needs their id for ties and
// looks up the names, places and codes in the tables of this same tree.
class PersoonVergelijkTest : public ::testing::Test {
protected:
    ClsPersoon maak(const ClsTestStamboom::Naam &naam, const Vul &vul) {
        return boom.db.geefPersoon(boom.persoon(naam, vul));
    }
    // Direction 1 is the normal order and 0 the reverse. A comparator is built for each call, so
    // nothing it may hold from an earlier call can play a part.
    qint16 vergelijk(QList<qint32> sleutels, const ClsPersoon &a, const ClsPersoon &b, qint32 richting = 1) {
        return ClsPersoonVergelijk(richting, sleutels, boom.db).vergelijk(a, b);
    }
    quint32 plaats(const QString &naam) { return boom.db.plaatsen.schrijfTekstrecord(naam, true); }
    quint32 code(const QString &naam) { return boom.db.codes.schrijfTekstrecord(naam, true); }
    ClsTestStamboom boom;
};
} // namespace

// Each case: the first person goes before the second (they are made in this order, so the later
// one has the higher id and a tie would put the first one first too; cases where that matters
// make the second person first).
TEST_F(PersoonVergelijkTest, ElkeSleutelBeslist) {
    const quint32 amsterdam = plaats("Amsterdam"), utrecht = plaats("Utrecht"), ab = code("AB"), cd = code("CD");
    // Returns a function that sets both the date and the deceased flag. It holds the date by
    // value, because it runs long after this helper has returned.
    auto overleden = [](ClsDatum dood) {
        return [=](ClsPersoonRecord &r) {
            r.overlijdensDatum = dood;
            r.zetVlag(ePersoonVlag::Overleden, true);
        };
    };
    const struct {
        const char *naam;
        // Keys are tried in the order given, and a later one counts only when the earlier ones
        // tie: with 3, 106 two persons named Olde are separated by their code. The place in the
        // list also matters for 106 itself: as first key it puts persons with a code in front, as
        // later key those without.
        QList<qint32> sleutels;
        ClsTestStamboom::Naam naamEerste;
        Vul eerste;
        ClsTestStamboom::Naam naamTweede;
        Vul tweede;
        // True gives the person expected first the higher id. A key that decides nothing then
        // leaves the order to the ids, which gives the opposite result and fails the case.
        bool tweedeEerstGemaakt;
    } gevallen[] = {
        {"achternaam", {3}, {"", "Aarts"}, geen(), {"", "Bakker"}, geen(), true},
        {"achternaam zonder tekst eerst", {3}, {"", ""}, geen(), {"", "Aarts"}, geen(), true},
        {"tussenvoegsel", {104}, {"", "", "de"}, geen(), {"", "", "van"}, geen(), true},
        {"voornamen negeren hoofdletters", {105}, {"anna"}, geen(), {"Bert"}, geen(), true},
        {"roepnaam", {96}, {"", "", "", "Bo"}, geen(), {"", "", "", "Cor"}, geen(), true},
        {"geboortedatum", {35}, {}, [](ClsPersoonRecord &r) { r.geboorteDatum = d(1, 1, 1900); }, {},
         [](ClsPersoonRecord &r) { r.geboorteDatum = d(2, 1, 1900); }, true},
        {"geboortedatum uit de doop", {35}, {}, [](ClsPersoonRecord &r) { r.doopDatum = d(1, 1, 1900); }, {},
         [](ClsPersoonRecord &r) { r.geboorteDatum = d(2, 1, 1900); }, true},
        {"geboortetijd bij gelijke datum", {35}, {},
         [](ClsPersoonRecord &r) {
             // Equal dates pass the decision to the time, 5 before 9.
             r.geboorteDatum = d(1, 1, 1900);
             r.geboorteTijd = ClsTijd::vanWaarde(5);
         },
         {},
         [](ClsPersoonRecord &r) {
             r.geboorteDatum = d(1, 1, 1900);
             r.geboorteTijd = ClsTijd::vanWaarde(9);
         },
         true},
        {"geboorteplaats, anders doopplaats", {38}, {}, [=](ClsPersoonRecord &r) { r.doopPlaats = amsterdam; }, {},
         [=](ClsPersoonRecord &r) { r.geboortePlaats = utrecht; }, true},
        {"overlijdensdatum", {75}, {}, overleden(d(1, 1, 1950)), {}, overleden(d(1, 1, 1951)), true},
        {"zelfde overlijdensdatum: niet overleden eerst", {75}, {},
         [](ClsPersoonRecord &r) { r.begrafenisDatum = d(1, 1, 1950); }, {},
         [](ClsPersoonRecord &r) {
             // The burial date stands in for the missing death date and is equal on both sides, so
             // only the deceased flag is left to separate them.
             r.begrafenisDatum = d(1, 1, 1950);
             r.zetVlag(ePersoonVlag::Overleden, true);
         },
         true},
        {"overlijdensplaats, anders begraafplaats", {77}, {},
         [=](ClsPersoonRecord &r) { r.begrafenisPlaats = amsterdam; }, {},
         [=](ClsPersoonRecord &r) { r.overlijdensPlaats = utrecht; }, true},
        {"zelfde overlijdensplaats: niet overleden eerst", {77}, {},
         [=](ClsPersoonRecord &r) { r.overlijdensPlaats = utrecht; }, {},
         [=](ClsPersoonRecord &r) {
             // Same rule for places: with the place equal, the person not marked as deceased goes
             // first.
             r.overlijdensPlaats = utrecht;
             r.zetVlag(ePersoonVlag::Overleden, true);
         },
         true},
        {"geslacht", {46}, {}, [](ClsPersoonRecord &r) { r.geslacht = 0; }, {},
         [](ClsPersoonRecord &r) { r.geslacht = 1; }, true},
        {"code als eerste sleutel: met code eerst", {106}, {}, [=](ClsPersoonRecord &r) { r.code = ab; }, {},
         geen(), true},
        {"code als latere sleutel: zonder code eerst", {3, 106}, {"", "Olde"}, geen(), {"", "Olde"},
         [=](ClsPersoonRecord &r) { r.code = ab; }, true},
        {"twee codes", {3, 106}, {"", "Olde"}, [=](ClsPersoonRecord &r) { r.code = ab; }, {"", "Olde"},
         [=](ClsPersoonRecord &r) { r.code = cd; }, true},
        {"matches", {502}, {}, [](ClsPersoonRecord &r) { r.aantalMatches = -1; }, {},
         [](ClsPersoonRecord &r) { r.aantalMatches = 3; }, true},
        {"uitzoeken: bit 10 voor bit 4", {-960}, {}, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Uitzoeken3, true); },
         {}, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::UitzoekenGeboorte, true); }, true},
        {"laatste wijziging, anders aanmaak", {-959}, {},
         [](ClsPersoonRecord &r) { r.aanmaakDatum = d(1, 1, 2000); }, {},
         [](ClsPersoonRecord &r) {
             // The creation in 1990 is the older date, but the change in 2001 takes its place, so
             // this person follows the one created in 2000. Looking at creation alone would turn
             // the pair round.
             r.aanmaakDatum = d(1, 1, 1990);
             r.wijzigDatum = d(1, 1, 2001);
         },
         true},
        {"wijzigtijd, anders aanmaaktijd", {-959}, {},
         [](ClsPersoonRecord &r) {
             r.aanmaakDatum = d(1, 1, 2000);
             r.aanmaakTijd = ClsTijd::vanWaarde(3);
         },
         {},
         [](ClsPersoonRecord &r) {
             r.aanmaakDatum = d(1, 1, 2000);
             // There is no change date here, yet the change time counts in place of the creation
             // time: 3 against 4.
             r.wijzigTijd = ClsTijd::vanWaarde(4);
         },
         true},
        {"initialen, zonder voornamen die van de roepnaam", {-956}, {"", "", "", "Anna"}, geen(), {"Bert"}, geen(),
         true},
        {"179 stopt: het id beslist", {179, 3}, {"", "Zomer"}, geen(), {"", "Aarts"}, geen(), false},
        {"codes zonder vergelijking worden overgeslagen", {17, 9, 86, -961, -957, 3}, {"", "Aarts"}, geen(),
         {"", "Bakker"}, geen(), false},
        {"gelijk: het id", {3}, {"", "Olde"}, geen(), {"", "Olde"}, geen(), false},
    };
    for (const auto &g : gevallen) {
        ClsPersoon a, b;
        if (g.tweedeEerstGemaakt) {
            // The order of these two calls is what gives the persons their ids, so it must follow
            // the flag of the case.
            b = maak(g.naamTweede, g.tweede);
            a = maak(g.naamEerste, g.eerste);
        } else {
            a = maak(g.naamEerste, g.eerste);
            b = maak(g.naamTweede, g.tweede);
        }
        EXPECT_LT(vergelijk(g.sleutels, a, b), 0) << g.naam;
        // Swapping the two must turn the sign as well; a sort relies on that.
        EXPECT_GT(vergelijk(g.sleutels, b, a), 0) << g.naam;
        // Reversed, every decisive result turns round, the code rule included.
        EXPECT_GT(vergelijk(g.sleutels, a, b, 0), 0) << g.naam;
        // A person is equal to itself, also under keys that compare nothing, because the final
        // step on the id then ties too.
        EXPECT_EQ(vergelijk(g.sleutels, a, a), 0) << g.naam;
    }
}

// Zomer has the lower id, so the first result shows that the name decides. Once its surname is to
// be sorted as "Aa" it goes before "Aarts". The two person objects stay the same: the comparison
// follows the surname table, not a text kept in the person.
TEST_F(PersoonVergelijkTest, DeSorteerAlsTekstBeslist) {
    const ClsPersoon zomer = maak({"", "Zomer"}, geen()), aarts = maak({"", "Aarts"}, geen());
    EXPECT_GT(vergelijk({3}, zomer, aarts), 0);
    // Without the new sort text the next expectation would mean nothing, so the test stops here if
    // it is refused.
    ASSERT_TRUE(boom.db.achternamen.zetSorteerAls(zomer.record.achternaam,
                                                  boom.db.achternamen.schrijfTekstrecord("Aa", true), true));
    EXPECT_LT(vergelijk({3}, zomer, aarts), 0);
}

TEST_F(PersoonVergelijkTest, GeneratiesNaKoppelingen) {
    const ClsPersoon los = maak({}, geen());
    // A line of seven generations above `zeven` and five above `vijf`: both count 4.
    const quint32 zeven = boom.persoon({}), vijf = boom.persoon({});
    // Each turn adds one parent above the previous one and then climbs to it, which makes a single
    // line without side branches.
    for (quint32 kind = zeven, n = 0; n < 7; ++n) {
        const quint32 ouder = boom.persoon({});
        boom.ouderEnKind(ouder, kind);
        kind = ouder;
    }
    for (quint32 kind = vijf, n = 0; n < 5; ++n) {
        const quint32 ouder = boom.persoon({});
        boom.ouderEnKind(ouder, kind);
        kind = ouder;
    }
    const quint32 partner = boom.persoon({}), ander = boom.persoon({});
    // A person with a partner but no ancestors sits between the two extremes: linked, but with no
    // generations above.
    boom.partners(partner, ander);
    const ClsPersoon z = boom.db.geefPersoon(zeven), v = boom.db.geefPersoon(vijf),
                     p = boom.db.geefPersoon(partner);
    EXPECT_LT(vergelijk({-958}, los, p), 0);     // without links first
    EXPECT_LT(vergelijk({-958}, p, z), 0);       // fewer ancestor generations first
    EXPECT_LT(vergelijk({-958, 3}, z, v), 0);    // 7 and 5 tie at 4: the id decides
    EXPECT_GT(vergelijk({-958, 3}, v, z), 0);
    // Ids run on: `vijf` is zeven + 1 and the first person made in the loop is zeven + 2. A person
    // added to the tree in between would make this lookup find someone else.
    const ClsPersoon grootouder = boom.db.geefPersoon(zeven + 2); // two descendant generations
    EXPECT_GT(vergelijk({-958}, grootouder, z), 0);
}

// The surname is looked at before the first names: Zeno van Bakker goes before Jan Olde. Prefix
// and dates separate namesakes, and the id settles what is still equal.
TEST_F(PersoonVergelijkTest, GroepsledenOpNaamLevensdatumsEnId) {
    ClsPersonenInGroepVergelijk volgorde(boom.db);
    const ClsPersoon a = maak({"Jan", "Olde"}, geen()), b = maak({"Jan", "Olde"}, geen());
    EXPECT_TRUE(volgorde(a, b));
    EXPECT_FALSE(volgorde(b, a));
    // An ordered container needs a strict order, in which an element never goes before itself.
    EXPECT_FALSE(volgorde(a, a));
    // The baptism of 1900 stands in for the birth date, so this person goes before the one born in
    // 1901.
    const ClsPersoon gedoopt = maak({"Jan", "Olde"}, [](ClsPersoonRecord &r) { r.doopDatum = d(1, 1, 1900); });
    const ClsPersoon geboren = maak({"Jan", "Olde"}, [](ClsPersoonRecord &r) { r.geboorteDatum = d(1, 1, 1901); });
    EXPECT_TRUE(volgorde(a, gedoopt)); // the empty date first
    EXPECT_TRUE(volgorde(gedoopt, geboren));
    const ClsPersoon roepnaam = maak({"", "Olde", "", "Aagje"}, geen());
    EXPECT_TRUE(volgorde(roepnaam, a)); // the call name stands in for the first names
    const ClsPersoon tussenvoegsel = maak({"Jan", "Olde", "van"}, geen());
    EXPECT_TRUE(volgorde(a, tussenvoegsel));
    const ClsPersoon bakker = maak({"Zeno", "Bakker", "van"}, geen());
    EXPECT_TRUE(volgorde(bakker, a));

    // This order looks only at the id and needs no database. Jan was made before Bakker, so the
    // result is the opposite of the name order just above.
    const ClsPersonenInGroepVergelijkVoorJuisteVerzameling opId;
    EXPECT_TRUE(opId(a, bakker));
    EXPECT_FALSE(opId(bakker, a));
}
