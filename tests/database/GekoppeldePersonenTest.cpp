// The lists of linked persons: partners with their relation's event, witnesses, siblings, parents by
// kind and sex, one link, and the orders the lists come in.
#include "support/ClsTestStamboom.h"
#include "support/Koppelingrecord.h"

#include "database/PersoonKoppelingVolgorden.h"
#include "foundation/nsKwendel.h"

#include <gtest/gtest.h>

#include <map>

namespace {
ClsDatum jaar(int j) {
    return ClsDatum::vanDagMaandJaar(1, 1, j);
}

// Keeps the list's order and any duplicates, so comparing the result with a vector checks the
// order as well as the members.
std::vector<quint32> ids(const ClsPersoonKoppelingen &lijst) {
    std::vector<quint32> uit;
    for (const ClsPersoonKoppeling &k : lijst)
        uit.push_back(k.persoon.recordId());
    return uit;
}

// Returns a function that fills in the sex and the birth date of a new person record. It captures
// both by value because it runs after this call has returned.
std::function<void(ClsPersoonRecord &)> geslacht(quint8 g, ClsDatum geboren = {}) {
    return [=](ClsPersoonRecord &r) {
        r.geslacht = g;
        r.geboorteDatum = geboren;
    };
}

using nsKoppelingrecord::link;
} // namespace

// Each test gets its own tree and builds persons, relations and links through it, then reads the
// lists back through db. Most checks compare person ids in order, so the persons are often linked
// in another order than the expected one.
class GekoppeldePersonenTest : public ::testing::Test {
protected:
    quint32 persoon(quint8 g = 1, ClsDatum geboren = {}) {
        return boom.persoon(Naam("P"), geslacht(g, geboren));
    }
    static ClsTestStamboom::Naam Naam(const QString &voornaam) { return {voornaam, {}, {}, {}}; }
    // A parent-child link in both directions with kind and sort position.
    void ouder(quint32 o, quint32 kind, qint32 soort = 0, qint32 positie = 0) {
        // Role 3 makes o the parent of kind. The relation id 77 is the same for each link made
        // here, and a later test reads it back to recognise the link.
        ClsKoppelingRecord k = link(o, kind, 3, soort, 77);
        // The position is set after link() has built the record and before it is stored. Passing
        // -1 gives the highest value once it is compared as unsigned.
        k.sorteerpositie = positie;
        boom.koppeling(k);
    }
    ClsTestStamboom boom;
    // Must stay below boom: members are initialised in order of declaration, and this reference
    // binds to a part of boom.
    ClsDatabase &db = boom.db;
};

// Gives one person a partner per case and checks which event of the relation the list entry shows:
// its kind, begin date, begin place and end date.
TEST_F(GekoppeldePersonenTest, PartnersMetDeGebeurtenisVanHunRelatie) {
    const quint32 ik = persoon();
    const ClsDatum d = jaar(1900), d2 = jaar(1901);
    struct Geval {
        const char *naam;
        std::function<void(ClsRelatieRecord &)> vul;
        // The expected event kind: 0 civil, 1 church, 2 banns. It is also 0 where the entry shows
        // no event at all, so the dates and the places tell those cases apart.
        qint32 soort;
        ClsDatum begin;
        quint32 beginplaats;
        ClsDatum eind;
    };
    // The civil date goes before the church date, and the church date before the banns. Example:
    // civil 1900 with church 1901 gives kind 0, 1900 and place 4. The relation form can hide
    // events: form 4 shows neither its relation date nor its divorce, form 1 skips a church date
    // but shows banns, and form 3 skips banns. A place without a date is still shown, and so is a
    // divorce without a begin event.
    const Geval gevallen[] = {
        {"burgerlijk",
         [&](ClsRelatieRecord &r) { r.relatieDatum = d, r.relatiePlaats = 4, r.kerkelijkDatum = d2; },
         0,
         d,
         4,
         {}},
        {"kerkelijk",
         [&](ClsRelatieRecord &r) { r.kerkelijkDatum = d, r.kerkelijkPlaats = 5, r.ondertrouwDatum = d2; },
         1,
         d,
         5,
         {}},
        {"vorm 4",
         [&](ClsRelatieRecord &r) { r.zetRelatievorm(4), r.relatieDatum = d, r.scheidingDatum = d2; },
         0,
         {},
         0,
         {}},
        {"vorm 1 met alleen een kerkdatum",
         [&](ClsRelatieRecord &r) { r.zetRelatievorm(1), r.kerkelijkDatum = d; },
         0,
         {},
         0,
         {}},
        {"vorm 1 met ondertrouw",
         [&](ClsRelatieRecord &r) { r.zetRelatievorm(1), r.ondertrouwDatum = d; },
         2,
         d,
         0,
         {}},
        {"vorm 3 met ondertrouw",
         [&](ClsRelatieRecord &r) { r.zetRelatievorm(3), r.ondertrouwPlaats = 6; },
         0,
         {},
         0,
         {}},
        {"alleen de burgerlijke plaats", [](ClsRelatieRecord &r) { r.relatiePlaats = 8; }, 0, {}, 8, {}},
        {"scheiding zonder gebeurtenis",
         [&](ClsRelatieRecord &r) { r.scheidingDatum = d2, r.scheidingPlaats = 9; },
         0,
         {},
         0,
         d2},
    };
    // The list comes sorted and not in order of creation, so each entry finds its case through the
    // partner's id. The pointers stay valid because the array lives until the end of the test.
    std::map<quint32, const Geval *> perPartner;
    for (const Geval &g : gevallen) {
        const quint32 partner = persoon(0);
        boom.relatie(ik, partner, g.vul);
        perPartner[partner] = &g;
    }
    const ClsPersoonKoppelingen lijst = db.geefGekoppeldePersonen(ik, 1, 0);
    // An ASSERT, because the checks below would say little about a list with missing or extra
    // entries.
    ASSERT_EQ(lijst.size(), std::size(gevallen));
    for (const ClsPersoonKoppeling &k : lijst) {
        const Geval &g = *perPartner.at(k.persoon.recordId());
        EXPECT_EQ(k.koppeling.Koppelingsoort, g.soort) << g.naam;
        EXPECT_EQ(k.begindatum, g.begin) << g.naam;
        EXPECT_EQ(k.beginplaats, g.beginplaats) << g.naam;
        EXPECT_EQ(k.einddatum, g.eind) << g.naam;
    }
    // Recognises the divorce case by its address in the table, so that case has to stay at index 7
    // when cases are added.
    const ClsPersoonKoppeling &gescheiden = *std::find_if(lijst.begin(), lijst.end(), [&](const auto &k) {
        return perPartner.at(k.persoon.recordId()) == &gevallen[7];
    });
    EXPECT_EQ(gescheiden.eindplaats, 9u);
    EXPECT_EQ(gescheiden.relatievorm, 0);
}

TEST_F(GekoppeldePersonenTest, ZonderKoppelingenEnNaarEenOnbekendePersoon) {
    const quint32 ik = persoon(), kind = persoon();
    // Starts with one entry in the list, to show that a read that finds nothing empties the list
    // as well as returning false.
    ClsPersoonKoppelingen lijst(1);
    EXPECT_FALSE(db.leesGekoppeldePersonen(ik, 3, 0, lijst));
    EXPECT_TRUE(lijst.empty());
    EXPECT_EQ(db.aantalKinderen(ik), 0);
    // Without a matching link the result is a record with zeros, so callers can test persoon for
    // 0.
    const ClsKoppelingRecord geen = db.geefKoppeling(ik, kind, 3);
    EXPECT_EQ(geen.persoon, 0u);
    EXPECT_EQ(geen.KoppelingRol, 0);
    EXPECT_EQ(geen.relatieId, 0u);

    ouder(ik, kind);
    ouder(ik, 999); // not in the person list
    // The link to 999 is stored but has no person to show, so the list leaves it out. The child
    // count and the list of all links below leave it out too.
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(ik, 3, 0)), std::vector<quint32>{kind});
    EXPECT_EQ(db.aantalKinderen(ik), 1);
    EXPECT_EQ(db.geefKoppeling(ik, kind, 3).relatieId, 77u);
    EXPECT_EQ(db.geefKoppeling(ik, kind, 2).persoon, 0u); // another role
    EXPECT_EQ(ids(db.geefAlleKoppelingen(ik)), std::vector<quint32>{kind});
}

TEST_F(GekoppeldePersonenTest, GetuigeVanRollenEnDeVolgordeVanHunGebeurtenissen) {
    const quint32 ik = persoon(), partner = persoon(), kind = persoon(), ouderVan = persoon();
    const quint32 gedoopt = boom.persoon(Naam("D"), [](ClsPersoonRecord &r) { r.doopDatum = jaar(1900); });
    // The birth year 1950 is a decoy: if the order used birth dates, this person would come last
    // instead of first.
    const quint32 gereserveerd = persoon(1, jaar(1950)), bruid = persoon(0), bruidegom = persoon(1);
    // These three links have the roles of partner, child and parent. They are there to show that
    // role 1000 below leaves them out.
    boom.relatie(ik, partner);
    ouder(ik, kind);
    ouder(ouderVan, ik);
    // One relation with two dates. The kind in each witness link decides which date counts: 0
    // takes 1890 and 1 takes 1895.
    const quint32 huwelijk = boom.relatie(bruidegom, bruid, [](ClsRelatieRecord &r) {
        r.relatieDatum = jaar(1890);
        r.kerkelijkDatum = jaar(1895);
    });
    boom.koppeling(link(ik, gedoopt, 15, 1));
    boom.koppeling(link(ik, gereserveerd, 17));
    boom.koppeling(link(ik, bruid, 13, 1, huwelijk));     // the church wedding: 1895
    boom.koppeling(link(ik, bruidegom, 13, 0, huwelijk)); // the civil one: 1890
    // Role 1000 stands for the witness roles together; here it collects the links with roles 13,
    // 15 and 17.
    const ClsPersoonKoppelingen getuigd = db.geefGekoppeldePersonenMetRol(ik, 1000);
    // Role 17 has no event date and comes first; then 1890, 1895, 1900.
    EXPECT_EQ(ids(getuigd), (std::vector<quint32>{gereserveerd, bruidegom, bruid, gedoopt}));
    EXPECT_EQ(getuigd[2].gebeurtenisdatum(db), jaar(1895));
    // An ordinary role number selects just the links with that role.
    EXPECT_EQ(ids(db.geefGekoppeldePersonenMetRol(ik, 3)), std::vector<quint32>{kind});
    EXPECT_EQ(ids(db.geefGekoppeldePersonenBijRelatie(ik, 13, huwelijk)).size(), 2u);
    // The relation id must match as well as the role, so the next id finds nothing.
    EXPECT_TRUE(db.geefGekoppeldePersonenBijRelatie(ik, 13, huwelijk + 1).empty());
}

// Children a and b are linked to both parents and must appear once in the combined list. Child c
// shares just the father with them, and still belongs in it.
TEST_F(GekoppeldePersonenTest, BroersEnZussenEenKeerEnDeHandmatigeVolgorde) {
    const quint32 vader = persoon(1), moeder = persoon(0), tweede = persoon(0);
    const quint32 a = persoon(1, jaar(1903)), b = persoon(0, jaar(1901)), c = persoon(1, jaar(1902));
    ouder(vader, a, 0, 3);
    ouder(moeder, a, 0, 3);
    ouder(vader, b, 0, -1); // sort position 0xFFFFFFFF: last by the unsigned order
    ouder(moeder, b, 0, -1);
    ouder(tweede, c, 0, 1);
    ouder(vader, c, 0, 1);
    const ClsPersoonKoppelingen ouders = db.geefOuders(a);
    ASSERT_EQ(ouders.size(), 2u);
    EXPECT_EQ(ids(geefKinderenVanPersonen(db, ouders, 0)), (std::vector<quint32>{b, c, a})); // by birth
    // Mode 1 sorts by position: c has 1, a has 3 and b has the highest unsigned value.
    EXPECT_EQ(ids(geefKinderenVanPersonen(db, ouders, 1)), (std::vector<quint32>{c, a, b}));
    // Reading the children of one parent follows the same two orders as the combined list.
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(vader, 3, 1)), (std::vector<quint32>{c, a, b}));
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(vader, 3, 0)), (std::vector<quint32>{b, c, a}));
}

TEST_F(GekoppeldePersonenTest, OudersNaarSoortEnGeslacht) {
    const quint32 kind = persoon();
    const quint32 adoptievader = persoon(1), moeder = persoon(0), vader = persoon(1), onbekend = persoon(2);
    const quint32 stiefmoeder = persoon(0);
    ouder(adoptievader, kind, 1);
    ouder(moeder, kind, 0);
    ouder(vader, kind, 0);
    ouder(onbekend, kind, 0);
    ouder(stiefmoeder, kind, 3);
    // Sorted by parent kind first (0, 1, 3), then by sex from high to low within a kind. Among the
    // three parents of kind 0 that gives sex 2, 1, 0.
    EXPECT_EQ(ids(db.geefOuders(kind)),
              (std::vector<quint32>{onbekend, vader, moeder, adoptievader, stiefmoeder}));
    // Any kind other than 0 used here counts as not biological, so kinds 1 and 3 both appear; the
    // next list keeps kind 3 alone.
    EXPECT_EQ(ids(db.geefNietBiologischeOuders(kind)), (std::vector<quint32>{adoptievader, stiefmoeder}));
    EXPECT_EQ(ids(db.geefStiefOuders(kind)), std::vector<quint32>{stiefmoeder});
    EXPECT_EQ(db.telOudersVanSoort(kind, 0), 3);
    EXPECT_TRUE(db.isBiologischeOuder(moeder, kind));
    EXPECT_FALSE(db.isBiologischeOuder(adoptievader, kind));

    // A last argument of 0 accepts any father of the kind. Another value asks about that one
    // person, and the answer is 0 if he does not fit.
    EXPECT_EQ(db.zoekVader(kind, 0, 0), vader);
    EXPECT_EQ(db.zoekVader(kind, 0, moeder), 0u); // she is no father
    EXPECT_EQ(db.zoekVader(kind, 0, vader), vader);
    EXPECT_EQ(db.zoekVader(kind, 1, 0), adoptievader);
    EXPECT_EQ(db.geefBiologischeMoeder(kind), moeder);
    EXPECT_EQ(db.geefBiologischeVader(kind), vader);
    EXPECT_EQ(db.zoekMoeder(kind, 3, 0), stiefmoeder);
    // The general search takes the sex as an argument too; sex 2 finds the parent that the father
    // and mother searches pass over.
    EXPECT_EQ(db.zoekOuder(kind, 0, 2, 0), onbekend);
}

TEST_F(GekoppeldePersonenTest, KinderenOpGeboortetijdEnId) {
    const quint32 ouderId = persoon();
    const auto kind = [&](ClsDatum geboren, quint32 tijd) {
        return boom.persoon(Naam("K"), [=](ClsPersoonRecord &r) {
            r.geboorteDatum = geboren;
            r.geboorteTijd = ClsTijd::vanWaarde(tijd);
        });
    };
    // Three children share a birth date, so the time decides; vroeg and ookVroeg share the time as
    // well, which leaves the id.
    const quint32 laat = kind(jaar(1900), 2 << 22), vroeg = kind(jaar(1900), 1 << 22),
                  ookVroeg = kind(jaar(1900), 1 << 22);
    const quint32 zonderDatum = kind({}, 0);
    // The latest child is linked first and the one without a date last, the reverse of where they
    // must end up.
    for (quint32 k : {laat, vroeg, ookVroeg, zonderDatum})
        ouder(ouderId, k);
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(ouderId, 3, 0)),
              (std::vector<quint32>{zonderDatum, vroeg, ookVroeg, laat}));
}

TEST_F(GekoppeldePersonenTest, PartnersInModus0OpDeOpgeslagenDatums) {
    const quint32 ik = persoon(), a = persoon(0), b = persoon(0), c = persoon(0);
    // a: only the banns of a form-3 relation, which the entry does not show; b: a relation date;
    // c: nothing at all.
    boom.relatie(ik, a, [](ClsRelatieRecord &r) { r.zetRelatievorm(3), r.ondertrouwDatum = jaar(1900); });
    boom.relatie(ik, b, [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1890); });
    const quint32 laatsteId = boom.relatie(ik, c);
    // The banns of a are not shown, so a and c both count as undated and their relation ids
    // decide. The entry of b has 1890 and follows.
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(ik, 1, 0)), (std::vector<quint32>{a, c, b}))
        << "by the entries' dates, then relation id";
    nsKwendel::privacyModusPerThread.zetModus(0);
    // Mode 0 sorts on the dates as stored, so the hidden banns of 1900 now count: c has no date, b
    // has 1890 and a has 1900.
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(ik, 1, 0)), (std::vector<quint32>{c, b, a}));
    // The mode outlives this test, so it is set to 2 before the end. The EXPECT above does not
    // stop the test on a failure, so this line is still reached.
    nsKwendel::privacyModusPerThread.zetModus(2);
    EXPECT_GT(laatsteId, 0u);
}

TEST_F(GekoppeldePersonenTest, GebeurtenisdatumVanGeboorteEnOverlijden) {
    const quint32 ik = persoon();
    const quint32 zonderAkte =
        boom.persoon(Naam("Z"), [](ClsPersoonRecord &r) { r.geboorteDatum = jaar(1880); });
    const quint32 metAkte =
        boom.persoon(Naam("M"), [](ClsPersoonRecord &r) { r.begrafenisDatum = jaar(1960); });
    // The registration dates live in separate birth and death records, while the burial date is in
    // the person record. This person has all three, each in a different year, so a mixed-up source
    // shows.
    ClsGeboorteRecord geboorte(metAkte);
    geboorte.aangifteDatum = jaar(1881).waarde();
    ASSERT_TRUE(db.voegGeboorteToe(geboorte));
    ClsOverlijdenRecord overlijden(metAkte);
    overlijden.aangifteDatum = jaar(1959).waarde();
    ASSERT_TRUE(db.voegOverlijdenToe(overlijden));
    struct Geval {
        quint32 getuigde;
        qint16 rol;
        qint32 soort;
        ClsDatum datum;
    };
    // Role 15 reads the birth registration. Role 16 depends on the kind: 0 gives the death
    // registration of 1959 and 1 the burial of 1960. Kind 2 and role 3 give no date here.
    const Geval gevallen[] = {
        {zonderAkte, 15, 0, {}}, // no registration date: 0, not the birth date
        {metAkte, 15, 0, jaar(1881)}, {metAkte, 16, 0, jaar(1959)}, {metAkte, 16, 1, jaar(1960)},
        {metAkte, 16, 2, {}},         {metAkte, 3, 0, {}},
    };
    for (const Geval &g : gevallen) {
        // The entry is built by hand and its link is not stored: the event date is looked up from
        // the role, the kind and the person.
        const ClsPersoonKoppeling k(link(ik, g.getuigde, g.rol, g.soort), db.geefPersoon(g.getuigde));
        EXPECT_EQ(k.gebeurtenisdatum(db), g.datum) << g.rol << " " << g.soort;
    }
}

TEST_F(GekoppeldePersonenTest, AndereRollenOpGeboorteOverlijdenEnNaamEnAllesOpRelatie) {
    const quint32 ik = persoon();
    const auto getuige = [&](const QString &achternaam, ClsDatum overleden) {
        return boom.persoon({"G", achternaam, {}, {}}, [=](ClsPersoonRecord &r) {
            // The same birth year for all, so that it cannot decide the order.
            r.geboorteDatum = jaar(1900);
            r.overlijdensDatum = overleden;
        });
    };
    // "Aa" would come first by name, but the death in 1990 puts it last.
    const quint32 laat = getuige("Aa", jaar(1990)), b = getuige("bakker", jaar(1980)),
                  a = getuige("Akker", jaar(1980));
    const quint32 naamloos = getuige("", jaar(1980));
    for (quint32 g : {laat, b, a, naamloos})
        boom.koppeling(link(ik, g, 7, 0, 500 - g));
    // The death key before the names; a missing surname first; names ignore case.
    EXPECT_EQ(ids(db.geefGekoppeldePersonen(ik, 7, 0)), (std::vector<quint32>{naamloos, a, b, laat}));
    // Every link by relation id.
    EXPECT_EQ(ids(db.geefAlleKoppelingen(ik)), (std::vector<quint32>{naamloos, a, b, laat}));
    // Relation id 1 is lower than those above, so this second link brings laat to the front.
    boom.koppeling(link(ik, laat, 3, 0, 1));
    EXPECT_EQ(ids(db.geefAlleKoppelingen(ik)).front(), laat);
}
