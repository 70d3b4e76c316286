// Packing a working folder into a container: layout, the name exchange, and every failing step.
#include "NepPakDatabase.h"

#include "database/ClsOpslaan.h"
#include "database/nsContainer.h"

#include "../support/TijdelijkeMap.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "platform/Bestandsattributen.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {
// Gives each test a filled working folder and a container path beside it in a fresh temporary
// folder. No container exists until a test packs or writes one, so tests about an old container
// must make it first.
class Inpakken : public ::testing::Test {
protected:
    Inpakken()
        : werkmap(map.pad("_0xBE7C4E21_Familie")), container(map.pad("Familie.kwst")),
          db(werkmap, "Familie") {
        db.vulWerkmap();
        nsTestbestand::schrijf(werkmap + "/HK", "slot");
    }

    // Makes a new ClsOpslaan per call, so repeated packs in one test share only the files, db and
    // the dialog.
    bool pak(const QString &doel) { return ClsOpslaan(&db, true, werkmap, "Familie", doel).Uitvoeren(); }
    bool pak() { return pak(container); }
    // The dialog keeps its messages over several packs, so this is the message of the latest
    // failure, not necessarily of the latest pack. Empty if nothing was shown.
    QString laatsteFout() const {
        return dialoog.getoond().isEmpty() ? QString() : dialoog.getoond().last().tekst;
    }

    // The order of these members matters: werkmap and container are built from map, and db from
    // werkmap. Destruction runs the other way, so map goes last.
    TijdelijkeMap map;
    QString werkmap;
    QString container;
    NepPakDatabase db;
    ClsGescripteVraagDialoog dialoog;
};

// Does no bounds check: four bytes must be present from pos on.
quint32 u32(const QByteArray &b, qsizetype pos) {
    return qFromLittleEndian<quint32>(b.constData() + pos);
}
} // namespace

// After the 1956 header bytes each entry holds a 4-byte name length in characters, the UTF-16
// name, a 4-byte content size and the content. For "file.ini" that gives the name at 1960, the
// size at 1976 (16 bytes on) and the content at 1980.
TEST_F(Inpakken, ContainerHeeftDeIndelingEnLengte) {
    db.personen = 12;
    ASSERT_TRUE(pak());
    const QByteArray c = nsTestbestand::lees(container);
    EXPECT_EQ(c.size(), nsTestbestand::containerlengte("Familie"));
    EXPECT_EQ(u32(c, 0), ClsDatabaseHeader::magieHuidig);
    EXPECT_NE(u32(c, 916), 0u);
    EXPECT_EQ(u32(c, 1180), 12u);
    EXPECT_EQ(u32(c, 136), 3u);
    // The first entry: the properties file as "file.ini".
    EXPECT_EQ(u32(c, 1956), 8u);
    // The explicit 16 is needed: without it the literal would end at its first zero byte.
    EXPECT_EQ(c.mid(1960, 16), QByteArray("f\0i\0l\0e\0.\0i\0n\0i\0", 16));
    const QByteArray ini = NepPakDatabase::inhoud(0);
    EXPECT_EQ(u32(c, 1976), quint32(ini.size()));
    EXPECT_EQ(c.mid(1980, ini.size()), ini);
    // The second: "_aa" before "_an" before "_at".
    EXPECT_EQ(u32(c, 1980 + ini.size()), 11u);
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
    // The member files are read-only without the archive bit; the lock file stayed out.
    EXPECT_EQ(nsBestandssysteem::leesAttributen(db.pad(39)), FILE_ATTRIBUTE_READONLY);
    // Names are stored as UTF-16, so the lock file's name would show up as these four bytes.
    EXPECT_FALSE(c.contains(QByteArray("H\0K\0", 4)));
}

TEST_F(Inpakken, VervangtEenAlleenLezenContainer) {
    nsTestbestand::schrijf(container, "oud");
    nsBestandssysteem::zetAttributen(container, FILE_ATTRIBUTE_READONLY);
    ASSERT_TRUE(pak());
    EXPECT_EQ(nsTestbestand::lees(container).size(), nsTestbestand::containerlengte("Familie"));
}

// The tree's name is exchanged for "file" on storing and put back on unpacking. Only the whole
// leading word counts: "Profile_sp.kwl" must not have the "file" inside "Profile" replaced. Case
// is ignored, and the ending comes back in lower case even from "file_SP.KWL".
TEST(Containernamen, NaamwoordHeenEnTerug) {
    EXPECT_EQ(nsContainer::opgeslagenNaam("Familie_sp.kwl", "Familie"), "file_sp.kwl");
    EXPECT_EQ(nsContainer::opgeslagenNaam("Familie.ini", "familie"), "file.ini");
    EXPECT_EQ(nsContainer::opgeslagenNaam("Profile_sp.kwl", "Profile"), "file_sp.kwl");
    EXPECT_EQ(nsContainer::deelbestandsnaam("file_sp.kwl", "Kopie"), "Kopie_sp.kwl");
    EXPECT_EQ(nsContainer::deelbestandsnaam("file.ini", "Kopie"), "Kopie.ini");
    EXPECT_EQ(nsContainer::deelbestandsnaam("FILE_sp.kwl", "Kopie"), "Kopie_sp.kwl");
    EXPECT_EQ(nsContainer::deelbestandsnaam("file_SP.KWL", "Kopie"), "Kopie_sp.kwl");
    EXPECT_EQ(nsContainer::deelbestandsnaam("file_sp.kwl", "Profile"), "Profile_sp.kwl");
    // Anything but "file" with a known ending gives an empty name, including paths and text added
    // before or after.
    for (const char *fout : {"", ".", "..", "file", "file_zz.kwl", "file_file.kwl", "../file.ini",
                             "file.ini/..", "xfile.ini", "file_sp.kwl.exe", "file\\..\\x.ini"})
        EXPECT_EQ(nsContainer::deelbestandsnaam(QString::fromLatin1(fout), "Kopie"), QString()) << fout;
}

namespace {
// One failure: regel sets it up, and bericht is the start of the expected message after the common
// prefix, because a path may follow it.
struct Faalgeval {
    const char *omschrijving;
    std::function<void(ClsFoutBestandssysteem &)> regel;
    const char *bericht;
};
} // namespace

// Every failing step leaves the old container whole and the temporary file gone.
TEST_F(Inpakken, ElkeMislukteStapLaatDeOudeContainerHeel) {
    ASSERT_TRUE(pak());
    const QByteArray oud = nsTestbestand::lees(container);
    const QString fout = "Stamboombestand bewaren: [FOUT] ";
    // The limits below are offsets in the container that each land inside one field: kop + 2 =
    // 1958 in the name length, kop + 4 + 3 = 1963 in the name, 1977 in the content size and 1981
    // in the content. A change of layout or of the first entry's name moves them.
    const qint64 kop = 1956;
    const Faalgeval gevallen[] = {
        {"attribuut _tmp",
         [&](auto &f) {
             // Puts down a leftover _tmp so that the attribute step meets an existing file; the
             // loop then expects this leftover gone too.
             nsTestbestand::schrijf(container + "_tmp", "achtergebleven");
             f.faalAttributen("_tmp");
         },
         "Kan attribuut van _tmp bestand niet aanpassen "},
        {"_tmp maken", [](auto &f) { f.faalOpenen("_tmp"); },
         "Kan attribuut van _tmp bestand niet aanpassen "},
        {"stamboomrecord", [](auto &f) { f.faalSchrijvenNa("_tmp", 100); },
         "Kan stamboomrecord niet naar tijdelijk bestand schrijven"},
        {"lengte naam", [&](auto &f) { f.faalSchrijvenNa("_tmp", kop + 2); },
         "Kan lengte bestandsnaam niet naar tijdelijk bestand schrijven file.ini"},
        {"naam", [&](auto &f) { f.faalSchrijvenNa("_tmp", kop + 4 + 3); },
         "Kan bestandsnaam niet naar tijdelijk bestand schrijven file.ini"},
        {"lengte bestand", [&](auto &f) { f.faalSchrijvenNa("_tmp", kop + 4 + 16 + 1); },
         "Kan lengte bestand niet naar tijdelijk bestand schrijven file.ini"},
        {"inhoud", [&](auto &f) { f.faalSchrijvenNa("_tmp", kop + 4 + 16 + 4 + 1); },
         "Kan inhoud bestand niet naar tijdelijk bestand schrijven file.ini"},
        {"lezen deelbestand", [](auto &f) { f.faalLezenNa("_sp.kwl", 5); },
         "Kan inhoud bestand niet naar tijdelijk bestand schrijven file_sp.kwl"},
        {"openen deelbestand", [](auto &f) { f.faalOpenen("Familie_sp.kwl"); }, "Kan bestand niet openen "},
        {"hernoemen", [](auto &f) { f.faalHernoemen("_tmp"); }, "Kan tijdelijk bestand niet hernoemen "},
    };
    for (const Faalgeval &g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        // With a changed member file a new packing would differ from oud, so equal bytes below
        // prove that the old container stayed. The text must also be longer than the 5 bytes after
        // which the read case fails.
        nsTestbestand::schrijf(db.pad(39), "gewijzigd");
        {
            // The failures last as long as fs lives; the block ends before the results are read
            // back.
            ClsFoutBestandssysteem fs;
            g.regel(fs);
            EXPECT_FALSE(pak());
        }
        EXPECT_TRUE(laatsteFout().startsWith(fout + g.bericht)) << laatsteFout().toStdString();
        EXPECT_EQ(nsTestbestand::lees(container), oud);
        EXPECT_FALSE(QFile::exists(container + "_tmp"));
    }
    // Looks at the message of the last case, so the rename case must stay at the end of the table.
    EXPECT_TRUE(laatsteFout().endsWith(container + "_tmp"));
}

// The tree's own header takes the new person count, magic and version only with the new container:
// after a failure the close would otherwise stamp a count on the old container that it does not hold.
TEST_F(Inpakken, AlleenEenGeluktePakkingZetDeKopregel) {
    db.personen = 300;
    ASSERT_TRUE(pak());
    const auto voor = db.kop.bytes();
    db.personen = 303;
    {
        ClsFoutBestandssysteem fs;
        // 3000 lies past the 1956 header bytes, so the header has already gone to the temporary
        // file when writing fails.
        fs.faalSchrijvenNa("_tmp", 3000);
        EXPECT_FALSE(pak());
    }
    EXPECT_EQ(db.kop.bytes(), voor);
    EXPECT_EQ(u32(nsTestbestand::lees(container), 1180), 300u);
    // Clears the magic that the first pack set, so the check below shows that this pack sets it
    // again.
    db.kop.zetMagie(0);
    ASSERT_TRUE(pak());
    EXPECT_EQ(db.kop.aantalPersonen(), 303u);
    EXPECT_EQ(db.kop.magie(), ClsDatabaseHeader::magieHuidig);
}

TEST_F(Inpakken, EenOntbrekendDeelbestandNoemtZijnPad) {
    // Windows refuses to remove a read-only file, so write permission comes first.
    QFile::setPermissions(db.pad(39), QFile::ReadOwner | QFile::WriteOwner);
    QFile::remove(db.pad(39));
    EXPECT_FALSE(pak());
    EXPECT_EQ(laatsteFout(),
              "Stamboombestand bewaren: [FOUT] Kan bestand niet openen " + werkmap + "/Familie_sp.kwl");
    EXPECT_FALSE(QFile::exists(container));
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
}

// Without an old container a failed rename keeps the temporary file: it is the only packed copy.
TEST_F(Inpakken, MislukteEersteHernoemingBehoudtHetTijdelijkeBestand) {
    {
        ClsFoutBestandssysteem fs;
        fs.faalHernoemen("_tmp");
        EXPECT_FALSE(pak());
    }
    EXPECT_FALSE(QFile::exists(container));
    // The full length shows that the packing was complete and only the rename failed.
    EXPECT_EQ(nsTestbestand::lees(container + "_tmp").size(), nsTestbestand::containerlengte("Familie"));
}

// The database reports one byte more than is written. Unlike after a failed first rename, the
// temporary file must go here even without an old container, since its content is in doubt.
TEST_F(Inpakken, GroottetoetsVergelijktTotaalMetLengte) {
    db.extraGrootte = 1;
    EXPECT_FALSE(pak());
    EXPECT_EQ(laatsteFout(), "Stamboombestand bewaren: [FOUT] Niet alle data is weggeschreven.");
    EXPECT_FALSE(QFile::exists(container));
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
}

// A reported size that lost its high bits (4 GiB more than it says) must not pass the test.
TEST_F(Inpakken, TotaalWordtNietAfgekaptOp32Bits) {
    // Cut to 32 bits this extra is 0 and the totals would seem equal. The cast must come before
    // the shift, as an int is too narrow for it.
    db.extraGrootte = quint64(1) << 32;
    EXPECT_FALSE(pak());
    EXPECT_EQ(laatsteFout(), "Stamboombestand bewaren: [FOUT] Niet alle data is weggeschreven.");
}

// A size of 4294967296 is one more than the 4-byte size field can hold; cut off, it would be
// stored as 0.
TEST_F(Inpakken, DeelbestandVanVierGiBWordtGeweigerd) {
    QFile f(db.pad(39));
    ASSERT_TRUE(f.resize(qint64(1) << 32)); // sparse: nothing is written
    f.close();
    ASSERT_TRUE(pak(container) == false);
    EXPECT_TRUE(
        laatsteFout().startsWith("Stamboombestand bewaren: [FOUT] Bestand is te groot om op te slaan"));
    EXPECT_TRUE(laatsteFout().endsWith("file_sp.kwl"));
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
}

// The error leaves pak as an exception instead of a false result, so the cleanup must also work
// while the stack unwinds.
TEST_F(Inpakken, EenUitzonderingBuitenDeStappenRuimtHetTijdelijkeBestandOp) {
    ASSERT_TRUE(pak());
    const QByteArray oud = nsTestbestand::lees(container);
    db.werpBijTotaal = true;
    EXPECT_THROW(pak(), EKwendelFout);
    EXPECT_EQ(nsTestbestand::lees(container), oud);
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
}

// A tree opened through a symbolic link: packing writes the file the link names, beside it, and the
// link stays a link.
TEST_F(Inpakken, DoorEenKoppelingWordtHaarDoelGeschreven) {
    // The target gets its own folder, so that "beside the target" and "beside the link" are
    // different places and a stray temporary file is noticed in either.
    QDir().mkpath(map.pad("echt"));
    const QString echt = map.pad("echt/Familie.kwst");
    nsTestbestand::schrijf(echt, "oud");
    ASSERT_TRUE(QFile::link(echt, container));
    ASSERT_TRUE(pak());
    EXPECT_TRUE(QFileInfo(container).isSymLink());
    EXPECT_EQ(QFileInfo(container).symLinkTarget(), echt);
    EXPECT_EQ(nsTestbestand::lees(echt).size(), nsTestbestand::containerlengte("Familie"));
    EXPECT_EQ(QDir(map.pad("echt")).entryList(QDir::Files | QDir::Hidden), QStringList{"Familie.kwst"});
    EXPECT_FALSE(QFile::exists(container + "_tmp"));
}
