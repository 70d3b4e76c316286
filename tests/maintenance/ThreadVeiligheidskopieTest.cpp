// The backup thread on a real tree: the archive's entries read back, the space test, Stop and errors.
#include "foundation/ClsGescripteVraagDialoog.h"
#include "maintenance/ClsThreadVeiligheidskopie.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/ClsZipLezer.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/ClsTestStamboom.h"
#include "support/LogOpvanger.h"
#include "support/VerplichtSchrijven.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
using nsBestandsinhoud::lees;
using nsBestandsinhoud::verplicht::schrijf;

// Each test fills a tree and a media folder, runs the backup through maak and compares the names
// in the archive. The media setting and folder are globals, so they are reset both before and
// after a test.
class ThreadVeiligheidskopie : public ::testing::Test {
protected:
    void SetUp() override {
        // A tree file by its format word and one member of filler up to 5000 bytes: a restore
        // refuses a file that is no whole container.
        QByteArray stamboom(5000, 'k');
        qToLittleEndian<quint32>(ClsDatabaseHeader::magieHuidig, stamboom.data());
        // The member that follows the header is a 4-byte name length, the name in UTF-16, a 4-byte
        // content length and the content. The name has 11 characters, so 22 bytes. The content
        // length is 5000 less the header, the two length fields (8) and those 22, which makes the
        // member end exactly at the end of the file.
        const QString lid = QStringLiteral("file_sp.kwl");
        char *ingang = stamboom.data() + ClsDatabaseHeader::grootte;
        qToLittleEndian(quint32(lid.size()), ingang);
        qToLittleEndian<quint16>(lid.utf16(), lid.size(), ingang + 4);
        qToLittleEndian(quint32(stamboom.size() - ClsDatabaseHeader::grootte - 8 - 2 * lid.size()), ingang + 4 + 2 * lid.size());
        schrijf(boom.db.containerpad(), stamboom);
        schrijf(nsBestand::logbestand(boom.db.containerpad()), "logregels");
        nsInstellingen::PreferencesBackup::Files = false;
        nsEigenschappen::materiaalmap.clear();
    }
    void TearDown() override {
        nsInstellingen::PreferencesBackup::Files = false;
        nsEigenschappen::materiaalmap.clear();
    }
    void materiaal(const QString &opgeslagen, const QByteArray &inhoud = {}) {
        ClsMateriaalRecord r(ClsTestStamboom::tekst(boom.db.materiaalteksten, opgeslagen));
        r.pad = r.id;
        // Taken before the append, so it is the slot this record is about to get.
        r.recordnummer = boom.db.materialen.aantalRecords();
        ASSERT_TRUE(boom.db.materialen.voegNieuwRecordToeAanHetEindeVanHetDatabestand(r, false));
        // Without a second argument the array is null and no file is written: the record then
        // names a file that is missing. On disk the backslashes become slashes, while the record
        // keeps the path as given.
        if (!inhoud.isNull())
            schrijf(mediamap() + QString(opgeslagen).replace(u'\\', u'/'), inhoud);
    }
    QString mediamap() const { return boom.map.pad("media/"); }
    QString archief() const { return boom.map.pad("kopie.kwx"); }
    // Runs a backup; the names of what was written, or {"<geen>"} when no archive lies there.
    QStringList maak(bool sluiten = false, bool stoppen = false) {
        ClsThreadVeiligheidskopie t(boom.db, archief(), sluiten);
        // Asked before the start; the progress callback then checks that the thread keeps
        // reporting this same maximum.
        maximum = t.maximum();
        t.toonVoortgang = [this](qint32 m, qint32 p) { EXPECT_EQ(m, maximum); laatste = p; };
        t.meldGereed = [this] { ++gereed; };
        t.meldFout = [this](const QString &f) { fout = f; };
        // Set before Start, so the run finds the stop request from its first moment.
        t.stop = stoppen;
        t.Start();
        t.WaitFor();
        weggelaten = t.weggelaten().paden();
        if (!QFile::exists(archief()))
            return {"<geen>"};
        // Tested before the zip reader is opened, because this old content is plain text and no
        // archive.
        if (lees(archief()) == "oud")
            return {"<oud>"};
        ClsZipLezer lezer(archief());
        QStringList namen;
        for (const ClsZipItem &i : lezer.items()) {
            namen.append(i.naam);
            EXPECT_EQ(i.methode, 8);
            EXPECT_TRUE(i.tijd.isValid());
        }
        return namen;
    }
    ClsTestStamboom boom;
    ClsGescripteVraagDialoog dialoog;
    LogOpvanger log;
    // These add up over several calls of maak in one test: gereed counts on and fout keeps an
    // earlier message until it is cleared.
    qint32 maximum = 0, laatste = 0, gereed = 0;
    QString fout;
    QStringList weggelaten;
};
}  // namespace

TEST_F(ThreadVeiligheidskopie, AlleenDeStamboomGeeftTweeItems) {
    const QString naam = nsBestand::stamboomnaam(boom.db.containerpad());
    // Round one has neither the setting nor a folder. Round two has both but is closing. A media
    // file exists in both rounds, so its absence from the archive comes from the rule and not from
    // a missing file.
    for (bool sluiten : {false, true}) {
        // Media are never taken while closing, nor without the setting or a folder.
        nsInstellingen::PreferencesBackup::Files = sluiten;
        nsEigenschappen::materiaalmap = sluiten ? mediamap() : QString();
        materiaal("a.jpg", "a");
        EXPECT_EQ(maak(sluiten), (QStringList{naam + ".kwst", naam + ".log"}));
        EXPECT_EQ(maximum, 2);
        EXPECT_EQ(laatste, 2);
    }
    EXPECT_EQ(gereed, 2);
    ClsZipLezer lezer(archief());
    // The size before compression, so the tree file went in whole.
    EXPECT_EQ(lezer.items()[0].grootte, 5000);
}

TEST_F(ThreadVeiligheidskopie, MetMateriaalInRecordvolgorde) {
    nsInstellingen::PreferencesBackup::Files = true;
    nsEigenschappen::materiaalmap = mediamap();
    // This file does exist, so it is left out because it lies outside the media folder and not
    // because it is missing.
    schrijf(boom.map.pad("buiten.jpg"), "geheim");
    materiaal("foto\\b.jpg", "b");
    // A record without a file is skipped, and it does not appear in the list of omitted paths
    // either.
    materiaal("ontbreekt.jpg");
    materiaal("..\\buiten.jpg");
    // An absolute path inside the folder, as an import stores it, and the program's own "\\" form go
    // in under their place below the folder, where a restore puts them back.
    schrijf(mediamap() + "abs/c.jpg", "c");
    materiaal(mediamap() + "abs/c.jpg");
    materiaal("\\d.jpg", "d");
    materiaal("a.jpg", "a");
    const QString naam = nsBestand::stamboomnaam(boom.db.containerpad());
    // Media come first, in the order of their records, then the tree and its log. A relative path
    // keeps its backslash, the absolute path loses the folder and "\\d.jpg" loses its leading
    // separator.
    EXPECT_EQ(maak(), (QStringList{"foto\\b.jpg", "abs/c.jpg", "d.jpg", "a.jpg", naam + ".kwst", naam + ".log"}));
    EXPECT_EQ(maximum, 6);
    EXPECT_EQ(laatste, 8);
    EXPECT_EQ(weggelaten, QStringList{"..\\buiten.jpg"});
}

TEST_F(ThreadVeiligheidskopie, VrijeRuimteTegenAnderhalveMaalHetMateriaal) {
    nsInstellingen::PreferencesBackup::Files = true;
    nsEigenschappen::materiaalmap = mediamap();
    materiaal("a.jpg", QByteArray(1000, 'a'));
    materiaal("b.jpg", QByteArray(1000, 'b'));
    const QString naam = nsBestand::stamboomnaam(boom.db.containerpad());
    ClsFoutBestandssysteem fs;
    struct Geval { qint64 vrij; QStringList namen; };
    // The limit lies between 2199 and 2200 free bytes for two files of 1000. One byte less drops
    // b.jpg, while the tree and the log still go in. A free space of -1 does not hold anything
    // back.
    for (const Geval &g : {Geval{-1, {"a.jpg", "b.jpg", naam + ".kwst", naam + ".log"}},
                           Geval{2200, {"a.jpg", "b.jpg", naam + ".kwst", naam + ".log"}},
                           Geval{2199, {"a.jpg", naam + ".kwst", naam + ".log"}}}) {
        fs.zetVrijeRuimte(g.vrij);
        EXPECT_EQ(maak(), g.namen) << g.vrij;
    }
    // Three runs but one message: it appears for 2199 alone.
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "Er is te weinig ruimte om al het materiaal in de veiligheidskopie op te nemen");
}

TEST_F(ThreadVeiligheidskopie, StopEnFoutLatenEenOudArchiefHeel) {
    schrijf(archief(), "oud");
    EXPECT_EQ(maak(false, true), QStringList{"<oud>"});
    EXPECT_EQ(lees(archief()), "oud");
    EXPECT_EQ(gereed, 0);
    // A tree file that cannot be read: the error is reported, nothing replaces the old archive.
    QFile::remove(boom.db.containerpad());
    EXPECT_EQ(maak(), QStringList{"<oud>"});
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(gereed, 0);
    // The pattern also catches a half-written file beside the archive, so this shows that the
    // failed run has cleaned up.
    EXPECT_EQ(QDir(boom.map.pad()).entryList({"kopie*"}, QDir::Files), QStringList{"kopie.kwx"});
    // The same for a failing rename into place.
    schrijf(boom.db.containerpad(), "k");
    // Still holds the message of the failed read, which would satisfy the check below without a
    // new error.
    fout.clear();
    ClsFoutBestandssysteem fs;
    fs.faalHernoemen("kopie.kwx");
    maak();
    EXPECT_EQ(lees(archief()), "oud");
    EXPECT_FALSE(fout.isEmpty());
    EXPECT_EQ(QDir(boom.map.pad()).entryList({"kopie*"}, QDir::Files), QStringList{"kopie.kwx"});
}

TEST_F(ThreadVeiligheidskopie, TeruggezetInAndereMappenGelijkAanHetOrigineel) {
    nsInstellingen::PreferencesBackup::Files = true;
    nsEigenschappen::materiaalmap = mediamap();
    QByteArray groot(300000, Qt::Uninitialized);
    // Fills the whole uninitialised array with a varying pattern that is the same on each run, so
    // a shifted or lost block shows in the comparison.
    for (qsizetype i = 0; i < groot.size(); ++i)
        groot[i] = char((i * 7919) >> 3);
    materiaal("foto\\2020\\b.jpg", groot);
    materiaal("a.jpg", "a");
    maak();
    // Ends the test here if the backup failed, before there is something to restore.
    ASSERT_EQ(gereed, 1);
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = archief();
    // Another name as well as another folder: the log must follow the new name and become
    // nieuw.log.
    keuze.stamboompad = boom.map.pad("terug/nieuw.kwst");
    keuze.materiaalmap = boom.map.pad("terugmedia/");
    keuze.stamboom = keuze.materiaal = true;
    ASSERT_TRUE(nsVeiligheidskopie::controleerRuimteVoorTerugzetten(keuze));
    // A result that counts as true would be a failure, hence ASSERT_FALSE here after ASSERT_TRUE
    // for the space test.
    ASSERT_FALSE(nsVeiligheidskopie::pakVeiligheidskopieUit(keuze));
    EXPECT_EQ(lees(keuze.stamboompad), lees(boom.db.containerpad()));
    EXPECT_EQ(lees(boom.map.pad("terug/nieuw.log")), lees(nsBestand::logbestand(boom.db.containerpad())));
    // The backslashes in the stored path must have become real folders.
    EXPECT_EQ(lees(boom.map.pad("terugmedia/foto/2020/b.jpg")), groot);
    EXPECT_EQ(lees(boom.map.pad("terugmedia/a.jpg")), "a");
}
