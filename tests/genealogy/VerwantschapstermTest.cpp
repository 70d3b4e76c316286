// The kinship word of a linked child, parent or sibling over one small family.
#include "ControleFixture.h"

#include "database/PrivacyFixture.h"

#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsGenealogieStart.h"
#include "genealogy/nsPersoonOmschrijving.h"

// Builds one family in the constructor and checks the words that maakVerwantschapsterm gives for
// pairs taken from it. The word describes the first person as seen from the second, with role 3
// for a child, 2 for a parent and 6 for a sibling. The helper term fixes the plain text form for
// the table of cases. The later tests call the function directly for its HTML form, or look for
// the label in a list cell after nsGenealogieStart::installeer.
class VerwantschapstermTest : public ControleFixture {
protected:
    VerwantschapstermTest() {
        vader = persoon("Vader", "Jansen", 1);
        moeder = persoon("Moeder", "Jansen", 0);
        anderevader = persoon("Wim", "Smit", 1);
        dochter = kindVan("Dochter", 0, {vader, moeder});
        zus = kindVan("Zus", 0, {vader, moeder});
        // Henk shares only moeder with dochter and Xander shares only vader. Xander has no mother
        // recorded, so he covers a half brother with one side empty.
        halfbroerMoeder = kindVan("Henk", 1, {anderevader, moeder});
        halfbroerVader = kindVan("Xander", 1, {vader});
        adoptief = persoon("Ada", "Jansen", 0);
        // Two links join the same pair, kind 1 for adoption and kind 3 for step, so the term has
        // to choose; the table expects "[adoptie]".
        boom.koppeling(PrivacyHulp::link(vader, adoptief, 3, 1));
        boom.koppeling(PrivacyHulp::link(vader, adoptief, 3, 3));
        stiefvader = persoon("Stef", "Smit", 1);
        boom.koppeling(PrivacyHulp::link(stiefvader, dochter, 3, 3));
        onbepaald = persoon("Ouder", "Bos", 2);
        neutraal1 = kindVan("Een", 2, {onbepaald});
        neutraal2 = kindVan("Twee", 2, {onbepaald});
    }
    quint32 kindVan(const QString &naam, quint8 geslacht, std::initializer_list<quint32> ouders) {
        const quint32 id = persoon(naam, "Jansen", geslacht);
        for (quint32 o : ouders)
            boom.ouderEnKind(o, id);
        return id;
    }
    QString term(quint32 a, quint32 b, qint32 rol, bool metWoord = true) {
        return maakVerwantschapsterm(db, db.geefPersoon(a), db.geefPersoon(b), rol, {}, false, metWoord);
    }
    quint32 vader, moeder, anderevader, dochter, zus, halfbroerMoeder, halfbroerVader, adoptief, stiefvader,
        onbepaald, neutraal1, neutraal2;
};

TEST_F(VerwantschapstermTest, WoordenEnSoorten) {
    struct Geval {
        const char *naam;
        quint32 a, b;
        qint32 rol;
        QString verwacht;
    };
    // With role 2, two sisters have no parent link and give "[...] " with its trailing space; with
    // role 6, a pair without a shared parent gives an empty string.
    const Geval gevallen[] = {
        {"kind", dochter, vader, 3, "dochter"},
        {"ouder", moeder, dochter, 2, "moeder"},
        {"volle zus", zus, dochter, 6, "zus"},
        {"halfbroer via de moeder", halfbroerMoeder, dochter, 6, "[half] broer"},
        {"moeder aan een kant", halfbroerVader, dochter, 6, "[half] broer"},
        {"adoptie voor stief", adoptief, vader, 3, "[adoptie] dochter"},
        {"stiefvader", stiefvader, dochter, 2, "[stief] vader"},
        {"stiefkind", dochter, stiefvader, 3, "[stief] dochter"},
        {"gedeelde ouder zonder geslacht", neutraal1, neutraal2, 6, "[...] "},
        {"rol 2 vindt geen broers en zussen", zus, dochter, 2, "[...] "},
        {"geen verband", dochter, anderevader, 6, ""},
        {"zelfde persoon", dochter, dochter, 6, ""},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(term(g.a, g.b, g.rol), g.verwacht) << g.naam;
    // Without the word the prefix keeps its trailing space, and a full sister, who has no prefix,
    // leaves nothing.
    EXPECT_EQ(term(adoptief, vader, 3, false), "[adoptie] ");
    EXPECT_EQ(term(zus, dochter, 6, false), "");
    // The shared parent has gender 2, which leaves the term at "[...] ", yet this check still
    // counts that parent.
    EXPECT_TRUE(delenBiologischeOuder(db, neutraal1, neutraal2));
    EXPECT_FALSE(delenBiologischeOuder(db, dochter, anderevader));
}

TEST_F(VerwantschapstermTest, HtmlVorm) {
    const ClsPersoon a = db.geefPersoon(dochter);
    const QString kleur = nsLijstHelper::fontKleurPersoon(alsLijstPersoon(a));
    // Role 6 also finds a direct child link. In HTML the prefix loses its trailing space and
    // stands before the name.
    EXPECT_EQ(maakVerwantschapsterm(db, a, db.geefPersoon(stiefvader), 6, "Naam", true, false),
              kleur + "[stief]</font>Naam" + kleur);
    EXPECT_EQ(maakVerwantschapsterm(db, a, db.geefPersoon(vader), 3, "Naam", true, true),
              kleur + "</font>Naam" + kleur + "dochter");
    EXPECT_EQ(maakVerwantschapsterm(db, a, a, 6, "Naam", true, true), kleur + "<i>");
    EXPECT_EQ(maakVerwantschapsterm(db, a, db.geefPersoon(stiefvader), 6, "Naam", false, true), "[stief] dochter");
}

TEST_F(VerwantschapstermTest, PersooncelVanDeOpenStamboom) {
    nsGenealogieStart::installeer();
    const ClsPersoon a = db.geefPersoon(dochter);
    const ClsPersoon b = db.geefPersoon(stiefvader);
    const QString cel = nsLijstHelper::persoonCelTekst(alsLijstPersoon(b), alsLijstPersoon(a), {}, 6, "Naam");
    EXPECT_TRUE(cel.contains("[stief]</font>Naam")) << cel.toStdString();
    EXPECT_TRUE(cel.contains(maakPersoonOmschrijving(db, a, false, false))) << cel.toStdString();
    EXPECT_EQ(nsGenealogieHaken::persoonOmschrijving(a), "Dochter Jansen");
    // The source and the hook live outside the fixture, so they would stay set for later tests in
    // the same process.
    nsLijstHelper::zetBron(nullptr);
    nsGenealogieHaken::persoonOmschrijving = nullptr;
}
