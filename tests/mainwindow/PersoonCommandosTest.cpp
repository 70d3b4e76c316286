// Deleting persons, the reference person, back and forward, the reference popup, new persons and
// stepping through the person list, on a family tree in the main window.
#include "PersoonCommandosFixture.h"

#include "database/nsDatabaseHaken.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "mainwindow/nsHoofdvensterStart.h"

#include <QMenu>
#include <QTabBar>

// Drives the main window's person commands on a small family tree and checks what they leave
// behind. Tests prepare the tree with openFamilie, or in one case a separately installed window,
// and then call the menu and button handlers directly. Answers to questions are queued in dialoog
// before the handler that asks runs. The outcome is read from the current person, the numbers of
// the persons, the back and forward histories, and display.oproepen, the log of calls made to the
// display. That log and the changed flag pile up, so tests clear the log or save the tree just
// before the step they measure.
TEST_F(Personencommandos, VerwijderenToontDeVolgendeDeVorigeOfNiemand) {
    openFamilie();
    // A snapshot of the ids in list order. It is not refreshed after the first deletion, so
    // volgorde[0] is then gone while the other ids keep their order.
    const std::vector<quint32> volgorde = lijst();
    // The first: the new first is shown.
    venster.gaNaarPersoon(volgorde.front(), 1, true);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(dialoog.getoond().back().tekst,
              "Bent u zeker dat u de persoon in het hoofdvenster uit uw bestand "
              "wilt verwijderen? Dit kan niet ongedaan gemaakt worden.");
    EXPECT_EQ(db().personenlijst.zoekOpId(volgorde[0]), nullptr);
    EXPECT_EQ(huidige(), volgorde[1]);
    // The last: the one before it.
    venster.gaNaarPersoon(volgorde.back(), 1, true);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(huidige(), volgorde[volgorde.size() - 2]);
    // One in the middle: the one that followed it.
    const std::vector<quint32> nu = lijst();
    // The list is read afresh because two persons have gone: of the six left, nu[2] has neighbours
    // on both sides, so nu[3] can only come from the rule that the follower is shown.
    venster.gaNaarPersoon(nu[2], 1, true);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(huidige(), nu[3]);
    // No: nothing happens.
    dialoog.voegAntwoordToe(nsAntwoord::Nee);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(huidige(), nu[3]);
    // Eight persons less three confirmed deletions; the refused one does not count.
    EXPECT_EQ(db().personenlijst.aantal(), 5u);
}

TEST_F(Personencommandos, DeEnigePersoonVerwijderdLaatEenLegeStamboomEnEenWeigeringToontDezelfde) {
    openFamilie();
    // One answer is used up per deletion. The loop depends on each deletion making a neighbour
    // current, so that the next click again has a person to delete.
    while (db().personenlijst.aantal() > 0) {
        dialoog.voegAntwoordToe(nsAntwoord::Ja);
        venster.MenuPersoonVerwijderClick();
    }
    // The model of the current person stays in existence for an empty tree and then holds id 0.
    ASSERT_NE(huidigPersoonModel, nullptr);
    EXPECT_EQ(huidige(), 0u);
    // Person 0 cannot be deleted: the same (no) person is shown afresh.
    display.oproepen.clear();
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(huidige(), 0u);
    EXPECT_EQ(display.oproepen.filter("bouwVensterOp").size(), 1);
}

TEST_F(Personencommandos, VerwijderenVanDeReferentiepersoonWistEerstDeNummering) {
    openFamilie();
    // The reference becomes the current person, here kind1, with whom openFamilie starts. The
    // father's number proves that there is numbering to wipe.
    venster.MenuPersoonMaakReferentiepersoonClick();
    ASSERT_EQ(nummer(vader), -2);
    // The person three times in the back history.
    for (quint32 id : {kind1, kind2, kind1, kind3, kind1, kind2})
        venster.gaNaarPersoon(id, 1, true);
    ASSERT_EQ(std::count(venster.geschiedenis.terugGeschiedenis.begin(),
                         venster.geschiedenis.terugGeschiedenis.end(), kind1),
              3);
    // Going from kind1 to kind1 adds no entry, so the loop leaves kind1, kind2, kind1, kind3,
    // kind1 behind it, and this move adds kind2. Taking out every kind1 gives kind2, kind3, kind2,
    // the order expected below; the move to a neighbour after the deletion adds no entry either.
    venster.gaNaarPersoon(kind1, 1, true);
    dialoog.voegAntwoordToe(nsAntwoord::Ja);
    venster.MenuPersoonVerwijderClick();
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 0);
    for (const quint32 id : lijst())
        EXPECT_EQ(nummer(id), 0) << id;
    EXPECT_FALSE(actie("ActReferentieOpheffen")->isEnabled());
    EXPECT_EQ(venster.geschiedenis.terugGeschiedenis, (std::deque<quint32>{kind2, kind3, kind2}));
}

TEST_F(Personencommandos, MaakReferentiepersoonNummertVoorgeslachtEnNageslacht) {
    openFamilie();
    EXPECT_FALSE(actie("ActReferentieOpheffen")->isEnabled());
    venster.MenuPersoonMaakReferentiepersoonClick();
    EXPECT_EQ(nsEigenschappen::referentiepersoon, qint32(kind1));
    // Ancestors get negative numbers that double per generation: the reference is -1, a father has
    // twice the number of his child and a mother one further. Opa, as father of the father, is 2 x
    // 2 and so -4. Descendants get their generation as a positive number, and a sibling such as
    // kind2 keeps 0.
    EXPECT_EQ(nummer(kind1), -1);
    EXPECT_EQ(nummer(vader), -2);
    EXPECT_EQ(nummer(moeder), -3);
    EXPECT_EQ(nummer(opa), -4);
    EXPECT_EQ(nummer(kleinkind), 1);
    EXPECT_EQ(nummer(achterkleinkind), 2);
    EXPECT_EQ(nummer(kind2), 0);
    EXPECT_TRUE(db().isGewijzigd());
    EXPECT_TRUE(actie("ActReferentieOpheffen")->isEnabled());
    EXPECT_TRUE(display.oproepen.contains("verwanten"));
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 0 1 1");

    // The same person again: numbered afresh, the tree not marked.
    venster.MitOpslaanClick();
    ASSERT_FALSE(db().isGewijzigd());
    // A stray number on someone outside the direct line. It returns to 0 only if the old numbers
    // are cleared before the new ones are given out, and the write goes past the changed flag.
    db().personenlijst.zoekOpId(kind2)->zetNummer(7);
    venster.MenuPersoonMaakReferentiepersoonClick();
    EXPECT_FALSE(db().isGewijzigd());
    EXPECT_EQ(nummer(kind2), 0);
    EXPECT_EQ(nummer(opa), -4);

    // "Referentie" goes there.
    venster.gaNaarPersoon(opa, 1, true);
    venster.ButHomeOldClick();
    EXPECT_EQ(huidige(), kind1);
}

TEST_F(Personencommandos, ReferentieOpheffenZetAllesOpNulMetEenStapPerPersoon) {
    openFamilie();
    venster.MenuPersoonMaakReferentiepersoonClick();
    // Saving resets the changed flag, so the check further down sees only the change made by
    // lifting the reference.
    venster.MitOpslaanClick();
    display.oproepen.clear();
    venster.MenuStamboomReferentieOpheffenClick();
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 0);
    for (const quint32 id : lijst())
        EXPECT_EQ(nummer(id), 0) << id;
    EXPECT_TRUE(db().isGewijzigd());
    // One step for each of the eight persons, also for those whose number was already 0.
    EXPECT_EQ(display.stappen, 8);
    EXPECT_EQ(display.oproepen.first(), "voortgang 8");
    EXPECT_TRUE(display.oproepen.contains("voortgang uit"));
    EXPECT_FALSE(actie("ActReferentieOpheffen")->isEnabled());
    // Without a reference person "Referentie" stays.
    venster.ButHomeOldClick();
    EXPECT_EQ(huidige(), kind1);
}

TEST_F(Personencommandos, EenVerdwenenReferentieWordtOngemerktGewist) {
    openFamilie();
    venster.MenuPersoonMaakReferentiepersoonClick();
    venster.MitOpslaanClick();
    // The reference person leaves the list behind the window's back (as a repair may).
    db().verwijderUitPersonenlijst(*db().personenlijst.zoekOpId(kind1), true);
    display.oproepen.clear();
    // The stored reference still holds the id of kind1, who is no longer in the list.
    // Recalculating then drops the reference and clears the numbers, but unlike the menu command
    // it does not mark the tree as changed.
    venster.herberekenReferentiepersoon();
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 0);
    EXPECT_EQ(nummer(vader), 0);
    EXPECT_FALSE(db().isGewijzigd());
    EXPECT_EQ(display.oproepen.back(), "bouwVensterOp 1 1 1");
}

TEST_F(Personencommandos, DeReferentieUitHetEigenschappenbestandWordtBijHetOpenenGenummerd) {
    openFamilie();
    venster.gaNaarPersoon(vader, 1, true);
    venster.MenuPersoonMaakReferentiepersoonClick();
    venster.MitOpslaanClick();
    // The path is copied first, because db() refers to the open tree and that is closed on the
    // next line.
    const QString pad = db().stamboompad;
    venster.menuBestandSluitenClick();
    venster.openStamboom(pad, true);
    ASSERT_NE(venster.stamboom(), nullptr);
    EXPECT_EQ(nsEigenschappen::referentiepersoon, qint32(vader));
    // Counted from vader everything shifts by one generation: opa is now the father, -2, and
    // kleinkind is two generations down, 2 instead of the 1 seen from kind1.
    EXPECT_EQ(nummer(opa), -2);
    EXPECT_EQ(nummer(kleinkind), 2);
}

TEST_F(Personencommandos, TerugEnVooruit) {
    openFamilie();
    venster.gaNaarPersoon(kind2, 1, true);
    venster.gaNaarPersoon(kind3, 1, true);
    // The back history is kind1, kind2 with kind3 current. Two steps back empty it and fill the
    // forward history, a third stays put, and two steps forward return to kind3.
    venster.ButPrevOudClick();
    EXPECT_EQ(huidige(), kind2);
    venster.ButPrevOudClick();
    EXPECT_EQ(huidige(), kind1);
    venster.ButPrevOudClick(); // nothing further back
    EXPECT_EQ(huidige(), kind1);
    venster.ButNextOudClick();
    venster.ButNextOudClick();
    EXPECT_EQ(huidige(), kind3);
    venster.ButPrevOudClick();
    // Makes sure there is a forward entry to lose; otherwise the check after the next move would
    // prove nothing.
    ASSERT_FALSE(venster.geschiedenis.vooruitGeschiedenis.empty());
    // A move with the history flag empties the forward history.
    venster.gaNaarPersoon(opa, 1, true);
    EXPECT_TRUE(venster.geschiedenis.vooruitGeschiedenis.empty());
    venster.ButNextOudClick();
    EXPECT_EQ(huidige(), opa);
}

TEST_F(Personencommandos, DePopupBiedtReferentieEnRecentePersonen) {
    openFamilie();
    auto *popup = venster.findChild<QMenu *>("pupReferentie");
    // The handler that fills the menu is called directly. Without a reference person and without
    // history it adds no items.
    venster.pupReferentiePopup();
    EXPECT_TRUE(popup->actions().isEmpty());

    venster.MenuPersoonMaakReferentiepersoonClick();
    for (quint32 id : {kind2, kind1, kind3, kind2, opa})
        venster.gaNaarPersoon(id, 1, true);
    venster.ButPrevOudClick(); // kind2 current, opa forward
    venster.pupReferentiePopup();
    QList<quint32> tags;
    QList<bool> vinkjes;
    for (QAction *a : popup->actions())
        if (!a->isSeparator()) {
            tags << a->property("Tag").toUInt();
            vinkjes << a->isChecked();
        }
    // Persons occur once, however often they were visited: kind1 is in the back history twice but
    // appears only as the reference, above the separator. The check mark stands at the current
    // person, kind2.
    EXPECT_EQ(tags, (QList<quint32>{kind1, opa, kind3, kind2}));
    EXPECT_EQ(vinkjes, (QList<bool>{false, false, false, true}));
    EXPECT_TRUE(popup->actions()[1]->isSeparator());
    EXPECT_EQ(popup->actions()[0]->text(),
              maakPersoonOmschrijving(db(), db().geefPersoon(kind1), false, false));

    // A deleted person leaves the popup and the histories.
    venster.verwijderUitGeschiedenis(kind3);
    // The open menu itself loses the entry, without being filled again. Opa stays at index 2,
    // after the reference and the separator, because kind3 came behind him.
    for (QAction *a : popup->actions())
        EXPECT_NE(a->property("Tag").toUInt(), kind3);
    popup->actions()[2]->trigger(); // opa
    EXPECT_EQ(huidige(), opa);
}

TEST_F(Personencommandos, DeHaakVanDeDatabaseVerwijdertUitHetVenster) {
    TFrmPersoon *hoofd = nsHoofdvensterStart::installeer();
    CommandoWeergave opnemer(*hoofd);
    hoofd->zetWeergave(&opnemer);
    hoofd->openStamboom(maakBoom("Twee.kwst"), true);
    hoofd->MenuPersoonMaakReferentiepersoonClick();
    hoofd->gaNaarPersoon(anna, 1, true);
    // Only the id is filled in; that is enough for the hook to find the person in the reference
    // and the histories.
    ClsPersoon weg;
    weg.record.id = bert;
    nsDatabaseHaken::verwijderUitGeschiedenis()(weg);
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 0);
    EXPECT_TRUE(hoofd->geschiedenis.terugGeschiedenis.empty());
    // The person lists' call after a deletion: the reference person derived again.
    nsEigenschappen::referentiepersoon = qint32(anna);
    // The id was put in the setting by hand, so the number -1 can only come from this call.
    nsGenealogieHaken::herberekenReferentiepersoon();
    EXPECT_EQ(hoofd->stamboom()->geefPersoon(anna).nummer, -1);
    nsGenealogieHaken::pasFeitenRijhoogtesAan(); // no facts grid yet: nothing
    hoofd->sluitStamboom(true);
    nsHoofdvensterStart::verwijder();
    // The hook has to be empty once the window is removed, or a later call would reach a window
    // that no longer exists.
    EXPECT_FALSE(nsGenealogieHaken::herberekenReferentiepersoon);
}

TEST_F(Personencommandos, NieuwBestaatAlleenMetEenRelatiedialoog) {
    openFamilie();
    EXPECT_FALSE(actie("ActPersoonNieuw")->isVisible());
    // isHidden looks at the button's own state, so the answer does not depend on whether the
    // window is on screen.
    EXPECT_TRUE(venster.findChild<QWidget *>("ButNieuwPersoon")->isHidden());
    venster.nieuwePersoon(); // no dialog: nothing
    EXPECT_EQ(db().personenlijst.aantal(), 8u);
    {
        // The command is available only as long as this object lives; the block ends its life
        // before the last check.
        GescripteRelatiedialoog relatie(venster);
        venster.werkNieuwePersoonBij();
        EXPECT_TRUE(actie("ActPersoonNieuw")->isVisible());
        EXPECT_FALSE(venster.findChild<QWidget *>("ButNieuwPersoon")->isHidden());

        // OK: to the new person.
        relatie.resultaten = {nsRelatieDialoog::OK};
        actie("ActPersoonNieuw")->trigger();
        ASSERT_EQ(relatie.toegevoegd.size(), 1u);
        EXPECT_EQ(huidige(), relatie.toegevoegd[0]);
        EXPECT_EQ(relatie.oproepen, (QStringList{"help 11411000", "stelIn -1 100"}));
        EXPECT_EQ(venster.geschiedenis.terugGeschiedenis.back(), kind1);

        // "Volgende" twice, then OK: three added, the last current.
        relatie.resultaten = {nsRelatieDialoog::Volgende, nsRelatieDialoog::Volgende, nsRelatieDialoog::OK};
        venster.nieuwePersoon();
        // "Volgende" adds a person just as OK does and then asks for another. One from the first
        // round and three from this one make four, and eight plus four gives the twelve below.
        ASSERT_EQ(relatie.toegevoegd.size(), 4u);
        EXPECT_EQ(huidige(), relatie.toegevoegd[3]);
        EXPECT_EQ(db().personenlijst.aantal(), 12u);

        // Annuleer at once: nobody, the same person reloaded.
        display.oproepen.clear();
        relatie.resultaten = {nsRelatieDialoog::Annuleer};
        venster.nieuwePersoon();
        EXPECT_EQ(relatie.toegevoegd.size(), 4u);
        EXPECT_EQ(huidige(), relatie.toegevoegd[3]);
        EXPECT_EQ(display.oproepen, QStringList{"bouwVensterOp 0 1 1"});
    }
    // Opening the menu works out the visibility again, now that the dialog is gone.
    venster.findChild<QMenu *>("MenuPersoon")->aboutToShow();
    EXPECT_FALSE(actie("ActPersoonNieuw")->isVisible());
}

TEST_F(Personencommandos, StappenDoorDePersonenlijstZonderRondgang) {
    openFamilie();
    const std::vector<quint32> volgorde = lijst();
    venster.gaNaarPersoon(volgorde.front(), 1, true);
    venster.ActGotoVorigePersoonExecute();
    EXPECT_EQ(huidige(), volgorde.front());
    venster.ActGotoVolgendePersoonExecute();
    EXPECT_EQ(huidige(), volgorde[1]);
    // Stepping through the list is recorded in the back history like any other move.
    EXPECT_EQ(venster.geschiedenis.terugGeschiedenis.back(), volgorde.front());
    venster.gaNaarPersoon(volgorde.back(), 1, true);
    venster.ActGotoVolgendePersoonExecute();
    EXPECT_EQ(huidige(), volgorde.back());
    venster.ActGotoVorigePersoonExecute();
    EXPECT_EQ(huidige(), volgorde[volgorde.size() - 2]);
}
