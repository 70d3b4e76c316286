// The family, groups and facts grids of the current person, filled into a recording grid: empty
// lists, partner numbers, the selected partner's repair, the fact kinds and the category note.
#include "ControleFixture.h"

#include "database/PrivacyFixture.h"
#include "support/ClsOpnameGrid.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsStringTool.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsGenealogieStart.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "storage/Joinrecords.h"


using PrivacyHulp::link;

namespace {
// The codes by which vulGrid chooses the list to fill.
constexpr qint32 kOuders = 100, kPartners = 86, kKinderen = 49, kBroersEnZussen = 80, kFeiten = 164,
                 kGroepen = 466;
} // namespace

// Sets up one family for all tests here: the person with two parents, a brother, two dated
// relations and four children. Each child is tied to the partners in a different way, which is
// what the number before its name depends on.
class PersoonGridsTest : public ControleFixture {
protected:
    PersoonGridsTest() {
        nsGenealogieStart::installeer();
        ik = persoon("Jan");
        vader = persoon("Vader");
        moeder = persoon("Moeder", "Jansen", 0);
        broer = persoon("Broer");
        for (quint32 ouder : {vader, moeder})
            for (quint32 kind : {ik, broer})
                boom.ouderEnKind(ouder, kind);
        p1 = persoon("Anna", "Smit", 0);
        p2 = persoon("Bep", "Smit", 0);
        // The dates 1900 and 1910 fix the order of the partners, so Anna gets index 0 and Bep
        // index 1.
        r1 = boom.relatie(ik, p1, [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1900); });
        r2 = boom.relatie(ik, p2, [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1910); });
        // This parent shares a child with the person but has no relation with them, so she is not
        // among the partners.
        const quint32 vreemde = persoon("Vreemde", "Bos", 0);
        // The rising birth years fix the order of the children, so k1 to k4 stand in rows 0 to 3.
        k1 = kind("Een", 1901, {{ik, 0, r1}, {p1, 0, r1}});
        k2 = kind("Twee", 1911, {{ik, 0, r2}, {p2, 0, r2}});
        k3 = kind("Drie", 1915, {{ik, 0, 0}, {vreemde, 0, 0}});
        // Biologically the person's, adopted by the second partner, under no listed relation.
        k4 = kind("Vier", 1920, {{ik, 0, 0}, {p2, 1, 0}});
    }
    // The row height hook can hold a lambda that points into a test object. It is cleared here so
    // that it cannot be called after that object is gone.
    ~PersoonGridsTest() override {
        nsGenealogieStart::verwijder();
        nsGenealogieHaken::pasFeitenRijhoogtesAan = nullptr;
    }
    // One parent of a child: soort 0 is the plain parent link and 1 an adoption, and relatie 0
    // ties the child to no relation.
    struct Ouder {
        quint32 id;
        qint32 soort;
        quint32 relatie;
    };
    // Stores the child and then one link for each parent. Both parents carry the same relation id
    // when the child belongs to that relation.
    quint32 kind(const QString &naam, int geboren, std::initializer_list<Ouder> ouders) {
        const quint32 id = persoon(naam, "Jansen", 1, [&](ClsPersoonRecord &r) { r.geboorteDatum = jaar(geboren); });
        for (const Ouder &o : ouders)
            boom.koppeling(link(o.id, id, 3, o.soort, o.relatie));
        return id;
    }
    // Builds the description with the program's own functions, so the tests compare what surrounds
    // a name and do not depend on how names are written.
    QString omschrijving(quint32 id) {
        return nsStringTool::alsHtml(maakPersoonOmschrijving(db, db.geefPersoon(id), false, false), 0, false, false);
    }
    // What stands between the cell's last tag before the person's description and the description.
    QString voorvoegsel(const QString &cel, quint32 id) {
        // An empty prefix is a valid outcome, so a description that is not found gives "?" to make
        // the comparison fail.
        const qsizetype plek = cel.indexOf(omschrijving(id));
        if (plek < 0)
            return QStringLiteral("?");
        // Takes the text after the nearest tag before the description: "<FONT>(1) " followed by
        // the name yields "(1) ".
        const qsizetype tag = cel.lastIndexOf(u'>', plek - 1);
        return cel.mid(tag + 1, plek - tag - 1);
    }
    // Fills a new grid and checks that selection events are on again afterwards and that none was
    // reported meanwhile. Otherwise setting the current row during a fill would pass for a choice
    // by the user.
    ClsOpnameGrid vul(ClsPersoonHoofdvenster &m, qint32 code) {
        ClsOpnameGrid grid;
        m.vulGrid(code, grid);
        EXPECT_TRUE(grid.meldingen) << "selection events back on after code " << code;
        EXPECT_EQ(grid.gemeldeSelecties, 0) << code;
        return grid;
    }

    // Ids of the stored records: r1 and r2 are relation ids, the others person ids.
    quint32 ik, vader, moeder, broer, p1, p2, r1, r2, k1, k2, k3, k4;
};

TEST_F(PersoonGridsTest, LegeFamilielijstenGevenEenLegeRij) {
    ClsPersoonHoofdvenster m(persoon("Alleen"), true);
    for (qint32 code : {kOuders, kPartners, kKinderen, kBroersEnZussen}) {
        ClsOpnameGrid grid;
        // The grid starts with three rows of old content. Reducing it to one row is not enough,
        // because row 0 would then still show the old text and id.
        grid.zetAantalRijen(3);
        grid.zetCel(1, 0, "oud");
        grid.zetCelGetal(2, 0, 77);
        m.vulGrid(code, grid);
        EXPECT_EQ(grid.rijen, 1) << code;
        EXPECT_EQ(grid.cel(1, 0), "") << code;
        EXPECT_EQ(grid.getal(2, 0), 0) << code;
        EXPECT_TRUE(grid.huidigeRijen.isEmpty()) << code;
    }
    // The blank row is no partner, so the index stays at -1.
    EXPECT_EQ(m.geselecteerdePartnerIndex, -1);
}

TEST_F(PersoonGridsTest, OudersEnBroersEnZussenMetHunIds) {
    ClsPersoonHoofdvenster m(ik, true);
    const ClsOpnameGrid ouders = vul(m, kOuders);
    ASSERT_EQ(ouders.rijen, 2);
    // Column 1 holds the text and column 2 the record id of the person in that row.
    EXPECT_EQ(ouders.getal(2, 0), int(m.ouders[0].persoon.recordId()));
    EXPECT_EQ(ouders.getal(2, 1), int(m.ouders[1].persoon.recordId()));
    EXPECT_EQ(voorvoegsel(ouders.cel(1, 0), m.ouders[0].persoon.recordId()), "");
    // The list of siblings includes the person, so one brother makes two rows. The loop finds the
    // person by id and does not rely on the order.
    const ClsOpnameGrid gezin = vul(m, kBroersEnZussen);
    ASSERT_EQ(gezin.rijen, 2);
    for (int r = 0; r < 2; ++r) {
        const bool zelf = gezin.getal(2, r) == int(ik);
        // The person itself among its siblings is shown in italics.
        EXPECT_EQ(gezin.cel(1, r).contains("</i></font>"), zelf) << gezin.cel(1, r).toStdString();
    }
}

TEST_F(PersoonGridsTest, RelatienummersBijTweePartners) {
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.partners.size(), 2u);
    ASSERT_EQ(m.kinderen.size(), 4u);
    const ClsOpnameGrid partners = vul(m, kPartners);
    EXPECT_TRUE(partners.cel(1, 0).contains("(1) "));
    EXPECT_TRUE(partners.cel(1, 1).contains("(2) "));
    // The selected partner's row becomes current, here index 0 right after loading.
    EXPECT_EQ(partners.huidigeRijen, QList<int>{0});

    // The number is the partner's position, found through the child's relation (k1, k2) or else
    // through the other parent (k4, adopted by partner 2). It is 0 when the other parent is no
    // partner (k3).
    struct Geval {
        quint32 kind;
        QString voorvoegsel;
    } gevallen[] = {{k1, "(1) "}, {k2, "(2) "}, {k3, "(0) "}, {k4, "(2 adoptie) "}};
    const ClsOpnameGrid kinderen = vul(m, kKinderen);
    ASSERT_EQ(kinderen.rijen, 4);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(kinderen.getal(2, r), int(gevallen[r].kind));
        EXPECT_EQ(voorvoegsel(kinderen.cel(1, r), gevallen[r].kind), gevallen[r].voorvoegsel) << r;
    }
    // The first child of the selected relation is current; with the second selected, its child.
    EXPECT_EQ(kinderen.huidigeRijen, QList<int>{0});
    m.geselecteerdePartnerIndex = 1;
    // k2 in row 1 is the first child under the second relation. k4 also carries number 2 but comes
    // later.
    EXPECT_EQ(vul(m, kKinderen).huidigeRijen, QList<int>{1});
}

TEST_F(PersoonGridsTest, SoortwoordVertaaldMetZijnSpatie) {
    // The leading space is part of the key and of the translation. Without it in the translation,
    // the cell would read "(2adopted) ".
    ASSERT_TRUE(laadVertalingen("\" adoptie\" \" adopted\"\r\n"));
    ClsPersoonHoofdvenster m(ik, true);
    const ClsOpnameGrid kinderen = vul(m, kKinderen);
    // The table is shared by the whole program, so it must be emptied or later tests would get the
    // translated word.
    ClsVertaaltabel::leeg();
    EXPECT_EQ(voorvoegsel(kinderen.cel(1, 3), k4), "(2 adopted) ");
}

TEST_F(PersoonGridsTest, EenPartnerMetAlleKinderenGeeftGeenNummers) {
    const quint32 solo = persoon("Solo");
    const quint32 partner = persoon("Partner", "Smit", 0);
    const quint32 relatie = boom.relatie(solo, partner);
    const quint32 a = kind("A", 1950, {{solo, 0, relatie}, {partner, 0, relatie}});
    const quint32 b = kind("B", 1952, {{solo, 0, relatie}, {partner, 0, relatie}});
    ClsPersoonHoofdvenster m(solo, true);
    // With one partner, and both children from that relation, a number would tell nothing. The
    // checks below hold under this condition, so it is confirmed first.
    ASSERT_TRUE(m.kinderenZonderRelatienummer());
    const ClsOpnameGrid partners = vul(m, kPartners);
    EXPECT_FALSE(partners.cel(1, 0).contains("(1)"));
    const ClsOpnameGrid kinderen = vul(m, kKinderen);
    EXPECT_EQ(voorvoegsel(kinderen.cel(1, 0), a), "");
    EXPECT_EQ(voorvoegsel(kinderen.cel(1, 1), b), "");
    // Without relation numbers there are no children to tell apart by partner, and no row is made
    // current.
    EXPECT_TRUE(kinderen.huidigeRijen.isEmpty());
}

TEST_F(PersoonGridsTest, PartnerindexHersteldVoorHetGrid) {
    // The date 1920 puts the third partner last, at index 2.
    boom.relatie(ik, persoon("Cor", "Smit", 0), [](ClsRelatieRecord &r) { r.relatieDatum = jaar(1920); });
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.partners.size(), 3u);
    // Valid indexes are 0 to 2. Tried are one below, the first one above (3, equal to the size)
    // and one far above. The fill must correct the window's own field to 0, not just the row in
    // the grid.
    for (qint32 index : {-1, 3, 7}) {
        m.geselecteerdePartnerIndex = index;
        const ClsOpnameGrid grid = vul(m, kPartners);
        EXPECT_EQ(m.geselecteerdePartnerIndex, 0) << index;
        EXPECT_EQ(grid.huidigeRijen, QList<int>{0}) << index;
    }
    // The highest valid index must be left as it is.
    m.geselecteerdePartnerIndex = 2;
    EXPECT_EQ(vul(m, kPartners).huidigeRijen, QList<int>{2});
    EXPECT_EQ(m.geselecteerdePartnerIndex, 2);
}

// A family of one partner, as an import stores it: a relation that names the person alone, with no
// link; the person as husband or as wife.
TEST_F(PersoonGridsTest, EenRelatieZonderTweedePartnerKrijgtEenRijAchterDePartners) {
    for (const bool alsPersoon1 : {true, false}) {
        // The record from the first round stays in the database, so the second round finds one
        // more row: the new relation is at index 2 first and at index 3 next.
        ClsRelatieRecord r(db.nieuwRelatieId());
        (alsPersoon1 ? r.persoon1 : r.persoon2) = ik;
        // 1497 is earlier than both other relations, yet the row comes after the linked partners:
        // these relations are added at the end and not sorted in by date.
        r.relatieDatum = jaar(1497);
        ASSERT_TRUE(db.schrijfRelatie(r, false));
        ClsPersoonHoofdvenster m(ik, true);
        const std::size_t rij = alsPersoon1 ? 2 : 3;
        ASSERT_EQ(m.partners.size(), rij + 1) << alsPersoon1;
        EXPECT_EQ(m.partners[rij].koppeling.relatieId, r.relatieId);
        // Person id 0 marks the missing partner, so code that walks the partners cannot assume
        // that there is a person behind each entry.
        EXPECT_EQ(m.partners[rij].persoon.recordId(), 0u);
        const ClsOpnameGrid partners = vul(m, kPartners);
        ASSERT_EQ(partners.rijen, int(rij) + 1);
        EXPECT_EQ(partners.getal(2, int(rij)), 0); // no person to go to
        EXPECT_TRUE(partners.cel(1, int(rij)).contains(QString("(%1) Onbekend").arg(rij + 1)))
            << partners.cel(1, int(rij)).toStdString();
        // Selected, it is the relation that the relation tab shows; the children keep their numbers.
        m.selecteerRelatie(kPartners, 0, qint32(rij));
        EXPECT_EQ(m.geselecteerdeRelatieId, r.relatieId);
        ASSERT_EQ(m.relaties.size(), rij + 1);
        EXPECT_EQ(m.relaties[rij].relatie.relatieDatum, jaar(1497));
        // The extra partner row must not shift the numbering: k1 still belongs to number 1.
        EXPECT_EQ(voorvoegsel(vul(m, kKinderen).cel(1, 0), k1), "(1) ");
    }
    // Alone, the person has that relation as the one partner row.
    const quint32 alleen = persoon("Alleen");
    ClsRelatieRecord r(db.nieuwRelatieId());
    r.persoon1 = alleen;
    ASSERT_TRUE(db.schrijfRelatie(r, false));
    ClsPersoonHoofdvenster m(alleen, true);
    ASSERT_EQ(m.partners.size(), 1u);
    // A relation without a partner person can be selected like any other, so the index is 0 and
    // not -1.
    EXPECT_EQ(m.geselecteerdePartnerIndex, 0);
    EXPECT_EQ(m.geselecteerdeRelatieId, r.relatieId);
    // As the sole row it gets no number, unlike the "(3) Onbekend" of the first round above.
    EXPECT_EQ(vul(m, kPartners).cel(1, 0), "<FONT>Onbekend</FONT>");
}

TEST_F(PersoonGridsTest, OnbekendeCodeWistAlleenCelNulNul) {
    ClsPersoonHoofdvenster m(ik, true);
    ClsOpnameGrid grid;
    grid.zetAantalRijen(2);
    grid.zetCel(0, 0, "a");
    grid.zetCel(1, 0, "b");
    grid.zetCel(0, 1, "c");
    // An unknown code empties the one cell at column 0, row 0. The number of rows and the other
    // cells keep what they had.
    m.vulGrid(12345, grid);
    EXPECT_EQ(grid.rijen, 2);
    EXPECT_EQ(grid.kolom(0), (QStringList{"", "c"}));
    EXPECT_EQ(grid.cel(1, 0), "b");
}

TEST_F(PersoonGridsTest, GroepenMetVeroudering) {
    ClsGroepRecord familie;
    // The ampersand checks the escaping: cells hold markup, so a name must arrive as "Familie
    // &amp; co".
    familie.naam = ClsTestStamboom::tekst(db.groepnamen, "Familie & co");
    // This flag makes the image appear before the name; the other group lacks both.
    familie.vlaggen = ClsGroepRecord::verouderd;
    ASSERT_TRUE(db.voegGroepToe(familie));
    ClsGroepRecord leeg;
    leeg.naam = ClsTestStamboom::tekst(db.groepnamen, "Leeg");
    ASSERT_TRUE(db.voegGroepToe(leeg));
    // Each membership is stored in both directions, group to person and person to group. These
    // four records are two members, and the grid must show (2) and not 4.
    const std::vector<ClsGroepJoinRecord> leden = {{familie.id, 6, ik, 1}, {ik, 1, familie.id, 6},
                                                   {familie.id, 6, broer, 1}, {broer, 1, familie.id, 6}};
    ASSERT_TRUE(db.groepkoppelingen.voegRecordsToe(leden));
    ClsPersoonHoofdvenster m(ik, true);
    // The list is set by hand, which fixes the order and includes a group that the person does not
    // belong to.
    m.groepen = {familie, leeg};
    const ClsOpnameGrid grid = vul(m, kGroepen);
    EXPECT_EQ(grid.kolom(0), (QStringList{R"(<FONT><IMG src="idx:18">Familie &amp; co (2)</FONT>)",
                                          "<FONT>Leeg (0)</FONT>"}));
    // An empty list still gives one blank row, as with the family grids.
    m.groepen.clear();
    EXPECT_EQ(vul(m, kGroepen).kolom(0), QStringList{""});
}

class FeitenGridTest : public PersoonGridsTest {
protected:
    FeitenGridTest() {
        // Counts the requests to adapt the row heights. The base constructor has already run its
        // installation, so this assignment comes last and stays in force.
        nsGenealogieHaken::pasFeitenRijhoogtesAan = [this] { ++aanpassingen; };
    }
    // Adds five facts: two addresses, one occupation and two categories. The repeated address
    // tests a run of one kind, and the categories bring their own name and a note.
    void feiten() {
        for (int j : {1900, 1910})
            boom.feit(ik, nsFeitsoort::Adres, [&](ClsFeitRecord &f) { f.begindatum = jaar(j).waarde(); });
        boom.feit(ik, nsFeitsoort::Beroep);
        for (const char *categorie : {"Hobby", "Sport"})
            boom.feit(ik, nsFeitsoort::Categorie, [&](ClsFeitRecord &f) {
                f.waarde = ClsTestStamboom::tekst(db.categorieen, categorie);
                f.notitie = ClsTestStamboom::tekst(db.notities, QString("Over ") + categorie);
            });
    }
    int aanpassingen = 0;
};

TEST_F(FeitenGridTest, SoortKoptekstPerReeksEnNotitieInSamengevoegdeCel) {
    feiten();
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_EQ(m.feiten.size(), 5u);
    const ClsOpnameGrid grid = vul(m, kFeiten);
    // One heading row and five facts.
    EXPECT_EQ(grid.rijen, 6);
    // The kind is written in the first row of a run, so the second address has an empty cell.
    // Categories show their own name, so Hobby and Sport each get a heading.
    EXPECT_EQ(grid.kolom(0), (QStringList{"<FONT>Feit</FONT>", "<FONT><b>Adres</b></FONT>", "",
                                          "<FONT><b>Beroep</b></FONT>", "<FONT><b>Hobby</b></FONT>",
                                          "<FONT><b>Sport</b></FONT>"}));
    EXPECT_EQ(grid.cel(4, 0), "<FONT>Notitie</FONT>");
    EXPECT_EQ(grid.cel(1, 1), "vanaf 1900");
    // The categories' notes fill the joined columns 3 and 4; the other facts' notes go to column 4.
    using Plek = ClsOpnameGrid::Plek;
    EXPECT_EQ(grid.samengevoegd.keys().size(), 2);
    // A position is column then row, and the value is the span: from column 3 in row 5, two
    // columns wide and one row high.
    EXPECT_EQ(grid.samengevoegd.value(Plek{3, 5}), (QPair<int, int>{2, 1}));
    EXPECT_EQ(grid.cel(3, 5), "<FONT>Over Sport</FONT>");
    EXPECT_EQ(grid.cel(4, 1), "<FONT></FONT>");
    // Scroll bars go to the cell that holds the note: column 4 for the facts in rows 1 to 3, the
    // joined cell in column 3 for the categories in rows 4 and 5.
    EXPECT_EQ(grid.schuifbalken, (QSet<Plek>{{4, 1}, {4, 2}, {4, 3}, {3, 4}, {3, 5}}));
    EXPECT_EQ(aanpassingen, 1);

    // With column 4 hidden the category's empty content stays in 3 and its note goes to 4.
    ClsOpnameGrid verborgen = grid;
    // Width 0 means hidden. The copy still has the joined cells of the first fill, so filling it
    // again must also undo them.
    verborgen.breedtes[4] = 0;
    m.vulGrid(kFeiten, verborgen);
    EXPECT_TRUE(verborgen.samengevoegd.isEmpty());
    EXPECT_EQ(verborgen.cel(3, 5), "<FONT></FONT>");
    EXPECT_EQ(verborgen.cel(4, 5), "<FONT>Over Sport</FONT>");
    EXPECT_EQ(verborgen.schuifbalken, (QSet<Plek>{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}));
}

TEST_F(FeitenGridTest, GeenFeitenGeeftKopEnEenLegeRij) {
    ClsPersoonHoofdvenster m(ik, true);
    ASSERT_TRUE(m.feiten.empty());
    const ClsOpnameGrid grid = vul(m, kFeiten);
    // The heading row and one blank row.
    EXPECT_EQ(grid.rijen, 2);
    EXPECT_EQ(grid.kolom(2), (QStringList{"<FONT>Bron</FONT>", ""}));
    EXPECT_EQ(grid.cel(4, 1), "");
    // The row heights are adapted after a fill without facts too, once per fill.
    EXPECT_EQ(aanpassingen, 1);
    // Without a main window nothing is called.
    nsGenealogieHaken::pasFeitenRijhoogtesAan = nullptr;
    // The hook may be empty, so the fill has to test it before the call and still complete both
    // rows.
    EXPECT_EQ(vul(m, kFeiten).rijen, 2);
}
