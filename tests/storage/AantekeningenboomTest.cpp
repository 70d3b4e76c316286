// The notes tree file: its bytes, reading back, refusing damaged files and the crash-safe rewrite.
#include "RecordbestandFixture.h"

#include "storage/ClsBestandMetAantekeningNoderecords.h"
#include "storage/nsZusterbestanden.h"

#include "foundation/nsBestand.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"

namespace {
// The notes window's tree view as a list of nodes in pre-order.
struct Boom : IAantekeningenboom {
    // Tests set this directly as the tree to save, and read it to see what laadBoom delivered.
    QList<ClsAantekeningKnoop> lijst;
    QList<ClsAantekeningKnoop> knopen() const override { return lijst; }
    void vul(const QList<ClsAantekeningKnoop> &k) override { lijst = k; }
};

// A node is the title length in bytes, the UTF-16 title without terminator, the text id, the child
// count and one byte for expanded. "abc" therefore starts with length 6 and takes 6 + 6 bytes more
// than the three numbers and the last byte.
QByteArray knoopbytes(const QString &titel, quint32 id, quint32 kinderen, quint8 uitgeklapt) {
    return woord(quint32(titel.size() * 2)) +
           QByteArray(reinterpret_cast<const char *>(titel.utf16()), titel.size() * 2) + woord(id) +
           woord(kinderen) + QByteArray(1, char(uitgeklapt));
}

// Two top-level nodes, the first with two children.
const QList<ClsAantekeningKnoop> voorbeeld{
    {"abc", 7, 2, true}, {"Kind", 0, 0, false}, {"Kind 2", 7, 0, false}, {"Twee", 9, 0, false}};
// The leading number counts all four nodes, not just the two at top level.
const QByteArray voorbeeldBytes = woord(4) + knoopbytes("abc", 7, 2, 1) + knoopbytes("Kind", 0, 0, 0) +
                                  knoopbytes("Kind 2", 7, 0, 0) + knoopbytes("Twee", 9, 0, 0);

// Gives a test its own folder with an initialised, still empty file and a tree view in memory. The
// order of the members matters: naam is built from map, so map has to come first.
class Aantekeningenboom : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString naam = map.pad("boom_at.kwl");
    ClsBestandMetAantekeningNoderecords bestand;
    Boom boom;

    void SetUp() override {
        bestand.initialiseer(naam);
        bestand.boomweergave = &boom;
    }
};

// Compares the whole message. An exception of another type is not caught here and so fails the
// test by itself.
void verwachtFout(const std::function<void()> &actie, const QString &melding) {
    try {
        actie();
        ADD_FAILURE() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), melding);
    }
}
} // namespace

TEST_F(Aantekeningenboom, BytesVanEenBoomInVoorvolgorde) {
    EXPECT_EQ(bestand.alias, "AantekeningNodes");
    EXPECT_EQ(leesBytes(naam), QByteArray()); // created empty
    boom.lijst = voorbeeld;
    bestand.bewaarBoom();
    EXPECT_EQ(leesBytes(naam), voorbeeldBytes);
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // The 3 put in beforehand shows that ids are added to the set. The 0 of "Kind" is left out,
    // and the 7 that two nodes share appears once.
    std::set<quint32> ids{3};
    bestand.verzamelTekstIds(ids);
    EXPECT_EQ(ids, (std::set<quint32>{3, 7, 9}));
    // Reading takes the archive mark off again; only read-only remains.
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    boom.lijst.clear();
    bestand.laadBoom();
    EXPECT_EQ(boom.lijst, voorbeeld);
}

TEST_F(Aantekeningenboom, LegeBomen) {
    std::set<quint32> ids;
    bestand.verzamelTekstIds(ids); // the 0-byte file of a new tree
    EXPECT_TRUE(ids.empty());
    // A saved empty tree is a count of zero, 4 bytes long, unlike the 0-byte file of a new tree;
    // both are valid.
    bestand.bewaarBoom();
    EXPECT_EQ(leesBytes(naam), woord(0));
    bestand.verzamelTekstIds(ids);
    EXPECT_TRUE(ids.empty());
    bestand.sluit();
    bestand.bewaar();
    // Asking for memory mode has no effect on this file: modus stays directeModus.
    bestand.zetModus(geheugenModus);
    EXPECT_EQ(leesBytes(naam), woord(0));
    EXPECT_EQ(bestand.bestandsgrootte(), 4u);
    EXPECT_EQ(bestand.modus, directeModus);
}

TEST_F(Aantekeningenboom, BeschadigdBestandWordtGeweigerd) {
    // Two sound nodes precede the damage, and the count of 3 written below makes the reader go on
    // into the tail.
    const QByteArray eerste = knoopbytes("Een", 5, 1, 1) + knoopbytes("Kind", 6, 0, 0);
    const QByteArray laatste = knoopbytes("Laatste", 8, 0, 1);
    struct Geval {
        const char *naam;
        QByteArray staart;
    };
    // The first tail keeps the 4 length bytes and the 14 bytes of "Laatste", so the numbers after
    // it are missing. 0xFFFFFFFE is -2 when read as signed and is even, so a test for odd lengths
    // alone would let it through. In "kinderen ontbreken" the count is used up by "Ouder" itself,
    // leaving no room for its two children.
    for (const Geval &g :
         {Geval{"na de titel afgekapt", laatste.left(4 + 14)}, Geval{"zonder uitgeklapt", laatste.chopped(1)},
          Geval{"titel voorbij het einde", woord(1000) + laatste.mid(4)},
          Geval{"negatieve titellengte", woord(0xFFFFFFFE) + laatste.mid(4)},
          Geval{"oneven titellengte", woord(3) + laatste.mid(4)},
          Geval{"te veel kinderen", knoopbytes("Ouder", 8, 0x7FFFFFFF, 1)},
          Geval{"kinderen ontbreken", knoopbytes("Ouder", 8, 2, 1) + knoopbytes("Kind", 0, 0, 0)},
          Geval{"losse bytes", QByteArray("xy")}}) {
        SCOPED_TRACE(g.naam);
        schrijfBytes(naam, woord(3) + eerste + g.staart);
        std::set<quint32> ids;
        verwachtFout([&] { bestand.verzamelTekstIds(ids); }, "Fout in aantekeningenbestand");
        EXPECT_TRUE(ids.count(5) && ids.count(6)); // the nodes before the damage
        verwachtFout([&] { bestand.laadBoom(); }, "Fout in aantekeningenbestand");
        // Loading throws, yet still hands the view the nodes it could read.
        ASSERT_GE(boom.lijst.size(), 2);
        EXPECT_EQ(boom.lijst[0], (ClsAantekeningKnoop{"Een", 5, 1, true}));
        // What is shown adds up: every child count is the number of children read.
        quint32 kinderen = 0;
        for (const auto &k : boom.lijst)
            kinderen += k.aantalKinderen;
        // Top-level nodes are nobody's child, so the sum stays below the number of nodes. Keeping
        // the 0x7FFFFFFF of "Ouder" would break this at once.
        EXPECT_LE(kinderen, quint32(boom.lijst.size()));
        EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_READONLY);
    }
}

TEST_F(Aantekeningenboom, EenTotOnderDeTelAfgekaptBestandWordtGeweigerd) {
    // Length 0 is missing on purpose, since an empty file is a valid empty tree; from 4 bytes on
    // the count is complete.
    for (const int lengte : {1, 2, 3}) {
        SCOPED_TRACE(lengte);
        schrijfBytes(naam, woord(2).left(lengte));
        std::set<quint32> ids;
        verwachtFout([&] { bestand.verzamelTekstIds(ids); }, "Fout in aantekeningenbestand");
        verwachtFout([&] { bestand.laadBoom(); }, "Fout in aantekeningenbestand");
    }
}

TEST_F(Aantekeningenboom, DiepeNestingZonderRecursie) {
    QByteArray bytes = woord(100000);
    // A single chain: every node but the last has one child, 100000 levels deep, which recursion
    // per level could not be relied on to survive. Ids start at 1 because 0 is not collected.
    for (int i = 0; i < 100000; ++i)
        bytes += knoopbytes("", quint32(i + 1), i + 1 < 100000 ? 1 : 0, 1);
    schrijfBytes(naam, bytes);
    std::set<quint32> ids;
    bestand.verzamelTekstIds(ids);
    EXPECT_EQ(ids.size(), 100000u);
}

TEST_F(Aantekeningenboom, ZonderBoomweergaveGeenLadenOfBewaren) {
    bestand.boomweergave = nullptr;
    verwachtFout([&] { bestand.laadBoom(); }, "Aantekeningenbestand niet geïnitialiseerd");
    verwachtFout([&] { bestand.bewaarBoom(); }, "Aantekeningenbestand niet geïnitialiseerd");
}

TEST_F(Aantekeningenboom, MisluktHerschrijvenLaatDeOudeBoomStaan) {
    boom.lijst = voorbeeld;
    bestand.bewaarBoom();
    boom.lijst = {{"Nieuw", 1, 0, false}};
    {
        ClsFoutBestandssysteem fs;
        // The fault is aimed at the $$$ copy, where the new content is written first, so the file
        // itself must keep the old tree.
        fs.faalSchrijvenNa("$$$", 5);
        EXPECT_THROW(bestand.bewaarBoom(), EKwendelFout);
    }
    EXPECT_EQ(leesBytes(naam), voorbeeldBytes);
    // Child counts that do not add up are refused before anything is written.
    boom.lijst = {{"Ouder", 1, 3, true}, {"Kind", 0, 0, false}};
    // "Ouder" claims three children while one node follows.
    EXPECT_THROW(bestand.bewaarBoom(), EKwendelFout);
    EXPECT_EQ(leesBytes(naam), voorbeeldBytes);
}

TEST_F(Aantekeningenboom, InitialiserenHersteltEenOnderbrokenWissel) {
    // The file became the bak copy; the new content waits as the $$$ copy.
    schrijfBytes(nsZusterbestanden::tijdelijkeKopie(naam), voorbeeldBytes);
    nsBestandssysteem::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(nsBestand::hernoemBestand(naam, nsZusterbestanden::bakKopie(naam)));
    // Recovery happens during initialiseer, so a new object has to open the file; at this point
    // nothing exists under its own name.
    ClsBestandMetAantekeningNoderecords opnieuw;
    opnieuw.initialiseer(naam);
    EXPECT_EQ(leesBytes(naam), voorbeeldBytes);
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::bakKopie(naam)));
    EXPECT_FALSE(nsBestandssysteem::bestaat(nsZusterbestanden::tijdelijkeKopie(naam)));
}

TEST_F(Aantekeningenboom, TekstIdsWissenHoudtDeVormEnLaatEenBeschadigdBestandStaan) {
    boom.lijst = voorbeeld;
    bestand.bewaarBoom();
    bestand.boomweergave = nullptr; // works from the file alone
    // Returns the number of nodes cleared. Id 5 is not in the example, so the answer is 0.
    EXPECT_EQ(bestand.wisTekstIds([](quint32 id) { return id == 5; }), 0u);
    EXPECT_EQ(leesBytes(naam), voorbeeldBytes); // nothing to clear: not rewritten
    EXPECT_EQ(bestand.wisTekstIds([](quint32 id) { return id == 7; }), 2u);
    // Both nodes with id 7 now hold 0, while titles, child counts and expanded marks are the same
    // as before.
    EXPECT_EQ(leesBytes(naam), woord(4) + knoopbytes("abc", 0, 2, 1) + knoopbytes("Kind", 0, 0, 0) +
                                   knoopbytes("Kind 2", 0, 0, 0) + knoopbytes("Twee", 9, 0, 0));
    EXPECT_EQ(attributen(naam), FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    // The first node is sound and its id would be cleared, but the damage behind it must stop the
    // rewrite as a whole.
    const QByteArray beschadigd = woord(2) + knoopbytes("Een", 5, 1, 1) + QByteArray("xy");
    schrijfBytes(naam, beschadigd);
    verwachtFout([&] { bestand.wisTekstIds([](quint32) { return true; }); }, "Fout in aantekeningenbestand");
    EXPECT_EQ(leesBytes(naam), beschadigd);
}
