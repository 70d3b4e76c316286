// Taking over the tree-properties dialog: folders, the generation count, the case switches, Annuleer.
#include "maintenance/nsEigenschappenToepassen.h"

#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/EKwendelFout.h"
#include "settings/nsEigenschappen.h"
#include "support/ClsTestStamboom.h"
#include "support/QStringAfdruk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
using namespace nsEigenschappenToepassen;

class EigenschappenToepassen : public ::testing::Test {
protected:
    EigenschappenToepassen() {
        boom.persoon("Anna", "de Vries", "de");
        boom.persoon("Bert", "De Vries", "De");
        nsEigenschappen::materiaalmap = boom.map.pad("media/");
        nsEigenschappen::recenteMateriaalmap = nsEigenschappen::materiaalmap;
        nsEigenschappen::aliasmappen = {};
        nsEigenschappen::maxVerwantschapsgraad = 3;
        boom.db.zetGewijzigd(0);
    }
    ClsInvoer ongewijzigd() const {
        ClsInvoer i;
        i.materiaal = nsEigenschappen::materiaalmap;
        i.generaties = QString::number(nsEigenschappen::maxVerwantschapsgraad);
        i.kwendel = nsEigenschappen::aliasmappen;
        return i;
    }

    ClsGescripteVraagDialoog dialoog;
    ClsTestStamboom boom{directeModus};
};

TEST_F(EigenschappenToepassen, DeGeneratiesWordenBegrensdEnGelijkBlijftOngewijzigd) {
    const struct {
        const char *tekst;
        qint32 opgeslagen;
        bool gewijzigd;
    } gevallen[] = {{"3", 3, false}, {"0", 1, true}, {"-5", 1, true}, {"100", 62, true}, {" 7 ", 7, true}};
    for (const auto &g : gevallen) {
        nsEigenschappen::maxVerwantschapsgraad = 3;
        boom.db.zetGewijzigd(0);
        ClsInvoer i = ongewijzigd();
        i.generaties = g.tekst;
        EXPECT_EQ(pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db)), g.gewijzigd) << g.tekst;
        EXPECT_EQ(nsEigenschappen::maxVerwantschapsgraad, g.opgeslagen) << g.tekst;
        EXPECT_EQ(boom.db.isGewijzigd(), g.gewijzigd) << g.tekst;
    }
}

TEST_F(EigenschappenToepassen, MappenKrijgenEenSlottekenEnEenLegeMapMaaktNiets) {
    ClsInvoer i = ongewijzigd();
    i.materiaal.chop(1); // the same folder typed without its delimiter
    EXPECT_FALSE(pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db)));
    EXPECT_FALSE(boom.db.isGewijzigd());
    EXPECT_FALSE(QDir(boom.map.pad("media")).exists());

    i.materiaal = boom.map.pad("ander/diep");
    i.kwendel[2] = boom.map.pad("k3");
    pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db));
    EXPECT_EQ(nsEigenschappen::materiaalmap, boom.map.pad("ander/diep/"));
    EXPECT_EQ(nsEigenschappen::recenteMateriaalmap, boom.map.pad("ander/diep/"));
    EXPECT_EQ(nsEigenschappen::aliasmappen[2], boom.map.pad("k3/"));
    EXPECT_TRUE(QDir(boom.map.pad("ander/diep")).exists());
    EXPECT_TRUE(boom.db.isGewijzigd());

    boom.db.zetGewijzigd(0);
    i.materiaal.clear();
    pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db));
    EXPECT_EQ(nsEigenschappen::materiaalmap, "");
    EXPECT_EQ(nsEigenschappen::recenteMateriaalmap, "");
    EXPECT_TRUE(boom.db.isGewijzigd());
}

// A folder typed without its place lies beside the tree, for the media folder and the four others
// alike, and is made there, not in the folder the program runs in.
TEST_F(EigenschappenToepassen, EenMapZonderPlaatsLigtNaastDeStamboom) {
    const QString stamboom = boom.db.stamboommap;
    ASSERT_FALSE(stamboom.isEmpty());
    const QString naast = QDir::cleanPath(stamboom + "..") + '/';
    const struct {
        const char *getypt;
        QString opgeslagen;
    } gevallen[] = {{"van der Berg", stamboom + "van der Berg/"},
                    {"../Beeld", naast + "Beeld/"},
                    {"Bronnen\\Oud\\", stamboom + "Bronnen/Oud/"}};
    const QString werkmap = QDir::currentPath();
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.getypt);
        ClsInvoer i = ongewijzigd();
        i.materiaal = QString::fromUtf8(g.getypt);
        i.kwendel[3] = QString::fromUtf8(g.getypt);
        pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db));
        EXPECT_EQ(nsEigenschappen::materiaalmap, g.opgeslagen);
        EXPECT_EQ(nsEigenschappen::aliasmappen[3], g.opgeslagen);
        EXPECT_TRUE(QDir(g.opgeslagen).exists());
    }
    for (const char *naam : {"van der Berg", "Beeld", "Bronnen"})
        EXPECT_FALSE(QDir(werkmap).exists(QString::fromLatin1(naam))) << naam << " made where the program runs";
}

TEST_F(EigenschappenToepassen, EenMapDieNietGemaaktKanWordenStoptDeLatereWaarden) {
    QFile bestand(boom.map.pad("bezet"));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.close();
    ClsInvoer i = ongewijzigd();
    i.kwendel[0] = boom.map.pad("k1");
    i.kwendel[1] = boom.map.pad("bezet/onder");
    i.kwendel[2] = boom.map.pad("k3");
    i.generaties = "9";
    try {
        pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db));
        ADD_FAILURE() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Kan de volgende map niet maken: " + boom.map.pad("bezet/onder/"));
    }
    EXPECT_EQ(nsEigenschappen::aliasmappen[0], boom.map.pad("k1/"));
    EXPECT_EQ(nsEigenschappen::aliasmappen[1], "");
    EXPECT_EQ(nsEigenschappen::aliasmappen[2], "");
    EXPECT_EQ(nsEigenschappen::maxVerwantschapsgraad, 3);
    // A count that is no number ends it the same way, after the folders.
    i.kwendel = {};
    i.generaties = "veel";
    EXPECT_THROW(pasToe(boom.db, i, ClsVoorDeDialoog::van(boom.db)), EKwendelFout);
    EXPECT_EQ(nsEigenschappen::aliasmappen[0], "");
}

TEST_F(EigenschappenToepassen, HoofdlettersUitMetVariantenWordtGeweigerdEnAnnuleerZetTerug) {
    ClsBestandMetTekstrecords &tabel = boom.db.tussenvoegsels;
    tabel.zetHoofdlettergevoelig(1);
    boom.db.zetGewijzigd(0);
    const ClsVoorDeDialoog voor = ClsVoorDeDialoog::van(boom.db);
    EXPECT_FALSE(wisselHoofdlettergevoeligheid(boom.db, tabel, "Er zijn dubbele tussenvoegsels gevonden"));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Er zijn dubbele tussenvoegsels gevonden (de en De). "
                                          "Het uitschakelen van de hoofdlettergevoeligheid is nog niet mogelijk");
    EXPECT_EQ(tabel.hoofdlettergevoelig(), 1);

    ClsBestandMetTekstrecords &codes = boom.db.codes;
    boom.tekst(codes, "A1");
    codes.zetHoofdlettergevoelig(0);
    boom.db.zetGewijzigd(0);
    const ClsVoorDeDialoog voorCodes = ClsVoorDeDialoog::van(boom.db);
    EXPECT_TRUE(wisselHoofdlettergevoeligheid(boom.db, codes, "Er zijn dubbele codes gevonden"));
    EXPECT_EQ(codes.hoofdlettergevoelig(), 1);
    EXPECT_TRUE(wisselHoofdlettergevoeligheid(boom.db, codes, "Er zijn dubbele codes gevonden"));
    EXPECT_NE(codes.hoofdlettergevoelig(), 1);
    EXPECT_TRUE(wisselHoofdlettergevoeligheid(boom.db, codes, "Er zijn dubbele codes gevonden"));
    annuleer(boom.db, voorCodes);
    EXPECT_EQ(codes.hoofdlettergevoelig(), voorCodes.hoofdletters[2]);
    EXPECT_FALSE(boom.db.isGewijzigd());
    (void)voor;
}

TEST_F(EigenschappenToepassen, AlleenEenHoofdlettervlagSorteertOpnieuwZonderVerwantenTeZoeken) {
    ClsBestandMetTekstrecords &codes = boom.db.codes;
    boom.tekst(codes, "A1");
    codes.zetHoofdlettergevoelig(0);
    boom.db.zetGewijzigd(0);
    const ClsVoorDeDialoog voor = ClsVoorDeDialoog::van(boom.db);
    EXPECT_TRUE(wisselHoofdlettergevoeligheid(boom.db, codes, "Er zijn dubbele codes gevonden"));
    EXPECT_FALSE(pasToe(boom.db, ongewijzigd(), voor));
    EXPECT_TRUE(boom.db.isGewijzigd());
    EXPECT_EQ(codes.hoofdlettergevoelig(), 1);
    EXPECT_EQ(boom.db.personenlijst.aantal(), 2u);
}
} // namespace
