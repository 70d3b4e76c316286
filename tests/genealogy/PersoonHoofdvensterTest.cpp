// The current-person model: its load with every list, the selection kept across loads, a failing
// load, a hidden person, the children-grid row, the relation selection and its caption.
#include "ControleFixture.h"

#include "database/PrivacyFixture.h"

#include "database/nsDatabaseHaken.h"
#include "foundation/ClsTijdelijkePrivacyModus.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/EKwendelFout.h"

#include <QFile>

#include <stdexcept>

using PrivacyHulp::link;

// Checks how ClsPersoonHoofdvenster loads one person with the relatives around them, and how it
// carries its selection through later loads. The constructor builds a family tree around ik: three
// partners, two children, a father, a brother and witnesses. A typical test builds a model from
// that tree, changes the tree or the model's public fields, calls laad again and compares the
// lists, the selected index and the selected relation id. The global huidigPersoonModel and the
// children-row hook are state shared between tests, so the destructor resets them.
class PersoonHoofdvensterTest : public ControleFixture {
protected:
    PersoonHoofdvensterTest() {
        ik = persoon("Jan");
        for (int i = 0; i < 3; ++i)
            partner[i] = persoon("Partner", "Smit", 0);
        // Marriage, registered partnership and living together, in this date order.
        const quint16 vormen[] = {0, 1, 2};
        // The dates 1900, 1910 and 1920 fix the partner order, so partner[i], relatie[i] and row i
        // of the loaded list belong together. Later tests use one index for all three.
        for (int i = 0; i < 3; ++i)
            relatie[i] = boom.relatie(ik, partner[i], [&](ClsRelatieRecord &r) {
                r.zetRelatievorm(vormen[i]);
                r.relatieDatum = jaar(1900 + 10 * i);
            });
        // Both witness roles hang on each of the three relations. A load that matched the relation
        // id alone would return two witnesses per relation, so the relation form has to take part
        // in the choice.
        for (int i = 0; i < 3; ++i) {
            getuige7[i] = persoon("Getuige7");
            getuige8[i] = persoon("Getuige8");
            boom.koppeling(link(ik, getuige7[i], 7, 0, relatie[i]));
            boom.koppeling(link(ik, getuige8[i], 8, 0, relatie[i]));
        }
        beiden = persoon("Beiden");
        // Two partners are parents of this child beside ik, which gives the load two candidates
        // for andereOuder. The next child has ik as its only parent and must get 0.
        for (quint32 ouder : {ik, partner[0], partner[2]})
            boom.ouderEnKind(ouder, beiden);
        alleen = persoon("Alleen");
        boom.ouderEnKind(ik, alleen);
        vader = persoon("Vader");
        boom.ouderEnKind(vader, ik);
        broer = persoon("Broer");
        boom.ouderEnKind(vader, broer);
        // The weight 30001 comes back from the load as 0, while the length 1000 is kept. A weight
        // of 3000, used further on, is kept as well.
        boom.geboorte(ik, [](ClsGeboorteRecord &r) {
            r.gewicht = 30001;
            r.lengte = 1000;
        });
        boom.overlijden(ik, [](ClsOverlijdenRecord &r) { r.oorzaak = 7; });
        boom.feit(ik, 1);
        geboortegetuige = persoon("Doopgetuige");
        boom.koppeling(link(ik, geboortegetuige, 9));
    }
    // A test's locals are gone by the time this runs, so the model pointer would refer to a
    // destroyed object and the hook to a destroyed vector. Clearing both keeps the next test from
    // reaching them, also when an ASSERT ended the test early.
    ~PersoonHoofdvensterTest() override {
        huidigPersoonModel = nullptr;
        nsGenealogieHaken::selecteerKinderenRij = nullptr;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // members.
    static std::vector<quint32> ids(const ClsPersoonKoppelingen &lijst) {
        std::vector<quint32> uit;
        for (const ClsPersoonKoppeling &k : lijst)
            uit.push_back(k.persoon.recordId());
        return uit;
    }

    quint32 ik, partner[3], relatie[3], getuige7[3], getuige8[3], beiden, alleen, vader, broer, geboortegetuige;
};

TEST_F(PersoonHoofdvensterTest, LaadtAlleVerwanten) {
    ClsPersoonHoofdvenster m(ik, true);
    EXPECT_EQ(m.persoon.recordId(), ik);
    EXPECT_EQ(m.bewaardePersoon.recordId(), ik);
    EXPECT_EQ(ids(m.partners), (std::vector<quint32>{partner[0], partner[1], partner[2]}));
    ASSERT_EQ(m.relaties.size(), 3u);
    // Role 7 only for the marriage, role 8 only for the partnership, none for living together.
    EXPECT_EQ(ids(m.relaties[0].getuigen), std::vector<quint32>{getuige7[0]});
    EXPECT_EQ(ids(m.relaties[1].getuigen), std::vector<quint32>{getuige8[1]});
    EXPECT_TRUE(m.relaties[2].getuigen.empty());
    EXPECT_EQ(m.geselecteerdePartnerIndex, 0);
    EXPECT_EQ(m.geselecteerdeRelatieId, relatie[0]);
    EXPECT_EQ(ids(m.ouders), std::vector<quint32>{vader});
    // The list holds the children of vader, ik included, and not only the others.
    EXPECT_EQ(ids(m.broersEnZussen), (std::vector<quint32>{ik, broer}));
    ASSERT_EQ(ids(m.kinderen), (std::vector<quint32>{beiden, alleen}));
    EXPECT_EQ(m.kinderen[0].andereOuder, partner[2]); // the later partner wins
    EXPECT_EQ(m.kinderen[1].andereOuder, 0u);
    EXPECT_EQ(ids(m.geboortegetuigen), std::vector<quint32>{geboortegetuige});
    EXPECT_EQ(m.feiten.size(), 1u);
    EXPECT_EQ(m.geboorte.gewicht, 0);
    EXPECT_EQ(m.geboorte.lengte, 1000);
    EXPECT_EQ(m.overlijden.oorzaak, 7u);
    EXPECT_EQ(m.overlijden.persoonId, ik);
    // No media are linked here, and -1 is the index for an empty list.
    EXPECT_EQ(m.geselecteerdMateriaalIndex, -1);

    // A person with children but no partner: index -1 and relation id 0 together stand for no
    // selection. Without parents in the tree the sibling list is empty too, so vader does not even
    // find himself in it.
    ClsPersoonHoofdvenster ouder(vader, true);
    EXPECT_TRUE(ouder.partners.empty());
    EXPECT_EQ(ouder.geselecteerdePartnerIndex, -1);
    EXPECT_EQ(ouder.geselecteerdeRelatieId, 0u);
    EXPECT_TRUE(ouder.relaties.empty());
    EXPECT_TRUE(ouder.broersEnZussen.empty());
}

TEST_F(PersoonHoofdvensterTest, LegeModellen) {
    ClsPersoonHoofdvenster nul(0, true);
    EXPECT_EQ(nul.persoon.recordId(), 0u);
    EXPECT_TRUE(nul.partners.empty());
    EXPECT_EQ(nul.geselecteerdePartnerIndex, -1);
    EXPECT_EQ(nul.geselecteerdMateriaalIndex, -1);
    // An id without a record keeps its persoonId, yet the person stays empty. Code that wants to
    // know whether someone was found must look at persoon.recordId().
    ClsPersoonHoofdvenster onbekend(9999, true);
    EXPECT_EQ(onbekend.persoonId, 9999u);
    EXPECT_EQ(onbekend.persoon.recordId(), 0u);
    EXPECT_TRUE(onbekend.kinderen.empty());
    // Without an active database the constructor must give an empty model, even for an id that
    // exists in the tree.
    actieveDatabase.store(nullptr);
    ClsPersoonHoofdvenster zonderBoom(ik, true);
    EXPECT_EQ(zonderBoom.persoon.recordId(), 0u);
    // The pointer is global, so it is put back before the fixture is torn down.
    actieveDatabase.store(&db);
}

TEST_F(PersoonHoofdvensterTest, SelectieBlijftBijDezelfdeRelatie) {
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_TRUE(m.selecteerRelatie(kLijstPartners, 0, 2));
    // A partner added in front moves the selected relation one place down.
    const quint32 nieuw = persoon("Eerste", "Smit", 0);
    // The year 1890 sorts before 1900, so the new partner takes row 0 and rows 0 to 2 become 1 to
    // 3. The load finds the selection by its relation id, which moves the index from 2 to 3.
    boom.relatie(ik, nieuw, [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1890); });
    m.laad(false);
    EXPECT_EQ(m.partners[0].persoon.recordId(), nieuw);
    EXPECT_EQ(m.geselecteerdePartnerIndex, 3);
    EXPECT_EQ(m.geselecteerdeRelatieId, relatie[2]);
    // A remembered relation that no partner carries keeps index and id.
    m.geselecteerdeRelatieId = 12345;
    // Index 3 still lies within the four partners, so nothing forces a new choice.
    m.laad(false);
    EXPECT_EQ(m.geselecteerdePartnerIndex, 3);
    EXPECT_EQ(m.geselecteerdeRelatieId, 12345u);
    // An index past the end goes to the last partner.
    m.geselecteerdePartnerIndex = 7;
    // Now neither the index 7 nor the id 12345 can be used. With four partners the last row is 3,
    // and the id is taken from that row.
    m.laad(false);
    EXPECT_EQ(m.geselecteerdePartnerIndex, 3);
    EXPECT_EQ(m.geselecteerdeRelatieId, relatie[2]);
}

TEST_F(PersoonHoofdvensterTest, MisluktLadenLaatAllesZoalsHetWas) {
    ClsPersoonHoofdvenster m(ik, true);
    // Filled by hand as markers. A failing load must leave both alone, a successful one empties
    // groepsleden, and levensloop goes only when laad gets true.
    m.groepsleden = {1, 2};
    m.levensloop.push_back(std::make_unique<ClsLevensloop>());
    // A partner and a child added, then a reader that fails after the partners were read.
    boom.relatie(ik, persoon("Nieuw", "Smit", 0), [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1950); });
    boom.ouderEnKind(ik, persoon("Nakomer"));
    // The stored match, read last, has lost its file.
    ClsMyHeritageMatchRecord match;
    match.persoonId = ik;
    match.provider = 1;
    boom.db.voegMyHeritageMatchToe(match, false);
    boom.db.myHeritageMatches.bewaar();
    // Written and closed first, so that the next read has to open the file, which has been renamed
    // by then.
    boom.db.myHeritageMatches.sluit();
    const QString matchbestand = boom.db.myHeritageMatches.bestandsnaam;
    QFile::setPermissions(matchbestand, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(QFile::rename(matchbestand, matchbestand + ".weg"));
    // The fourth partner and third child are already in the tree, but the counts below must stay
    // at 3 and 2. Nothing read may reach the model's lists until the last reader has succeeded.
    EXPECT_THROW(m.laad(true), EKwendelFout);
    EXPECT_EQ(m.partners.size(), 3u);
    EXPECT_EQ(m.relaties.size(), 3u);
    EXPECT_EQ(m.kinderen.size(), 2u);
    EXPECT_EQ(m.groepsleden.size(), 2u);
    EXPECT_EQ(m.levensloop.size(), 1u);
    // With the file back the same model loads normally, so a failed load leaves it fit for another
    // try.
    ASSERT_TRUE(QFile::rename(matchbestand + ".weg", matchbestand));
    m.laad(false);
    EXPECT_EQ(m.match.persoonId, ik);
    EXPECT_EQ(m.partners.size(), 4u);
    EXPECT_EQ(m.relaties.size(), 4u);
    EXPECT_TRUE(m.groepsleden.empty());
    EXPECT_EQ(m.levensloop.size(), 1u);
    m.laad(true);
    EXPECT_TRUE(m.levensloop.empty());
}

TEST_F(PersoonHoofdvensterTest, VerborgenPersoonToontGeenGeboorteOfOverlijden) {
    PrivacyHulp::ClsPrivacyStandaard instellingen;
    PrivacyHulp::kiesVorm(PrivacyHulp::eVorm::Niets);
    const quint32 jong = persoon("Jong", "Bos", 1, [](ClsPersoonRecord &r) { r.geboorteDatum = PrivacyHulp::geleden(10); });
    boom.geboorte(jong, [](ClsGeboorteRecord &r) { r.gewicht = 3000; });
    boom.overlijden(jong, [](ClsOverlijdenRecord &r) { r.oorzaak = 5; });
    // Loaded before the filter is set, so the model already holds the weight 3000. The second load
    // must therefore clear old values and not merely skip filling them.
    ClsPersoonHoofdvenster m(jong, true);
    ASSERT_EQ(m.geboorte.gewicht, 3000);
    ClsTijdelijkePrivacyModus filter(0);
    m.laad(false);
    EXPECT_EQ(m.geboorte.gewicht, 0);
    EXPECT_EQ(m.overlijden.oorzaak, 0u);
    // The emptied birth record still carries the person's id; only its contents are withheld.
    EXPECT_EQ(m.geboorte.persoonId, m.persoon.recordId());
}

TEST_F(PersoonHoofdvensterTest, KinderenrijAlleenVoorHetHuidigeModel) {
    std::vector<qint32> rijen;
    // Captures rijen by reference, so the hook may not be called once this test has ended.
    nsGenealogieHaken::selecteerKinderenRij = [&](qint32 rij) { rijen.push_back(rij); };
    // The hook is set, but this model is not the current one, so its load must not move the grid.
    ClsPersoonHoofdvenster ander(ik, true);
    EXPECT_TRUE(rijen.empty());
    ClsPersoonHoofdvenster m(ik, true);
    huidigPersoonModel = &m;
    m.laad(false); // partner 0 selected: no child has it as other parent, so one past the last row
    ASSERT_TRUE(m.selecteerRelatie(kLijstPartners, 0, 2));
    m.laad(false);
    // The first load reports 2, the number of children. With partner 2 selected, the child in row
    // 0 has it as other parent, so the second load reports 0. Selecting a relation reports no row
    // by itself.
    EXPECT_EQ(rijen, (std::vector<qint32>{2, 0}));
    EXPECT_EQ(m.geselecteerdeKinderenRij, 0);
}

TEST_F(PersoonHoofdvensterTest, RelatieSelecteren) {
    // The loaded links are edited in the model and laad is not called again, so selecteerRelatie
    // has to answer from these fields.
    ClsPersoonHoofdvenster m(ik, true);
    // A child whose link carries no relation id, with partner 1 as its other parent.
    m.kinderen[1].koppeling.relatieId = 0;
    m.kinderen[1].andereOuder = partner[1];
    struct Geval {
        const char *naam;
        qint32 code, rij;
        bool resultaat;
        qint32 index;
    };
    // The cases share one model and run in this order, so each expected index builds on the case
    // before. A refused row returns false and leaves the index at 1, where the first case put it.
    const Geval gevallen[] = {
        {"partnerrij", kLijstPartners, 1, true, 1},
        {"dezelfde rij", kLijstPartners, 1, true, 1},
        {"rij -1", kLijstPartners, -1, false, 1},
        {"rij voorbij het einde", kLijstPartners, 3, false, 1},
        {"andere lijst", 100, 0, true, 1},
        {"kind via de andere ouder", kLijstKinderen, 1, true, 1},
        {"terug naar de eerste", kLijstPartners, 0, true, 0},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(m.selecteerRelatie(g.code, 0, g.rij), g.resultaat) << g.naam;
        EXPECT_EQ(m.geselecteerdePartnerIndex, g.index) << g.naam;
        EXPECT_EQ(m.geselecteerdeRelatieId, relatie[g.index]) << g.naam;
    }
    // A child link carrying the third relation's id selects it whatever its other parent says.
    m.kinderen[0].koppeling.relatieId = relatie[2];
    // The two clues disagree: partner[1] would give index 1, the relation id gives 2.
    m.kinderen[0].andereOuder = partner[1];
    EXPECT_TRUE(m.selecteerRelatie(kLijstKinderen, 0, 0));
    EXPECT_EQ(m.geselecteerdePartnerIndex, 2);
    // Of neither: the index stays, the id follows it.
    m.kinderen[0].koppeling.relatieId = 0;
    m.kinderen[0].andereOuder = 0;
    // Cleared beforehand, so that relatie[2] can afterwards only have come from the kept index 2.
    m.geselecteerdeRelatieId = 0;
    EXPECT_TRUE(m.selecteerRelatie(kLijstKinderen, 0, 0));
    EXPECT_EQ(m.geselecteerdePartnerIndex, 2);
    EXPECT_EQ(m.geselecteerdeRelatieId, relatie[2]);

    ClsPersoonHoofdvenster zonder(vader, true);
    EXPECT_TRUE(zonder.selecteerRelatie(kLijstKinderen, 0, 0));
    // Row -1 is accepted here because it equals the index of a model without partners. For ik,
    // with a partner selected, the same row is refused.
    EXPECT_TRUE(zonder.selecteerRelatie(kLijstPartners, 0, -1));
    EXPECT_FALSE(zonder.selecteerRelatie(kLijstPartners, 0, 0));
    // Compares addresses: the getter returns a reference to the model's own empty member, so a
    // caller needs no null check but may not keep the reference longer than the model.
    EXPECT_EQ(&zonder.geselecteerdePartner(), &zonder.legePartner);
    EXPECT_EQ(&zonder.geselecteerdeRelatie(), &zonder.legeRelatie);
    EXPECT_TRUE(zonder.geselecteerdeGetuigen().empty());
}

TEST_F(PersoonHoofdvensterTest, Relatietekst) {
    const quint32 plaats = ClsTestStamboom::tekst(db.plaatsen, "Leiden");
    const quint32 eindplaats = ClsTestStamboom::tekst(db.plaatsen, "Delft");
    const quint32 solo = persoon("Solo");
    const quint32 p = persoon("Partner", "Smit", 0);
    boom.relatie(solo, p, [&](ClsRelatieRecord &r) {
        r.zetRelatievorm(quint16(0));
        r.relatieDatum = dmj(12, 5, 1900);
        r.relatiePlaats = plaats;
        r.scheidingDatum = dmj(1, 2, 1910);
        r.scheidingPlaats = eindplaats;
        r.zetKinderloos(true);
    });
    ClsPersoonHoofdvenster m(solo, true);
    // Refers into the partner list of m, so m is not loaded again while e is in use.
    const ClsPersoonKoppeling &e = m.geselecteerdePartner();
    // The form and both dates come from the same helpers the model can use, so this line checks
    // the order, the spaces and the brackets around them.
    EXPECT_EQ(m.relatieTekst(), e.relatievormTekst(false, true) + " " + e.begindatum.alsTekst(eDatumStijl::Numeriek, false, true) +
                                    " Leiden (tot " + e.einddatum.alsTekst(eDatumStijl::Numeriek, false, true) +
                                    " Delft) (Kinderloos)");
    // Fixes the first word literally, since the comparison above takes it from relatievormTekst
    // itself.
    EXPECT_TRUE(m.relatieTekst().startsWith("Huwelijk "));

    ClsPersoonHoofdvenster zonder(vader, true);
    // Without a partner the caption depends on the person's flag: "Partner" by default, "Ongehuwd"
    // once the flag is set and the person is loaded again.
    EXPECT_EQ(zonder.relatieTekst(), "Partner");
    boom.wijzig(vader, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Ongehuwd, true); });
    zonder.laad(false);
    EXPECT_EQ(zonder.relatieTekst(), "Ongehuwd");
}

TEST(Verwantenverzameling, ElkePersoonEenmaal) {
    ClsVerwantenverzameling v;
    initVerwantenverzameling(v);
    EXPECT_TRUE(v.ids.empty());
    EXPECT_TRUE(v.personen.empty());
    ClsPersoon p;
    p.record.id = 5;
    p.verwantschapTekst = "eerst";
    voegVerwantToe(v, p);
    p.verwantschapTekst = "later";
    // The second person with id 5 is dropped and the stored one is returned, so the text of the
    // first call wins and later changes to p do not count.
    EXPECT_EQ(voegVerwantToe(v, p).verwantschapTekst, "eerst");
    EXPECT_EQ(v.ids, std::vector<quint32>{5});
    EXPECT_EQ(v.personen.size(), 1u);
    // Asking for an id that was not added gives an empty person with id 0.
    EXPECT_EQ(v.geef(6).recordId(), 0u);
    ruimVerwantenverzamelingOp(v);
    EXPECT_TRUE(v.ids.empty());
    EXPECT_TRUE(v.personen.empty());
}

TEST_F(PersoonHoofdvensterTest, MateriaalEnZijnSelectie) {
    for (quint32 id : {501u, 502u}) {
        ClsMateriaalJoinRecord koppeling;
        koppeling.volgorde = qint32(id);
        ASSERT_TRUE(db.voegMateriaalToe(ik, 1, ClsMateriaalRecord(id), koppeling, false));
    }
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.materiaal.size(), 2u);
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 0);
    m.geselecteerdMateriaalIndex = 1;
    db.ontkoppelMateriaal(ik, 1, 502);
    // Index 1 pointed at the second of two rows. One row remains after the unlinking, so the load
    // brings the index back to 0.
    m.laad(false);
    EXPECT_EQ(m.materiaal.size(), 1u);
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 0);
    db.ontkoppelMateriaal(ik, 1, 501);
    // Refreshes the list and leaves the index as it is, so 0 can briefly point into an empty list.
    // The full load afterwards makes it -1.
    m.herlaadMateriaal();
    EXPECT_TRUE(m.materiaal.empty());
    EXPECT_EQ(m.geselecteerdMateriaalIndex, 0); // the media commands set it themselves
    m.laad(false);
    EXPECT_EQ(m.geselecteerdMateriaalIndex, -1);
}

TEST_F(PersoonHoofdvensterTest, PartnerZonderRelatierecord) {
    const quint32 los = persoon("Los");
    const quint32 andere = persoon("Andere", "Smit", 0);
    // The link names relation 9999, for which no record exists. The partner must still get an
    // entry in relaties, so that both lists keep the same length.
    boom.koppeling(link(los, andere, 1, 9999));
    boom.koppeling(link(los, persoon("Getuige"), 7, 0, 9999));
    ClsPersoonHoofdvenster m(los, true);
    ASSERT_EQ(m.relaties.size(), 1u);
    // A relation without a record reports form 5, and the witness linked to 9999 is not listed
    // with it.
    EXPECT_EQ(m.relaties[0].relatie.relatievorm(), 5);
    EXPECT_TRUE(m.relaties[0].getuigen.empty());
}
