// The witness commands: linking through the dialog with remembered kinds and "Volgende koppelen",
// partnership witnesses, unlinking after the question, the popup states and the double clicks.
#include "KoppelFixture.h"

using PrivacyHulp::link;
using namespace nsKoppelOpdrachten;

// Drives the witness commands with four persons and no links. The dialog and the question box of
// the base fixture answer from a queue and record what they were asked, so answers must be queued
// before the command runs.
class GetuigenOpdrachten : public KoppelFixture {
protected:
    GetuigenOpdrachten() {
        // These remembered kinds outlive a single test, so they are put back to 0 before each one.
        laatsteGeboortegetuigesoort = laatsteHuwelijksgetuigesoort = laatsteOverlijdensgetuigesoort = 0;
        ik = persoon("Jan", 1);
        vrouw = persoon("Marie", 0, "Smit");
        a = persoon("Getuige", 1, "Aa");
        b = persoon("Getuige", 0, "Bee");
    }
    quint32 ik, vrouw, a, b;
};

TEST_F(GetuigenOpdrachten, GeboortegetuigenMetVolgendeEnOnthoudenSoort) {
    toon(ik);
    // Answers are used in this order: "Volgende" links `a` with kind 1 and opens the dialog again,
    // then OK links `b` with kind 0 and ends the command.
    dialoog.antwoord(nsRelatieDialoog::Volgende, a, 1);
    dialoog.antwoord(nsRelatieDialoog::OK, b, 0);
    GetuigeGNieuwClick(*venster);
    ASSERT_EQ(dialoog.verzoeken.size(), 2u);
    EXPECT_EQ(dialoog.verzoeken[0].rol, 9);
    EXPECT_EQ(dialoog.verzoeken[0].persoon.record.geslacht, 2);
    EXPECT_EQ(dialoog.verzoeken[1].soort, 1); // the kind chosen in the first pass is offered
    EXPECT_EQ(dialoog.helpContexten.front(), 12211000);
    const auto gelinkt = links(ik, 9);
    ASSERT_EQ(gelinkt.size(), 2u);
    // A link is stored in both directions: role 9 with the person has role 15 with the witness as
    // its counterpart.
    EXPECT_EQ(links(a, 15).size(), 1u);
    // The kind of the last pass stays behind, so 1 was replaced by 0.
    EXPECT_EQ(laatsteGeboortegetuigesoort, 0);
    // The window is refreshed once for each linked witness, not once per command.
    EXPECT_EQ(venster->aanroepen.count("ververs"), 2);
    EXPECT_EQ(model().geboortegetuigen.size(), 2u);

    // The next command offers the last kind; cancelling links nothing more.
    laatsteGeboortegetuigesoort = 1;
    // The answer queue is used up here, and the dialog then acts as cancelled.
    GetuigeGNieuwClick(*venster);
    EXPECT_EQ(dialoog.verzoeken.back().soort, 1);
    EXPECT_EQ(links(ik, 9).size(), 2u);
}

TEST_F(GetuigenOpdrachten, PartnerschapsgetuigeRol8Soort0EnHuwelijksgeheugenBlijft) {
    const quint32 relatie = boom.relatie(ik, vrouw, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(1)); });
    // A value other than the kind 0 chosen below, so that a partnership witness overwriting the
    // marriage memory would show.
    laatsteHuwelijksgetuigesoort = 2;
    toon(ik);
    // The command takes its relation from the selection in the model. The form of that relation, 1
    // here, turns the role into 8.
    model().selecteerRelatie(kLijstPartners, 0, 0);
    dialoog.antwoord(nsRelatieDialoog::OK, a, 0);
    GetuigeHNieuwClick(*venster);
    ASSERT_EQ(dialoog.verzoeken.size(), 1u);
    EXPECT_EQ(dialoog.verzoeken[0].rol, 8);
    EXPECT_EQ(dialoog.verzoeken[0].soort, 0);
    EXPECT_EQ(laatsteHuwelijksgetuigesoort, 2);
    const auto gelinkt = links(ik, 8);
    ASSERT_EQ(gelinkt.size(), 1u);
    EXPECT_EQ(gelinkt[0].relatieId, relatie);
    EXPECT_EQ(gelinkt[0].Koppelingsoort, 0);

    // The command has refreshed the model, so the relation is selected again before the popup is
    // asked for its states.
    model().selecteerRelatie(kLijstPartners, 0, 0);
    const ClsPopupStaat staat = PupHuwGetuigenPopup(0);
    for (const char *item : {"GetuigeHBurgerlijk", "GetuigeHKerkelijk", "GetuigeHOndertrouw"})
        EXPECT_FALSE(staat.staat(item).ingeschakeld) << item;
    EXPECT_TRUE(staat.staat("GetuigeHVerwijderen").ingeschakeld);
    EXPECT_TRUE(staat.staat("Primairebron5").aangevinkt);
}

TEST_F(GetuigenOpdrachten, OntkoppelenNaDeVraagNeeLaatStaan) {
    boom.koppeling(link(ik, a, 10, 1));
    toon(ik);
    // Answer 7 is no and answer 6, used further on, is yes.
    vragen.voegAntwoordToe(7);
    GetuigeOvlVerwijderenClick(*venster, 0);
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_TRUE(vragen.getoond()[0].tekst.startsWith("Koppeling opheffen met getuige Getuige Aa"))
        << vragen.getoond()[0].tekst.toStdString();
    EXPECT_EQ(links(ik, 10).size(), 1u);
    // After a no, not even a refresh may have been requested.
    EXPECT_TRUE(venster->aanroepen.isEmpty());

    vragen.voegAntwoordToe(6);
    GetuigeOvlVerwijderenClick(*venster, 0);
    EXPECT_TRUE(links(ik, 10).empty());
    // The counterpart with the witness, role 16 for a role 10 link, has to go in the same step.
    EXPECT_TRUE(links(a, 16).empty());
    EXPECT_EQ(venster->aanroepen, QStringList{"ververs"});
}

TEST_F(GetuigenOpdrachten, PopupsVanGeboorteEnOverlijden) {
    toon(ik);
    // There is no witness in row 0, so the items that act on a witness are off while adding one
    // stays possible.
    ClsPopupStaat leeg = PupGebGetuigenPopup(0);
    for (const char *item : {"Primairebron7", "GetuigeGVerwijderen", "GetuigeGAangifte", "GetuigeGDoop"})
        EXPECT_FALSE(leeg.staat(item).ingeschakeld) << item;
    EXPECT_TRUE(leeg.staat("GetuigeGNieuw").ingeschakeld);

    ClsKoppelingRecord k = link(ik, a, 10, 1);
    k.zekerheid = 2;
    boom.koppeling(k);
    // The link was written straight to the tree after the window was shown, so the model has to be
    // loaded again before it knows the witness.
    venster->ververs();
    const ClsPopupStaat ovl = PupOvlGetuigenPopup(0);
    EXPECT_TRUE(ovl.staat("OvlGBegrafenis").aangevinkt);
    EXPECT_FALSE(ovl.staat("OvlGAangifte").aangevinkt);
    EXPECT_TRUE(ovl.staat("Twijfelachtig8").aangevinkt);
    EXPECT_TRUE(ovl.staat("OvlGVerwijderen").ingeschakeld);
}

TEST_F(GetuigenOpdrachten, DubbelklikOpGetuigeEnOpGetuigeVan) {
    const quint32 relatie = boom.relatie(ik, vrouw, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(1)); });
    // `a` is a witness twice, at the birth and at the partnership, so the list of witnessed events
    // has two entries.
    boom.koppeling(link(ik, a, 9, 0));
    boom.koppeling(link(ik, a, 8, 0, relatie));
    toon(ik);
    GrdGetuigenDblClick(*venster, 0);
    EXPECT_EQ(model().persoonId, a);
    EXPECT_EQ(venster->pagina, 4);
    EXPECT_EQ(venster->rijen.count("GrdWasGetuige"), 1u);
    EXPECT_TRUE(venster->aanroepen.contains("tabbladen"));

    // A partnership witness (role 14) goes to the owner, selects the relation, keeps "Feiten".
    qint32 rij = -1;
    // The order of the two entries is not assumed; the row is looked up by its role, and the check
    // after the loop stops the test when it is missing.
    for (std::size_t i = 0; i < model().getuigeVan.size(); ++i)
        if (model().getuigeVan[i].koppeling.KoppelingRol == 14)
            rij = qint32(i);
    ASSERT_GE(rij, 0);
    GrdWasGetuigeDblClick(*venster, rij);
    EXPECT_EQ(model().persoonId, ik);
    EXPECT_EQ(venster->rijen["GrdPartner"], 0);
    EXPECT_EQ(model().geselecteerdeRelatieId, relatie);
    EXPECT_EQ(venster->pagina, 4);
}
