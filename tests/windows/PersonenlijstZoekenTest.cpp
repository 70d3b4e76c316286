// The person list's quick search probe and its place, and the "Aantal" statistic.
#include "PersonenlijstFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "windows/nsPersonenlijstAantallen.h"
#include "windows/nsPersonenlijstZoeken.h"

namespace {

using Invoer = std::vector<nsPersonenlijstZoeken::Invoer>;

// Checks the quick search against a plain walk through the same sorted list, so the expected
// positions follow from the list's own order and need not be written out.
class PersonenlijstZoeken : public PersonenlijstFixture {
protected:
    // Several surnames occur more than once, so the first name has to decide between them. The
    // sort comes after the last addition, because a search relies on the list being in order.
    void vul() {
        const char *namen[][2] = {{"Jan", "Jansen"},  {"Piet", "Jansen"}, {"Anna", "Bakker"}, {"Kees", "Visser"},
                                  {"Jan", "Visser"},  {"Mien", "Jansen"}, {"Jan", "de Boer"}, {"Els", "Zwart"},
                                  {"Bram", "Bakker"}, {"Piet", "Arends"}};
        for (const auto &naam : namen)
            boom.persoon(QString::fromUtf8(naam[0]), QString::fromUtf8(naam[1]));
        boom.db.sorteerPersonenlijst();
    }
    // The first position whose person the list's order does not put before the probe.
    qint32 lineair(const Invoer &invoer) {
        const ClsPersoon probe = nsPersonenlijstZoeken::maakProbe(boom.db, invoer);
        // The walk uses the comparison that orders the list itself. A different one could put the
        // probe somewhere else and make the two results incomparable.
        const ClsPersoonVergelijk volgorde = boom.db.persoonVolgorde();
        const qint32 n = qint32(boom.db.personenlijst.aantal());
        for (qint32 i = 0; i < n; ++i)
            if (!volgorde(*boom.db.personenlijst[quint32(i)], probe))
                return i;
        // When every person comes before the probe the last position is returned, not one past the
        // end. An empty list gives 0 - 1 = -1.
        return n - 1;
    }
};

TEST_F(PersonenlijstZoeken, ElkeZoektekstGelijkAanDeLineaireZoektocht) {
    vul();
    ClsGescripteVraagDialoog dialoog;
    // The pairs cover empty fields, full and partial names, a different case, a first name past
    // the end of its surname ("A" with "Zzz") and a surname past the whole list ("Zz").
    const Invoer gevallen[] = {
        {{1, ""}, {2, ""}},        {{1, "Jan"}, {2, ""}},     {{1, "jans"}, {2, "Piet"}}, {{1, "B"}, {2, "Br"}},
        {{1, "Zz"}, {2, ""}},      {{1, "Visser"}, {2, "K"}}, {{1, "A"}, {2, "Zzz"}},     {{1, "Jansen"}, {2, "A"}},
    };
    for (const Invoer &invoer : gevallen)
        EXPECT_EQ(nsPersonenlijstZoeken::zoekRij(boom.db, invoer), lineair(invoer))
            << invoer[0].tekst.toStdString() << "/" << invoer[1].tekst.toStdString();
    // Names are free text, so none of these searches may put up a message.
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    // A surname after every other: the last surname of the table, its first person.
    const qint32 rij = nsPersonenlijstZoeken::zoekRij(boom.db, {{1, "Zzz"}});
    EXPECT_EQ(boom.db.achternamen.geefTekst(boom.db.personenlijst[quint32(rij)]->record.achternaam), "Zwart");
}

TEST_F(PersonenlijstZoeken, VeldenVanDeProbe) {
    vul();
    int fouten = 0;
    // "12a" is not a number: it counts as one error and leaves the id at 0, while the other fields
    // are still filled in. The typed match count 5 is stored as 6, so the probe holds one more
    // than was entered.
    ClsPersoon probe = nsPersonenlijstZoeken::maakProbe(boom.db, {{15, "12a"}, {18, "5"}, {7, ""}}, &fouten);
    EXPECT_EQ(fouten, 1);
    EXPECT_EQ(probe.record.id, 0u);
    EXPECT_EQ(probe.record.aantalMatches, 6);
    EXPECT_TRUE(probe.record.heeftVlag(ePersoonVlag::Overleden)); // the death column, even empty
    // No input was given for this field; 2 is what the probe holds by itself.
    EXPECT_EQ(probe.record.geslacht, 2);
    probe = nsPersonenlijstZoeken::maakProbe(boom.db, {{15, "12"}, {10, "GR"}, {4, "1850"}}, &fouten);
    EXPECT_EQ(probe.record.id, 12u);
    // The flags also show that the Overleden flag belongs to the death column: without column 7 in
    // the input it is not set.
    EXPECT_EQ(probe.record.vlaggen, 0u); // research letters are not searched
    EXPECT_EQ(probe.record.geboorteDatum.jaar(), 1850);
    // A partly typed surname is completed from the surname table, so "Jans" ends up with the same
    // entry as the full "Jansen".
    EXPECT_EQ(nsPersonenlijstZoeken::maakProbe(boom.db, {{1, "Jans"}}).record.achternaam,
              boom.db.achternamen.zoekAanvulling("Jansen"));
}

TEST_F(PersonenlijstZoeken, AlleenCijfersBijInternNummer) {
    vul();
    // Sorting on the internal number makes that number the thing that is searched; the list was in
    // name order until here.
    sorteerOp({15});
    ClsGescripteVraagDialoog dialoog;
    // The rejected text leaves id 0 in the probe, which comes before every person, so the first
    // row is found. The user is told once.
    EXPECT_EQ(nsPersonenlijstZoeken::zoekRij(boom.db, {{15, "12a"}}), 0); // as if empty
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Alleen cijfers zijn toegestaan.");
    EXPECT_EQ(dialoog.getoond()[0].soort, 2);
    // The ids start at 1 and have no gaps here, so number 4 has three persons before it and stands
    // at position 3.
    EXPECT_EQ(nsPersonenlijstZoeken::zoekRij(boom.db, {{15, "4"}}), 3);
}

TEST_F(PersonenlijstZoeken, LegeLijstGeeftMinEen) {
    EXPECT_EQ(nsPersonenlijstZoeken::zoekRij(boom.db, {{1, "Jan"}}), -1);
    // The -1 of a failed search may be passed straight on: the result is an empty text, and the
    // list is not read at that position.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, -1, 1), QString());
}

// Gives the counts a suite name of their own on the same fixture. These tests fill their own lists
// and do not use vul.
class PersonenlijstAantallen : public PersonenlijstZoeken {};

TEST_F(PersonenlijstAantallen, AantalMetDezelfdeWaarde) {
    for (const char *voornaam : {"A", "B", "C", "D", "E"})
        boom.persoon(voornaam, "Jansen");
    boom.persoon("Jan", "Bakker");
    boom.persoon("Jan", "Visser");
    const quint32 zonder = boom.persoon("Kees", "");
    boom.db.sorteerPersonenlijst();
    // An empty first name finds the first person of a surname's run.
    const auto opPositie = [&](const QString &naam) {
        return nsPersonenlijstZoeken::zoekRij(boom.db, {{1, naam}, {2, ""}});
    };
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, opPositie("Jansen"), 1), "Aantal met naam Jansen: 5");
    // Starts at D, the fourth of the five, and still expects 5: the count has to look both up and
    // down from the given row, not just onward.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, nsPersonenlijstZoeken::zoekRij(boom.db, {{1, "Jansen"}, {2, "D"}}), 1),
              "Aantal met naam Jansen: 5");
    // The label shows the surname of the person found, not the typed "Bak".
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, opPositie("Bak"), 1), "Aantal met naam Bakker: 1");
    // A person without a surname: the label and the blank, no count.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, boom.db.positieInPersonenlijst(boom.db.geefPersoon(zonder)), 1),
              "Aantal met naam ");
    sorteerOp({10});
    // Column 10 has no label, so only the colon and the number remain. All eight persons are equal
    // in it: five Jansen, Bakker, Visser and Kees.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, 3, 10), ": 8");
    sorteerOp({4, 1});
    // For column 4 no count is given, even though it is the first sort column.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, 2, 4), QString());
}

TEST_F(PersonenlijstAantallen, SorteerAlsPaarEnPlaatsen) {
    boom.persoon("A", "Jansen");
    const quint32 klein = boom.persoon("B", "jansen");
    const quint32 janssen = boom.persoon("C", "Janssen");
    boom.persoon("D", "Pietersen");
    // Janssen sorts as Jansen; "jansen" differs from "Jansen" only in case.
    boom.db.achternamen.zetSorteerAls(boom.db.geefPersoon(janssen).record.achternaam,
                                      boom.db.achternamen.zoekTekst("Jansen").id, true);
    boom.db.sorteerPersonenlijst();
    const qint32 r = nsPersonenlijstZoeken::zoekRij(boom.db, {{1, "Jansen"}});
    // Three, because equality follows the sort order and not the spelling: Jansen, jansen and
    // Janssen count together and Pietersen does not.
    EXPECT_EQ(nsPersonenlijstAantallen::aantalTekst(boom.db, r, 1), "Aantal met naam Jansen: 3");

    // Places: a baptism place counts with the births there, neither place with the run.
    const quint32 ede = ClsTestStamboom::tekst(boom.db.plaatsen, "Ede");
    boom.wijzig(klein, [&](ClsPersoonRecord &rec) { rec.doopPlaats = ede; });
    boom.wijzig(janssen, [&](ClsPersoonRecord &rec) { rec.geboortePlaats = ede; });
    // The places were changed after the last sort, so the list is sorted anew on place before a
    // position is looked up.
    sorteerOp({5, 1});
    const qint32 positie = boom.db.positieInPersonenlijst(boom.db.geefPersoon(janssen));
    const QString tekst = nsPersonenlijstAantallen::aantalTekst(boom.db, positie, 5);
    EXPECT_TRUE(tekst.startsWith("Aantal geboren in Ede: ")) << tekst.toStdString();
    // The two of Ede stand together; the persons with neither place count with them.
    EXPECT_GE(tekst.section(": ", 1).toInt(), 2);
}

} // namespace
