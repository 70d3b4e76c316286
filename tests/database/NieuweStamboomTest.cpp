// Creating a new tree: the container it packs, unpacking it under another name, and its refusals.
#include "StamboomFixture.h"

#include "database/nsContainer.h"

#include "../support/TijdelijkeMap.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"

#include <QDir>
#include <QFile>

namespace {
QByteArray lees(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST_F(StamboomTest, EenNieuweStamboomIsEenVolledigeContainer) {
    // Set before the tree is made, because the order is taken into its header then. The header
    // holds it one higher: 4 here is read back as 5 below.
    nsProgrammaSettings::PersonsList::Sort = 4;
    auto db = maakNieuw();
    // The working folder exists only while the tree is built; once packed, the container is all
    // that remains.
    EXPECT_FALSE(QFileInfo::exists(db->werkmap));
    const QByteArray c = lees(pad);
    const QList<ClsContaineringang> ingangen = leesIngangen(c);
    ASSERT_EQ(ingangen.size(), nsBestand::aantalDeelbestanden);
    qint64 lengte = 1956;
    for (int rij = 0; rij < ingangen.size(); ++rij) {
        const auto &soort = nsBestand::deelbestandstabel()[rij];
        const QString naam =
            rij == 0 ? QStringLiteral("file.ini") : "file" + QLatin1String(soort.achtervoegsel) + ".kwl";
        EXPECT_EQ(ingangen[rij].naam, naam);
        // Each member takes 8 bytes, two for every character of its name, and its content. For
        // "file.ini" that is 8 + 16 = 24 bytes before the content.
        lengte += 8 + 2 * naam.size() + ingangen[rij].inhoud.size();
        // A new data file is its 20-byte header; a new index file is empty.
        if (soort.soort == nsBestand::eDeelbestandsoort::Recordbestand) {
            EXPECT_EQ(ingangen[rij].inhoud, QByteArray(20, '\0')) << naam.toStdString();
        }
        if (soort.soort == nsBestand::eDeelbestandsoort::Indexbestand) {
            EXPECT_TRUE(ingangen[rij].inhoud.isEmpty()) << naam.toStdString();
        }
    }
    // An exact total rules out stray bytes between or after the members.
    EXPECT_EQ(c.size(), lengte);

    ClsDatabaseHeader kop;
    std::array<quint8, ClsDatabaseHeader::grootte> bytes{};
    // The header stands at the very start of the container, so its bytes can be read without
    // unpacking.
    std::copy(c.begin(), c.begin() + ClsDatabaseHeader::grootte, bytes.begin());
    kop.leesVan(bytes);
    EXPECT_EQ(kop.magie(), ClsDatabaseHeader::magieHuidig);
    EXPECT_FALSE(kop.heeftGeenGuid());
    EXPECT_EQ(kop.guidTekst(), db->kopregel().guidTekst());
    EXPECT_EQ(kop.personenlijstvolgorde(), 5);
    EXPECT_EQ(kop.aantalPersonen(), 0u);
    EXPECT_NE(kop.programmaversie(), 0u);
    EXPECT_EQ(ClsDatabase::leesKopregel(pad), 0u);
}

TEST_F(StamboomTest, UitpakkenOnderEenAndereNaamGeeftDezelfdeLedenbytes) {
    maakNieuw();
    const QList<ClsContaineringang> ingangen = leesIngangen(lees(pad));
    ClsDatabase kopie(map.pad("Kopie.kwst"), directeModus);
    // The folder is made by hand, since unpacking is called here directly and not through opening
    // a tree.
    QDir().mkpath(kopie.werkmap);
    ASSERT_TRUE(nsBestand::pakStamboomUit(&kopie, kopie.werkmap, kopie.stamboomnaam, pad));
    EXPECT_EQ(QDir(kopie.werkmap).entryList(QDir::Files).size(), nsBestand::aantalDeelbestanden);
    for (const ClsContaineringang &ingang : ingangen) {
        // Members are stored under the neutral name "file" and get the tree's name when unpacked,
        // so "file_sp.kwl" becomes "Kopie_sp.kwl".
        const QString bestand = kopie.werkmap + "/" + nsContainer::deelbestandsnaam(ingang.naam, "Kopie");
        EXPECT_EQ(lees(bestand), ingang.inhoud) << bestand.toStdString();
    }
    EXPECT_TRUE(QFile::exists(kopie.werkmap + "/Kopie_sp.kwl"));
    EXPECT_TRUE(QFile::exists(kopie.werkmap + "/Kopie.ini"));
    // The members take the unpacked files as they are.
    kopie.initialiseerBestanden();
    EXPECT_EQ(kopie.personen.aantalRecords(), 0u);
    EXPECT_TRUE(kopie.controleerBestandsgroottes());
    sluitLeden(kopie);
}

TEST_F(StamboomTest, DeEigenschappenVanDeOpenStamboomBlijven) {
    // These settings are global and belong to the tree that is open. Making another tree must
    // write its own values to its file and leave these as they were.
    nsEigenschappen::materiaalmap = "/open/materiaal";
    nsEigenschappen::referentiepersoon = 12;
    ClsDatabase db(pad, directeModus);
    ASSERT_TRUE(db.maakNieuweStamboom("/nieuw/materiaal"));
    EXPECT_EQ(nsEigenschappen::materiaalmap, "/open/materiaal");
    EXPECT_EQ(nsEigenschappen::referentiepersoon, 12);
    // The properties file is the first member of the container.
    const QByteArray ini = leesIngangen(lees(pad)).front().inhoud;
    EXPECT_TRUE(ini.contains("/nieuw/materiaal"));
    EXPECT_FALSE(ini.contains("/open/materiaal"));
}

TEST_F(StamboomTest, EenBestaandeWerkmapWordtNietOvergenomen) {
    ClsDatabase db(pad, directeModus);
    QDir().mkpath(db.werkmap);
    QFile vreemd(db.werkmap + "/Familie_sp.kwl");
    ASSERT_TRUE(vreemd.open(QIODevice::WriteOnly));
    vreemd.write("van een ander");
    // Closed first, so the content is on disk before the new tree looks at the folder.
    vreemd.close();
    EXPECT_FALSE(db.maakNieuweStamboom(QString()));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, "De werkmap van deze stamboom bestaat al: " + db.werkmap);
    // The refusal must come before anything is written or cleaned up: the folder may hold
    // someone's unsaved work, so the file keeps its bytes and no container appears.
    EXPECT_EQ(lees(db.werkmap + "/Familie_sp.kwl"), "van een ander");
    EXPECT_FALSE(QFile::exists(pad));
}

TEST_F(StamboomTest, TeLangePadenWordenGeweigerd) {
    // Path plus file name must stay below 240: 220 + 20 is refused.
    const QString naam = QString(15, u'n'); // 15 + ".kwst" = 20
    // The 21 is the slash plus the 20 characters of the file name. The padding fills the rest, so
    // the whole path is 220 long whatever the length of the temporary folder.
    const QString lang = map.pad() + QString(220 - 21 - map.pad().size(), u'm') + "/" + naam + ".kwst";
    ASSERT_EQ(lang.size(), 220);
    ClsDatabase db(lang, directeModus);
    EXPECT_FALSE(db.maakNieuweStamboom(QString()));
    EXPECT_EQ(dialoog.getoond().last().tekst, "Padnaam is te lang: " + lang);

    // This tree's own path is fine and only the media path is too long, which gives a different
    // message.
    ClsDatabase goed(pad, directeModus);
    EXPECT_FALSE(goed.maakNieuweStamboom(lang));
    EXPECT_EQ(dialoog.getoond().last().tekst, "Padnaam voor materiaal is te lang: " + lang);
    EXPECT_FALSE(QFile::exists(pad));
    // Both lengths are checked before the disk is touched, so a refusal leaves neither a container
    // nor a working folder.
    EXPECT_FALSE(QFileInfo::exists(goed.werkmap));
}
