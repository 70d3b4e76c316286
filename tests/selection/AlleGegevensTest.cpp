// The rules on all of a person's data: texts, sources, dates, notes and places gathered from the
// person, the birth and death records, the relations, the facts and the media captions.
#include "CategorieFixture.h"

#include "storage/ClsOverlijdenRecord.h"

using namespace nsOperator;

namespace {
// Asks rules about all data of two persons who are each other's opposite. Anna's texts are spread
// over her person record, death record, relation, facts and a media caption, while Vol has little
// more than a name and four filled notes. The constructor builds this tree once per test, and the
// field of a rule then decides which of those texts it looks at. The table checks that a text is
// found under its own field and, for several of them, that it is missing under a neighbouring one.
constexpr qint32 alles = -980;
// The two "geen" fields turn the question round: tekstvelden asks whether some text meets the
// test, geenTekstveld whether none does. With "Noten" the first is true for Vol only and the
// second for Anna only.
constexpr qint32 tekstvelden = -983, geenTekstveld = -966, bronnen = -977, notities = 69, geenNotitie = -965,
                 plaatsen = -978, datums = -976;

class AlleGegevens : public CategorieBoom {
protected:
    AlleGegevens() {
        anna = bouw.persoon("Anna", "Jansen");
        bouw.wijzig(anna, [&](ClsPersoonRecord &r) { r.uitzoeken3 = T::tekst(db.uitzoeken, "archief Utrecht"); });
        bouw.overlijden(anna, [&](ClsOverlijdenRecord &o) { o.oorzaak = T::tekst(db.oorzakenOverlijden, "Tyfus"); });
        const quint32 bram = bouw.persoon("Bram", "Berg");
        bouw.relatie(anna, bram, [&](ClsRelatieRecord &r) {
            r.scheidingReden = T::tekst(db.redenenScheiding, "Overspel");
            // The day matters: an equality rule for 1875 compares with 1 January 1875 and misses 1
            // June, whereas "bevat 1875" looks at the date as text and finds the year.
            r.relatieDatum = ClsDatum::vanDagMaandJaar(1, 6, 1875);
        });
        // A fact of kind 0 gives its street and postcode to the text fields and its place to the
        // places. The capitals in the postcode let a search for "ab" show that option 1 ignores
        // case.
        bouw.feit(anna, 0, [&](ClsFeitRecord &f) {
            f.waarde = T::tekst(db.straten, "Breestraat");
            f.zetPostcode("1234 AB");
            f.plaats = T::tekst(db.plaatsen, "Leiden");
        });
        // A place on a fact of kind 1 is not among the places, so a search for Delft finds
        // nothing.
        bouw.feit(anna, 1, [&](ClsFeitRecord &f) { f.plaats = T::tekst(db.plaatsen, "Delft"); });
        // For kind 11 just the source is looked at: "Bronx" is found under the sources, but
        // "Vreemd" is not found among the texts.
        bouw.feit(anna, 11, [&](ClsFeitRecord &f) {
            f.bron = T::tekst(db.bronnen, "Bronx");
            f.waarde = T::tekst(db.straten, "Vreemd");
        });
        // The path and the caption are separate texts: the path goes into the media record, the
        // caption into the record that joins it to Anna. The rules find "Portret" but not
        // "anna.jpg".
        const quint32 foto = T::tekst(db.materiaalteksten, "fotos/anna.jpg");
        ClsMateriaalRecord m(foto);
        m.pad = foto;
        ClsMateriaalJoinRecord k;
        k.beschrijvingTekstId = qint32(T::tekst(db.materiaalteksten, "Portret"));
        EXPECT_TRUE(db.voegMateriaalToe(anna, 1, m, k, false));
        vol = bouw.persoon("Vol", "Noten");
        bouw.wijzig(vol, [&](ClsPersoonRecord &r) {
            // All four notes must be filled, since a single empty one would make "some note is
            // leeg" true for Vol. The pointers refer to fields of the record being changed, so the
            // loop writes into it directly.
            for (quint32 *n : {&r.notitie, &r.geboorteNotitie, &r.overlijdensNotitie, &r.toestemmingNotitie})
                *n = T::tekst(db.notities, "een notitie");
        });
    }

    quint32 anna = 0, vol = 0;
};

TEST_F(AlleGegevens, Velden) {
    // Each row has one rule and the answer expected for each person. The first row uses a field
    // number that does not belong to this subject and is false for both, even though Anna's
    // surname is Jansen.
    const struct {
        const char *naam;
        ClsConditieRegel regel;
        bool anna, vol;
    } gevallen[] = {
        {"another list's field", tekst(alles, 3, bevat, "Jansen"), false, false},
        {"surname bevat", tekst(alles, tekstvelden, bevat, "Noten"), false, true},
        {"no text field bevat", tekst(alles, geenTekstveld, bevat, "Noten"), true, false},
        {"some note is leeg", tekst(alles, notities, leeg, ""), true, false},
        {"no note is leeg", tekst(alles, geenNotitie, leeg, ""), false, true},
        {"the third research text", tekst(alles, tekstvelden, bevat, "Utrecht"), true, false},
        {"postcode letters, whatever the case", tekst(alles, tekstvelden, bevat, "ab", 1), true, false},
        {"an address's place", tekst(alles, plaatsen, bevat, "Leiden"), true, false},
        {"another fact's place", tekst(alles, plaatsen, bevat, "Delft"), false, false},
        {"a kind above 10 gives its source", tekst(alles, bronnen, bevat, "Bronx"), true, false},
        {"a kind above 10 gives no main text", tekst(alles, tekstvelden, bevat, "Vreemd"), false, false},
        {"cause of death in the text walk", tekst(alles, tekstvelden, bevat, "Tyfus"), true, false},
        {"cause of death is no source", tekst(alles, bronnen, bevat, "Tyfus"), false, false},
        {"end reason in the text walk", tekst(alles, tekstvelden, bevat, "Overspel"), true, false},
        {"end reason is no source", tekst(alles, bronnen, bevat, "Overspel"), false, false},
        {"street in the text walk", tekst(alles, tekstvelden, bevat, "Breestraat"), true, false},
        {"street is no place", tekst(alles, plaatsen, bevat, "Breestraat"), false, false},
        {"caption in the text walk", tekst(alles, tekstvelden, bevat, "Portret"), true, false},
        {"caption is no note", tekst(alles, notities, bevat, "Portret"), false, false},
        {"the file name is not tested", tekst(alles, tekstvelden, bevat, "anna.jpg"), false, false},
        {"a relation date", datumregel(alles, datums, gelijk, 1875), false, false},
        {"a relation date in its year", tekst(alles, datums, bevat, "1875"), true, false},
    };
    // The row's name and the person are added to a failure, because the line number is the same
    // for the whole table.
    for (const auto &g : gevallen) {
        EXPECT_EQ(voldoet(anna, g.regel), g.anna) << g.naam << " (Anna)";
        EXPECT_EQ(voldoet(vol, g.regel), g.vol) << g.naam << " (Vol)";
    }
}

TEST_F(AlleGegevens, EenGezamenlijkeRegelStaatAlleen) {
    // The joint option does not tie these rules to one text: "Jansen" is Anna's surname and
    // "Tyfus" her cause of death, yet together they hold. The second list fails because "Noten"
    // occurs nowhere in her data.
    const ClsConditieRegel jansen = tekst(alles, tekstvelden, bevat, "Jansen", gc);
    EXPECT_TRUE(voldoet(anna, {jansen, tekst(alles, tekstvelden, bevat, "Tyfus", gc)}));
    EXPECT_FALSE(voldoet(anna, {jansen, tekst(alles, tekstvelden, bevat, "Noten", gc)}));
}
} // namespace
