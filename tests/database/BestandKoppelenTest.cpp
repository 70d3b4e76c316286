// Linking files chosen on disk as media of a person, and the queries on a person's media.
#include "RecordopslagFixture.h"

#include "settings/nsEigenschappen.h"
#include "support/Bestandsinhoud.h"

#include <QDir>
#include <QFile>

namespace {
// Links files on disk to one person with db.koppelBestand and checks the outcome in three places:
// the person's media rows, the records and texts behind them, and the files themselves. The
// fixture sets the media folder and makes the person before each test; rijen() reads the rows
// afresh on each call and padVan() turns a row's text id into the stored path. Questions and
// messages go through the scripted dialog of the base fixture, so an answer has to be queued
// before the call that asks.
void schrijf(const QString &pad, const QByteArray &inhoud = "x") {
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, inhoud));
}
} // namespace

class BestandKoppelenTest : public RecordopslagTest {
protected:
    void SetUp() override {
        // Ends in a separator here; the test on whole folders sets it again without one.
        nsEigenschappen::materiaalmap = map.pad("m/");
        QDir().mkpath(map.pad("m"));
        jan = t.persoon("Jan", "Smit");
    }
    // The setting outlives the fixture, so it is cleared lest a later test see this test's
    // temporary folder.
    void TearDown() override { nsEigenschappen::materiaalmap.clear(); }
    std::vector<ClsMateriaalHoofdvenster> rijen() {
        std::vector<ClsMateriaalHoofdvenster> uit;
        db.leesMateriaalVanEigenaar(jan, 1, uit);
        return uit;
    }
    QString padVan(const ClsMateriaalHoofdvenster &r) { return db.materiaalteksten.geefTekst(r.pad); }

    TijdelijkeMap map;
    quint32 jan = 0;
};

TEST_F(BestandKoppelenTest, BinnenDeMateriaalmapRelatiefOpgeslagen) {
    schrijf(map.pad("m/fotos/Opa.JPG"));
    // Already inside the media folder, so nothing is copied: m/fotos/Opa.JPG is stored as
    // fotos/Opa.JPG with its case kept, and the description is the file name without folder and
    // extension.
    db.koppelBestand(map.pad("m/fotos/Opa.JPG"), 2, jan, false);
    auto uit = rijen();
    ASSERT_EQ(uit.size(), 1u);
    EXPECT_EQ(padVan(uit[0]), "fotos/Opa.JPG");
    EXPECT_EQ(uit[0].soort, 0);
    EXPECT_EQ(uit[0].publiceren, 1);
    EXPECT_EQ(db.materiaalteksten.geefTekst(uit[0].omschrijving), "Opa");
    EXPECT_EQ(uit[0].gebeurtenis, 81);
    EXPECT_EQ(uit[0].gebeurtenisId, jan);
    EXPECT_EQ(uit[0].positie, 2u);
    // A record takes the text id of its path as its own id, which is how a second link finds the
    // same record and how the counting test below looks records up.
    EXPECT_EQ(uit[0].id, uit[0].pad);
    EXPECT_TRUE(log.regels().contains("Overeenkomst op  : 1"));

    // A second link reuses the record.
    db.koppelBestand(map.pad("m/fotos/Opa.JPG"), 3, jan, false);
    EXPECT_EQ(rijen().size(), 2u);
    EXPECT_EQ(db.materialen.aantalRecords(), 1u);
    EXPECT_TRUE(boxen().isEmpty());
}

TEST_F(BestandKoppelenTest, EldersGekopieerdEnMetVerplaatsenWeggehaald) {
    schrijf(map.pad("elders/a.png"), "aaa");
    schrijf(map.pad("elders/b.wav"));
    db.koppelBestand(map.pad("elders/a.png"), 0, jan, false);
    // The last argument decides over the source: a.png is copied and stays in elders, b.wav is
    // moved and leaves it. Both end directly in the media folder, so the stored path is the bare
    // file name.
    db.koppelBestand(map.pad("elders/b.wav"), 1, jan, true);
    EXPECT_TRUE(QFile::exists(map.pad("m/a.png")));
    EXPECT_TRUE(QFile::exists(map.pad("elders/a.png")));
    EXPECT_TRUE(QFile::exists(map.pad("m/b.wav")));
    EXPECT_FALSE(QFile::exists(map.pad("elders/b.wav")));
    const auto uit = rijen();
    ASSERT_EQ(uit.size(), 2u);
    EXPECT_EQ(padVan(uit[0]), "a.png");
    EXPECT_EQ(padVan(uit[1]), "b.wav");
    EXPECT_EQ(uit[1].soort, 3);
}

TEST_F(BestandKoppelenTest, MapAlleenAlsVoorvoegselVanHeleMappen) {
    // The folder met in the middle of a path, and a sibling folder whose name starts the same.
    const QString midden = map.pad("x") + map.pad("m/y.jpg");
    schrijf(midden);
    schrijf(map.pad("m2/z.jpg"));
    db.koppelBestand(midden, 0, jan, false);
    // Now the folder's text is also the start of m2/z.jpg. A plain prefix comparison would take
    // that file as inside and copy nothing; it has to be copied to m/z.jpg.
    nsEigenschappen::materiaalmap = map.pad("m"); // without its separator
    db.koppelBestand(map.pad("m2/z.jpg"), 1, jan, false);
    const auto uit = rijen();
    ASSERT_EQ(uit.size(), 2u);
    EXPECT_EQ(padVan(uit[0]), "y.jpg");
    EXPECT_EQ(padVan(uit[1]), "z.jpg");
    EXPECT_TRUE(QFile::exists(map.pad("m/y.jpg")));
    EXPECT_TRUE(QFile::exists(map.pad("m/z.jpg")));
}

TEST_F(BestandKoppelenTest, ZonderMateriaalmapHetVolledigePad) {
    nsEigenschappen::materiaalmap.clear();
    schrijf(map.pad("elders/c.jpg"));
    // A move is asked for, but without a media folder there is nowhere to move to: the file stays
    // and its full path is stored.
    db.koppelBestand(map.pad("elders/c.jpg"), 0, jan, true);
    ASSERT_EQ(rijen().size(), 1u);
    EXPECT_EQ(padVan(rijen()[0]), map.pad("elders/c.jpg"));
    EXPECT_TRUE(QFile::exists(map.pad("elders/c.jpg")));
}

TEST_F(BestandKoppelenTest, NietsGekoppeld) {
    // An animated GIF, its extension in capitals.
    schrijf(map.pad("m/ANIM.GIF"), QByteArray("GIF89a") + QByteArray("\x21\xFF\x0B", 3) + "NETSCAPE2.0" +
                                       QByteArray(8, '\0'));
    db.koppelBestand(map.pad("m/ANIM.GIF"), 0, jan, false);
    // A copy that fails: the source is missing.
    db.koppelBestand(map.pad("elders/weg.jpg"), 0, jan, false);
    // An existing file in the folder that the user keeps.
    schrijf(map.pad("elders/d.jpg"), "nieuw");
    schrijf(map.pad("m/d.jpg"), "oud");
    dialoog.voegAntwoordToe(7);
    // Answering No must also cancel the move, so the source is still there at the end.
    db.koppelBestand(map.pad("elders/d.jpg"), 0, jan, true);

    EXPECT_TRUE(rijen().empty());
    // A link that fails may not leave a record without an owner behind.
    EXPECT_EQ(db.materialen.aantalRecords(), 0u);
    const QStringList b = boxen();
    ASSERT_EQ(b.size(), 3);
    EXPECT_EQ(b[0], "Kwendel ondersteunt geen animatie in een gif-bestand.");
    EXPECT_TRUE(b[1].contains(map.pad("elders/weg.jpg")) && b[1].contains(map.pad("m/weg.jpg")));
    EXPECT_EQ(b[2], "Bestand " + map.pad("m/d.jpg") + " overschrijven?");
    EXPECT_TRUE(QFile::exists(map.pad("elders/d.jpg")));
}

TEST_F(BestandKoppelenTest, TellingenEnDeEersteJpg) {
    struct Geval {
        const char *pad;
        quint8 recordPubliek, linkPubliek;
        qint32 gebeurtenis;
    };
    const Geval gevallen[] = {
        {"a.png", 1, 1, 81},  // a picture, not a JPEG
        {"b.jpg", 1, 0, 590}, // a JPEG whose link is not publishable
        {"c.JPEG", 0, 1, 590}, // qualifies: the link's flag counts
        {"d.jpg", 1, 1, 590},
        {"e.avi", 1, 1, 590}, // no picture
    };
    qint32 positie = 0;
    for (const Geval &g : gevallen) {
        schrijf(map.pad("m/") + g.pad);
        db.koppelBestand(map.pad("m/") + g.pad, quint32(positie++), jan, false);
        const quint32 id = db.materiaalteksten.zoekTekst(g.pad).id;
        ClsMateriaalRecord m = *db.materiaallijst.zoekOpId(id);
        m.publiceren = g.recordPubliek;
        db.wijzigMateriaal(m);
        ClsMateriaalJoinRecord j(jan, 1, id, 5);
        // The counter was already raised, so one less is the position the link was made with: the
        // first file is linked at 0, the counter becomes 1, and 0 is written here.
        j.volgorde = positie - 1;
        j.beschrijvingTekstId = qint32(m.omschrijving);
        j.publiceren = g.linkPubliek;
        j.gebeurteniscode = g.gebeurtenis;
        j.gebeurtenisId = qint32(jan);
        db.materiaalkoppelingen.wijzigJoinrecord(j);
    }
    EXPECT_EQ(db.aantalZichtbareAfbeeldingen(jan, 1), 3); // a, b, d by the records' flags
    // The film e.avi counts here too, unlike in the count of pictures above.
    EXPECT_EQ(db.aantalZichtbaarMateriaal(jan), 4);
    ClsMateriaalHoofdvenster eerste;
    ASSERT_TRUE(db.zoekEersteJpgVanPersoon(jan, eerste));
    EXPECT_EQ(padVan(eerste), "c.JPEG");
    // Both code and event id must match, the flags do not matter: b, c, d and e count although b's
    // link and c's record have flag 0.
    EXPECT_EQ(db.aantalMateriaalBijGebeurtenis(jan, 1, 590, jan), 4);
    EXPECT_EQ(db.aantalMateriaalBijGebeurtenis(jan, 1, 590, jan + 1), 0); // another record's event
    EXPECT_EQ(db.aantalMateriaalBijGebeurtenis(jan, 1, 81, jan), 1);
    EXPECT_TRUE(db.heeftMateriaal(db.geefPersoon(jan)));
    ClsMateriaalHoofdvenster geen(77);
    EXPECT_FALSE(db.zoekEersteJpgVanPersoon(jan + 5, geen));
    // When nothing is found the caller's record is left untouched, so its 77 survives.
    EXPECT_EQ(geen.id, 77u);
}
