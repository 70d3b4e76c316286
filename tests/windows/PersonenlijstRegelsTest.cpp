// The list frames' layout rules and the person list's header and cell markup.
#include "PersonenlijstFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/nsLijstHelper.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "windows/nsLijstOpmaak.h"
#include "windows/nsPersonenlijstCel.h"
#include "windows/nsPersonenlijstKolommen.h"

#include <array>

namespace {

using Lijst = std::array<qint32, 6>;

// The list stores a column as its id plus one, and 0 marks an unused place; the initialiser fills
// the rest of the six with zeros. The clicked column is passed as its plain id, so a Shift click
// on 1 looks for 2 and turns {2, 3} into {3}.
TEST(LijstOpmaak, ShiftKlikVoegtToeOfNeemtWeg) {
    struct Geval {
        Lijst voor;
        qint32 kolom;
        bool shift;
        Lijst na;
    };
    const Geval gevallen[] = {
        {{2, 3}, 1, true, {3}},       // taken out of a list of two
        {{2}, 1, true, {2}},          // the only sort column stays
        {{2, 3}, 4, true, {2, 3, 5}}, // appended
        {{2, 3}, 4, false, {5}},      // without Shift: alone
        {{2, 3, 4}, 2, true, {2, 4}}, // the later ones move up
        {{1, 2, 3, 4, 5, 6}, 9, true, {1, 2, 3, 4, 5, 6}}, // full: nothing happens
    };
    for (const Geval &g : gevallen) {
        // The choice is written into the array itself, so each case works on its own copy of the
        // const table entry.
        Lijst lijst = g.voor;
        nsLijstOpmaak::kiesSorteerkolom(lijst.data(), int(lijst.size()), g.kolom, g.shift);
        EXPECT_EQ(lijst, g.na) << g.kolom << " " << g.shift;
    }
}

// The first argument tells whether sorting is free. When it is false the lock message comes back
// for column 16, which is in the list, and for column 1, which is not, so the lock is decided
// before the list matters. An empty string means that the sort may go ahead.
TEST(LijstOpmaak, SlotWintVanNietSorteerbaar) {
    const Lijst geenSortering = {13, 16, 19};
    EXPECT_EQ(nsLijstOpmaak::sorteerWeigering(false, 16, geenSortering.data(), 6), "De sortering is vastgezet.");
    EXPECT_EQ(nsLijstOpmaak::sorteerWeigering(false, 1, geenSortering.data(), 6), "De sortering is vastgezet.");
    EXPECT_EQ(nsLijstOpmaak::sorteerWeigering(true, 16, geenSortering.data(), 6),
              "Deze kolom kan niet gesorteerd worden.");
    EXPECT_EQ(nsLijstOpmaak::sorteerWeigering(true, 1, geenSortering.data(), 6), QString());
}

TEST(LijstOpmaak, KolomVerplaatsen) {
    Lijst volgorde = {0, 1, 2, 3, 4, 5};
    // The arguments are positions, not column ids. Column 1 leaves position 1 for position 4, and
    // the columns 2, 3 and 4 each move one place to the left.
    nsLijstOpmaak::verplaatsKolom(volgorde.data(), 6, 1, 4);
    EXPECT_EQ(volgorde, (Lijst{0, 2, 3, 4, 1, 5}));
    // Here position and id differ: position 4 now holds column 1, and that is the one that ends up
    // in front. Reading the 4 as an id would have moved column 4 instead.
    nsLijstOpmaak::verplaatsKolom(volgorde.data(), 6, 4, -3); // clamped to 0
    EXPECT_EQ(volgorde, (Lijst{1, 0, 2, 3, 4, 5}));
}

TEST(LijstOpmaak, ZoekveldenBovenDeSorteerkolommen) {
    // The index is the position on screen and the value the plain column id, without the plus one
    // of the sort list. Column 3 stands first and column 2 at position 3.
    const Lijst volgorde = {3, 0, 1, 2, 4, 5};
    const std::array<int, 6> breedtes = {40, 50, 0, 60, 70, 80}; // position 2 (id 1) hidden
    // Widths are asked by position, so a column id has to be translated through the order first.
    // Width 0 means hidden.
    const auto breedte = [&](int p) { return breedtes[size_t(p)]; };
    const Lijst geenSortering = {5};
    const Lijst geenZoekveld = {5, 4};
    // Sort by 2, then the hidden 1 (passed over), then 0, then 4 (ends the row), then 3.
    const Lijst sortering = {3, 2, 1, 5, 4};
    // The fifth argument is the first position in view, and left edges are summed from there.
    // Column 4 is in both exclusion lists as 5; the row stops at it, so column 3 behind it gets no
    // edit either.
    auto plekken = nsLijstOpmaak::zoekveldplekken(sortering.data(), volgorde.data(), 6, breedte, 0,
                                                  geenSortering.data(), geenZoekveld.data());
    ASSERT_EQ(plekken.size(), 2u);
    EXPECT_EQ(plekken[0].kolom, 2);
    // Column 2 stands at position 3, so the widths of positions 0 to 2 lie before it: 3 + 40 + 50
    // + 0 = 93. Its edit is 3 narrower than the column, 60 - 3 = 57.
    EXPECT_EQ(plekken[0].links, 3 + 40 + 50 + 0);
    EXPECT_EQ(plekken[0].breedte, 57);
    EXPECT_EQ(plekken[1].kolom, 0);
    EXPECT_EQ(plekken[1].links, 3 + 40);
    // The index is not the place in the sort list: column 0 is the third sort column there, after
    // 2 and the hidden 1, and that would have given 2.
    EXPECT_EQ(plekken[1].index, 1);
    // Scrolled so that position 1 is out of view to the left: its column gets no edit.
    plekken = nsLijstOpmaak::zoekveldplekken(sortering.data(), volgorde.data(), 6, breedte, 2,
                                             geenSortering.data(), geenZoekveld.data());
    ASSERT_EQ(plekken.size(), 1u);
    EXPECT_EQ(plekken[0].kolom, 2);
    // Scrolled to position 2, only the hidden column of width 0 lies before column 2, so just the
    // margin of 3 remains.
    EXPECT_EQ(plekken[0].links, 3);
}

// The number in the heading is the place in the sort order counted from 1, and the bold type goes
// with it. Column 0 is not in the list and keeps its plain name; column 6 has an empty heading,
// not a fallback text.
TEST(PersonenlijstKop, SorteerkolommenVetMetHunPlaats) {
    const Lijst sortering = {2, 3};
    EXPECT_EQ(nsPersonenlijstKolommen::kolomKop(1, sortering.data()), "<b>Achternaam (1)</b>");
    EXPECT_EQ(nsPersonenlijstKolommen::kolomKop(2, sortering.data()), "<b>Voornaam (2)</b>");
    EXPECT_EQ(nsPersonenlijstKolommen::kolomKop(0, sortering.data()), "Tussenvoegsel");
    EXPECT_EQ(nsPersonenlijstKolommen::kolomKop(6, sortering.data()), QString());
}

// Answers of the online matching: on, with person 3 waiting in the queue.
class MatchBron : public nsLijstHelper::IBron {
public:
    bool heeftBronvermelding(const nsLijstHelper::Persoon &) const override { return false; }
    bool heeftFeiten(const nsLijstHelper::Persoon &) const override { return false; }
    bool heeftMateriaal(const nsLijstHelper::Persoon &) const override { return false; }
    qint32 positieInMatchWachtrij(quint32) const override { return 0; }
    QString kleurLijstregel(const nsLijstHelper::Persoon &) const override { return {}; }
    QString maakVerwantschapsterm(const nsLijstHelper::Persoon &, const nsLijstHelper::Persoon &, quint16,
                                  const QString &) const override {
        return {};
    }
    QString maakPersoonOmschrijving(const nsLijstHelper::Persoon &) const override { return {}; }
    // With this source registered a status of 0 is enough for column 18 to show its counts;
    // without a source that column stays empty.
    qint32 matchingstatus() const override { return 0; }
};

class PersonenlijstCel : public PersonenlijstFixture {
protected:
    QString cel(quint32 id, qint32 kolom) {
        // The person is fetched again on every call, so a test may change a record between two
        // calls and see the new text.
        ClsPersonenlijstRij rij{boom.db.geefPersoon(id), {}, {}};
        return nsPersonenlijstCel::celTekst(boom.db, rij, kolom);
    }
    // The content between the person's colour tag and the closing "</FONT>".
    QString inhoud(quint32 id, qint32 kolom) {
        // The colour tag is computed from the same person, so the tests need not spell it out.
        // This works only for cells that open with that tag; a person whose text is wrapped in
        // bold or underline must be tested through cel.
        const QString kleur = nsLijstHelper::fontKleurPersoon(alsLijstPersoon(boom.db.geefPersoon(id)));
        QString tekst = cel(id, kolom);
        EXPECT_TRUE(tekst.startsWith(kleur)) << tekst.toStdString();
        EXPECT_TRUE(tekst.endsWith("</FONT>")) << tekst.toStdString();
        // The 7 is the length of "</FONT>". The expectations above do not stop the test, so the
        // cut is made even when they fail.
        return tekst.mid(kleur.size(), tekst.size() - kleur.size() - 7);
    }
    qint32 regels(quint32 id) {
        ClsPersonenlijstRij rij{boom.db.geefPersoon(id), {}, {}};
        return nsPersonenlijstCel::aantalRegels(boom.db, rij);
    }
};

TEST_F(PersonenlijstCel, NaamMetTussenvoegselEnNummer) {
    const quint32 berg = boom.persoon("Jan", "Berg", "van den");
    const quint32 olde = boom.persoon("Piet", "Olde", "l'");
    // The numbers are set directly on the stored persons. A negative number is shown without its
    // sign, -5 as [5], while -1073741823 gives [...].
    boom.db.zoekPersoon(berg)->nummer = -5;
    boom.db.zoekPersoon(olde)->nummer = -1073741823;
    // A reference to the setting itself: assigning a width here changes what the next cell call
    // produces.
    auto &zichtbaar = nsProgrammaSettings::PersonsList::ColumnVWidth;
    zichtbaar[0] = 55;
    EXPECT_EQ(inhoud(berg, 1), "Berg [5]");
    // With the prefix column hidden the surname column takes the prefix over, so that it does not
    // vanish from the list. A blank separates them, except after an apostrophe: "van den Berg" but
    // "l'Olde".
    zichtbaar[0] = 0;
    EXPECT_EQ(inhoud(berg, 1), "van den Berg [5]");
    EXPECT_EQ(inhoud(olde, 1), "l'Olde [...]");
    EXPECT_EQ(inhoud(berg, 0), "van den");
}

TEST_F(PersonenlijstCel, DatumsPlaatsenEnGeslacht) {
    const ClsDatum doop = ClsDatum::vanDagMaandJaar(3, 4, 1850);
    const quint32 alleenDoop = boom.persoon({"Jan", "Doop"}, [&](ClsPersoonRecord &r) {
        r.doopDatum = doop;
        r.geslacht = 1;
        // A record holds a place as its number in the place table, so the text is entered there
        // first and the resulting number is stored.
        r.begrafenisPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, "Ede");
    });
    const quint32 beide = boom.persoon({"Marie", "Beide"}, [&](ClsPersoonRecord &r) {
        r.geboorteDatum = ClsDatum::vanDagMaandJaar(1, 4, 1850);
        r.doopDatum = doop;
        r.geslacht = 0;
        r.overlijdensPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, "Gouda");
        r.begrafenisPlaats = ClsTestStamboom::tekst(boom.db.plaatsen, "Ede");
    });
    const quint32 onbekend = boom.persoon("Kees", "Onbekend");
    EXPECT_EQ(inhoud(alleenDoop, 4), "~" + doop.alsHtml());
    // Both dates share one column, "*" before the birth, "~" before the baptism and a slash only
    // when both are present. Column 8 joins death "+" and burial "[]" in the same way.
    EXPECT_EQ(inhoud(beide, 4), "*" + ClsDatum::vanDagMaandJaar(1, 4, 1850).alsHtml() + "/~" + doop.alsHtml());
    EXPECT_EQ(inhoud(alleenDoop, 8), "[]Ede");
    EXPECT_EQ(inhoud(beide, 8), "+Gouda/[]Ede");
    EXPECT_EQ(inhoud(alleenDoop, 11), R"(<IMG src="idx:5">)");
    EXPECT_EQ(inhoud(beide, 11), R"(<IMG src="idx:6">)");
    // Nothing was filled in for this person, and the cell then holds a question mark instead of an
    // image.
    EXPECT_EQ(inhoud(onbekend, 11), "?");
}

TEST_F(PersonenlijstCel, UitzoekenSymbolenEnStijl) {
    const quint32 id = boom.persoon({"Jan", "Vlag"}, [](ClsPersoonRecord &r) {
        r.vlaggen = (1u << 0) | (1u << 2) | (1u << 5) | (1u << 9) | (1u << 12);
    });
    const QString zwart = R"(<FONT color="#000000">)";
    const QString grijs = R"(<FONT color="#808080">)";
    const QString tekst = cel(id, 10);
    // This person's text is bold and underlined, so it starts before the colour tag and inhoud
    // cannot be used.
    EXPECT_TRUE(tekst.startsWith("<b><u><FONT")) << tekst.toStdString();
    // Each letter has a colour tag of its own inside the person's tag, here black for R and "!"
    // and grey for G, K and O. The closing tags must come in the reverse order of the opening
    // ones. Only the end is compared, so letters before the G are not covered.
    EXPECT_TRUE(tekst.endsWith(grijs + "G</FONT>" + zwart + "R</FONT>" + grijs + "K</FONT>" + grijs + "O</FONT>" +
                               zwart + "!</FONT></FONT></u></b>"))
        << tekst.toStdString();
    // The cell keeps a fixed number of images: a person without flags gets the filler idx:4 six
    // times, which keeps the symbols of different rows below each other.
    EXPECT_EQ(inhoud(boom.persoon("Geen", "Vlag"), 13),
              R"(<IMG src="idx:4"><IMG src="idx:4"><IMG src="idx:4"><IMG src="idx:4"><IMG src="idx:4"><IMG src="idx:4">)");
    EXPECT_TRUE(cel(id, 13).contains(R"(<IMG src="idx:7"><IMG src="idx:4"><IMG src="idx:0">)"));
}

TEST_F(PersonenlijstCel, GewijzigdMetSoortVanInvoer) {
    const ClsDatum dag = ClsDatum::vanDagMaandJaar(5, 6, 2020);
    const auto met = [&](quint8 soort, bool gewijzigd) {
        return boom.persoon({"A", "B"}, [&](ClsPersoonRecord &r) {
            r.aanmaakDatum = dag;
            r.aanmaakTijd = ClsTijd::vanWaarde(0);
            r.invoersoort = soort;
            // The change date equals the creation date, so the date text is the same in all cases
            // and only the suffix can differ. A changed record loses it: kind 2 gives [NG] when
            // new and nothing after a change.
            if (gewijzigd)
                r.wijzigDatum = dag;
        });
    };
    const QString basis = dag.alsHtml() + " ";
    EXPECT_EQ(inhoud(met(1, false), 14), basis + "[NA]");
    EXPECT_EQ(inhoud(met(2, false), 14), basis + "[NG]");
    EXPECT_EQ(inhoud(met(3, false), 14), basis);
    EXPECT_EQ(inhoud(met(2, true), 14), basis);
}

TEST_F(PersonenlijstCel, MatchVormen) {
    const quint32 geen = boom.persoon({"A", "Geen"});
    // Bit 25 decides whether a count is shown at all. Without it the cell stays empty even with
    // matching on; with it a count of 0 is still written, in grey and without a link.
    const quint32 nul = boom.persoon({"A", "Nul"}, [](ClsPersoonRecord &r) { r.vlaggen = 1u << 25; });
    const quint32 drie = boom.persoon({"A", "Drie"}, [](ClsPersoonRecord &r) {
        r.vlaggen = 1u << 25;
        r.aantalMatches = 3;
    });
    EXPECT_EQ(inhoud(drie, 18), QString()); // matching switched off
    MatchBron bron;
    nsLijstHelper::zetBron(&bron);
    EXPECT_EQ(inhoud(geen, 18), QString());
    EXPECT_EQ(inhoud(nul, 18), R"(&nbsp;<FONT bgcolor="#C0DCC0" color="#999999">&nbsp;0&nbsp;</FONT>)");
    // The link target is the person's own id, the visible text the number of matches.
    EXPECT_EQ(inhoud(drie, 18), QString(R"(&nbsp;<FONT bgcolor="#00CF00" color="#000000">&nbsp;<a href="%1">3</a>)"
                                        R"(&nbsp;</FONT>)")
                                    .arg(drie));
    // The source is a local object and the pointer to it is kept globally, so it must be cleared
    // before the object goes out of scope.
    nsLijstHelper::zetBron(nullptr);
}

TEST_F(PersonenlijstCel, PartnersZonderGeenRelatieEnRijhoogte) {
    const quint32 jan = boom.persoon("Jan", "Man");
    const quint32 a = boom.persoon("Anna", "Een");
    const quint32 b = boom.persoon("Bep", "Twee");
    const quint32 c = boom.persoon("Cor", "Drie");
    const quint32 d = boom.persoon("Dien", "Geen");
    for (const quint32 partner : {a, b, c})
        boom.relatie(jan, partner);
    boom.relatie(jan, d, [](ClsRelatieRecord &r) { r.zetRelatievorm(eRelatievorm::GeenRelatie); });
    auto &zichtbaar = nsProgrammaSettings::PersonsList::ColumnVWidth;
    // The parents column is hidden first, so that the row height depends on the partners alone:
    // three count, and the one with GeenRelatie does not.
    zichtbaar[19] = 0;
    EXPECT_EQ(regels(jan), 3);
    const QString relatie = cel(jan, 16);
    // Three lines need two breaks, in step with the row height of 3 above. The two functions must
    // skip the same relations, or the row would not fit its text.
    EXPECT_EQ(relatie.count("<br>"), 2);
    EXPECT_FALSE(relatie.contains("Dien"));
    EXPECT_TRUE(relatie.contains("Anna")) << relatie.toStdString();
    EXPECT_EQ(regels(a), 1);
    zichtbaar[16] = 0;
    // With both multi-line columns hidden a row still has one line, however many partners there
    // are.
    EXPECT_EQ(regels(jan), 1);
    // The parents count when their column is shown.
    boom.ouderEnKind(a, c);
    boom.ouderEnKind(jan, c);
    zichtbaar[19] = 250;
    // The partner column is still hidden, so the 2 comes from the two parents and not from the
    // relation with Jan.
    EXPECT_EQ(regels(c), 2);
    // Bit 16 adds a closing line to the partner cell, also for somebody who has partners. The text
    // is built although the column's width is 0.
    boom.wijzig(jan, [](ClsPersoonRecord &r) { r.vlaggen |= 1u << 16; });
    EXPECT_TRUE(cel(jan, 16).endsWith("Ongehuwd</FONT>"));
}

TEST(PersonenlijstCelRegel, RegelOnderDeMuis) {
    EXPECT_EQ(nsPersonenlijstCel::regelOnderPunt(5, 18, 3), 0);
    EXPECT_EQ(nsPersonenlijstCel::regelOnderPunt(20, 18, 3), 1);
    EXPECT_EQ(nsPersonenlijstCel::regelOnderPunt(60, 18, 3), 2); // below the lines: the last
    // A point above the lines gives the last line too, not the first: plain division, -4 / 18 = 0,
    // would pick the wrong one. With no lines the answer is -1, which is not a valid index.
    EXPECT_EQ(nsPersonenlijstCel::regelOnderPunt(-4, 18, 3), 2);
    EXPECT_EQ(nsPersonenlijstCel::regelOnderPunt(5, 18, 0), -1);
}

} // namespace
