// The end of a life span, the note test, the dates of witnessed events and the match-badge colour.
#include "PrivacyFixture.h"

#include "database/nsDatabaseHaken.h"

using namespace PrivacyHulp;

namespace {
ClsDatum dmj(int d, int m, int j) {
    return ClsDatum::vanDagMaandJaar(d, m, j);
}
} // namespace

// The base constructor has already set privacy mode 0 when this constructor runs, so the switch to
// mode 2 takes effect last. The base destructor also ends in mode 2, which is why a test may
// change the mode without putting it back.
class PersoonvragenTest : public PrivacyFixture {
public:
    // Nothing is filtered here: these are the questions, not the filter.
    PersoonvragenTest() { nsKwendel::privacyModusPerThread.zetModus(2); }
    // Flagged as deceased but without any date, so an end of life can only come from what a test
    // adds around this person.
    quint32 overledene(quint8 geslacht) {
        return persoon([=](ClsPersoonRecord &r) {
            r.zetVlag(ePersoonVlag::Overleden, true);
            r.geslacht = geslacht;
        });
    }
};

TEST_F(PersoonvragenTest, EinddatumLevenVanLevendenEnOverledenen) {
    // Someone not flagged as deceased is taken to live until today; a deceased person about whom
    // nothing is dated gets an empty date instead.
    EXPECT_EQ(db.einddatumLeven(db.geefPersoon(geboren(30))), ClsDatum::vandaag());
    EXPECT_TRUE(db.einddatumLeven(db.geefPersoon(overledene(1))).isLeeg());
    const quint32 begraven = persoon([](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::Overleden, true);
        r.begrafenisDatum = dmj(4, 4, 1904);
    });
    EXPECT_EQ(db.einddatumLeven(db.geefPersoon(begraven)), dmj(4, 4, 1904));

    struct Geval {
        quint8 geslacht;
        ClsDatum verwacht;
    };
    // The youngest child was born on 10 March 1900. A parent of sex 1 can have died before the
    // birth, so the date goes back nine months and a day, to 9 June 1899; for sex 0 and 2 it is
    // the day of birth itself.
    for (const Geval &g : {Geval{1, dmj(9, 6, 1899)}, Geval{0, dmj(10, 3, 1900)}, Geval{2, dmj(10, 3, 1900)}}) {
        SCOPED_TRACE(int(g.geslacht));
        const quint32 ouder = overledene(g.geslacht);
        // The older child is linked first and has only a baptism date, so taking the first child
        // found would give a date around 1890.
        boom.ouderEnKind(ouder, persoon([](ClsPersoonRecord &r) { r.doopDatum = dmj(1, 1, 1890); }));
        boom.ouderEnKind(ouder, persoon([](ClsPersoonRecord &r) { r.geboorteDatum = dmj(10, 3, 1900); }));
        EXPECT_EQ(db.einddatumLeven(db.geefPersoon(ouder)), g.verwacht) << "the last child decides";
    }
}

TEST_F(PersoonvragenTest, EinddatumLevenUitFeitenPartnersEnGetuigenissen) {
    // One person collects evidence through the whole test. Each step adds something later than the
    // step before, so every expectation also shows that the latest date wins over the earlier
    // ones.
    const quint32 ik = overledene(0);
    boom.feit(ik, nsFeitsoort::Adres, [](ClsFeitRecord &f) {
        f.begindatum = dmj(1, 5, 1950).waarde();
        f.einddatum = dmj(31, 12, 1951).waarde();
    });
    // The person was still alive on the last day of the fact, so the life ends at the earliest one
    // day later: 31 December 1951 becomes 1 January 1952. The start date in 1950 plays no part.
    EXPECT_EQ(db.einddatumLeven(db.geefPersoon(ik)), dmj(1, 1, 1952));

    boom.relatie(ik, persoon(), [](ClsRelatieRecord &r) { r.relatieDatum = dmj(5, 5, 1955); });
    EXPECT_EQ(db.einddatumLeven(db.geefPersoon(ik)), dmj(6, 5, 1955));

    const quint32 dopeling = persoon([](ClsPersoonRecord &r) { r.doopDatum = dmj(28, 2, 1960); });
    // The witness comes first in the link, then the person baptised; code 15 with kind 1 stands
    // for a baptism. Attending on 28 February 1960 gives 29 February, as 1960 is a leap year.
    boom.koppeling(link(ik, dopeling, 15, 1));
    EXPECT_EQ(db.einddatumLeven(db.geefPersoon(ik)), dmj(29, 2, 1960));
}

TEST_F(PersoonvragenTest, EenNotitieOpDePersoonEenRelatieOfEenFeit) {
    const quint32 kaal = persoon();
    EXPECT_FALSE(db.heeftNotitie(db.geefPersoon(kaal)));
    EXPECT_FALSE(db.heeftNotitie(ClsPersoon()));
    // Walks over the note fields by pointer to member, so that each is shown to be enough on its
    // own.
    for (quint32 ClsPersoonRecord::*veld : {&ClsPersoonRecord::notitie, &ClsPersoonRecord::geboorteNotitie,
                                            &ClsPersoonRecord::overlijdensNotitie,
                                            &ClsPersoonRecord::toestemmingNotitie}) {
        // A fresh copy in each round keeps the field of the previous round from deciding the
        // answer. The stored person never gets a note.
        ClsPersoon p = db.geefPersoon(kaal);
        p.record.*veld = 5;
        EXPECT_TRUE(db.heeftNotitie(p));
    }
    const quint32 getrouwd = persoon();
    boom.relatie(getrouwd, persoon(), [](ClsRelatieRecord &r) { r.notitie = 3; });
    EXPECT_TRUE(db.heeftNotitie(db.geefPersoon(getrouwd)));
    const quint32 geenRelatie = persoon();
    boom.relatie(geenRelatie, persoon(), [](ClsRelatieRecord &r) {
        r.zetRelatievorm(eRelatievorm::GeenRelatie);
        r.notitie = 3;
    });
    EXPECT_FALSE(db.heeftNotitie(db.geefPersoon(geenRelatie))) << "form 4 carries no note";
    const quint32 metFeit = persoon();
    boom.feit(metFeit, nsFeitsoort::Beroep, [](ClsFeitRecord &f) { f.notitie = 8; });
    EXPECT_TRUE(db.heeftNotitie(db.geefPersoon(metFeit)));
}

TEST_F(PersoonvragenTest, DatumVanGebeurtenisPerCodeEnSoort) {
    const quint32 ik = persoon([](ClsPersoonRecord &r) {
        r.doopDatum = dmj(2, 2, 1900);
        r.begrafenisDatum = dmj(3, 3, 1970);
    });
    // All dates in this test differ, so a wrong source shows up as a wrong date.
    boom.geboorte(ik, [](ClsGeboorteRecord &g) { g.aangifteDatum = dmj(1, 2, 1900).waarde(); });
    boom.overlijden(ik, [](ClsOverlijdenRecord &o) { o.aangifteDatum = dmj(1, 3, 1970).waarde(); });
    const quint32 huwelijk = boom.relatie(ik, persoon(), [](ClsRelatieRecord &r) {
        r.relatieDatum = dmj(4, 4, 1925);
        r.kerkelijkDatum = dmj(5, 4, 1925);
        r.ondertrouwDatum = dmj(1, 3, 1925);
    });
    struct Geval {
        qint32 code, soort;
        quint32 relatie;
        ClsDatum verwacht;
    };
    // For codes 15 and 16, kind 0 picks the registration and kind 1 the baptism or burial. Code 13
    // gives the church date for kind 1 and the relation date for kinds 0 and 2, so the date of 1
    // March 1925 never comes out. An unknown kind, code or relation gives an empty date.
    const Geval gevallen[] = {
        {15, 0, 0, dmj(1, 2, 1900)},        {15, 1, 0, dmj(2, 2, 1900)},        {15, 2, 0, {}},
        {16, 0, 0, dmj(1, 3, 1970)},        {16, 1, 0, dmj(3, 3, 1970)},        {16, 2, 0, {}},
        {13, 0, huwelijk, dmj(4, 4, 1925)}, {13, 1, huwelijk, dmj(5, 4, 1925)}, {13, 2, huwelijk, dmj(4, 4, 1925)},
        {14, 0, huwelijk, dmj(4, 4, 1925)}, {13, 0, huwelijk + 1, {}},          {17, 0, 0, {}},
    };
    const ClsPersoon p = db.geefPersoon(ik);
    for (const Geval &g : gevallen)
        EXPECT_EQ(db.datumVanGebeurtenis(p, g.code, g.soort, g.relatie), g.verwacht) << g.code << " " << g.soort;
    EXPECT_TRUE(db.datumVanGebeurtenis(ClsPersoon(), 15, 1, 0).isLeeg());

    const quint32 jong = geboren(20);
    boom.geboorte(jong, [](ClsGeboorteRecord &g) { g.aangifteDatum = geleden(20).waarde(); });
    // In mode 2 the date comes through; the same question in mode 0 must give an empty date,
    // because 20 years is far below the limit of 100.
    EXPECT_EQ(db.datumVanGebeurtenis(db.geefPersoon(jong), 15, 0, 0), geleden(20));
    nsKwendel::privacyModusPerThread.zetModus(0); // not old enough to be shown
    EXPECT_TRUE(db.datumVanGebeurtenis(db.geefPersoon(jong), 15, 0, 0).isLeeg());
}

TEST_F(PersoonvragenTest, KleurVanDeMatchbadge) {
    const ClsPersoon zonder = db.geefPersoon(persoon());
    const ClsPersoon met = db.geefPersoon(persoon([](ClsPersoonRecord &r) { r.aantalMatches = 3; }));
    EXPECT_EQ(db.kleurLijstregel(ClsPersoon()), "FFFFFF");
    EXPECT_EQ(db.kleurLijstregel(zonder), "#C0DCC0");
    EXPECT_EQ(db.kleurLijstregel(met), "#00CF00");
    // The third hook reports whether a person is queued. One queued entry is enough to turn the
    // badge back to the colour for no matches, although the record still counts 3.
    nsDatabaseHaken::zetMatchWachtrij({}, {}, [&](ClsDatabase &, quint32 id) { return id == met.recordId() ? 1 : 0; });
    EXPECT_EQ(db.kleurLijstregel(met), "#C0DCC0") << "queued";
    // The hook holds a reference to a local of this test, so it has to be cleared before the test
    // returns.
    nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
}
