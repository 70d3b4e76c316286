// The match request queue on a real tree: when a person is due, why, and where it stands.
#include "AanvraagFixture.h"

#include "online/MatchWachtrij.h"

#include "database/PrivacyFixture.h"

#include "dates/ClsDatumEnTijd.h"
#include "settings/nsVoorkeurenScherm.h"

using namespace nsOnlinetest;
namespace OS = nsInstellingen::PreferencesOnlineServices;
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
using A = eMatchAanleiding;
using R = eMatchRelatie;

namespace {
// Reads the preferences at the moment of the call. A stored result with this word gives no reason
// to ask again on account of its settings.
quint32 huidigWoord() {
    return ClsMyHeritageMatchRecord::maakInstellingenWoord(MH::Type, MH::MatchesRejected, MH::MatchesConfirmed,
                                                           MH::MatchesPending, MH::MinimalConfidence);
}
} // namespace

class MatchWachtrij : public AanvraagTest {
protected:
    // Opens each condition that the first test closes one by one: both preferences on, match state
    // 0 and the queue of the tree open.
    MatchWachtrij() {
        OS::UseOnlineServices = OS::UseMyHeritage = true;
        nsOnlineStatus::matchtoestand = 0;
        t.db.matchenAan = true;
        kees = man("Kees", "Dijk");
    }
    // The preference is global and would otherwise stay on for the tests that follow.
    ~MatchWachtrij() override { OS::UseOnlineServices = false; }

    bool plaats(quint32 id, A aanleiding, R relatie = R::Zelf, bool forceren = false) {
        return nsMatchWachtrij::plaats(t.db, id, aanleiding, relatie, forceren);
    }
    // Person and cause from front to back. The relation is left out, so one person queued under
    // two relations shows up as two pairs.
    std::vector<std::pair<qint32, A>> rij() const {
        std::vector<std::pair<qint32, A>> uit;
        for (const ClsMatchAanvraag &a : t.db.matchWachtrij)
            uit.emplace_back(a.persoonId, a.aanleiding);
        return uit;
    }
    quint32 kees = 0;
};

TEST_F(MatchWachtrij, NietsInDeRijZonderToestemmingEnGeenPlaatshouder) {
    // Each entry closes a single condition while the others stay open, so a refusal can be put
    // down to that condition.
    const std::vector<std::pair<const char *, std::function<void()>>> gevallen = {
        {"UseMyHeritage off", [] { OS::UseMyHeritage = false; }},
        {"UseOnlineServices off", [] { OS::UseOnlineServices = false; }},
        {"offline", [] { nsOnlineStatus::matchtoestand = 2; }},
        {"switched off", [] { nsOnlineStatus::matchtoestand = 3; }},
        {"queue closed", [this] { t.db.matchenAan = false; }},
    };
    for (const auto &[naam, zet] : gevallen) {
        zet();
        EXPECT_FALSE(plaats(kees, A::NieuweGegevens)) << naam;
        // The route for a whole family has to respect the same conditions as the one for a single
        // person.
        nsMatchWachtrij::plaatsMetFamilie(t.db, kees, A::NieuweGegevens, false);
        EXPECT_EQ(t.db.geefMyHeritageMatch(kees, 1).persoonId, 0u) << naam;
        // Opens everything again, as the next case must fail on its own condition only.
        OS::UseMyHeritage = OS::UseOnlineServices = t.db.matchenAan = true;
        nsOnlineStatus::matchtoestand = 0;
    }
    // With all conditions open the cause Geen is still refused.
    EXPECT_FALSE(plaats(kees, A::Geen));
    EXPECT_TRUE(t.db.matchWachtrij.empty());
    EXPECT_EQ(t.db.geefMyHeritageMatch(kees, 1).persoonId, 0u);
    // Positions count from 1; 0 means that the person is not in the queue.
    EXPECT_EQ(nsMatchWachtrij::positie(t.db, kees), 0);
}

TEST_F(MatchWachtrij, NieuwePersoonKrijgtAanleiding2EnEenPlaatshouder) {
    // Taken before the call, as the lower limit for the time written into the placeholder.
    const ClsDatumEnTijd voor;
    // The caller only asks for a check. Since nothing is stored for this person, the queue itself
    // turns the cause into NieuweGegevens.
    ASSERT_TRUE(plaats(kees, A::Controle));
    const ClsMatchAanvraag &a = t.db.matchWachtrij.front();
    EXPECT_EQ(a.aanleiding, A::NieuweGegevens);
    EXPECT_EQ(a.aanvraagJson, aanvraag(kees).toUtf8());
    // The key is derived from the request text, so equal text gives an equal key. Later checks use
    // it to see whether the request has changed.
    EXPECT_EQ(a.aanvraagSleutel, nsMatchWachtrij::aanvraagSleutel(aanvraag(kees)));
    EXPECT_TRUE(a.omschrijving.startsWith("Kees Dijk"));
    EXPECT_FALSE(a.gestart);
    const ClsMyHeritageMatchRecord m = t.db.geefMyHeritageMatch(kees, 1);
    ASSERT_EQ(m.persoonId, kees);
    ClsDatumEnTijd laatste(m.laatsteDatum, m.laatsteTijd), volgende(m.volgendeDatum, m.volgendeTijd);
    EXPECT_GE(ClsDatumEnTijd::vergelijk(laatste, voor), 0);
    // Moves laatste itself, so the comparison with voor has to come first. The result must be
    // exactly the placeholder's next date and time.
    laatste.telTijdOp(0, 10, 0, 0);
    EXPECT_EQ(ClsDatumEnTijd::vergelijk(laatste, volgende), 0);
    EXPECT_EQ(a.verwachteDatum, voor.datum);
    // Without a request id the placeholder can be told from a real result.
    EXPECT_FALSE(m.heeftRequestId());
}

TEST_F(MatchWachtrij, AanleidingBijEenBewaardResultaat) {
    struct Geval {
        const char *naam;
        // Applied to the stored record just before it is added; empty means the valid basis as it
        // is.
        std::function<void(ClsMyHeritageMatchRecord &)> wijzig;
        A gegeven;
        A verwacht; // Geen: not queued
        bool zoekfout = false;
        bool forceren = false;
    };
    // Changes the date only; the time of the record stays as it was.
    auto gisteren = [](ClsMyHeritageMatchRecord &m) {
        m.volgendeDatum = ClsDatum::vandaag();
        m.volgendeDatum.telDagenOp(-1);
    };
    // The basis is a result with an equal key, equal settings and a next date of tomorrow, for
    // which Controle finds nothing to do. The cases then spoil one thing at a time. A cause such
    // as GewijzigdeGegevens or Geforceerd is not questioned and goes into the queue unchanged,
    // unless the error flag stops it.
    const std::vector<Geval> gevallen = {
        {"unchanged request", {}, A::Controle, A::Geen},
        {"expired yesterday", gisteren, A::Controle, A::VerlopenGegevens},
        {"due earlier today",
         [](ClsMyHeritageMatchRecord &m) {
             // Today at time value 0 does not count as expired, which shows that expiry goes by
             // whole days.
             m.volgendeDatum = ClsDatum::vandaag();
             m.volgendeTijd = ClsTijd::vanWaarde(0);
         },
         A::Controle, A::Geen},
        {"settings bit 0", [](ClsMyHeritageMatchRecord &m) { m.instellingenWoord ^= 1u; }, A::Controle,
         A::GewijzigdeInstellingen},
        {"settings bit 11", [](ClsMyHeritageMatchRecord &m) { m.instellingenWoord ^= 1u << 11; }, A::Controle,
         A::GewijzigdeInstellingen},
        {"reserved bits 12-31", [](ClsMyHeritageMatchRecord &m) { m.instellingenWoord ^= 0xFFFFF000u; }, A::Controle,
         A::Geen},
        {"another request", [](ClsMyHeritageMatchRecord &m) { m.zetRequestId("anders"); }, A::Controle, A::Geen},
        {"edited after the request",
         [](ClsMyHeritageMatchRecord &m) {
             // Another key is not enough by itself. The person dates from 2 January 2000 and the
             // last request is put at 1 January, so the person is newer than the request. In the
             // case above the request was recent and nothing is queued.
             m.zetRequestId("anders");
             m.laatsteDatum = ClsDatum::vanDagMaandJaar(1, 1, 2000);
         },
         A::Controle, A::GewijzigdeGegevens},
        {"cause 3 with an equal key", {}, A::GewijzigdeGegevens, A::GewijzigdeGegevens},
        {"cause 6", {}, A::Geforceerd, A::Geforceerd},
        {"error flag blocks", {}, A::NieuweGegevens, A::Geen, true},
        {"error flag, forced", {}, A::Geforceerd, A::Geforceerd, true, true},
    };
    for (const Geval &g : gevallen) {
        // A tree of its own per case, so that no queue entry or match of an earlier case plays a
        // part.
        ClsTestStamboom boom;
        zetGuid(boom.db);
        boom.db.matchenAan = true;
        // aanvraag gets only an id and no database, so the active one has to point at this round's
        // tree first.
        actieveDatabase.store(&boom.db);
        const quint32 id = nsOnlinetest::man(boom, "Kees", "Dijk", {}, [&](ClsPersoonRecord &r) {
            // A fixed day long ago, older than the request in each case except the one that moves
            // the request to 1 January 2000.
            r.aanmaakDatum = ClsDatum::vanDagMaandJaar(2, 1, 2000);
            r.zetVlag(ePersoonVlag::MatchZoekfout, g.zoekfout);
        });
        // The request id of the stored match is the key of the present request; that is how an
        // unchanged request is recognised.
        ClsMyHeritageMatchRecord m = match(id, nsMatchWachtrij::aanvraagSleutel(aanvraag(id)));
        ClsDatumEnTijd eerder;
        eerder.telTijdOp(-1, 0, 0, 0);
        m.laatsteDatum = eerder.datum;
        m.laatsteTijd = eerder.tijd;
        m.volgendeDatum = ClsDatum::vandaag();
        m.volgendeDatum.telDagenOp(1);
        m.instellingenWoord = huidigWoord();
        if (g.wijzig)
            g.wijzig(m);
        ASSERT_TRUE(boom.db.voegMyHeritageMatchToe(m, false));
        const bool geplaatst = nsMatchWachtrij::plaats(boom.db, id, g.gegeven, R::Zelf, g.forceren);
        EXPECT_EQ(geplaatst, g.verwacht != A::Geen) << g.naam;
        if (geplaatst) {
            EXPECT_EQ(boom.db.matchWachtrij.front().aanleiding, g.verwacht) << g.naam;
            // For a person with a stored result the expected date is the next date of that result,
            // also when it has already passed.
            EXPECT_EQ(boom.db.matchWachtrij.front().verwachteDatum, m.volgendeDatum) << g.naam;
        }
        EXPECT_EQ(boom.db.geefMyHeritageMatch(id, 1), m) << g.naam; // no new placeholder
    }
}

TEST_F(MatchWachtrij, NogmaalsInDeRij) {
    const quint32 anna = vrouw("Anna", "Smit");
    ASSERT_TRUE(plaats(kees, A::NieuweGegevens));
    ASSERT_TRUE(plaats(anna, A::NieuweGegevens));
    // The person is already waiting with the same relation and an unchanged request, so nothing is
    // added and the place in the queue is kept.
    EXPECT_FALSE(plaats(kees, A::NieuweGegevens)) << "another cause";
    EXPECT_FALSE(plaats(kees, A::Geforceerd)) << "another cause";
    EXPECT_EQ(nsMatchWachtrij::positie(t.db, kees), 1);

    // Changes the request text, which contains the first names.
    t.wijzig(kees, [&](ClsPersoonRecord &r) { r.voornamen = ClsTestStamboom::tekst(t.db.voornamen, "Cornelis"); });
    // Read before the call, because the entry gets the value that the counter has at that moment.
    const qint32 nummer = t.db.matchWachtrijWijzigingen;
    // Changed data replaces the waiting entry: the old one goes, the new one joins at the back.
    // The queue goes from kees, anna to anna, kees.
    ASSERT_TRUE(plaats(kees, A::GewijzigdeGegevens));
    EXPECT_EQ(rij(), (std::vector<std::pair<qint32, A>>{{qint32(anna), A::NieuweGegevens}, {qint32(kees), A::GewijzigdeGegevens}}));
    EXPECT_TRUE(t.db.matchWachtrij.back().aanvraagJson.contains("Cornelis"));
    EXPECT_EQ(t.db.matchWachtrij.back().verzamelingNummer, nummer);

    ASSERT_TRUE(plaats(kees, A::GewijzigdeGegevens, R::Partner));
    EXPECT_EQ(t.db.matchWachtrij.size(), 3u) << "another relation stands twice";
    // With two entries for kees, at places 2 and 3, the first one counts.
    EXPECT_EQ(nsMatchWachtrij::positie(t.db, kees), 2);

    // A request that has started is no longer replaced, even for changed data.
    t.db.matchWachtrij[0].gestart = true;
    EXPECT_FALSE(plaats(anna, A::GewijzigdeGegevens));
    EXPECT_EQ(t.db.matchWachtrij.size(), 3u);
}

TEST_F(MatchWachtrij, FamilieEenmaalEnOnderEenVerzamelnummer) {
    const quint32 vader = man("Jan", "Dijk"), moeder = vrouw("Marie", "Smit"), broer = man("Klaas", "Dijk");
    const quint32 vrouwVan = vrouw("Anna", "Bos"), vriendin = vrouw("Els", "Bos");
    const quint32 kind = man("Piet", "Dijk"), pleegkind = man("Joop", "Dijk");
    // Both share the same parents, which is what makes Klaas a brother.
    for (quint32 k : {kees, broer}) {
        t.ouderEnKind(vader, k);
        t.ouderEnKind(moeder, k);
    }
    t.partners(kees, vrouwVan);
    t.koppeling(PrivacyHulp::link(kees, vriendin, 1, 2));
    t.ouderEnKind(kees, kind);
    // This link exists in the tree, but Joop is missing from the expected ids: not every link to a
    // child is followed.
    t.koppeling(PrivacyHulp::link(pleegkind, kees, 2, 2));

    const qint32 nummer = t.db.matchWachtrijWijzigingen;
    nsMatchWachtrij::plaatsMetFamilie(t.db, kees, A::GewijzigdeGegevens, false);
    std::vector<qint32> ids;
    for (const ClsMatchAanvraag &a : t.db.matchWachtrij) {
        ids.push_back(a.persoonId);
        EXPECT_EQ(a.verzamelingNummer, nummer);
    }
    std::vector<qint32> verwacht = {qint32(kees), qint32(vader), qint32(moeder), qint32(vrouwVan), qint32(vriendin),
                                    qint32(kind), qint32(broer)};
    // Only the person asked for has a fixed place, at the front; the order of the relatives is
    // left free by sorting from the second element.
    std::sort(ids.begin() + 1, ids.end());
    std::sort(verwacht.begin() + 1, verwacht.end());
    EXPECT_EQ(ids, verwacht);
    EXPECT_EQ(t.db.matchWachtrij[0].relatie, R::Zelf);
    // One number for the whole group: seven entries, but the counter goes up by one.
    EXPECT_EQ(t.db.matchWachtrijWijzigingen, nummer + 1);
    EXPECT_FALSE(t.db.matchWachtrijBezig);

    // Nothing is added here, so no collection number is used up either.
    nsMatchWachtrij::plaatsMetFamilie(t.db, kees, A::NieuweGegevens, false); // all queued already
    EXPECT_EQ(t.db.matchWachtrijWijzigingen, nummer + 1);
}
