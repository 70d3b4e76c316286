// Closing a tree: the header stamp, a folder that another program still uses, a container that has
// gone, a folder that is not our own, the questions on unsaved work; and the retry of a failed open.
#include "OpenenFixture.h"

#include "foundation/nsKwendel.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString logtekst(const QString &pad) {
    const QByteArray b = lees(pad);
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(b.constData() + 2), (b.size() - 2) / 2);
}
} // namespace

TEST_F(OpenenTest, GeslotenStamboomHeeftNietsGewijzigd) {
    auto db = nieuwGesloten();
    db->gewijzigd = true;
    db->personen.dirty = 1;
    EXPECT_FALSE(db->isGewijzigd());
    EXPECT_EQ(db->gewijzigdeBestanden(), "");
    db->sluit();
    EXPECT_TRUE(QFile::exists(pad));
}

TEST_F(OpenenTest, GewijzigdeBestandenInBestandsnummervolgorde) {
    maakNieuw();
    auto db = geopend();
    db->personen.dirty = 1;
    db->geboortes.dirty = 1;
    db->relaties.dirty = 2; // only 1 counts
    nsEigenschappen::bladwijzersGewijzigd = true;
    EXPECT_EQ(db->gewijzigdeBestanden(), "Geboorte Persoon Bladwijzer ");
    EXPECT_TRUE(db->isGewijzigd());
    nsEigenschappen::bladwijzersGewijzigd = false;
    db->personen.dirty = 0;
    db->geboortes.dirty = 0;
    EXPECT_FALSE(db->isGewijzigd());
}

TEST_F(OpenenTest, SluitenStempeltDeEditieZonderDeGrootteTeVeranderen) {
    maakNieuw();
    const qint64 grootte = QFileInfo(pad).size();
    nsKwendel::isBetaEditie = true;
    {
        auto db = geopend(); // questions not allowed: no edition question
        db->kopregel().zetEditievlaggen(2 | 0x100);
        db->sluit();
    }
    nsKwendel::isBetaEditie = false;
    EXPECT_EQ(QFileInfo(pad).size(), grootte);
    EXPECT_EQ(qFromLittleEndian<quint32>(lees(pad).constData() + ClsDatabaseHeader::posEditievlaggen),
              0x101u);
}

TEST_F(OpenenTest, BestandInGebruikLaatDeWerkmapStaan) {
    maakNieuw();
    auto db = geopend();
    auto houder = nsBestandssysteem::probeerOpen(db->basispad + ".ini", eToegang::Lezen, eDelen::Lezers);
    ASSERT_TRUE(houder);
    db->sluit();
    EXPECT_FALSE(db->isOpen);
    EXPECT_TRUE(nsBestandssysteem::bestaatMap(werkmap()));
    EXPECT_FALSE(nsBestand::isStamboomGeopend(pad)); // the lock went all the same
    EXPECT_TRUE(logtekst(nsBestand::logbestand(pad))
                    .contains("Kan tijdelijke map niet verwijderen: er zijn nog bestanden in gebruik"));
}

TEST_F(OpenenTest, VerdwenenContainerGeeftAlleenHetSlotVrij) {
    maakNieuw();
    auto db = geopend();
    ASSERT_TRUE(QFile::remove(pad));
    db->sluit();
    EXPECT_FALSE(db->slot);
    EXPECT_TRUE(db->isOpen);
    EXPECT_TRUE(QFile::exists(db->personen.bestandsnaam)); // the only copy of the tree stays
    EXPECT_FALSE(nsBestand::isStamboomGeopend(pad));
    sluitLeden(*db);
}

TEST_F(OpenenTest, MapZonderMerktekenHoudtDeBestandenVanDeGebruiker) {
    maakNieuw();
    auto db = geopend();
    // A folder of the user's that holds member-kind files beside a file of their own.
    const QString eigen = map.pad("eigen");
    QDir().mkpath(eigen);
    for (const char *naam : {"a.kwl", "b.vt", "c.ft", "d.id", "e.it", "brief.txt"}) {
        QFile f(eigen + "/" + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString werk = db->werkmap;
    db->werkmap = eigen;
    db->sluit();
    EXPECT_EQ(QDir(eigen).entryList(QDir::Files), QStringList{"brief.txt"});
    db->werkmap = werk;
}

TEST_F(OpenenTest, MislukteKopregelSchrijfactieSluitTochEnGeeftDeFoutDoor) {
    maakNieuw();
    auto db = geopend();
    {
        ClsFoutBestandssysteem fs;
        fs.faalOpenen("Familie.kwst");
        EXPECT_THROW(db->sluit(), EKwendelFout);
    }
    EXPECT_FALSE(db->isOpen);
    EXPECT_FALSE(nsBestand::isStamboomGeopend(pad)); // the tree can be opened again
    EXPECT_TRUE(nsBestandssysteem::bestaatMap(werkmap()));
    EXPECT_TRUE(geopend()->isOpen);
}

TEST_F(OpenenTest, FoutBijOpenenWordtEenKeerOpnieuwGeprobeerd) {
    maakNieuw();
    laatAchterAlsCrash(geopend());
    // A copy beside the person file that cannot be removed makes its initialisation fail, twice.
    const QString bak = werkmap() + "/Familie_sp.kwlbak";
    QFile(bak).open(QIODevice::WriteOnly);
    ClsFoutBestandssysteem fs;
    fs.faalVerwijderen("Familie_sp.kwlbak");
    ClsDatabase db(pad, directeModus);
    EXPECT_FALSE(db.openStamboom(false));
    const QStringList teksten = boxen();
    ASSERT_EQ(teksten.size(), 2);
    EXPECT_TRUE(
        teksten[0].startsWith("Bij het openen van de stamboom is de volgende fout opgetreden:\r\n\r\n"));
    EXPECT_TRUE(teksten[0].endsWith("\r\n\r\nKwendel probeert deze fout te herstellen."));
    EXPECT_EQ(teksten[1],
              "Kwendel heeft de fout helaas niet kunnen herstellen.\r\nVerwijder de verborgen map \"" +
                  werkmap() +
                  "\" en open de stamboom dan opnieuw, of zet een recente veiligheidskopie terug.");
    EXPECT_FALSE(db.isOpen);
    EXPECT_TRUE(db.magOpnieuwProberen);
    EXPECT_FALSE(nsBestand::isStamboomGeopend(pad));
}
