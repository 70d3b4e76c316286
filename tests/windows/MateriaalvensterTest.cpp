// The media window's rules on a real tree: drop-down items, event texts, description, publishing
// and linking an unlinked file.
#include "MateriaalFixture.h"

#include "windows/nsMateriaalvenster.h"

#include <set>

namespace {
namespace M = nsMateriaalvenster;

class MateriaalvensterTest : public MateriaalFixture {
protected:
    // The surname is fixed, which is why the expected texts below end in "Smit". Fields that a
    // test needs beyond the name are set through vul.
    quint32 persoon(const QString &voornaam, const std::function<void(ClsPersoonRecord &)> &vul = {}) {
        return boom.persoon(ClsTestStamboom::Naam{voornaam, QStringLiteral("Smit"), {}, {}}, vul);
    }
    std::vector<QString> teksten(quint32 id) {
        std::vector<QString> uit;
        for (const ClsMateriaalKeuze &k : M::keuzes(boom.db, id))
            uit.push_back(k.tekst);
        return uit;
    }
    // A file linked to the persons, through the linking operation.
    quint32 gekoppeld(const QString &naam, std::initializer_list<quint32> personen) {
        // The file is put in place before the linking. A failed link gives -1, so the check is on
        // 0 or higher; it is not fatal, and the id is still looked up afterwards.
        bestand(naam);
        for (quint32 p : personen)
            EXPECT_GE(M::koppelAanPersoon(boom.db, naam, p), 0);
        // A file goes by the id of its name in materiaalteksten. This is the id the tests pass to
        // record and gekoppeldePersonen.
        return boom.db.materiaalteksten.zoekTekst(naam).id;
    }
};

TEST_F(MateriaalvensterTest, KeuzesVolgenDeVeldenVanDePersoon) {
    const quint32 kaal = persoon("Kaal");
    // These two items are there for a person with no dates, places or relations at all, so the
    // other tests count on them as entries 0 and 1.
    EXPECT_EQ(teksten(kaal), (std::vector<QString>{"Persoon", "Geboorte"}));
    // A place number without a date is enough to offer the baptism. In the same way a source alone
    // offers the birth registration on the next line, and that item is placed between birth and
    // baptism.
    const quint32 gedoopt = persoon("Doop", [](ClsPersoonRecord &r) { r.doopPlaats = 5; });
    boom.geboorte(gedoopt, [](ClsGeboorteRecord &g) { g.aangifteBron = 3; });
    EXPECT_EQ(teksten(gedoopt), (std::vector<QString>{"Persoon", "Geboorte", "Geboorteaangifte", "Doop"}));
    // A death record without the deceased flag offers no death items.
    const quint32 levend = persoon("Levend");
    boom.overlijden(levend, [](ClsOverlijdenRecord &o) { (void)o; });
    EXPECT_EQ(teksten(levend).size(), 2u);
    const quint32 dood = persoon("Dood", [](ClsPersoonRecord &r) {
        r.zetVlag(ePersoonVlag::Overleden, true);
        // The kind decides the word of the last item: 0 gives "Crematie", even though the place is
        // held in begrafenisPlaats.
        r.lijkbezorging = 0;
        r.begrafenisPlaats = 4;
    });
    EXPECT_EQ(teksten(dood), (std::vector<QString>{"Persoon", "Geboorte", "Overlijden", "Crematie"}));
}

TEST_F(MateriaalvensterTest, RelatiesGevenHunGebeurtenissenMetDePartner) {
    const quint32 ik = persoon("Jan"), vrouw = persoon("Anna"), ander = persoon("Bep");
    const quint32 huwelijk = boom.relatie(ik, vrouw);
    // Form 4 is worded as "Geen relatie met". Its end has no word of its own, so the text for
    // codeEinde below starts with the blank before "van".
    const quint32 geen = boom.relatie(ik, ander, [](ClsRelatieRecord &r) { r.zetRelatievorm(quint16(4)); });
    const std::vector<ClsMateriaalKeuze> k = M::keuzes(boom.db, ik);
    // Two fixed items plus one for each of the two relations. The check is fatal because k[2] and
    // k[3] are read next.
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[2], (ClsMateriaalKeuze{"Huwelijk met Anna Smit", M::codeRelatie, huwelijk}));
    EXPECT_EQ(k[3], (ClsMateriaalKeuze{"Geen relatie met Bep Smit", M::codeRelatie, geen}));
    EXPECT_EQ(M::gebeurtenistekst(boom.db, ik, M::codeEinde, qint32(geen)), " van Bep Smit");
    EXPECT_EQ(M::gebeurtenistekst(boom.db, ik, M::codeRelatie, qint32(huwelijk)), "Huwelijk met Anna Smit");
    // An unknown event code gives an empty text and no error.
    EXPECT_EQ(M::gebeurtenistekst(boom.db, ik, 9999, 1), "");
}

TEST_F(MateriaalvensterTest, VasteTeksten) {
    // Kind 9 has no name of its own and falls back to the general word, while kind 5 does have
    // one.
    const quint32 p = persoon("Jan", [](ClsPersoonRecord &r) { r.lijkbezorging = 9; });
    EXPECT_EQ(M::gebeurtenistekst(boom.db, p, M::codePersoon, qint32(p)), "Persoon");
    EXPECT_EQ(M::gebeurtenistekst(boom.db, p, M::codeLijkbezorging, qint32(p)), "Lijkbezorging");
    EXPECT_EQ(nsMateriaalGebeurtenissen::lijkbezorgingTekst(5), "Resomatie");
}

TEST_F(MateriaalvensterTest, GebeurtenisKiezenSchrijftAlleenEenWijziging) {
    const quint32 p = persoon("Jan");
    const quint32 id = gekoppeld("a.jpg", {p});
    // Linking has already set codePersoon, so choosing it again changes nothing and returns false.
    // Only the step to codeGeboorte counts as a change.
    EXPECT_FALSE(M::kiesGebeurtenis(boom.db, id, p, M::codePersoon, p));
    EXPECT_TRUE(M::kiesGebeurtenis(boom.db, id, p, M::codeGeboorte, p));
    const auto rijen = M::gekoppeldePersonen(boom.db, id);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].koppeling.gebeurteniscode, M::codeGeboorte);
}

TEST_F(MateriaalvensterTest, OmschrijvingVolgtEenEnkeleKoppeling) {
    const quint32 p = persoon("Jan"), q = persoon("Piet");
    const quint32 een = gekoppeld("een.jpg", {p});
    ClsMateriaalRecord m = record(een);
    auto rijen = M::gekoppeldePersonen(boom.db, een);
    EXPECT_TRUE(M::bewaarOmschrijving(boom.db, m, "Nieuw", rijen));
    // With one linked person the description on the link follows the file's description, so the
    // text is looked up through the link and not through the material record.
    EXPECT_EQ(boom.db.materiaalteksten.geefTekst(quint32(M::gekoppeldePersonen(boom.db, een)[0].koppeling.beschrijvingTekstId)),
              "Nieuw");
    const quint32 twee = gekoppeld("twee.jpg", {p, q});
    ClsMateriaalRecord m2 = record(twee);
    auto rijen2 = M::gekoppeldePersonen(boom.db, twee);
    // Kept from before the call. With two linked persons the link must hold on to its own text id,
    // and only the description of the file itself becomes "Ander".
    const qint32 linktekst = rijen2[0].koppeling.beschrijvingTekstId;
    EXPECT_TRUE(M::bewaarOmschrijving(boom.db, m2, "Ander", rijen2));
    EXPECT_EQ(M::gekoppeldePersonen(boom.db, twee)[0].koppeling.beschrijvingTekstId, linktekst);
    EXPECT_EQ(M::omschrijving(boom.db, record(twee)), "Ander");
}

TEST_F(MateriaalvensterTest, GeleegdeOmschrijvingAlleenWegAlsNietGedeeld) {
    // Equal texts share one record in materiaalteksten, so a and b point to the same id. Emptying
    // one file's description may therefore not remove the text while the other still refers to it.
    const quint32 a = materiaal("a.jpg", 1, {}, "Samen");
    const quint32 b = materiaal("b.jpg", 1, {}, "Samen");
    const quint32 gedeeld = record(a).omschrijving;
    ClsMateriaalRecord ma = record(a);
    std::vector<ClsMateriaalPersoonRij> geen;
    EXPECT_TRUE(M::bewaarOmschrijving(boom.db, ma, "", geen));
    // Id 0 means that the file has no description.
    EXPECT_EQ(record(a).omschrijving, 0u);
    EXPECT_EQ(boom.db.materiaalteksten.geefTekst(gedeeld), "Samen"); // b still uses it
    ClsMateriaalRecord mb = record(b);
    EXPECT_TRUE(M::bewaarOmschrijving(boom.db, mb, "", geen));
    // b was the last file to use the text, so now the shared record itself is emptied.
    EXPECT_TRUE(boom.db.materiaalteksten.geefTekst(gedeeld).isEmpty());
    // No record shown, or an unchanged text: nothing stored.
    ClsMateriaalRecord leeg;
    EXPECT_FALSE(M::bewaarOmschrijving(boom.db, leeg, "Omschrijving", geen));
    // mb was emptied just above, so a second empty text is no change.
    EXPECT_FALSE(M::bewaarOmschrijving(boom.db, mb, "", geen));
}

TEST_F(MateriaalvensterTest, PublicerenZetBestandEnKoppelingen) {
    // The mixed values 1, 1 and 0 give status 1, partly published. Switching off brings the status
    // to 0, and switching on brings it to 2.
    const quint32 id = materiaal("a.jpg", 1, {1, 0});
    ClsMateriaalRecord m = record(id);
    EXPECT_EQ(M::publicatiestatus(boom.db, m), 1);
    auto rijen = M::gekoppeldePersonen(boom.db, id);
    M::zetPubliceren(boom.db, m, false, rijen);
    // The record is read again here, so the check covers what was stored and not just the local m.
    EXPECT_EQ(M::publicatiestatus(boom.db, record(id)), 0);
    M::zetPubliceren(boom.db, m, true, rijen);
    EXPECT_EQ(M::publicatiestatus(boom.db, record(id)), 2);
}

TEST_F(MateriaalvensterTest, KoppelenAlleenAanEenBestaandePersoon) {
    const quint32 p = persoon("Jan");
    bestand("x.jpg");
    bestand("y.jpg");
    EXPECT_EQ(M::koppelAanPersoon(boom.db, "x.jpg", 777), -1);
    // The person is checked before anything is written: a refused link leaves no text record for
    // the file name behind.
    EXPECT_FALSE(boom.db.materiaalteksten.zoekTekst("x.jpg").gevonden);
    // For the same person the first link returns 0 and the second 1. Zero is thus a success, and
    // only a negative result means failure.
    EXPECT_EQ(M::koppelAanPersoon(boom.db, "x.jpg", p), 0);
    EXPECT_EQ(M::koppelAanPersoon(boom.db, "y.jpg", p), 1);
    const auto rijen = M::gekoppeldePersonen(boom.db, boom.db.materiaalteksten.zoekTekst("y.jpg").id);
    ASSERT_EQ(rijen.size(), 1u);
    EXPECT_EQ(rijen[0].koppeling.gebeurteniscode, M::codePersoon);
}

TEST_F(MateriaalvensterTest, HuwelijkMetOndertrouwEnKerkEnScheidingAlleenMetEinde) {
    const quint32 ik = persoon("Jan"), vrouw = persoon("Anna");
    const quint32 rel = boom.relatie(ik, vrouw, [](ClsRelatieRecord &r) {
        r.zetRelatievorm(quint16(0));
        // Either a place or a date will do: the notice of marriage is offered for its place alone,
        // the church wedding for its date alone.
        r.ondertrouwPlaats = 3;
        r.kerkelijkDatum = ClsDatum::vanDagMaandJaar(1, 5, 1900);
    });
    std::vector<QString> verwacht{"Persoon", "Geboorte", "Ondertrouw met Anna Smit", "Huwelijk met Anna Smit",
                                  "Kerkelijk huwelijk met Anna Smit"};
    EXPECT_EQ(teksten(ik), verwacht);
    ClsRelatieRecord r;
    // The stored relation is read first, so that writing it back with a divorce date keeps the
    // place and date set above.
    boom.db.leesRelatie(rel, r, false);
    r.scheidingDatum = ClsDatum::vanDagMaandJaar(1, 5, 1920);
    ASSERT_TRUE(boom.db.schrijfRelatie(r, false));
    // The ending joins the list after the church wedding. The items before it stay as they were.
    verwacht.push_back("Scheiding van Anna Smit");
    EXPECT_EQ(teksten(ik), verwacht);
    EXPECT_EQ(M::gebeurtenistekst(boom.db, ik, M::codeOndertrouw, qint32(rel)), "Ondertrouw met Anna Smit");
}

TEST_F(MateriaalvensterTest, GelijkeFeitenBlijvenApartMetHunId) {
    const quint32 p = persoon("Jan");
    const auto vul = [](ClsFeitRecord &f) {
        // Facts take the bare value of a date through waarde(), whereas the relation's fields
        // above take the ClsDatum itself.
        f.begindatum = ClsDatum::vanDagMaandJaar(1, 1, 1850).waarde();
        f.einddatum = ClsDatum::vanDagMaandJaar(1, 1, 1900).waarde();
    };
    const quint32 a = boom.feit(p, nsFeitsoort::Beroep, vul), b = boom.feit(p, nsFeitsoort::Beroep, vul);
    const std::vector<ClsMateriaalKeuze> k = M::keuzes(boom.db, p);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[2].tekst, k[3].tekst);
    EXPECT_EQ(k[2].code, M::codeFeit);
    // The two facts differ only in their id, so their mutual order is left open: the ids are
    // compared as a set.
    EXPECT_EQ((std::set<quint32>{k[2].id, k[3].id}), (std::set<quint32>{a, b}));
    EXPECT_TRUE(k[2].tekst.startsWith("Feit: "));
    EXPECT_TRUE(k[2].tekst.contains("1850 - 1900"));
    // This holds whichever of the two rows belongs to b, since both texts are equal.
    EXPECT_EQ(M::gebeurtenistekst(boom.db, p, M::codeFeit, qint32(b)), k[3].tekst);
    EXPECT_EQ(M::gebeurtenistekst(boom.db, p, M::codeFeit, 9999), "");
}

} // namespace
