// The six choices of the fact dialog: which groups of relatives are offered in which mode, and
// the selected partner's label.
#include "FeitBoom.h"

#include "windows/ClsFeitVerwanten.h"

#include "genealogy/nsPersoonOmschrijving.h"

namespace {
using Vakken = std::array<bool, 6>; // ouders, gezin, geselecteerde partner, zijn kinderen, alle partners, alle kinderen

ClsFeitDialoogRecord inModus(char modus, const ClsFeitRecord &feit = {}) {
    ClsFeitDialoogRecord r(feit);
    r.toevoegen = modus == 't';
    r.wijzigen = modus == 'w';
    r.verwijderen = modus == 'v';
    return r;
}
} // namespace

class FeitKeuzes : public FeitBoom {
protected:
    ClsFeitKeuzestatus status(quint32 persoon, const ClsFeitDialoogRecord &r) {
        maakHuidig(persoon);
        return bepaalFeitKeuzes(ClsFeitVerwanten(db, *model), r);
    }
};

TEST_F(FeitKeuzes, ToevoegenNaarDeOmvangVanDeGroepen) {
    // Without relatives nothing; a father without other children gives no brothers and sisters.
    EXPECT_EQ(status(alleen, inModus('t')).ingeschakeld, (Vakken{}));
    const quint32 enig = persoon("Enig", 1);
    boom.ouderEnKind(persoon("Moeder", 0), enig);
    EXPECT_EQ(status(enig, inModus('t')).ingeschakeld, (Vakken{true, false, false, false, false, false}));
    // Two partners with a child each: every partner and child choice.
    EXPECT_EQ(status(ik, inModus('t')).ingeschakeld, (Vakken{true, true, true, true, true, true}));
    // One partner with two children: not the "all" choices.
    const quint32 vrouw = persoon("Vrouw", 0);
    const quint32 man = persoon("Man", 1);
    boom.relatie(vrouw, man);
    for (const char *naam : {"Een", "Twee"}) {
        const quint32 kind = persoon(naam, 1);
        boom.ouderEnKind(vrouw, kind);
        boom.ouderEnKind(man, kind);
    }
    const ClsFeitKeuzestatus s = status(vrouw, inModus('t'));
    EXPECT_EQ(s.ingeschakeld, (Vakken{false, false, true, true, false, false}));
    EXPECT_TRUE(s.partnerLabelIngeschakeld);
    EXPECT_TRUE(s.labelToevoegenIngeschakeld);
}

TEST_F(FeitKeuzes, ZonderModusNietsEnGekozenBytesBlijvenAangevinkt) {
    ClsFeitDialoogRecord r;
    r.ookOuders = true;
    EXPECT_EQ(status(ik, r).ingeschakeld, (Vakken{}));
    EXPECT_FALSE(status(ik, r).labelToevoegenIngeschakeld);
    r = inModus('t');
    r.ookGezin = true;
    const ClsFeitKeuzestatus s = status(alleen, r);
    EXPECT_FALSE(s.ingeschakeld[1]);
    EXPECT_TRUE(s.aangevinkt[1]) << "a set choice checks its box even when the box is disabled";
}

TEST_F(FeitKeuzes, WijzigenAlleenWaarEenGelijkFeitStaat) {
    const quint32 eigen = feit(ik, 1, "Smid", "oud");
    const ClsFeitRecord mijnFeit = feitenVan(ik).front();
    ASSERT_EQ(mijnFeit.id, eigen);
    feit(broer, 1, "Smid", "anders");
    EXPECT_FALSE(status(ik, inModus('w', mijnFeit)).ingeschakeld[1]) << "a copy differing in its note";
    // The same record shared with the brother does not count either.
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(broer, 1, eigen, 4));
    db.feitenkoppelingen.voegToe(ClsFeitJoinRecord(eigen, 4, broer, 1));
    EXPECT_FALSE(status(ik, inModus('w', mijnFeit)).ingeschakeld[1]) << "a shared fact record";
    feit(broer, 1, "Smid", "oud");
    feit(kind2, 1, "Smid", "oud");
    const ClsFeitKeuzestatus s = status(ik, inModus('w', mijnFeit));
    EXPECT_EQ(s.ingeschakeld, (Vakken{false, true, false, false, false, true}));
    EXPECT_FALSE(s.partnerLabelIngeschakeld);
}

TEST_F(FeitKeuzes, VerwijderenZonderGelijkeFeitenBiedtNietsAan) {
    feit(ik, 0, "Dorpsstraat 1");
    const ClsFeitKeuzestatus s = status(ik, inModus('v', feitenVan(ik).front()));
    EXPECT_EQ(s.ingeschakeld, (Vakken{}));
    EXPECT_FALSE(s.labelToevoegenIngeschakeld);
}

TEST_F(FeitKeuzes, GroepenEnHetPartnerlabel) {
    maakHuidig(ik);
    const ClsFeitVerwanten v(db, *model);
    EXPECT_EQ(v.partnerLabel(), u'(' + maakPersoonOmschrijving(db, db.geefPersoon(partner1), false, false) + u')');
    EXPECT_GT(v.partnerLabel().size(), 2) << "the description itself is not empty";
    const auto ids = [](const ClsPersoonKoppelingen &l) {
        std::vector<quint32> uit;
        for (const auto &k : l)
            uit.push_back(k.persoon.recordId());
        return uit;
    };
    EXPECT_EQ(ids(v.groep(eFeitVerwanten::Gezin)), std::vector<quint32>{broer});
    EXPECT_EQ(ids(v.groep(eFeitVerwanten::KinderenVanGeselecteerdePartner)), std::vector<quint32>{kind1});
    // The tab's gating: the selected partner only without "all partners".
    ClsFeitDialoogRecord r = inModus('t');
    r.ookGeselecteerdePartner = r.ookAllePartners = r.ookOuders = true;
    EXPECT_EQ(ids(v.gekozenPersonen(r)), (std::vector<quint32>{vader, partner1, partner2}));
}

TEST_F(FeitKeuzes, EenRelatieZonderTweedePartnerKrijgtGeenFeit) {
    // A relation naming the person as its only partner, as an import stores it, selected.
    ClsRelatieRecord r(db.nieuwRelatieId());
    r.persoon1 = ik;
    ASSERT_TRUE(db.schrijfRelatie(r, false));
    maakHuidig(ik);
    ASSERT_EQ(model->partners.size(), 3u);
    model->selecteerRelatie(86, 0, 2);
    const ClsFeitVerwanten v(db, *model);
    ClsFeitDialoogRecord keuze = inModus('t');
    keuze.ookGeselecteerdePartner = true;
    EXPECT_TRUE(v.gekozenPersonen(keuze).empty());
    keuze.ookAllePartners = true;
    std::vector<quint32> ids;
    for (const ClsPersoonKoppeling &k : v.gekozenPersonen(keuze))
        ids.push_back(k.persoon.recordId());
    EXPECT_EQ(ids, (std::vector<quint32>{partner1, partner2}));
}
