// The writer's driver and header: path completion, the replace question, the safe write and the
// header and submitter records in the template test mode.
#include "gedcom/ClsGedcomExport.h"

#include "GedcomControle.h"

#include "../support/TijdelijkeMap.h"
#include "foundation/ClsGescripteVraagDialoog.h"
#include "foundation/nsKwendel.h"
#include "platform/ClsFoutBestandssysteem.h"
#include "settings/nsVoorkeurenScherm.h"
#include "support/QStringAfdruk.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
namespace G = nsInstellingen::PreferencesGedcom;
namespace U = nsInstellingen::PreferencesUser;

// Date, time and version are fixed in the test mode, which makes a comparison byte for byte
// possible. The text belongs to the fixture's settings, with ExportAs551 off.
const char *const kopInTestmodus = "0 HEAD\r\n1 SOUR KWENDEL\r\n2 VERS 0.0\r\n2 NAME Kwendel\r\n"
                                   "2 CORP Rudizaduv Kwendel\r\n3 ADDR https://www.kwendel.nl\r\n"
                                   "1 DATE 11 DEC 1582\r\n2 TIME 01:23:45\r\n1 SUBM @SUBM1@\r\n1 GEDC\r\n"
                                   "2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR UTF-8\r\n";

// The settings are globals shared by all tests, so the constructor gives each test the same start
// and a test may change them without restoring them.
class GedcomExportHeader : public ::testing::Test {
protected:
    GedcomExportHeader() {
        nsKwendel::testmodusActief = true;
        G::CharacterSet = 3;
        G::ExportNonStandardTags = true;
        G::ExportAs551 = false;
        // Without this, values would leak between tests: the County that Inzender leaves at
        // Utrecht would add address lines to the records in NieuwereAdresvelden.
        for (QString *veld : {&U::Name, &U::Street, &U::Zip, &U::Place, &U::County, &U::Land, &U::Telephone,
                              &U::Fax, &U::Email, &U::WWW})
            veld->clear();
    }
    ~GedcomExportHeader() override { nsKwendel::testmodusActief = false; }

    static QByteArray inhoud(const QString &pad) {
        QFile f(pad);
        // The marker text keeps a file that cannot be opened apart from an empty one when a
        // comparison fails.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
    }
    // The submitter record alone, as the writer gives it with the current settings.
    static std::string inzender() {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            ClsGedcomExport uit(&buffer);
            uit.zetKarakterset(4);
            uit.schrijfInzender();
        }
        return bytes.toStdString();
    }

    TijdelijkeMap map;
    // Holds the scripted answers and records each dialog shown. The tests count getoond() to prove
    // that a question or message did or did not appear.
    ClsGescripteVraagDialoog dialoog;
};
} // namespace

TEST_F(GedcomExportHeader, PadEnMateriaalmap) {
    // Only a final .ged counts, in upper or lower case; another ending stays and gets .ged after
    // it, so x.gedcom becomes x.gedcom.ged. The dot in the folder a.b is not taken for an
    // extension.
    const std::pair<const char *, const char *> gevallen[] = {
        {"/t/x", "/t/x.ged"},         {"/t/x.GED", "/t/x.GED"},
        {"/t/x.ged", "/t/x.ged"},     {"/t/x.gedcom", "/t/x.gedcom.ged"},
        {"/t/x.txt", "/t/x.txt.ged"}, {"/t/a.b/x", "/t/a.b/x.ged"},
    };
    for (const auto &[pad, verwacht] : gevallen)
        EXPECT_EQ(ClsGedcomExport::voltooidPad(QString::fromUtf8(pad)), QString::fromUtf8(verwacht));
    EXPECT_EQ(ClsGedcomExport::materiaalmapVoor(u"/t/x"_qs), u"/t/x (Materiaal)"_qs);
    EXPECT_EQ(ClsGedcomExport::materiaalmapVoor(u"/t/x.gedcom"_qs), u"/t/x.gedcom (Materiaal)"_qs);
}

TEST_F(GedcomExportHeader, BestandInTestmodus) {
    ClsGedcomExport uit;
    uit.exporteer(map.pad(u"sub/stamboom"_qs), 0);
    EXPECT_EQ(uit.materiaalmap, map.pad(u"sub/stamboom (Materiaal)"_qs));
    // No persons are added, so the submitter is followed at once by the trailer. Its empty name is
    // written as Onbekend.
    const QByteArray verwacht =
        QByteArray("\xEF\xBB\xBF") + kopInTestmodus + "0 @SUBM1@ SUBM\r\n1 NAME Onbekend\r\n0 TRLR\r\n";
    EXPECT_EQ(inhoud(map.pad(u"sub/stamboom.ged"_qs)), verwacht);
    // The checker runs on the expected bytes, which the file has just matched, so one call covers
    // both the literal and the output.
    EXPECT_EQ(nsGedcomControle::fouten(verwacht), QStringList());
    // Twice the same file in the test mode.
    ClsGedcomExport nogmaals;
    // This time the name already ends in .ged and the file exists, so the run covers both the
    // unchanged path and the replacement.
    nogmaals.exporteer(map.pad(u"sub/stamboom.ged"_qs), 2);
    EXPECT_EQ(inhoud(map.pad(u"sub/stamboom.ged"_qs)), verwacht);
    EXPECT_TRUE(dialoog.getoond().empty()) << "preset Ja replaces without asking";
}

TEST_F(GedcomExportHeader, Inzender) {
    U::Zip = u"1234 AB"_qs;
    U::County = u"Utrecht"_qs;
    // The ADDR line is written without a value when there is no street, because the level 2 lines
    // need a parent at level 1.
    EXPECT_EQ(inzender(),
              "0 @SUBM1@ SUBM\r\n1 NAME Onbekend\r\n1 ADDR\r\n2 POST 1234 AB\r\n2 CONT Utrecht\r\n");
    U::Zip.clear();
    // An @ delimits pointers in GEDCOM, so one inside a value has to be doubled.
    U::Name = u"Jan@Huis"_qs;
    U::Street = u"Dorpsstraat 1"_qs;
    U::Place = u"Ede"_qs;
    U::Land = u"Nederland"_qs;
    U::Telephone = u"0318"_qs;
    EXPECT_EQ(inzender(), "0 @SUBM1@ SUBM\r\n1 NAME Jan@@Huis\r\n1 ADDR Dorpsstraat 1\r\n2 CITY Ede\r\n"
                          "2 CONT Utrecht\r\n2 CTRY Nederland\r\n1 PHON 0318\r\n");
}

TEST_F(GedcomExportHeader, NieuwereAdresvelden) {
    U::Fax = u"f"_qs;
    U::Email = u"e"_qs;
    U::WWW = u"w"_qs;
    // The 5.5.1 setting selects the standard tags. Without it the private tags carry the same
    // values, and with both off the fields are left out.
    const struct {
        bool als551, prive;
        std::string regels;
    } gevallen[] = {
        {true, false, "1 FAX f\r\n1 EMAIL e\r\n1 WWW w\r\n"},
        {false, true, "1 _FAX f\r\n1 _EMAI e\r\n1 _WWW w\r\n"},
        {false, false, ""},
    };
    for (const auto &g : gevallen) {
        G::ExportAs551 = g.als551;
        G::ExportNonStandardTags = g.prive;
        EXPECT_EQ(inzender(), "0 @SUBM1@ SUBM\r\n1 NAME Onbekend\r\n" + g.regels);
    }
}

// The steps share one file and one dialog record, so their order matters: each failure must leave
// the text "oud" and add exactly one dialog to the count.
TEST_F(GedcomExportHeader, BestaandBestandBlijftBijNeeEnBijFout) {
    const QString pad = map.pad(u"oud.ged"_qs);
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    // Preset 0 makes the export ask, and this scripted answer is the refusal. The later calls pass
    // 2, which skips the question.
    dialoog.voegAntwoordToe(7);
    ClsGedcomExport().exporteer(pad, 0);
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));
    ASSERT_EQ(dialoog.getoond().size(), 1);
    EXPECT_EQ(dialoog.getoond()[0].tekst, pad + u" bestaat al.\r\nWilt u het vervangen?"_qs);
    EXPECT_TRUE(dialoog.getoond()[0].standaardNee);
    {
        // The sibling cannot be written: the old file stays and the failure is shown.
        ClsFoutBestandssysteem fs;
        // The new content goes to a sibling with _kwtmp in its name first. Failing that open
        // proves that the target is not touched before the sibling is written.
        fs.faalOpenen(u"_kwtmp"_qs);
        ClsGedcomExport().exporteer(pad, 2);
    }
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));
    ASSERT_EQ(dialoog.getoond().size(), 2);
    EXPECT_TRUE(dialoog.getoond()[1].tekst.startsWith(u"Kan GEDCOM-bestand niet schrijven: "_qs + pad))
        << dialoog.getoond()[1].tekst.toStdString();
    // A read-only file is refused before anything is written.
    QFile::setPermissions(pad, QFile::ReadOwner);
    ClsGedcomExport().exporteer(pad, 2);
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));
    ASSERT_EQ(dialoog.getoond().size(), 3);
    EXPECT_EQ(dialoog.getoond()[2].tekst,
              pad + u" kan niet overschreven worden. Controleer of het bestand in gebruik is."_qs);
    // The written sibling cannot take the file's place: the old file stays, the sibling goes.
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner);
    {
        ClsFoutBestandssysteem fs;
        fs.faalHernoemen(u"_kwtmp"_qs);
        ClsGedcomExport().exporteer(pad, 2);
    }
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));
    // Only the old file may be listed, so a failed rename must also clean up the sibling that was
    // already written.
    EXPECT_EQ(QDir(map.pad()).entryList(QDir::Files), QStringList{u"oud.ged"_qs});
    ASSERT_EQ(dialoog.getoond().size(), 4);
    EXPECT_TRUE(dialoog.getoond()[3].tekst.startsWith(u"Kan GEDCOM-bestand niet schrijven: "_qs + pad))
        << dialoog.getoond()[3].tekst.toStdString();
}

// The file that replaces another keeps who may read it: a private file stays private.
TEST_F(GedcomExportHeader, VervangenHoudtDeRechtenVanHetOudeBestand) {
    const QString pad = map.pad(u"oud.ged"_qs);
    // No single fixed mode can pass all four rounds. A new file under the common umask 022 would
    // get 0644, which is not in the list.
    for (const unsigned modus : {0600u, 0640u, 0604u, 0666u}) {
        SCOPED_TRACE(modus);
        {
            QFile f(pad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("oud");
        }
        // The mode is set explicitly because the umask limits what a newly created file gets, and
        // 0666 would often not survive it.
        ASSERT_EQ(::chmod(QFile::encodeName(pad).constData(), modus), 0);
        ClsGedcomExport().exporteer(pad, 2);
        // Proves that the file really was replaced; otherwise the unchanged mode would say
        // nothing. The literal is split because the 0 of "0 HEAD" would otherwise be read as part
        // of the hex escape.
        EXPECT_TRUE(inhoud(pad).startsWith("\xEF\xBB\xBF" "0 HEAD"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pad).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(st.st_mode & 0777, modus);
    }
}

TEST(GedcomControle, VindtDeFouten) {
    const QByteArray kop = "0 HEAD\r\n1 CHAR UTF-8\r\n";
    // The other tests rely on an empty list from this checker, so it has to be shown to find
    // faults. Each bad row breaks one rule and expects one message. CONC may follow an empty TEXT
    // or a NOTE record, but not an empty TITL.
    const std::pair<QByteArray, int> gevallen[] = {
        {kop + "0 @I1@ INDI\r\n1 NOTE a\r\n2 CONC b\r\n2 CONT c\r\n1 FAMS @F1@\r\n0 @F1@ FAM\r\n0 TRLR\r\n",
         0},
        {kop + "0 @I1@ INDI\r\n1 FAMS @F2@\r\n0 TRLR\r\n", 1},          // pointer without record
        {kop + "0 @I1@ INDI\r\n2 NOTE x\r\n0 TRLR\r\n", 1},             // level rises by two
        {kop + "0 @I1@ INDI\r\n1 CONC x\r\n0 TRLR\r\n", 1},             // CONC under a line without value
        {kop + "1 NOTE " + QByteArray(250, 'x') + "\r\n0 TRLR\r\n", 1}, // too long
        {kop + "1 NOTE \xC3\r\n0 TRLR\r\n", 1},                         // broken UTF-8
        {kop + "0 @I1@ INDI\r\n", 1},                                   // no trailer
        {kop + "1 NOTE a@@b\r\n0 TRLR\r\n", 0},
        {kop + "0 @N1@ NOTE\r\n1 CONC a\r\n0 @S1@ SOUR\r\n1 TEXT\r\n2 CONC b\r\n2 CONT c\r\n0 TRLR\r\n", 0},
        {kop + "0 @S1@ SOUR\r\n1 TITL\r\n2 CONC b\r\n0 TRLR\r\n", 1},
    };
    for (const auto &[bytes, aantal] : gevallen)
        EXPECT_EQ(nsGedcomControle::fouten(bytes).size(), aantal) << bytes.toStdString();
}
