// The fact texts read from the open tree and the two fact orders.
#include "RecordopslagFixture.h"

#include "database/ActieveDatabase.h"
#include "database/ClsFeitVergelijkRecord.h"

#include <algorithm>

namespace {
// Day and month are 0 in each date made here, so two of them can differ only in the year and the
// qualifier.
quint32 jaar(int j, eDatumKwalificatie k = eDatumKwalificatie::Exact) {
    ClsDatum d = ClsDatum::vanDagMaandJaar(0, 0, j);
    d.zetKwalificatie(k);
    return d.waarde();
}

// The fact texts are asked for without naming a tree: the record's methods look their text ids up
// through the global actieveDatabase, so each test needs it set before its first call.
class FeitTekstenTest : public RecordopslagTest {
protected:
    FeitTekstenTest() { actieveDatabase = &db; }
    // Runs before the base class destroys db, so the global does not point at a tree that is gone.
    ~FeitTekstenTest() override { actieveDatabase = nullptr; }
    quint32 tekst(ClsBestandMetTekstrecords &tabel, const char *t) { return ClsTestStamboom::tekst(tabel, QString::fromUtf8(t)); }

    // The slot number follows the id, so facts that tie on all else sort by id, unless a test sets
    // recordnummer apart.
    ClsFeitRecord feit(qint32 soort, quint32 id = 0) {
        ClsFeitRecord f;
        f.soort = soort;
        f.id = id;
        f.recordnummer = id;
        return f;
    }
    // The ids of the facts in the order the comparator gives them.
    template <typename Cmp> std::vector<quint32> volgorde(std::vector<ClsFeitRecord> feiten, Cmp cmp) {
        // std::sort does not keep equal elements in their given order, so the expected ids are
        // only certain when cmp separates every pair, in the end by slot number.
        std::sort(feiten.begin(), feiten.end(), cmp);
        std::vector<quint32> ids;
        for (const auto &f : feiten)
            ids.push_back(f.id);
        return ids;
    }
};
} // namespace

TEST_F(FeitTekstenTest, SoortEnOmschrijving) {
    ClsFeitRecord adres = feit(0);
    adres.waarde = tekst(db.straten, "Dorpsstraat 1");
    adres.zetPostcode("1234 AB");
    adres.plaats = tekst(db.plaatsen, "Utrecht");
    adres.land = tekst(db.landen, "Nederland");
    ClsFeitRecord landAlleen = feit(0);
    landAlleen.land = adres.land;
    ClsFeitRecord beroep = feit(1);
    beroep.beroep = tekst(db.beroepen, "bakker & slager");
    ClsFeitRecord categorie = feit(3);
    categorie.waarde = tekst(db.categorieen, "Lidmaatschap");
    ClsFeitRecord titel = feit(9);
    titel.waarde = tekst(db.titels, "<i>jonkheer</i>");
    ClsFeitRecord onbekendeTekst = feit(2);
    // No religion text was stored under this id; the lookup must give an empty text while the kind
    // keeps its name.
    onbekendeTekst.religie = 999;

    // Empty parts of an address leave no separator behind: with only a country the text is
    // "Nederland". A category's text serves as its kind name, so its description stays empty.
    // Texts come out escaped for HTML.
    const struct {
        ClsFeitRecord f;
        const char *soort;
        const char *omschrijving;
    } gevallen[] = {
        {adres, "Adres", "Dorpsstraat 1, 1234 AB, Utrecht, Nederland"},
        {landAlleen, "Adres", "Nederland"},
        {feit(0), "Adres", ""},
        {beroep, "Beroep", "bakker &amp; slager"},
        {onbekendeTekst, "Religie", ""},
        {categorie, "Lidmaatschap", ""},
        {feit(3), "", ""},
        {titel, "Titel", "&lt;i&gt;jonkheer&lt;/i&gt;"},
        {feit(10), "Vermelding", ""},
        {feit(11), "", ""},
        {feit(-1), "", ""},
    };
    for (const auto &g : gevallen) {
        EXPECT_EQ(g.f.soortAlsTekst(), QString::fromUtf8(g.soort)) << g.soort << g.f.soort;
        EXPECT_EQ(g.f.omschrijving(), QString::fromUtf8(g.omschrijving)) << g.omschrijving;
    }

    ClsFeitRecord metBron = feit(1);
    metBron.bron = tekst(db.bronnen, "Akte 12 <b>");
    metBron.notitie = tekst(db.notities, "regel 1\nregel 2");
    EXPECT_EQ(metBron.bronAlsTekst(), QStringLiteral("Akte 12 &lt;b&gt;"));
    EXPECT_EQ(metBron.notitieAlsTekst(), QStringLiteral("regel 1<br />regel 2"));
    EXPECT_EQ(feit(1).bronAlsTekst(), QString());

    actieveDatabase = nullptr; // without a tree only the fixed kind names remain
    EXPECT_EQ(beroep.soortAlsTekst(), QStringLiteral("Beroep"));
    EXPECT_EQ(beroep.omschrijving(), QString());
    // A category's name is itself a stored text, so it disappears with the tree.
    EXPECT_EQ(categorie.soortAlsTekst(), QString());
    EXPECT_EQ(metBron.bronAlsTekst(), QString());
}

TEST_F(FeitTekstenTest, VolgordeVanDeFeitenlijst) {
    ClsFeitRecord titel = feit(9, 1), adres = feit(0, 2), beroep = feit(1, 3);
    ClsFeitRecord categorieB = feit(3, 4), categorieA = feit(3, 5), zonderCategorie = feit(3, 6);
    // "aandeel" must come before "Bestuur" although a capital B has the lower character code, so
    // names compare without regard to case. The slots, 4 for "Bestuur" and 5 for "aandeel", would
    // also give the opposite order.
    categorieB.waarde = tekst(db.categorieen, "Bestuur");
    categorieA.waarde = tekst(db.categorieen, "aandeel");
    const ClsFeitVergelijkRecord cmp(&db, true);
    // Fixed kinds by name, category facts last and by their names (an empty one first).
    EXPECT_EQ(volgorde({categorieB, titel, zonderCategorie, beroep, categorieA, adres}, cmp),
              (std::vector<quint32>{2, 3, 1, 6, 5, 4}));

    // Within a kind: no date first, the first date (start, else end), the second date (end, else
    // today), then the content text, the note, and the slot number.
    ClsFeitRecord geen = feit(1, 10), vanaf1850 = feit(1, 11), tot1840 = feit(1, 12), tot1900 = feit(1, 13);
    ClsFeitRecord open1850 = feit(1, 14);
    vanaf1850.begindatum = jaar(1850);
    vanaf1850.einddatum = jaar(1860);
    tot1840.einddatum = jaar(1840);
    tot1900.begindatum = jaar(1850);
    tot1900.einddatum = jaar(1900);
    open1850.begindatum = jaar(1850); // open end: today
    // Traced: 10 has no date, 12 counts from its end 1840, and the other three start in 1850 and
    // are ordered by their ends 1860, 1900 and today. Were an open end taken as empty, 14 would
    // come before 11.
    EXPECT_EQ(volgorde({open1850, tot1900, vanaf1850, tot1840, geen}, cmp),
              (std::vector<quint32>{10, 12, 11, 13, 14}));

    ClsFeitRecord smid = feit(1, 20), bakker = feit(1, 21), bakker2 = feit(1, 22), bakkerNotitie = feit(1, 23);
    smid.beroep = tekst(db.beroepen, "smid");
    bakker.beroep = bakker2.beroep = bakkerNotitie.beroep = tekst(db.beroepen, "Bakker");
    bakkerNotitie.notitie = tekst(db.notities, "a");
    // Id 22 now sorts before 21, which shows that the slot decides and not the id.
    bakker2.recordnummer = 2; // below bakker's 21
    EXPECT_EQ(volgorde({smid, bakkerNotitie, bakker, bakker2}, cmp), (std::vector<quint32>{22, 21, 23, 20}));
    // Without the slot number two otherwise equal facts are equivalent.
    const ClsFeitVergelijkRecord zonder(&db, false);
    // False in both directions is how a comparator says that two facts are equivalent.
    EXPECT_FALSE(zonder(bakker, bakker2));
    EXPECT_FALSE(zonder(bakker2, bakker));
    EXPECT_TRUE(cmp(bakker2, bakker));
}

TEST_F(FeitTekstenTest, VolgordeOpDatum) {
    ClsFeitRecord a = feit(9, 1), b = feit(0, 2), c = feit(1, 3), d = feit(3, 4);
    a.begindatum = jaar(1900);
    b.begindatum = jaar(1900);
    b.einddatum = jaar(1910);
    c.einddatum = jaar(1800);
    d.begindatum = jaar(1900, eDatumKwalificatie::Voor);
    // Kind does not lead here: c sorts on its end 1800, d precedes a because "voor 1900" comes
    // before plain 1900, and a, without an end, precedes b, which ends in 1910.
    EXPECT_EQ(volgorde({a, b, c, d}, ClsFeitVergelijkDatum{}), (std::vector<quint32>{3, 4, 1, 2}));
    ClsFeitRecord a2 = a;
    a2.id = 5;
    // The copy has the higher id but the lower slot, and still comes first.
    a2.recordnummer = 0;
    EXPECT_TRUE(ClsFeitVergelijkDatum{}(a2, a));
}
