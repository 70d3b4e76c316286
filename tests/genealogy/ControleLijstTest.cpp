// The rows of the check results and their overview body.
#include "ControleFixture.h"

#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsStringTool.h"

// Bold goes to as many leading lines as the finding has persons: both for persons 4 and 9, one for
// person 4 alone, none when both are 0. The height is one row more than the lines of text, and a
// closing line break adds nothing: three lines give 4 * 18 = 72 with or without it.
TEST(ControleLijstRij, KopregelsVetEnGecodeerd) {
    struct Geval {
        ClsControleMelding melding;
        QString html;
        qint32 hoogte;
    };
    const std::vector<Geval> gevallen = {
        {{4, 9, 0, "A <1>\r\nB & C\r\nPersonen mogelijk gelijk."},
         "<b>A &lt;1&gt;</b><br /><b>B &amp; C</b><br />Personen mogelijk gelijk.", 4 * 18},
        {{4, 0, 0, "A\r\nRegel een\r\nRegel twee\r\n"}, "<b>A</b><br />Regel een<br />Regel twee", 4 * 18},
        {{0, 0, 0, "Zonder kop"}, "Zonder kop", 2 * 18},
    };
    for (const Geval &g : gevallen) {
        EXPECT_EQ(nsControleLijst::rijHtml(g.melding), g.html);
        EXPECT_EQ(nsControleLijst::rijHoogte(g.melding, 18), g.hoogte);
    }
}

class ControleLijstTest : public ControleFixture {};

TEST_F(ControleLijstTest, HetOverzichtVanDeGekozenRijen) {
    const quint32 a = persoon("Piet"), b = persoon("Jan");
    // The first row's text ends in a line break and the second's does not, yet both must close
    // with the same two breaks in the overview.
    const std::vector<ClsControleMelding> m = {
        {a, 0, 0, kop(a) + "Geslacht niet bekend\r\n"},
        {a, b, 0, kop(a) + kop(b) + "Personen mogelijk gelijk."},
        {a, 999, 0, kop(a) + "Persoon onbekend 999\r\nRelatiecode niet uniek"},
    };
    const auto link = [&](quint32 id) {
        return "<a href=\"[JUMP]" + QString::number(id) + "\"><b>" +
               nsStringTool::alsHtml(nsControleBronnen::omschrijving(db, db.geefPersoon(id)), 0, false, false) +
               "</b></a><br>";
    };
    const QString kopregel = "<p><b>Controlelijst " + db.naamVanStamboom() + "</b></p>";
    // The third row names person 999, who is not in the tree; only the link to a is expected for
    // it.
    EXPECT_EQ(nsControleLijst::overzicht(db, m, {0, 1, 2}),
              kopregel + link(a) + "Geslacht niet bekend<br /><br />" + link(a) + link(b) +
                  "Personen mogelijk gelijk.<br /><br />" + link(a));
    EXPECT_EQ(nsControleLijst::overzicht(db, m, {1}), kopregel + link(a) + link(b) + "Personen mogelijk gelijk.<br /><br />");
}

TEST_F(ControleLijstTest, HetOverzichtZetDePrivacymodusTerugOpTwee) {
    // Start from another mode, so that the 2 can only come from the call, which sets it even
    // without rows.
    nsKwendel::privacyModusPerThread.zetModus(0);
    nsControleLijst::overzicht(db, {}, {});
    EXPECT_EQ(nsKwendel::privacyModusPerThread.modus(), 2);
}

TEST_F(ControleLijstTest, UitsluitenZetDeVlagEnVerverstAlleenVoorDeHuidigePersoon) {
    const quint32 a = persoon("Piet"), b = persoon("Jan");
    int verversd = 0;
    nsGenealogieHaken::huidigePersoon = [&] { return a; };
    nsGenealogieHaken::vernieuwHoofdvenster = [&] { ++verversd; };
    EXPECT_TRUE(nsControleLijst::sluitUit(db, b));
    EXPECT_EQ(verversd, 0);
    EXPECT_TRUE(nsControleLijst::sluitUit(db, a));
    EXPECT_EQ(verversd, 1);
    EXPECT_FALSE(nsControleLijst::sluitUit(db, 999));
    for (quint32 id : {a, b})
        EXPECT_TRUE(boom.opgeslagen(id).heeftVlag(ePersoonVlag::UitsluitenControle));
    // The hooks refer to this test's local variables, so they have to be emptied before those go
    // out of scope.
    nsGenealogieHaken::huidigePersoon = {};
    nsGenealogieHaken::vernieuwHoofdvenster = {};
}
