// The order commands of children and partners and the states of the family popups.
#include "KoppelFixture.h"

using PrivacyHulp::link;
using namespace nsKoppelOpdrachten;

// Runs the menu commands that reorder partners and children, and compares the result with the
// window's model, the stored links and the popup states. Each test fills the tree, shows a person
// with toon and then issues commands on venster. Partner commands take their row from the
// selection in the model, whereas child commands get it as an argument. Changes made directly in
// the tree after toon need venster->ververs before the model is used again. The last test covers
// the parent popup and the question asked before a link is removed.
class VolgordeOpdrachten : public KoppelFixture {
protected:
    VolgordeOpdrachten() { ik = persoon("Jan", 1); }
    // Partners with manual positions as given (gaps allowed), in that order.
    std::vector<quint32> partnersMetPosities(std::initializer_list<qint32> posities) {
        std::vector<quint32> uit;
        for (qint32 p : posities) {
            const quint32 partner = persoon("Partner", 0, QStringLiteral("P%1").arg(p));
            const quint32 relatie = boom.relatie(ik, partner);
            // Looks up the stored record from ik to the partner, because the position has to be
            // written into the database's own copy; changing the value that link returns would
            // have no effect there.
            const qint32 plek = boom.db.koppelingen.zoekPositie(link(ik, partner, 1, 0, relatie));
            EXPECT_GE(plek, 0);
            boom.db.koppelingen.geefRecord(quint32(plek))->sorteerpositie = p;
            uit.push_back(partner);
        }
        // Positions alone do not make the order manual; this flag on the person does, and the
        // popup shows MitPartnerHandmatig ticked because of it.
        boom.wijzig(ik, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::PartnersHandmatig, true); });
        return uit;
    }
    std::vector<quint32> partnerVolgorde() {
        std::vector<quint32> uit;
        for (const ClsPersoonKoppeling &p : model().partners)
            uit.push_back(p.persoon.recordId());
        return uit;
    }
    quint32 ik;
};

TEST_F(VolgordeOpdrachten, PartnerzettenMetGatenBlijvenGeordend) {
    const auto p = partnersMetPosities({1, 4, 9});
    toon(ik);
    ASSERT_EQ(partnerVolgorde(), (std::vector<quint32>{p[0], p[1], p[2]}));
    // Rows count from 0 in the order now shown, while p keeps the order of creation. Moving row 2
    // up therefore turns p0, p1, p2 into p0, p2, p1, although the positions 1, 4 and 9 are not
    // consecutive.
    model().selecteerRelatie(kLijstPartners, 0, 2);
    MitPartnerNaarbovenClick(*venster);
    EXPECT_EQ(partnerVolgorde(), (std::vector<quint32>{p[0], p[2], p[1]}));
    model().selecteerRelatie(kLijstPartners, 0, 0);
    MitPartnerNaaronderenClick(*venster);
    EXPECT_EQ(partnerVolgorde(), (std::vector<quint32>{p[2], p[0], p[1]}));
    model().selecteerRelatie(kLijstPartners, 0, 2);
    MitPartnerBovenaanClick(*venster);
    EXPECT_EQ(partnerVolgorde(), (std::vector<quint32>{p[1], p[2], p[0]}));
    model().selecteerRelatie(kLijstPartners, 0, 0);
    MitPartnerOnderaanClick(*venster);
    EXPECT_EQ(partnerVolgorde(), (std::vector<quint32>{p[2], p[0], p[1]}));

    // At the ends nothing moves and "Bovenaan" on the first does not even refresh.
    venster->aanroepen.clear();
    model().selecteerRelatie(kLijstPartners, 0, 0);
    MitPartnerBovenaanClick(*venster);
    MitPartnerNaarbovenClick(*venster);
    model().selecteerRelatie(kLijstPartners, 0, 2);
    MitPartnerNaaronderenClick(*venster);
    EXPECT_TRUE(venster->aanroepen.isEmpty());
    EXPECT_EQ(partnerVolgorde(), (std::vector<quint32>{p[2], p[0], p[1]}));
}

TEST_F(VolgordeOpdrachten, PartnerpopupVolgtOrdeEnSelectie) {
    // Has to come before toon, which gives the popup a model to read.
    EXPECT_FALSE(PupPartnerPopup().staat("RelatieVerwijderen").zichtbaar); // no model at all
    toon(ik);
    ClsPopupStaat geen = PupPartnerPopup();
    EXPECT_FALSE(geen.staat("RelatieVerwijderen").zichtbaar);
    EXPECT_TRUE(geen.staat("_RELALESS").zichtbaar);
    EXPECT_FALSE(geen.staat("MitPartnerBovenaan").zichtbaar);

    partnersMetPosities({1, 2});
    // The partners were added after toon built the model, so without this refresh there would be
    // no row 0 to select.
    venster->ververs();
    model().selecteerRelatie(kLijstPartners, 0, 0);
    const ClsPopupStaat twee = PupPartnerPopup();
    EXPECT_TRUE(twee.staat("MitPartnerHandmatig").aangevinkt);
    EXPECT_FALSE(twee.staat("MitPartnerAutomatisch").aangevinkt);
    EXPECT_TRUE(twee.staat("MitPartnerBovenaan").zichtbaar);
    // On the first of two rows, moving to the top is shown but greyed out, while moving to the
    // bottom is available.
    EXPECT_FALSE(twee.staat("MitPartnerBovenaan").ingeschakeld);
    EXPECT_TRUE(twee.staat("MitPartnerOnderaan").ingeschakeld);
    EXPECT_FALSE(twee.staat("_RELALESS").zichtbaar);
    EXPECT_TRUE(twee.staat("PartnerZeker").aangevinkt);

    MitPartnerAutomatischClick(*venster);
    EXPECT_FALSE(boom.db.geefPersoon(ik).record.heeftVlag(ePersoonVlag::PartnersHandmatig));
    // A popup state is a snapshot, so the effect of the command needs a new one; twee still
    // describes the manual order.
    const ClsPopupStaat auto_ = PupPartnerPopup();
    EXPECT_TRUE(auto_.staat("MitPartnerAutomatisch").aangevinkt);
    EXPECT_FALSE(auto_.staat("MitPartnerBovenaan").zichtbaar);
}

TEST_F(VolgordeOpdrachten, KindpopupEnKindverplaatsingen) {
    const quint32 vrouw = persoon("Marie", 0);
    const quint32 relatie = boom.relatie(ik, vrouw);
    std::vector<quint32> kinderen;
    // Each child is linked to both parents under the same relation, which lets the test check that
    // reordering at one parent reaches the other.
    const auto kind = [&] {
        const quint32 k = persoon("Kind", 1);
        boom.koppeling(link(ik, k, 3, 0, relatie));
        boom.koppeling(link(vrouw, k, 3, 0, relatie));
        kinderen.push_back(k);
    };
    kind();
    toon(ik);
    // One child: the order items are all hidden.
    ClsPopupStaat een = PupKindPopup(0);
    for (const char *item : {"MitKindAutomatisch", "MitKindHandmatig", "MitKindBovenaan", "N6"})
        EXPECT_FALSE(een.staat(item).zichtbaar) << item;
    EXPECT_TRUE(een.staat("KindVerwijderen").zichtbaar);
    EXPECT_TRUE(een.staat("KindNatuurlijk").aangevinkt);
    EXPECT_FALSE(een.staat("_CHILLESS").zichtbaar);

    kind();
    kind();
    // The model was loaded with one child; the two added since then appear only after this
    // refresh.
    venster->ververs();
    MitKindHandmatigClick(*venster);
    const ClsPopupStaat drie = PupKindPopup(1);
    EXPECT_TRUE(drie.staat("MitKindHandmatig").aangevinkt);
    EXPECT_TRUE(drie.staat("MitKindOnderaan").zichtbaar);
    const auto volgorde = [&] {
        std::vector<quint32> uit;
        for (const ClsPersoonKoppeling &k : model().kinderen)
            uit.push_back(k.persoon.recordId());
        return uit;
    };
    // Row 2 goes to the top, so children 0, 1, 2 become 2, 0, 1, and the grid's row follows the
    // moved child to 0.
    MitKindBovenaanClick(*venster, 2);
    EXPECT_EQ(volgorde(), (std::vector<quint32>{kinderen[2], kinderen[0], kinderen[1]}));
    EXPECT_EQ(venster->rijen["GrdKind"], 0);
    // The other parent's order follows, in both directions of its links.
    std::vector<quint32> bijMoeder;
    // A separate model for the mother reads her own order from the tree. The temporary lives for
    // the whole loop because kinderen is a data member of it; a function returning a reference
    // would not extend its life that way.
    for (const ClsPersoonKoppeling &k : ClsPersoonHoofdvenster(vrouw, true).kinderen)
        bijMoeder.push_back(k.persoon.recordId());
    EXPECT_EQ(bijMoeder, volgorde());
    const auto positieBijKind = [&](quint32 kind, quint32 ouder) {
        // Role 2 selects the record that runs from the child to the parent, the reverse of the
        // links used for the child list.
        return boom.db.geefKoppeling(kind, ouder, 2).sorteerpositie;
    };
    EXPECT_EQ(positieBijKind(kinderen[2], ik), positieBijKind(kinderen[2], vrouw));
    EXPECT_EQ(positieBijKind(kinderen[2], ik), model().kinderen[0].koppeling.sorteerpositie);
    MitKindOnderaanClick(*venster, 0);
    EXPECT_EQ(volgorde(), (std::vector<quint32>{kinderen[0], kinderen[1], kinderen[2]}));
    EXPECT_EQ(venster->rijen["GrdKind"], 2);

    // Automatic order also clears the other parent's manual order.
    ASSERT_TRUE(boom.db.geefPersoon(vrouw).record.heeftVlag(ePersoonVlag::KinderenHandmatig));
    // The check above makes sure the mother's flag was set by ordering from the other parent's
    // window; otherwise finding it cleared afterwards would prove nothing.
    MitKindAutomatischClick(*venster);
    EXPECT_FALSE(boom.db.geefPersoon(vrouw).record.heeftVlag(ePersoonVlag::KinderenHandmatig));
    EXPECT_FALSE(boom.db.geefPersoon(ik).record.heeftVlag(ePersoonVlag::KinderenHandmatig));
}

TEST_F(VolgordeOpdrachten, OuderpopupEnKindOntkoppelenVraagtEerst) {
    const quint32 ouder = persoon("Oud", 1);
    ClsKoppelingRecord k = link(ik, ouder, 2, 3);
    // Set before the link is stored, so that the popup can tick OuderWaarschijnlijk next to the
    // step kind given by the 3 above.
    k.zekerheid = 1;
    boom.koppeling(k);
    toon(ik);
    const ClsPopupStaat staat = pupOuderPopup(0);
    EXPECT_TRUE(staat.staat("OuderStief").aangevinkt);
    EXPECT_TRUE(staat.staat("OuderWaarschijnlijk").aangevinkt);
    EXPECT_TRUE(staat.staat("Ouderverwijderen1").zichtbaar);

    // The reply must be queued before the click that asks the question. With this reply the parent
    // link is still there afterwards.
    vragen.voegAntwoordToe(7);
    Ouderverwijderen1Click(*venster, 0);
    // Stops the test here if no question was shown, since the next line reads the first entry.
    ASSERT_FALSE(vragen.getoond().isEmpty());
    EXPECT_TRUE(vragen.getoond()[0].tekst.startsWith("Koppeling opheffen tussen")) << vragen.getoond()[0].tekst.toStdString();
    EXPECT_EQ(links(ik, 2).size(), 1u);
    // A new person has no parents, so row 0 does not exist and the remove item is hidden.
    toon(persoon("Zonder", 1));
    EXPECT_FALSE(pupOuderPopup(0).staat("Ouderverwijderen1").zichtbaar);
}
