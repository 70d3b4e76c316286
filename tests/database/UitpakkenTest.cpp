// Unpacking a container: a round trip under another name, and a table of malformed containers.
#include "LogOpvang.h"
#include "NepPakDatabase.h"

#include "database/ClsOpslaan.h"

#include "../support/TijdelijkeMap.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {
// A container written by hand.
class Bouwer {
public:
    // Starts with a complete header. Current person 77 is a marker: a test that finds 77 in the
    // database header knows that the header was read from this container.
    explicit Bouwer(quint32 magie = ClsDatabaseHeader::magieHuidig) {
        ClsDatabaseHeader kop;
        kop.zetMagie(magie);
        kop.zetHuidigePersoon(77);
        bytes = QByteArray(reinterpret_cast<const char *>(kop.bytes().data()), ClsDatabaseHeader::grootte);
    }
    Bouwer &u32(quint32 w) {
        char b[4];
        qToLittleEndian<quint32>(w, b);
        bytes.append(b, 4);
        return *this;
    }
    // Writes the characters as 16-bit little-endian units without a length in front, so that a
    // malformed container can announce a length that does not match.
    Bouwer &naam(const QString &n) {
        for (QChar c : n) {
            bytes.append(char(c.unicode() & 0xFF));
            bytes.append(char(c.unicode() >> 8));
        }
        return *this;
    }
    // A well-formed entry; the name length counts characters and the content length counts bytes.
    // "file.ini" with content "x" takes 4 + 16 + 4 + 1 = 25 bytes.
    Bouwer &ingang(const QString &n, const QByteArray &inhoud) {
        u32(n.size()).naam(n).u32(inhoud.size());
        bytes.append(inhoud);
        return *this;
    }
    Bouwer &ruw(const QByteArray &b) {
        bytes.append(b);
        return *this;
    }
    QByteArray bytes;
};

class Uitpakken : public ::testing::Test {
protected:
    Uitpakken() : doel(map.pad("_0xBE7C4E21_Kopie")), db(doel, "Kopie"), log(map.pad("test.log")) {
        QDir().mkpath(doel);
    }

    // Writes the container to bron.kwst, over that of an earlier call, and unpacks it under the
    // name "Kopie". A refusal comes back as false, but a read error can also leave as
    // EKwendelFout.
    bool pakUit(const QByteArray &container) {
        nsTestbestand::schrijf(map.pad("bron.kwst"), container);
        return ClsOpslaan(&db, false, map.pad("bron.kwst"), "Kopie", doel + "/").Uitvoeren();
    }
    // Hidden files count too, so a hidden leftover cannot pass for an empty destination.
    QStringList inhoudDoel() const { return QDir(doel).entryList(QDir::Files | QDir::Hidden); }
    QStringList inhoudMap() const {
        return QDir(map.pad()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    // The order of declaration matters: doel and log are made from map, and db from doel, so each
    // must come after what it uses.
    TijdelijkeMap map;
    QString doel;
    NepPakDatabase db;
    LogOpvang log;
};
} // namespace

TEST_F(Uitpakken, PakkenEnUitpakkenOnderEenAndereNaamGeeftDezelfdeBytes) {
    const QString werkmap = map.pad("_0xBE7C4E21_Familie");
    NepPakDatabase familie(werkmap, "Familie");
    familie.vulWerkmap();
    familie.kop.zetNieuweGuid();
    familie.personen = 3;
    ClsGescripteVraagDialoog dialoog;
    ASSERT_TRUE(ClsOpslaan(&familie, true, werkmap, "Familie", map.pad("Familie.kwst")).Uitvoeren());

    ASSERT_TRUE(ClsOpslaan(&db, false, map.pad("Familie.kwst"), "Kopie", doel + "/").Uitvoeren());
    // The database started with a header of its own, so equality, with the new GUID and the 3
    // persons, shows that the header went through the container.
    EXPECT_EQ(db.kop, familie.kop);
    EXPECT_FALSE(db.gewijzigd);
    EXPECT_EQ(inhoudDoel().size(), nsBestand::aantalDeelbestanden);
    for (int rij = 0; rij < nsBestand::aantalDeelbestanden; ++rij) {
        EXPECT_EQ(nsTestbestand::lees(db.pad(rij)), NepPakDatabase::inhoud(rij)) << db.pad(rij).toStdString();
        EXPECT_EQ(nsBestandssysteem::leesAttributen(db.pad(rij)) & FILE_ATTRIBUTE_READONLY,
                  FILE_ATTRIBUTE_READONLY);
    }
    EXPECT_TRUE(QFile::exists(doel + "/Kopie_sp.kwl"));
    EXPECT_TRUE(QFile::exists(doel + "/Kopie.ini"));
}

TEST_F(Uitpakken, GoedgevormdeRandgevallen) {
    // Only the header: no entries, success.
    EXPECT_TRUE(pakUit(Bouwer().bytes));
    EXPECT_EQ(db.kop.huidigePersoon(), 77u);
    EXPECT_TRUE(inhoudDoel().isEmpty());

    // An empty file, names in any case, and a file left from before is replaced.
    nsTestbestand::schrijf(doel + "/Kopie_sp.kwl", "oud");
    // The old file is read-only, as unpacked files are, so replacing it has to work in spite of
    // that attribute.
    nsBestandssysteem::zetAttributen(doel + "/Kopie_sp.kwl", FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(pakUit(Bouwer().ingang("FILE.ini", {}).ingang("file_SP.kwl", "nieuw").bytes));
    EXPECT_EQ(nsTestbestand::lees(doel + "/Kopie.ini"), QByteArray());
    EXPECT_EQ(nsTestbestand::lees(doel + "/Kopie_sp.kwl"), "nieuw");

    // Names of 8-bit characters before version 7.
    Bouwer oud(0xBE7C4600u);
    // With this magic the name length counts single bytes: "file.ini" takes 8 bytes here against
    // 16 in the current form. It also replaces the Kopie.ini of the previous step.
    oud.u32(8).ruw("file.ini").u32(3).ruw("abc");
    EXPECT_TRUE(pakUit(oud.bytes));
    EXPECT_EQ(nsTestbestand::lees(doel + "/Kopie.ini"), "abc");
}

TEST_F(Uitpakken, EenKorteContainerLaatDeRestVanDeKopregelStaan) {
    db.kop.zetAantalPersonen(5);
    // The current person lies within the first 1000 bytes and is taken over; the number of persons
    // is not reached and keeps the 5 set beforehand.
    EXPECT_TRUE(pakUit(Bouwer().bytes.left(1000)));
    EXPECT_EQ(db.kop.huidigePersoon(), 77u);
    EXPECT_EQ(db.kop.aantalPersonen(), 5u);
}

TEST_F(Uitpakken, EenAfgebrokenNaamlengteIsEenLeesfout) {
    try {
        // The first entry is whole, but what follows is too short for a four-byte name length.
        // This raises an exception instead of returning false, and the good entry may not be
        // written either.
        pakUit(Bouwer().ingang("file.ini", "x").ruw("\x01\x00").bytes);
        FAIL() << "geen fout";
    } catch (const EKwendelFout &fout) {
        EXPECT_EQ(fout.bericht(), "Leesfout");
    }
    EXPECT_TRUE(inhoudDoel().isEmpty());
    EXPECT_TRUE(QFile::remove(map.pad("bron.kwst"))); // the container was closed
}

namespace {
struct Misvormd {
    const char *omschrijving;
    QByteArray container;
    const char *gemeldeNaam; // the name in the log line
};
} // namespace

// Every malformed container is refused before anything is written: nothing in the destination,
// nothing beside it.
TEST_F(Uitpakken, MisvormdeContainersWordenGeweigerd) {
    // Holds 522 bytes, more than the 520 that a name of 260 characters needs, so that case is
    // refused for the length itself and not because the data runs out.
    const QByteArray lang(261 * 2, 'a');
    // The reported name shows how far reading came. A name refused as such appears as stored, with
    // a zero character shown as "?". Once the name is accepted, the name in the destination
    // appears, such as Kopie.ini. A name that cannot be read leaves the previous one standing:
    // empty at the first entry, Kopie_sp.kwl after two good ones.
    const Misvormd gevallen[] = {
        {"naam te lang", Bouwer().u32(260).ruw(lang).u32(0).bytes, ""},
        {"lege naam", Bouwer().u32(0).u32(0).bytes, ""},
        {"naam voorbij het einde", Bouwer().u32(8).naam("file").bytes, ""},
        {"pad omhoog", Bouwer().ingang("../file.ini", "x").bytes, "../file.ini"},
        {"absoluut pad", Bouwer().ingang("/tmp/file.ini", "x").bytes, "/tmp/file.ini"},
        {"punt punt", Bouwer().ingang("..", "x").bytes, ".."},
        {"onbekend achtervoegsel", Bouwer().ingang("file_zz.kwl", "x").bytes, "file_zz.kwl"},
        {"naam met nul", Bouwer().ingang(QString("file.ini") + QChar(0) + "x", "x").bytes, "file.ini?x"},
        {"lengte afgebroken", Bouwer().u32(8).naam("file.ini").ruw("\x02\x00").bytes, "Kopie.ini"},
        {"inhoud langer dan de rest", Bouwer().u32(8).naam("file.ini").u32(100).ruw("kort").bytes,
         "Kopie.ini"},
        {"goede ingang, dan een slechte",
         Bouwer().ingang("file.ini", "x").ingang("file_sp.kwl", "y").u32(8).naam("file").bytes,
         "Kopie_sp.kwl"},
        // Whichever copy came last would be the member: a garbage copy after the real one empties it.
        {"deelbestand twee keer",
         Bouwer().ingang("file.ini", "x").ingang("file_sp.kwl", "y").ingang("FILE_sp.KWL", "zz").bytes,
         "Kopie_sp.kwl"},
        {"laatste ingang te lang",
         Bouwer().ingang("file.ini", "x").u32(11).naam("file_sp.kwl").u32(0xFFFFFFFFu).bytes, "Kopie_sp.kwl"},
    };
    // Puts bron.kwst in the folder before the listing is taken, so that a later difference can
    // only come from something the unpacking left beside the destination.
    pakUit(Bouwer().bytes);
    const QStringList ervoor = inhoudMap();
    for (const Misvormd &g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        EXPECT_FALSE(pakUit(g.container));
        EXPECT_TRUE(inhoudDoel().isEmpty()) << inhoudDoel().join(' ').toStdString();
        EXPECT_EQ(inhoudMap(), ervoor);
        EXPECT_TRUE(log.bevat("Stamboombestand openen: [FOUT] Kan bestand [" +
                              QString::fromUtf8(g.gemeldeNaam) + "] niet aanmaken"));
    }
}

TEST_F(Uitpakken, FoutenVanHetBestandssysteem) {
    const QByteArray container = Bouwer().ingang("file.ini", "x").ingang("file_sp.kwl", "inhoud").bytes;
    {
        // Takes effect by existing, without being passed on; the block ends its life before the
        // log is examined.
        ClsFoutBestandssysteem fs;
        fs.faalOpenen("Kopie_sp.kwl");
        EXPECT_FALSE(pakUit(container));
    }
    EXPECT_TRUE(log.bevat("Stamboombestand openen: [FOUT] Kan bestand [Kopie_sp.kwl] niet aanmaken"));
    {
        ClsFoutBestandssysteem fs;
        // Here the file can be made and only the writing fails, which gives the other message:
        // "wegschrijven" instead of "aanmaken".
        fs.faalSchrijvenNa("Kopie_sp.kwl", 2);
        EXPECT_FALSE(pakUit(container));
    }
    EXPECT_TRUE(log.bevat("Stamboombestand openen: [FOUT] Kan bestand [Kopie_sp.kwl] niet wegschrijven"));
}

TEST_F(Uitpakken, EenGroteContainerOpDradenGeeftWatEenBestandNaHetAndereGeeft) {
    // Enough bytes for the files to be written on threads with the real file system; a stand-in
    // file system gets them one after the other.
    const char *namen[] = {"ini", "sp", "sf", "kp", "so", "sr", "sh", "makp", "ma", "op", "xpi", "aa"};
    // Runs parallel to namen, together about 11.75 million bytes. The last size, 0, keeps an empty
    // file among the large ones.
    const qsizetype groottes[] = {227, 3'100'004, 2'400'020, 1'900'000, 1'300'020, 1'300'020,
                                  700'020, 600'000, 350'000, 80'000, 20'020, 0};
    Bouwer bouwer;
    QMap<QString, QByteArray> verwacht;
    // A fixed start value gives the same bytes on each run. The state runs on from file to file,
    // so "so" and "sr", equal in size, still differ in content and a mix-up would show.
    quint32 toestand = 12345;
    for (size_t i = 0; i < std::size(namen); ++i) {
        QByteArray inhoud(groottes[i], Qt::Uninitialized);
        for (char &c : inhoud)
            c = char((toestand = toestand * 1103515245u + 12345u) >> 24);
        const QString naam = i == 0 ? QStringLiteral("file.ini") : QStringLiteral("file_%1.kwl").arg(namen[i]);
        bouwer.ingang(naam, inhoud);
        verwacht.insert(i == 0 ? QStringLiteral("Kopie.ini") : QStringLiteral("Kopie_%1.kwl").arg(namen[i]), inhoud);
    }
    // Returns the destination as name and content, so that one comparison with verwacht finds
    // missing, extra and exchanged files alike.
    const auto uitgepakt = [&] {
        QMap<QString, QByteArray> bestanden;
        for (const QString &naam : inhoudDoel()) {
            const QString pad = doel + u'/' + naam;
            EXPECT_TRUE(nsBestandssysteem::leesAttributen(pad) & FILE_ATTRIBUTE_READONLY) << naam.toStdString();
            bestanden.insert(naam, nsTestbestand::lees(pad));
        }
        return bestanden;
    };
    // Takes the read-only attribute off first, since it can block the removal. The next run then
    // has to make the files itself and cannot pass on those of the previous one.
    const auto leegDoel = [&] {
        for (const QString &naam : inhoudDoel()) {
            nsBestandssysteem::zetAttributen(doel + u'/' + naam, FILE_ATTRIBUTE_NORMAL);
            QFile::remove(doel + u'/' + naam);
        }
    };
    ASSERT_TRUE(pakUit(bouwer.bytes));
    EXPECT_EQ(uitgepakt(), verwacht);
    leegDoel();
    {
        ClsFoutBestandssysteem eenVoorEen;
        ASSERT_TRUE(pakUit(bouwer.bytes));
    }
    EXPECT_EQ(uitgepakt(), verwacht);
    leegDoel();

    // A file that cannot be made fails the unpacking, and only that file is named, both ways.
    QDir().mkpath(doel + "/Kopie_so.kwl");
    // A folder now occupies the name Kopie_so.kwl, so the file cannot be made with either file
    // system.
    EXPECT_FALSE(pakUit(bouwer.bytes));
    {
        ClsFoutBestandssysteem eenVoorEen;
        EXPECT_FALSE(pakUit(bouwer.bytes));
    }
    const QString tekst = log.tekst();
    EXPECT_EQ(tekst.count("Stamboombestand openen: [FOUT] Kan bestand [Kopie_so.kwl] niet aanmaken"), 2);
    // One error line per run makes two; a higher total would mean that another file was reported
    // as well.
    EXPECT_EQ(tekst.count("[FOUT]"), 2);
}
