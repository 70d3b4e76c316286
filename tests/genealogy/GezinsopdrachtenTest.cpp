// The family commands: the presets of the dialog for children, parents and partners, the second
// parent, refused links, removing a relation with its witnesses and media, the moves and the popups.
#include "KoppelFixture.h"

#include "database/nsDatabaseHaken.h"
#include "settings/nsVoorkeurenScherm.h"

using PrivacyHulp::link;
using namespace nsKoppelOpdrachten;

// Starts with a man and a woman who are not yet related. Tests that need a couple call stel() or
// make the relation themselves, because the dialog presets depend on the selected partner.
class Gezinsopdrachten : public KoppelFixture {
protected:
    Gezinsopdrachten() {
        man = persoon("Jan", 1, "Jansen");
        vrouw = persoon("Marie", 0, "Smit");
    }
    // A couple with its relation, shown from the woman's side with the partner selected.
    quint32 stel() {
        // The partner has to be selected after toon(), which loads the model for the woman. Row 0
        // is the man, her only partner.
        const quint32 relatie = boom.relatie(man, vrouw);
        toon(vrouw);
        model().selecteerRelatie(kLijstPartners, 0, 0);
        return relatie;
    }
    quint32 man, vrouw;
};

TEST_F(Gezinsopdrachten, KindKrijgtDeAchternaamVanDePartnerEnBeideOuders) {
    const quint32 relatie = stel();
    const quint32 kind = persoon("Piet", 1);
    const quint32 tweede = persoon("Kees", 1);
    // "Volgende koppelen" keeps the same second parent after the rebuild in between.
    dialoog.antwoord(nsRelatieDialoog::Volgende, kind, 0);
    dialoog.antwoord(nsRelatieDialoog::OK, tweede, 0);
    // The last argument is the sex offered in the dialog: 1 here, and 0 in the call for Anna in
    // the next test.
    KindNieuwClick(*venster, 1);
    ASSERT_EQ(dialoog.verzoeken.size(), 2u);
    const ClsPersoonNieuw &v = dialoog.verzoeken[0];
    EXPECT_EQ(v.rol, 3);
    EXPECT_EQ(v.persoon.record.geslacht, 1);
    // The woman is shown, yet the surname offered is the man's, as he is the selected partner.
    EXPECT_EQ(v.persoon.record.achternaam, boom.db.geefPersoon(man).record.achternaam);
    EXPECT_EQ(dialoog.helpContexten.front(), 11414000);
    for (quint32 k : {kind, tweede}) {
        // Two parents for both children shows that the partner was linked along. The woman's link
        // also has to carry the id of the selected relation.
        EXPECT_EQ(boom.db.geefOuders(k).size(), 2u) << k;
        EXPECT_EQ(boom.db.geefKoppeling(vrouw, k, 3).relatieId, relatie);
    }
    EXPECT_EQ(venster->aanroepen.count("herbereken"), 2);
}

TEST_F(Gezinsopdrachten, KinderloosePartnerWordtGeenTweedeOuderEnVrouwZonderPartnerGeeftEigenNaam) {
    boom.relatie(man, vrouw);
    // The flag is set before the window is shown, so that the model loads it. It only keeps the
    // man from being linked as a parent; his surname is still offered.
    boom.wijzig(man, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Kinderloos, true); });
    toon(vrouw);
    model().selecteerRelatie(kLijstPartners, 0, 0);
    const quint32 kind = persoon("Piet", 2);
    dialoog.antwoord(nsRelatieDialoog::OK, kind, 0);
    KindNieuwClick(*venster, 2);
    EXPECT_EQ(boom.db.geefOuders(kind).size(), 1u);
    EXPECT_EQ(dialoog.verzoeken[0].persoon.record.achternaam, boom.db.geefPersoon(man).record.achternaam);

    const quint32 alleen = persoon("Anna", 0, "Visser");
    toon(alleen);
    KindNieuwClick(*venster, 0);
    EXPECT_EQ(dialoog.verzoeken.back().persoon.record.achternaam, boom.db.geefPersoon(alleen).record.achternaam);
    EXPECT_EQ(dialoog.verzoeken.back().persoon.record.geslacht, 0);
}

TEST_F(Gezinsopdrachten, OudersVoorinstellingenEnTweedeBiologischeVaderGeweigerd) {
    const quint32 kind = persoon("Piet", 1, "Jansen");
    toon(kind);
    const quint32 tweedeVader = persoon("Klaas", 1, "Bakker");
    // The first pass links the man. The second offers another father of the same kind 0 and is
    // refused, which leaves one parent.
    dialoog.antwoord(nsRelatieDialoog::Volgende, man, 0);
    dialoog.antwoord(nsRelatieDialoog::OK, tweedeVader, 0);
    Oudertoevoegen1Click(*venster, 1);
    ASSERT_EQ(dialoog.verzoeken.size(), 2u);
    EXPECT_EQ(dialoog.verzoeken[0].rol, 2);
    EXPECT_EQ(dialoog.verzoeken[0].persoon.record.achternaam, boom.db.geefPersoon(kind).record.achternaam);
    EXPECT_EQ(dialoog.helpContexten.front(), 11412000);
    EXPECT_EQ(boom.db.geefOuders(kind).size(), 1u);
    bool geweigerd = false;
    // Other questions may have been shown as well, so the refusal is looked for in the whole list
    // and not at a fixed place.
    for (const ClsVraagopdracht &o : vragen.getoond())
        geweigerd |= o.tekst.contains("Er is al een biologische vader aanwezig.");
    EXPECT_TRUE(geweigerd);

    // "Ouder koppelen..." (4) preselects no sex; "Moeder..." no surname.
    Oudertoevoegen1Click(*venster, 4);
    EXPECT_EQ(dialoog.verzoeken.back().persoon.record.geslacht, 4);
    Oudertoevoegen1Click(*venster, 0);
    EXPECT_EQ(dialoog.verzoeken.back().persoon.record.achternaam, 0u);
}

TEST_F(Gezinsopdrachten, PartnerWeigeringenEnTweedeRondeGeannuleerd) {
    toon(man);
    const quint32 ongehuwd = persoon("Els", 0);
    boom.wijzig(ongehuwd, [](ClsPersoonRecord &r) { r.zetVlag(ePersoonVlag::Ongehuwd, true); });
    // Four passes: the man himself and the unmarried woman are refused, the third links the wife
    // with kind 2, and the fourth is cancelled. A refusal does not end the command, because the
    // dialog opens again.
    dialoog.antwoord(nsRelatieDialoog::Volgende, man);
    dialoog.antwoord(nsRelatieDialoog::Volgende, ongehuwd);
    dialoog.antwoord(nsRelatieDialoog::Volgende, vrouw, 2);
    dialoog.antwoord(nsRelatieDialoog::Annuleer);
    std::vector<quint32> gewacht;
    // The hook holds a reference to `gewacht`, so it is replaced by an empty one further on,
    // before that list goes out of scope.
    nsDatabaseHaken::zetMatchWachtrij([&](ClsDatabase &, quint32 p, eMatchAanleiding, bool) { gewacht.push_back(p); },
                                      {}, {});
    nsInstellingen::PreferencesScreenMain::AutomaticTab = true;
    RelatieNieuwClick(*venster);
    EXPECT_TRUE(gewacht.empty()); // the last pass was cancelled
    EXPECT_EQ(venster->pagina, 2);
    // The first command left the window on page 2. Back at 0, a page change by the second command
    // would be visible.
    venster->pagina = 0;

    // A partner linked with OK queues the person's match request.
    const quint32 derde = persoon("Truus", 0);
    dialoog.antwoord(nsRelatieDialoog::OK, derde, 4);
    RelatieNieuwClick(*venster);
    nsInstellingen::PreferencesScreenMain::AutomaticTab = false;
    nsDatabaseHaken::zetMatchWachtrij({}, {}, {});
    EXPECT_EQ(gewacht, std::vector<quint32>{man});
    ASSERT_EQ(model().partners.size(), 2u);
    ASSERT_EQ(dialoog.verzoeken.size(), 5u);
    EXPECT_EQ(dialoog.verzoeken[0].rol, 1);
    EXPECT_EQ(dialoog.verzoeken[0].soort, 5);
    EXPECT_EQ(dialoog.verzoeken[0].persoon.record.geslacht, 0);
    // Only messages of kind 2, the refusals, are compared, in the order in which they were shown.
    QStringList fouten;
    for (const ClsVraagopdracht &o : vragen.getoond())
        if (o.soort == 2)
            fouten << o.tekst;
    EXPECT_EQ(fouten, (QStringList{"Persoon kan geen partner van zichzelf zijn", "Partner is gekenmerkt als ongehuwd"}));
    EXPECT_EQ(venster->pagina, 0); // "Geen relatie" does not open the relation tab
    // The order of the two partners is not assumed: row 0 is taken when it holds the wife and row
    // 1 otherwise.
    model().selecteerRelatie(kLijstPartners, 0, qint32(model().partners[0].persoon.recordId() == vrouw ? 0 : 1));
    EXPECT_EQ(model().geselecteerdePartner().persoon.recordId(), vrouw);
    EXPECT_EQ(model().geselecteerdeRelatie().relatievorm(), 2);
    // Once in total: for the wife linked with kind 2, not for the partner linked with kind 4.
    EXPECT_EQ(venster->aanroepen.count("relatietab"), 1);
}

TEST_F(Gezinsopdrachten, RelatieMetGemeenschappelijkKindNietTeVerwijderen) {
    const quint32 relatie = stel();
    const quint32 kind = persoon("Piet", 1);
    // Both parents have the child under the same relation id, which makes it a child of the
    // couple. These links bypass the commands, so the window is refreshed before the removal.
    boom.koppeling(link(man, kind, 3, 0, relatie));
    boom.koppeling(link(vrouw, kind, 3, 0, relatie));
    venster->ververs();
    RelatieVerwijderenClick(*venster);
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_EQ(vragen.getoond()[0].tekst,
              "Er zijn kinderen aan deze relatie gekoppeld.\r\nOntkoppelen van deze partner is niet mogelijk.");
    // The removal stopped at the message, without asking for a confirmation.
    EXPECT_EQ(links(vrouw, 1).size(), 1u);
}

TEST_F(Gezinsopdrachten, RelatieMetGetuigenEnMateriaalVerwijderd) {
    const quint32 relatie = stel();
    const quint32 getuige = persoon("Getuige", 1, "Aa");
    // The witness hangs on the man while the woman is shown, so the removal has to clear the
    // partner's side too.
    boom.koppeling(link(man, getuige, 7, 0, relatie));
    venster->ververs();
    model().selecteerRelatie(kLijstPartners, 0, 0);
    // Media of all four relation events of both persons, and one of the person itself.
    const qint32 codes[] = {123, 130, 277, 278, 81};
    for (quint32 eigenaar : {man, vrouw})
        for (std::size_t i = 0; i < std::size(codes); ++i) {
            // Both persons get five media, 100 up to 104, stored in both directions: once as made
            // and once turned round. Code 81 refers to the person and carries the person's id, the
            // other four carry the relation id.
            ClsMateriaalJoinRecord j(eigenaar, 1, quint32(100 + i), 5);
            j.gebeurteniscode = codes[i];
            j.gebeurtenisId = codes[i] == 81 ? qint32(eigenaar) : qint32(relatie);
            boom.db.materiaalkoppelingen.voegToe(j);
            j.draaiOm();
            boom.db.materiaalkoppelingen.voegToe(j);
        }
    vragen.voegAntwoordToe(6);
    RelatieVerwijderenClick(*venster);
    ASSERT_EQ(vragen.getoond().size(), 1);
    EXPECT_TRUE(vragen.getoond()[0].tekst.startsWith("De informatie die u bij deze relatie hebt ingevoerd"));
    EXPECT_TRUE(links(man, 7).empty());
    EXPECT_TRUE(links(getuige, 13).empty());
    EXPECT_TRUE(links(man, 1).empty());
    EXPECT_EQ(boom.db.zoekRelatiePositie(relatie), -1);
    for (quint32 eigenaar : {man, vrouw}) {
        std::vector<ClsMateriaalJoinRecord> joins;
        boom.db.materiaalkoppelingen.zoekJoinrecords(eigenaar, 1, joins);
        // No media are lost. The four links to the relation's events are turned into links to the
        // person, with code 81 and the person's id, and join the one that was already there.
        ASSERT_EQ(joins.size(), 5u);
        for (const ClsMateriaalJoinRecord &j : joins) {
            EXPECT_EQ(j.gebeurteniscode, 81);
            EXPECT_EQ(quint32(j.gebeurtenisId), eigenaar);
        }
    }
    EXPECT_TRUE(venster->aanroepen.contains("herbereken"));
}

TEST_F(Gezinsopdrachten, RelatieZonderGegevensVraagtDeNaamNeeLaatAllesStaan) {
    stel();
    vragen.voegAntwoordToe(7);
    RelatieVerwijderenClick(*venster);
    ASSERT_EQ(vragen.getoond().size(), 1);
    // With no witnesses, media or other details on the relation, the question only names the
    // partner. Compare the warning about entered information in the test above.
    EXPECT_EQ(vragen.getoond()[0].tekst, "Koppeling opheffen met partner Jan Jansen ?");
    EXPECT_EQ(links(vrouw, 1).size(), 1u);
}

TEST_F(Gezinsopdrachten, OuderMetTweePartnersKrijgtDeGekozenPartnerErbij) {
    const quint32 tweede = persoon("Els", 0, "Bos");
    boom.relatie(man, vrouw);
    boom.relatie(man, tweede);
    const quint32 kind = persoon("Piet", 1);
    toon(kind);
    // The answers belong to three successive steps: the dialog links the man, the question about a
    // second parent is answered with yes, and the choice list returns its second entry, index 1.
    dialoog.antwoord(nsRelatieDialoog::OK, man, 0);
    vragen.voegAntwoordToe(6);
    keuzes.voegKeuzeToe(1);
    Oudertoevoegen1Click(*venster, 1);
    ASSERT_EQ(keuzes.getoond().size(), 1);
    EXPECT_EQ(keuzes.getoond()[0].titel, "Tweede ouder selecteren");
    EXPECT_EQ(keuzes.getoond()[0].beschrijvingen.size(), 2);
    std::set<quint32> ouders;
    for (const ClsPersoonKoppeling &o : boom.db.geefOuders(kind))
        ouders.insert(o.persoon.recordId());
    // Which woman stands at index 1 is read from the description shown, so the test does not
    // depend on the order of the partners.
    EXPECT_EQ(ouders, (std::set<quint32>{man, keuzes.getoond()[0].beschrijvingen[1].contains("Els") ? tweede : vrouw}));
}
