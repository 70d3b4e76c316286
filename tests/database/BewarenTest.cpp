// Saving the open tree, packing it elsewhere, and the operations on all member files.
#include "LogOpvang.h"
#include "StamboomFixture.h"

#include "foundation/nsKwendel.h"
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

ClsPersoonRecord persoon(quint32 id) {
    ClsPersoonRecord r;
    r.id = id;
    return r;
}

// The number of persons the tree's container holds.
quint32 personenInContainer(const QString &container, const QString &map) {
    ClsDatabase kopie(map + "/Kopie.kwst", directeModus);
    QDir().mkpath(kopie.werkmap);
    EXPECT_TRUE(nsBestand::pakStamboomUit(&kopie, kopie.werkmap, kopie.stamboomnaam, container));
    kopie.initialiseerBestanden();
    const quint32 aantal = kopie.personen.aantalRecords();
    for (const auto &[sleutel, lid] : kopie.bestanden())
        lid->sluit();
    nsBestandssysteem::verwijderRecursief(kopie.werkmap);
    return aantal;
}
} // namespace

// Changes held in memory reach the container: the save writes them to disk before packing.
TEST_F(StamboomTest, BewarenInGeheugenmodusNeemtAlleWijzigingenMee) {
    auto db = maakOpen(geheugenModus);
    ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(5), true));
    db->gewijzigd = true;
    EXPECT_TRUE(db->isGewijzigd());
    EXPECT_TRUE(db->bewaar());
    EXPECT_TRUE(db->isBewaard);
    EXPECT_FALSE(db->isGewijzigd());
    EXPECT_TRUE(dialoog.getoond().isEmpty());
    EXPECT_EQ(personenInContainer(pad, map.pad("kopie")), 1u);
    sluitLeden(*db);
}

TEST_F(StamboomTest, MislukkenZetDeBewaardVlagNiet) {
    auto db = maakOpen();
    const QByteArray oud = lees(pad);
    db->zetGewijzigd(1);
    {
        ClsFoutBestandssysteem fs;
        fs.faalOpenen("Familie_sp.kwl");
        EXPECT_FALSE(db->bewaar());
    }
    EXPECT_FALSE(db->isBewaard);
    EXPECT_TRUE(db->isGewijzigd());
    ASSERT_EQ(dialoog.getoond().size(), 2); // packing's own message, then the save's
    EXPECT_EQ(dialoog.getoond()[1].tekst, "Er is een fout opgetreden tijdens het bewaren.");
    EXPECT_EQ(lees(pad), oud);

    // Without a working folder nothing is written.
    sluitLeden(*db);
    nsBestandssysteem::verwijderRecursief(db->werkmap);
    EXPECT_FALSE(db->bewaar());
    EXPECT_EQ(dialoog.getoond().last().tekst, "Er is een fout opgetreden tijdens het bewaren.");
    EXPECT_FALSE(db->isBewaard);
    EXPECT_EQ(lees(pad), oud);
}

TEST_F(StamboomTest, EenGeslotenStamboomBewarenLaatDeVlaggenStaan) {
    auto db = maakOpen();
    db->isOpen = false;
    db->gewijzigd = true;
    EXPECT_TRUE(db->bewaar());
    EXPECT_TRUE(db->gewijzigd);
    sluitLeden(*db);
}

TEST_F(StamboomTest, PakInNaarLaatDeEigenContainerEnVlaggenStaan) {
    auto db = maakOpen();
    const QByteArray oud = lees(pad);
    ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(1), true));
    EXPECT_TRUE(db->pakInNaar(map.pad("Ander.kwst")));
    EXPECT_EQ(lees(pad), oud);
    EXPECT_TRUE(db->isGewijzigd());
    EXPECT_FALSE(db->isBewaard);
    EXPECT_EQ(personenInContainer(map.pad("Ander.kwst"), map.pad("kopie")), 1u);
    sluitLeden(*db);
}

TEST_F(StamboomTest, GewijzigdAlleenOpEenOpenStamboom) {
    auto db = maakOpen();
    db->isOpen = false;
    db->zetGewijzigd(1);
    EXPECT_FALSE(db->isGewijzigd()) << db->gewijzigdeBestanden().toStdString();
    db->isOpen = true;
    db->zetGewijzigd(1);
    EXPECT_TRUE(nsEigenschappen::bladwijzersGewijzigd);
    EXPECT_EQ(db->personen.dirty, 1);
    EXPECT_TRUE(db->gewijzigdeBestanden().contains("Persoon"));
    db->zetGewijzigd(0);
    EXPECT_FALSE(db->isGewijzigd());
    EXPECT_FALSE(nsEigenschappen::bladwijzersGewijzigd);
    sluitLeden(*db);
}

TEST_F(StamboomTest, TotaleGrootteIsWatOpSchijfStaat) {
    auto db = maakOpen();
    ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(1), true));
    quint64 opSchijf = 0;
    for (const QFileInfo &f : QDir(db->werkmap).entryInfoList({"*.kwl", "*.ini"}, QDir::Files))
        opSchijf += quint64(f.size());
    EXPECT_EQ(db->totaleBestandsgrootte(), opSchijf);
    sluitLeden(*db);
}

TEST_F(StamboomTest, KopregelTerugMetDeEditie) {
    auto db = maakOpen();
    db->kopregel().zetHuidigePersoon(42);
    db->kopregel().zetEditievlaggen(0x10u | ClsDatabaseHeader::vlagReleaseCandidate);
    const bool beta = nsKwendel::isBetaEditie;
    nsKwendel::isBetaEditie = true;
    EXPECT_TRUE(db->schrijfKopregel());
    nsKwendel::isBetaEditie = beta;
    const QByteArray c = lees(pad);
    EXPECT_EQ(qFromLittleEndian<quint32>(c.constData() + 4), 42u);
    EXPECT_EQ(qFromLittleEndian<quint32>(c.constData() + 908), 0x11u);
    EXPECT_EQ(leesIngangen(c).size(), nsBestand::aantalDeelbestanden); // the entries are untouched

    EXPECT_FALSE(db->stamboombestandOntbreekt());
    QFile::remove(pad);
    EXPECT_TRUE(db->stamboombestandOntbreekt());
    EXPECT_THROW(db->schrijfKopregel(), EKwendelFout);
    sluitLeden(*db);
}

TEST_F(StamboomTest, ModusWisselenBewaartWatInHetGeheugenStaat) {
    auto db = maakOpen();
    db->zetModus(geheugenModus, true);
    EXPECT_EQ(db->personen.modus, geheugenModus);
    EXPECT_EQ(db->aantekeningNodes.modus, directeModus);
    ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(1), true));
    EXPECT_EQ(QFileInfo(db->personen.bestandsnaam).size(), 20);
    db->zetModus(directeModus, true);
    EXPECT_EQ(QFileInfo(db->personen.bestandsnaam).size(), 20 + 148);
    sluitLeden(*db);
}

TEST_F(StamboomTest, BestandsgroottesVanNegenDatabestanden) {
    auto db = maakOpen();
    LogOpvang log(map.pad("test.log"));
    for (quint32 id = 1; id <= 20; ++id)
        ASSERT_TRUE(db->personen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(persoon(id), true));
    EXPECT_TRUE(db->controleerBestandsgroottes());
    sluitLeden(*db);
    QFile::setPermissions(db->personen.bestandsnaam, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(db->personen.bestandsnaam);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(QByteArray(20, 'x'));
    f.close();
    // A wrong value-add file is not looked at.
    QFile::setPermissions(db->myHeritageValueAdds.bestandsnaam, QFile::ReadOwner | QFile::WriteOwner);
    QFile v(db->myHeritageValueAdds.bestandsnaam);
    ASSERT_TRUE(v.open(QIODevice::Append));
    v.write("x");
    v.close();
    EXPECT_FALSE(db->controleerBestandsgroottes());
    EXPECT_TRUE(
        log.bevat("Persoon: bestandsgrootte niet correct: 3000 ipv 2980. Records: 20. Recordlengte: 148"));
    EXPECT_FALSE(log.bevat("MyHeritage Value Add: bestandsgrootte"));
}
