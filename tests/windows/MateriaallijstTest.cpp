// The linked-media list's cells, header, publish state, position and quick search.
#include "windows/MateriaalFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "windows/nsMateriaalOverzicht.h"
#include "windows/nsMateriaallijst.h"
#include "windows/nsMateriaallijstZoeken.h"

namespace {
using namespace nsMateriaallijst;
using Invoer = nsMateriaallijstZoeken::Invoer;

class Materiaallijst : public MateriaalFixture {
protected:
    // record() dereferences the result of its lookup, so the id must be in the media list.
    QString cel(quint32 id, qint32 kolom) { return celTekst(boom.db, record(id), kolom); }
    qint32 zoek(const std::vector<Invoer> &invoer) { return nsMateriaallijstZoeken::zoekRij(boom.db, invoer); }
    // Positions count from 0 in the current sort order, so the same position can give another id
    // after sorteerOp.
    quint32 idOp(qint32 positie) { return boom.db.materiaallijst[quint32(positie)]->id; }
};

TEST_F(Materiaallijst, CellenUitHetOpgeslagenPad) {
    // The stored path has backslashes and the cell shows forward slashes. The type is put in lower
    // case while the name keeps .JPG, and 1025 bytes are shown as 2 kB.
    bestand("a/b/c.JPG", 1025);
    const quint32 m = materiaal("a\\b\\c.JPG", 1, {}, "Omschrijving");
    // No file is made for this record, and its name has no dot. The type is then empty, and the
    // missing file shows as a dash with size 0.
    const quint32 zonderPunt = materiaal("map\\LEESMIJ");
    EXPECT_EQ(cel(m, Nummer), QString::number(m));
    EXPECT_EQ(cel(m, Pad), "a/b/");
    EXPECT_EQ(cel(m, Naam), "c.JPG");
    EXPECT_EQ(cel(m, Type), ".jpg");
    EXPECT_EQ(cel(m, Omschrijving), "Omschrijving");
    EXPECT_EQ(cel(m, Bestaand), vinkje);
    EXPECT_EQ(cel(m, Grootte), "2");
    EXPECT_EQ(cel(zonderPunt, Type), "");
    EXPECT_EQ(cel(zonderPunt, Naam), "LEESMIJ");
    // A missing file keeps its parts from the path.
    EXPECT_EQ(cel(zonderPunt, Bestaand), "-");
    EXPECT_EQ(cel(zonderPunt, Grootte), "0");
    // A column number without a column gives an empty cell.
    EXPECT_EQ(cel(m, 9), "");
}

TEST_F(Materiaallijst, GroottesInKiBNaarBoven) {
    const struct {
        qint64 bytes;
        const char *kb;
    } gevallen[] = {{0, "0"}, {1, "1"}, {1024, "1"}, {1025, "2"}};
    // Sizes are rounded up to whole units of 1024 bytes: 1 byte already gives 1, 1024 still gives
    // 1 and 1025 gives 2. An empty file stays at 0.
    for (const auto &g : gevallen) {
        const QString naam = QStringLiteral("f%1.bin").arg(g.bytes);
        bestand(naam, g.bytes);
        EXPECT_EQ(cel(materiaal(naam), Grootte), g.kb) << g.bytes;
    }
}

TEST_F(Materiaallijst, PubliekDoorEigenVlagEnKoppelingen) {
    EXPECT_EQ(cel(materiaal("a.jpg", 1), Publiek), vinkje);
    EXPECT_EQ(cel(materiaal("b.jpg", 0), Publiek), "-");
    // The record is public but one of its two links is not. Such a mix shows both signs, whereas a
    // flag and links that agree, as for d.jpg below, show one.
    const quint32 afwijkend = materiaal("c.jpg", 1, {1, 0});
    EXPECT_EQ(cel(afwijkend, Publiek), "- / " + vinkje);
    EXPECT_EQ(cel(afwijkend, Koppelingen), "2");
    EXPECT_EQ(cel(materiaal("d.jpg", 0, {0}), Publiek), "-");
    EXPECT_EQ(aantalKoppelingen(boom.db.materiaalkoppelingen, afwijkend, kSoortMateriaal), 2u);
}

TEST_F(Materiaallijst, KopVetMetSorteerplaats) {
    // SetUp has put the default sort columns in place, with Naam first, hence the (1). A column
    // outside the sort gets neither number nor bold, even when bold is asked for.
    const auto &s = nsProgrammaSettings::MaterialList::ColumnSort;
    EXPECT_EQ(kolomtitel(true, Naam, s.data(), aantal), "<b>Naam (1)</b>");
    EXPECT_EQ(kolomtitel(false, Naam, s.data(), aantal), "Naam (1)");
    EXPECT_EQ(kolomtitel(true, Pad, s.data(), aantal), "Pad");
    EXPECT_EQ(kolomtitel(true, Grootte, s.data(), aantal), "Grootte (kB)");
    EXPECT_EQ(menuTitel(Nummer), "Materiaalnummer");
}

TEST_F(Materiaallijst, PositieIsOndergrens) {
    // A record that is empty has no position at all, which differs from a probe that sorts after
    // everything.
    EXPECT_EQ(positieInLijst(boom.db, ClsMateriaalRecord()), -1);
    for (const char *naam : {"b.jpg", "d.jpg", "f.jpg"})
        materiaal(QString::fromLatin1(naam));
    // Sorting comes after adding, since the position is found by comparing in sort order.
    sorteerOp({Naam});
    for (qint32 i = 0; i < 3; ++i)
        EXPECT_EQ(positieInLijst(boom.db, record(idOp(i))), i);
    // The probe has a path but no id and is not in the list. c.jpg falls between b.jpg and d.jpg,
    // so the position is 1, that of d.jpg.
    const auto probe = [&](const char *naam) {
        ClsMateriaalRecord r;
        r.pad = ClsTestStamboom::tekst(boom.db.materiaalteksten, QString::fromLatin1(naam));
        return positieInLijst(boom.db, r);
    };
    EXPECT_EQ(probe("a.jpg"), 0);
    EXPECT_EQ(probe("c.jpg"), 1);
    EXPECT_EQ(probe("z.jpg"), 2); // none qualifies: the last position
}

TEST_F(Materiaallijst, ZoekenOpNaamEnType) {
    for (const char *naam : {"opa.png", "opa.jpg", "oma.jpg", "tante.gif"})
        materiaal(QString::fromLatin1(naam));
    // The search follows the sort order. With the type as second column opa.jpg comes before
    // opa.png, so typing op finds the .jpg first.
    sorteerOp({Naam, Type});
    const auto naamVan = [&](qint32 p) { return cel(idOp(p), Naam); };
    EXPECT_EQ(naamVan(zoek({{Naam, "op"}})), "opa.jpg");
    EXPECT_EQ(naamVan(zoek({{Naam, "opa"}, {Type, ".p"}})), "opa.png");
    EXPECT_EQ(naamVan(zoek({{Naam, "t"}})), "tante.gif");
    // The typed type is compared as typed: an upper-case letter never matches.
    EXPECT_EQ(naamVan(zoek({{Naam, "opa"}, {Type, ".P"}})), "opa.jpg");
}

TEST_F(Materiaallijst, ZoekenOpBestaandKoppelingenEnGrootte) {
    bestand("groot.jpg", 5000);
    bestand("klein.jpg", 100);
    const quint32 groot = materiaal("groot.jpg");
    const quint32 klein = materiaal("klein.jpg", 1, {1});
    const quint32 weg = materiaal("weg.jpg", 1, {1, 1});
    sorteerOp({Bestaand});
    // The missing file sorts first, at position 0, so the first existing one is at 1. The test
    // leaves open which of the two files that is.
    EXPECT_EQ(idOp(zoek({{Bestaand, "v"}})), boom.db.materiaallijst[1]->id);
    EXPECT_EQ(idOp(zoek({{Bestaand, "-"}})), weg);
    EXPECT_EQ(zoek({{Bestaand, "x"}}), 0); // the empty probe counts as missing
    sorteerOp({Koppelingen});
    EXPECT_EQ(idOp(zoek({{Koppelingen, "1"}})), klein);
    EXPECT_EQ(idOp(zoek({{Koppelingen, "2"}})), weg);
    EXPECT_EQ(idOp(zoek({{Koppelingen, "0"}})), groot);
    sorteerOp({Grootte});
    // The sizes shown are 0, 1 and 5 kB, the last from 5000 bytes. No file is exactly 3 kB, so the
    // search stops at the first that is at least as large.
    EXPECT_EQ(idOp(zoek({{Grootte, "3"}})), groot);
    // Made here because the next search raises messages: one for each numeric column with
    // something other than digits. Both entries are then left out and the search gives 0.
    ClsGescripteVraagDialoog dialoog;
    EXPECT_EQ(zoek({{Grootte, "abc"}, {Nummer, "x"}}), 0);
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.contains("Alleen cijfers zijn toegestaan."));
}

TEST_F(Materiaallijst, AantallenNaZoeken) {
    for (const char *naam : {"a.jpg", "b.jpg", "c.png"})
        materiaal(QString::fromLatin1(naam));
    sorteerOp({Type});
    // Sorted by type, the two .jpg records are adjacent at the front and the count is 2. A column
    // such as Grootte gives no count text, and neither does row -1.
    const qint32 rij = zoek({{Type, ".j"}});
    EXPECT_EQ(nsMateriaallijstZoeken::aantalTekst(boom.db, rij, {Type, ".j"}), "Aantal met type .j: 2");
    EXPECT_EQ(nsMateriaallijstZoeken::aantalTekst(boom.db, rij, {Grootte, "1"}), "");
    EXPECT_EQ(nsMateriaallijstZoeken::aantalTekst(boom.db, -1, {Pad, ""}), "");
}

} // namespace

namespace {

// The overview's rows in order, selected ones only, values encoded; a tree closed meanwhile stops it.
TEST(MateriaalOverzicht, GeselecteerdeRijenEnStoppen) {
    nsMateriaalOverzicht::Opdracht o;
    o.titel = QStringLiteral("Materiaallijst");
    o.stamboomnaam = QStringLiteral("Boom");
    o.koppen = {QStringLiteral("Naam"), QStringLiteral("Grootte (kB)")};
    o.aantal = 3;
    // Leaves out the middle row, so the result must hold rows 0 and 2 in that order.
    o.geselecteerd = [](qint32 i) { return i != 1; };
    // The angle brackets check that values are encoded; written as they are, they would be read as
    // tags.
    o.waarden = [](qint32 i) { return QStringList{QStringLiteral("a<%1>").arg(i), QString::number(i)}; };
    EXPECT_EQ(nsMateriaalOverzicht::schrijf(o),
              "<p><b>Materiaallijst Boom</b></p><table><tr><td><i>Naam</i></td><td><i>Grootte (kB)</i></td></tr>"
              "<tr><td>a&lt;0&gt;</td><td>0</td></tr><tr><td>a&lt;2&gt;</td><td>2</td></tr></table>");
    int gevraagd = 0;
    // Says yes once and then no. The result must be null, not a partly filled table, and the count
    // of 2 shows that nothing is asked after the refusal.
    o.doorgaan = [&] { return ++gevraagd < 2; };
    EXPECT_TRUE(nsMateriaalOverzicht::schrijf(o).isNull());
    EXPECT_EQ(gevraagd, 2);
}

} // namespace
