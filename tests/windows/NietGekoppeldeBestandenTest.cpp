// The unlinked files of a real media folder: the linked test, the walk, the order and the search.
#include "windows/MateriaalFixture.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "windows/ClsNietGekoppeldeBestanden.h"

#include <sys/stat.h>

namespace {
namespace ML = nsProgrammaSettings::MaterialList;
using Lijst = ClsNietGekoppeldeBestanden;

// Files are made in the folder map, some are linked through materiaal, and lees then builds a list
// from the folder and boom.db. The list gets its order from the global NietGekoppeldColumnSort at
// construction, so sorteerOp has to run before lees. The checks compare the resulting files and
// subfolders, the cell texts, and the row that a search lands on.
class NietGekoppeld : public MateriaalFixture {
protected:
    Lijst lees() {
        Lijst lijst(ML::NietGekoppeldColumnSort.data());
        lijst.leesIn(boom.db);
        return lijst;
    }
    void sorteerOp(std::initializer_list<qint32> kolommen) {
        // Old sort columns are cleared first. An entry holds the column number plus one, so that 0
        // can mean "no column" and column 0 can still be sorted on.
        ML::NietGekoppeldColumnSort.fill(0);
        size_t i = 0;
        for (const qint32 k : kolommen)
            ML::NietGekoppeldColumnSort[i++] = k + 1;
    }
};

TEST_F(NietGekoppeld, GekoppeldZonderAanzienVanHoofdletters) {
    bestand("foto's/opa.jpg");
    bestand("foto's/oma.jpg");
    bestand("los.txt");
    // Both the separator and the case differ from "foto's/opa.jpg" on disk, and still the two must
    // match.
    materiaal("Foto's\\Opa.JPG");
    materiaal(map.pad("foto's/oma.jpg")); // a full stored path inside the folder (an import's) links its file
    const Lijst lijst = lees();
    EXPECT_EQ(lijst.bestanden, QStringList({"los.txt"}));
    // The folder stays in the list although both of its files are linked.
    EXPECT_EQ(lijst.submappen, QStringList({"foto's"}));
}

TEST_F(NietGekoppeld, VerborgenBestandenEnElkeDiepte) {
    bestand(".verborgen");
    // One byte over 1 KiB, to show that sizes are rounded up: 1025 bytes gives "2" below.
    bestand("a/b/c/d/diep.JPG", 1025);
    bestand("B/x.png");
    const Lijst lijst = lees();
    // Files directly in the folder come first, and the paths after them ignore case, with "a"
    // before "B". The subfolders on the next line do put capitals first.
    EXPECT_EQ(lijst.bestanden, QStringList({".verborgen", "a/b/c/d/diep.JPG", "B/x.png"}));
    EXPECT_EQ(lijst.submappen, QStringList({"B", "a", "a/b", "a/b/c", "a/b/c/d"})); // ordinal
    EXPECT_EQ(Lijst::celTekst(".verborgen", Lijst::Pad), "");
    EXPECT_EQ(Lijst::celTekst("a/b/c/d/diep.JPG", Lijst::Pad), "a/b/c/d/");
    EXPECT_EQ(Lijst::celTekst("a/b/c/d/diep.JPG", Lijst::Naam), "diep.JPG");
    EXPECT_EQ(Lijst::celTekst("a/b/c/d/diep.JPG", Lijst::Type), ".jpg");
    EXPECT_EQ(Lijst::celTekst("a/b/c/d/diep.JPG", Lijst::Grootte), "2");
    EXPECT_EQ(Lijst::celTekst("weg.jpg", Lijst::Grootte), "0");
}

TEST_F(NietGekoppeld, FifoEnMaplusHangenNiet) {
    bestand("echt.jpg");
    // Opening a pipe that has no writer blocks, so neither the walk nor grootteInKB may open it.
    // It is left out of the list and its size is 0.
    ASSERT_EQ(mkfifo(map.pad("pijp.jpg").toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(map.pad("lus")));
    // The link points back to its own parent. Following it would never end, so "lus/terug" does
    // not appear as a subfolder.
    ASSERT_TRUE(QFile::link(map.pad("lus"), map.pad("lus/terug")));
    const Lijst lijst = lees();
    EXPECT_EQ(lijst.bestanden, QStringList({"echt.jpg"}));
    EXPECT_EQ(lijst.submappen, QStringList({"lus"}));
    EXPECT_EQ(Lijst::grootteInKB("pijp.jpg"), 0);
}

TEST_F(NietGekoppeld, LegeOfKorteMateriaalmapGeeftNiets) {
    bestand("a.jpg");
    // A path this short yields an empty list, which keeps the walk from covering the whole disk.
    nsEigenschappen::materiaalmap = QStringLiteral("/");
    EXPECT_TRUE(lees().bestanden.isEmpty());
    nsEigenschappen::materiaalmap = map.pad("bestaat-niet");
    EXPECT_TRUE(lees().bestanden.isEmpty());
}

TEST_F(NietGekoppeld, VolgordeOpGrootteInKiB) {
    bestand("c.bin", 900);
    bestand("a.bin", 2000);
    bestand("b.bin", 100);
    sorteerOp({Lijst::Grootte});
    const Lijst lijst = lees();
    EXPECT_FALSE(lijst.komtEerder("b.bin", "c.bin")); // 100 and 900 bytes are both 1 kB
    EXPECT_FALSE(lijst.komtEerder("c.bin", "b.bin"));
    EXPECT_TRUE(lijst.komtEerder("c.bin", "a.bin"));
    EXPECT_EQ(lijst.bestanden.last(), "a.bin");
    // The sort column has a bold heading with its rank in the sorting; the others are plain.
    EXPECT_EQ(lijst.kopTekst(Lijst::Grootte), "<b>Grootte (kB) (1)</b>");
    EXPECT_EQ(lijst.kopTekst(Lijst::Pad), "Pad");
}

TEST_F(NietGekoppeld, ZoekenOpMapEnNaam) {
    for (const char *p : {"top.jpg", "Foto/a.jpg", "Foto/b.jpg", "bar/c.jpg", "bar/d.jpg"})
        bestand(QString::fromLatin1(p));
    const Lijst lijst = lees();
    ASSERT_EQ(lijst.bestanden, QStringList({"top.jpg", "bar/c.jpg", "bar/d.jpg", "Foto/a.jpg", "Foto/b.jpg"}));
    // Turns the row found into its file name, which makes the expectations readable.
    const auto zoek = [&](const QList<Lijst::Invoer> &invoer) { return lijst.bestanden[lijst.zoekRij(invoer)]; };
    // Ordinal and case-sensitive: "F" completes to "Foto", "b" to "bar".
    EXPECT_EQ(zoek({{Lijst::Pad, "F"}}), "Foto/a.jpg");
    EXPECT_EQ(zoek({{Lijst::Pad, "b"}}), "bar/c.jpg");
    EXPECT_EQ(zoek({{Lijst::Pad, "F"}, {Lijst::Naam, "b"}}), "Foto/b.jpg");
    // A folder after every subfolder stays as typed; nothing after it gives the last row.
    EXPECT_EQ(zoek({{Lijst::Pad, "zz"}}), "Foto/b.jpg");
    EXPECT_EQ(zoek({}), "top.jpg");
}

TEST_F(NietGekoppeld, ZoekenOpGrootte) {
    bestand("a.bin", 10);
    bestand("b.bin", 200 * 1024);
    bestand("c.bin", 10);
    const Lijst lijst = lees();
    ClsGescripteVraagDialoog dialoog;
    // The sizes are 1, 200 and 1 kB, so row 1 is the first of at least 100. For -1 the first row
    // already qualifies.
    EXPECT_EQ(lijst.zoekRij({{Lijst::Grootte, "100"}}), 1);
    EXPECT_EQ(lijst.zoekRij({{Lijst::Grootte, "-1"}}), 0);
    EXPECT_EQ(lijst.zoekRij({{Lijst::Grootte, "1e3"}, {Lijst::Naam, "c"}}), 2);
    // The three searches together show exactly one message.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_TRUE(dialoog.getoond()[0].tekst.contains("Alleen cijfers zijn toegestaan."));
    EXPECT_TRUE(dialoog.getoond().isEmpty() || dialoog.getoond()[0].soort == 2);
    // Never read in, so it has no rows. The search still returns 0, so a caller must check for an
    // empty list before using the row.
    const Lijst leeg(ML::NietGekoppeldColumnSort.data());
    EXPECT_EQ(leeg.zoekRij({{Lijst::Naam, "x"}}), 0);
}

} // namespace
