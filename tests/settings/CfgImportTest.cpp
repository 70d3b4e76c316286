// The legacy settings file: every field into its setting, the flag words, texts, conversions and short reads.
#include "ClsCfgBouwer.h"
#include "IniTesthulp.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/ClsRegister.h"
#include "platform/EKwendelFout.h"
#include "settings/nsCfgImport.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"
#include "support/TijdelijkeMap.h"

#include <QFile>
#include <gtest/gtest.h>
#include <vector>

namespace ps = nsProgrammaSettings;
namespace ins = nsInstellingen;

namespace {
// An int32 field: its byte offset in the file and the global setting it must reach. The pointer
// lets one row serve for writing the file and for checking the result. Two rows may share an
// offset: 7296 to 7308 feed both PersonsList and Material.
struct Getal {
    qint64 offset;
    qint32 *doel;
};
// A flag that takes a whole byte; any value but zero means true.
struct Vlag {
    qint64 offset;
    bool *doel;
};
// A flag inside a 32-bit word: woord is the byte offset of that word, bit the position within it.
// Several rows share a word, so a test has to set or clear bits without disturbing their
// neighbours.
struct Bit {
    qint64 woord;
    int bit;
    bool *doel;
};
// A text field of fixed size. breedte is its size in bytes and also the longest text it can hold,
// because a full field has no closing NUL.
struct Tekst {
    qint64 offset;
    qsizetype breedte;
    QString *doel;
};

// The int32 fields, each to one setting, in file order.
const std::vector<Getal> kGetallen = {
    {284, &ps::PersonsList::Sort},
    {292, &ins::PreferencesReport::GenerationAmount},
    {564, &ins::PreferencesScreenCalendar::BornAfter},
    {572, &ins::PreferencesScreenCalendar::DiedAfter},
    {576, &ins::PreferencesScreen::ColorStandard},
    {588, &ins::PreferencesScreen::ColorAncestors},
    {592, &ins::PreferencesScreen::ColorDescendants},
    {596, &ins::PreferencesScreen::ColorTreeRoot},
    {6736, &ins::PreferencesReport::FontSize},
    {6880, &ps::MainScreen::MaterialWidth},
    {6884, &ps::MainScreen::PanelCenterWidth},
    {6888, &ps::MainScreen::ToolBarFileLeft},
    {6892, &ps::MainScreen::ToolBarFileTop},
    {6896, &ps::MainScreen::ToolBarGoToLeft},
    {6900, &ps::MainScreen::ToolBarGoToTop},
    {6904, &ps::MainScreen::ToolBarFamilyLeft},
    {6908, &ps::MainScreen::ToolBarFamilyTop},
    {6912, &ps::MainScreen::ToolBarReportLeft},
    {6916, &ps::MainScreen::ToolBarReportTop},
    {7180, &ins::PreferencesReportText::ImageWidth},
    {7184, &ins::PreferencesReportText::ImageHeight},
    {7188, &ins::PreferencesReportGraphic::ImageWidth},
    {7280, &ps::MainScreen::ScreenTop},
    {7284, &ps::MainScreen::ScreenLeft},
    {7288, &ps::MainScreen::ScreenHeight},
    {7292, &ps::MainScreen::ScreenWidth},
    {7296, &ps::PersonsList::ScreenTop},
    {7300, &ps::PersonsList::ScreenLeft},
    {7304, &ps::PersonsList::ScreenHeight},
    {7308, &ps::PersonsList::ScreenWidth},
    {7296, &ps::Material::ScreenTop},
    {7300, &ps::Material::ScreenLeft},
    {7304, &ps::Material::ScreenHeight},
    {7308, &ps::Material::ScreenWidth},
    {7312, &ps::ImageViewer::ScreenTop},
    {7316, &ps::ImageViewer::ScreenLeft},
    {7320, &ps::ImageViewer::ScreenWidth},
    {7324, &ps::ImageViewer::ScreenHeight},
    {7328, &ps::TextViewer::ScreenTop},
    {7332, &ps::TextViewer::ScreenLeft},
    {7336, &ps::TextViewer::ScreenWidth},
    {7340, &ps::TextViewer::ScreenHeight},
    {7360, &ps::Maintenance::ScreenTop},
    {7364, &ps::Maintenance::ScreenLeft},
    {7368, &ps::Maintenance::ScreenWidth},
    {7372, &ps::Maintenance::ScreenHeight},
    {7376, &ps::Screens::ScreenTop},
    {7380, &ps::Screens::ScreenLeft},
    {7384, &ps::Screens::ScreenWidth},
    {7388, &ps::Screens::ScreenHeight},
    {7392, &ps::Calendar::ScreenTop},
    {7396, &ps::Calendar::ScreenLeft},
    {7400, &ps::Calendar::ScreenWidth},
    {7404, &ps::Calendar::ScreenHeight},
    {7452, &ins::PreferencesBackup::BackupMaximum},
    {7476, &ps::Check::ScreenTop},
    {7480, &ps::Check::ScreenLeft},
    {7484, &ps::Check::ScreenHeight},
    {7492, &ps::Check::ScreenWidth},
    {7496, &ps::Note::ScreenLeft},
    {7500, &ps::Note::ScreenHeight},
    {7504, &ps::Note::ScreenWidth},
    {9192, &ps::Check::AgeLimit},
    {9200, &ins::PreferencesReportText::CheckDeathAge},
    {9464, &ps::Connect::ScreenTop},
    {9468, &ps::Connect::ScreenLeft},
    {9472, &ps::Connect::ScreenWidth},
    {9476, &ps::Connect::ScreenHeight},
    {9480, &ins::PreferencesScreen::ColorSelection},
    {9484, &ins::PreferencesScreen::ColorFrame},
    {9488, &ins::PreferencesScreen::ColorSecondary},
    {9496, &ins::PreferencesScreen::ColorPrimary},
    {9504, &ins::PreferencesPrivacy::YearsAfterBirth},
    {9508, &ins::PreferencesPrivacy::YearsAfterRelation},
    {9512, &ins::PreferencesPrivacy::YearsAfterDeath},
    {9596, &ps::Relationship::ScreenTop},
    {9600, &ps::Relationship::ScreenLeft},
    {9604, &ps::Relationship::ScreenWidth},
    {9608, &ps::Relationship::ScreenHeight},
    {9612, &ps::Relationship::SplitHorizontal},
    {9616, &ps::Relationship::SplitVertical},
    {9628, &ps::Group::ScreenTop},
    {9632, &ps::Group::ScreenLeft},
    {9636, &ps::Group::ScreenHeight},
    {9640, &ps::Group::ScreenWidth},
    {9680, &ps::ReportScreen::ScreenLeft},
    {9684, &ps::ReportScreen::ScreenTop},
    {9688, &ps::ReportScreen::ScreenWidth},
    {9692, &ps::ReportScreen::ScreenHeight},
    {9696, &ps::ReportScreen::SplitHorizontal},
    {9700, &ps::MainScreen::RelationshipWidth},
    {9712, &ps::GroupSelection::RelationshipGenerations},
    {9716, &ps::MainScreen::ToolBarSearchLeft},
    {9720, &ps::MainScreen::ToolBarSearchTop},
    {9724, &ps::MainScreen::RelationshipLeftColumnWidth},
    {9728, &ps::MainScreen::RelationshipRightColumnWidth},
    {9732, &ps::MainScreen::ChronologyColumnWidth},
    {9736, &ps::MainScreen::FactColumn0Width},
    {9740, &ps::MainScreen::FactColumn1Width},
    {9764, &ps::Plugin::ScreenTop},
    {9768, &ps::Plugin::ScreenLeft},
    {9772, &ps::Plugin::ScreenHeight},
    {9776, &ps::Plugin::ScreenWidth},
    {10300, &ins::PreferencesReportGraphic::ColorMale},
    {10304, &ins::PreferencesReportGraphic::ColorFemale},
    {10308, &ins::PreferencesReportGraphic::ColorUnknown},
    {10312, &ins::PreferencesReportGraphic::AncestorsGenerations},
    {10316, &ins::PreferencesReportGraphic::DescendantGenerations},
    {10332, &ps::Maintenance::ListWidth},
    {10336, &ps::Maintenance::ColumnWidthList},
    {10340, &ps::Maintenance::ColumnWidthResult},
    {10364, &ps::Help::ScreenTop},
    {10368, &ps::Help::ScreenLeft},
    {10372, &ps::Help::ScreenHeight},
    {10376, &ps::Help::ScreenWidth},
    {10644, &ins::PreferencesOnlineServicesMyHeritage::MinimalConfidence},
    {10648, &ins::PreferencesOnlineServicesMyHeritage::MyHeritageError},
};

// The byte flags.
const std::vector<Vlag> kVlaggen = {
    {1452, &ins::PreferencesScreenMain::ShowBaptismAndBurialDate},
    {9196, &ins::PreferencesReportText::CheckDeath},
    {9460, &ins::PreferencesScreenMain::ChronologyVisible},
    {9461, &ins::PreferencesScreenMain::AutomaticTab},
    {9500, &ins::PreferencesScreen::ColorIncludeLists},
    {9516, &ins::PreferencesPrivacy::Active},
    {9517, &ins::PreferencesPrivacy::PublishNothing},
    {9518, &ins::PreferencesPrivacy::PublishName},
    {9519, &ins::PreferencesPrivacy::PublishText},
    {9585, &ins::PreferencesReportText::PublishSecretText},
    {9644, &ps::GroupSelection::Person},
    {9645, &ps::GroupSelection::Ancestor},
    {9646, &ps::GroupSelection::AncestorAndDescendant},
    {9647, &ps::GroupSelection::Descendant},
    {9648, &ps::GroupSelection::PartnerParent},
    {9649, &ps::GroupSelection::Parent},
    {9650, &ps::GroupSelection::Sibling},
    {9651, &ps::GroupSelection::Partner},
    {9652, &ps::GroupSelection::Child},
    {9653, &ps::GroupSelection::ChildPartner},
    {9654, &ps::GroupSelection::ChildPartnerParent},
    {9655, &ps::GroupSelection::SiblingPartner},
    {9656, &ps::GroupSelection::SiblingParentPartner},
    {9744, &ins::PreferencesScreenMain::ShowImages},
    {9745, &ins::PreferencesScreenMain::ShowNote},
    {9746, &ps::GroupSelection::Witness},
    {9747, &ps::GroupSelection::Connections},
    {10320, &ins::PreferencesReportGraphic::PublishGender},
    {10321, &ps::GroupSelection::Lineage},
    {10322, &ps::GroupSelection::Matrilineal},
    {10323, &ps::GroupSelection::Genealogy},
    {10324, &ps::GroupSelection::DescendantFemale},
    {10344, &ins::PreferencesReportText::PedigreeRepeat},
};

// Byte offsets of the six flag words. They lie between the plain numbers: A at 288 fills the four
// bytes between PersonsList::Sort at 284 and GenerationAmount at 292.
constexpr qint64 A = 288, B = 296, C = 6868, D = 7408, E = 9704, F = 9708;

// The listed bits of the six flag words.
const std::vector<Bit> kBits = [] {
    using namespace ins;
    namespace rt = PreferencesReportText;
    namespace r = PreferencesReport;
    namespace sc = PreferencesScreen;
    namespace g = PreferencesGedcom;
    namespace m = ps::MainScreen;
    // Bits missing here are left out on purpose of the table. Bits 0, 1 and 14 of F and bit 31 of
    // E together choose the character set, and bits 22 to 24 of F form Type; Tekens and
    // OmgezetteGetallen test those. Other gaps, such as bits 8, 22 and 26 of B, must have no
    // effect on the listed settings, which BitsDieNietGenoemdZijnTellenNiet checks. A bit that
    // gets its own setting needs a row here.
    return std::vector<Bit>{
        {A, 5, &r::NumberingConsecutive},
        {A, 6, &r::NumberingSub},
        {A, 7, &r::NumberingRomain},
        {A, 8, &r::LineMale},
        {A, 9, &r::LineFemale},
        {A, 10, &rt::PublishNotePerson},
        {A, 11, &rt::PublishNoteBirth},
        {A, 12, &rt::PublishNoteMarriage},
        {A, 13, &rt::PublishNoteDeath},
        {A, 14, &rt::PublishChildren},
        {A, 15, &rt::PublishSource},
        {A, 16, &rt::PublishImage},
        {A, 17, &r::GenerationLimit},
        {A, 18, &PreferencesScreenMain::ShowHint},
        {B, 0, &PreferencesScreenMain::ShowReliability},
        {B, 1, &rt::PublishReligion},
        {B, 2, &rt::PublishOccupation},
        {B, 3, &rt::PublishAddress},
        {B, 4, &rt::PublishAdditional},
        {B, 5, &PreferencesScreenMain::ShowGender},
        {B, 6, &rt::PublishWitness},
        {B, 7, &ps::Relationship::AutomaticCalculation},
        {B, 9, &r::PublishCode},
        {B, 10, &sc::ShowTabNote},
        {B, 11, &sc::ShowTabFile},
        {B, 12, &sc::ShowTabFact},
        {B, 13, &sc::ShowTabTodo},
        {B, 14, &sc::ShowListNote},
        {B, 15, &sc::ShowListFile},
        {B, 16, &sc::ShowListFact},
        {B, 17, &sc::ShowListTodo},
        {B, 18, &sc::ShowPersonNote},
        {B, 19, &sc::ShowPersonFile},
        {B, 20, &sc::ShowPersonFact},
        {B, 21, &sc::ShowPersonTodo},
        {B, 23, &r::PublishIndex},
        {B, 24, &rt::NameOfDay},
        {B, 25, &rt::NameOfMonth},
        {B, 27, &PreferencesBackup::BackupOnExit},
        {C, 13, &PreferencesMain::CheckForUpdates},
        {C, 14, &r::Gendex},
        {C, 18, &PreferencesOnlineServicesMyHeritage::MatchesPending},
        {C, 19, &PreferencesOnlineServicesMyHeritage::MatchesConfirmed},
        {C, 20, &PreferencesOnlineServicesMyHeritage::MatchesRejected},
        {D, 0, &m::ToolBarFileVisible},
        {D, 1, &m::ToolBarExtraVisible},
        {D, 2, &m::ToolBarPersonVisible},
        {D, 3, &m::ToolBarGotoVisible},
        {D, 4, &m::ToolBarScreenVisible},
        {D, 5, &m::ToolBarReportVisible},
        {D, 6, &m::ToolBarFamilyVisible},
        {D, 7, &m::ToolBarHelpVisible},
        {D, 12, &PreferencesBackup::Files},
        {D, 13, &PreferencesBackup::Reindex},
        {D, 16, &rt::DescendentsGeneration},
        {D, 17, &rt::DescendentsBranch},
        {D, 18, &ps::Screens::Visible},
        {D, 19, &ps::Screens::Pin},
        {D, 20, &rt::PublishSingleImage},
        {D, 22, &ps::ReportDialog::ShowDetails},
        {D, 23, &ps::Main::BigFont},
        {D, 26, &ps::PersonsList::LockSort},
        {D, 27, &ps::Main::NotAutoComplete},
        {E, 0, &rt::PublishLordship},
        {E, 1, &rt::PublishFunction},
        {E, 2, &rt::PublishEducation},
        {E, 3, &rt::PublishDecoration},
        {E, 4, &rt::PublishPredicate},
        {E, 5, &rt::PublishTitle},
        {E, 6, &rt::PublishMention},
        {E, 7, &rt::PublishNotePublish},
        {E, 8, &g::ExportFactAddress},
        {E, 9, &g::ExportFactOccupation},
        {E, 10, &g::ExportFactFunction},
        {E, 11, &g::ExportFactLordship},
        {E, 12, &g::ExportFactDecoration},
        {E, 13, &g::ExportFactEducation},
        {E, 14, &g::ExportFactPredicate},
        {E, 15, &g::ExportFactReligion},
        {E, 16, &g::ExportFactTitle},
        {E, 17, &g::ExportFactMention},
        {E, 18, &g::ExportFactAdditional},
        {E, 19, &g::ExportSecretText},
        {E, 20, &g::ExportSource},
        {E, 21, &g::ExportCode},
        {E, 22, &g::ExportWitness},
        {E, 23, &g::ExportChild},
        {E, 24, &g::ExportImage},
        {E, 25, &g::ExportNotePublish},
        {E, 26, &g::ExportNoteBirth},
        {E, 27, &g::ExportNoteDeath},
        {E, 28, &g::ExportNotePerson},
        {E, 29, &g::ExportNoteRelation},
        {E, 30, &g::ExportNonStandardTags},
        {F, 2, &r::PresentToPast},
        {F, 3, &r::PastToPresent},
        {F, 4, &r::PublishReliability},
        {F, 5, &rt::PublishImagePartner},
        {F, 6, &ps::GroupSelection::Relationship},
        {F, 7, &m::ToolBarSearchVisible},
        {F, 8, &PreferencesScreenMain::ShowRelationshipWithoutDescription},
        {F, 9, &PreferencesReportGraphic::PublishPedigreeNumber},
        {F, 10, &PreferencesReportGraphic::PublishPedigreeRepeat},
        {F, 11, &PreferencesReportGraphic::PublishRegisteredAncestors},
        {F, 15, &PreferencesReportGraphic::PublishDescendantDateAndPlace},
        {F, 16, &g::ImageOne},
        {F, 17, &g::ImagePublic},
        {F, 18, &g::ImageCopy},
        {F, 19, &g::UseSpfx},
        {F, 20, &PreferencesOnlineServicesMyHeritage::MyHeritageOffline},
        {F, 25, &PreferencesOnlineServices::PrivacyFilter},
    };
}();

// The text fields other than [Main] Recent.
const std::vector<Tekst> kTeksten = [] {
    using namespace ins;
    // Widths matter as much as offsets, since fields can touch. TextToPublish starts at 9520 and
    // is 65 bytes wide, so it ends just before the byte flag at 9585; CheckDeathText, 256 bytes
    // from 9204, ends just before the flag at 9460.
    std::vector<Tekst> t = {
        {1453, 260, &nsKwendelFolder::instellingGedcomImport},
        {1713, 260, &nsKwendelFolder::instellingGedcomExport},
        {1973, 260, &nsKwendelFolder::instellingRapportuitvoer},
        {2493, 260, &nsKwendelFolder::instellingStambomen},
        {2753, 260, &ps::Path::FileOpen},
        {6672, 64, &PreferencesReport::Font},
        {6740, 32, &PreferencesReport::ReliabilityText0},
        {6772, 32, &PreferencesReport::ReliabilityText1},
        {6804, 32, &PreferencesReport::ReliabilityText2},
        {6836, 32, &PreferencesReport::ReliabilityText3},
        {6920, 260, &nsKwendelFolder::instellingVeiligheidskopieen},
        {8148, 260, &PreferencesReportPath::TextAncestor},
        {8408, 260, &PreferencesReportPath::TextTreeRoot},
        {8668, 260, &PreferencesReportPath::TextDecendant},
        {8932, 260, &nsKwendelFolder::instellingInvoegtoepassingen},
        {9204, 256, &PreferencesReportText::CheckDeathText},
        {9520, 65, &PreferencesPrivacy::TextToPublish},
        {9780, 260, &PreferencesReportPath::GraphicAncestor},
        {10040, 260, &PreferencesReportPath::GraphicDecendant},
    };
    // Ten paths lie back to back, 260 bytes apart: the first at 3533, the second at 3793, the last
    // at 5873.
    for (int n = 0; n < 10; ++n)
        t.push_back({3533 + 260 * n, 260, &ps::Path::FileHistory[n]});
    using namespace PreferencesUser;
    // The order of this array is the order of the fields in the file, 64 bytes apart from 7508.
    // Zip, at index 2, is therefore read from 7636, and WWW, the last, ends at 8148 where
    // TextAncestor begins. Moving a name here moves the offset at which it is expected.
    QString *gebruiker[] = {&Name, &Street, &Zip, &Place, &County, &Land, &Telephone, &Fax, &Email, &WWW};
    for (int n = 0; n < 10; ++n)
        t.push_back({7508 + 64 * n, 64, gebruiker[n]});
    return t;
}();

// The settings are globals and outlive a test; only the files are cleared between tests. A test
// that expects a setting to stay as it was, or to be overwritten, therefore has to give it a known
// value before the import.
class CfgImport : public ::testing::Test {
protected:
    void SetUp() override {
        // Without a leftover file, OntbrekendBestandGeeftDeFoutVanOpenen really finds nothing to
        // open. QFile::remove just returns false if there is no file, so the first run needs no
        // special case.
        QFile::remove(ps::cfgPad());
        // Clears the register too, because the import takes the language from there;
        // TaalUitHetRegister starts from a register without that value.
        QFile::remove(ClsRegister::opslagpad());
    }
    // Writes the file and imports it.
    void importeer(const ClsCfgBouwer &cfg, qint64 grootte = 10900) {
        // The default size of 10900 lies beyond the last listed field, which ends at 10652, so the
        // import does not run short. KorteBestandenStoppenDeImport writes its smaller files
        // itself.
        cfg.schrijf(ps::cfgPad(), grootte);
        ps::importeerCfg();
    }
    // Stores the language as text under the key that the import reads. The ASSERT ends only this
    // helper, not the test that calls it.
    void zetTaal(const QString &taal) {
        ClsRegister reg;
        ASSERT_TRUE(reg.openSleutel(ps::kCfgRegistersleutel, true));
        reg.schrijfTekst("Language", taal);
    }
    TijdelijkeMap map;
};
} // namespace

// Each value follows from its offset, so a setting read from the wrong place shows up: offset 284
// gives 1284, while 576, a multiple of 8, gives -1576. Rows that share an offset write the same
// value twice, which does no harm.
TEST_F(CfgImport, ElkGetalInZijnInstelling) {
    ClsCfgBouwer cfg;
    // Distinct values, negative ones among them: 1000 + offset, the sign alternating.
    for (const Getal &g : kGetallen)
        cfg.getal(g.offset, (g.offset % 8 == 0 ? -1 : 1) * (1000 + static_cast<qint32>(g.offset)));
    // Three column arrays of 19 numbers, four bytes apart. The bases 100, 200 and 300 differ by
    // more than 19, so no value occurs in two arrays and a mix-up between them is seen.
    for (int n = 0; n < 19; ++n)
        cfg.getal(1132 + 4 * n, 100 + n).getal(1212 + 4 * n, 200 + n).getal(1372 + 4 * n, 300 + n);
    for (int n = 0; n < 19; ++n)
        cfg.getal(7196 + 4 * n, 400 + n);
    // Marks the slots past the 19 in the file with negative values that the file does not hold for
    // these arrays. An import that runs one column too far would overwrite them.
    ps::PersonsList::ColumnVWidth[19] = -19;
    ps::PersonsList::ColumnOrder[20] = -20;
    ps::PersonsList::ColumnWidth[20] = -21;
    ps::PersonsList::ColumnSort[19] = -22;
    // No row of kGetallen points to this setting, though the note window's other three measures
    // are there; the value has to survive the import.
    ps::Note::ScreenTop = 4321;
    importeer(cfg);

    // Repeats the formula used for writing. It is worked out in 64 bits here, as offset is a
    // qint64, but the values are small enough to compare equal with the int32 setting.
    for (const Getal &g : kGetallen)
        EXPECT_EQ(*g.doel, (g.offset % 8 == 0 ? -1 : 1) * (1000 + g.offset)) << "offset " << g.offset;
    for (int n = 0; n < 19; ++n) {
        EXPECT_EQ(ps::PersonsList::ColumnVWidth[n], 100 + n);
        EXPECT_EQ(ps::PersonsList::ColumnOrder[n], 200 + n);
        EXPECT_EQ(ps::PersonsList::ColumnWidth[n], 300 + n);
        EXPECT_EQ(ps::PersonsList::ColumnSort[n], 400 + n);
    }
    // The old file had 19 columns: the two newer ones keep their values, as does the note window's top.
    EXPECT_EQ(ps::PersonsList::ColumnVWidth[19], -19);
    EXPECT_EQ(ps::PersonsList::ColumnOrder[20], -20);
    EXPECT_EQ(ps::PersonsList::ColumnWidth[20], -21);
    EXPECT_EQ(ps::PersonsList::ColumnSort[19], -22);
    EXPECT_EQ(ps::Note::ScreenTop, 4321);
}

// Tries more than 0 and 1: the bytes 0x80 and 0xFF are negative when taken as signed, so a test
// for "greater than zero" or "equal to one" in the import would fail here.
TEST_F(CfgImport, ByteVlaggen) {
    for (const quint8 waarde : {quint8(0), quint8(1), quint8(0x80), quint8(0xFF)}) {
        ClsCfgBouwer cfg;
        for (const Vlag &v : kVlaggen) {
            // Next to writing the byte, the loop presets the setting to the opposite of what is
            // expected. A flag that the import skips then fails for each of the four bytes.
            cfg.byte(v.offset, waarde);
            *v.doel = waarde == 0;
        }
        importeer(cfg);
        for (const Vlag &v : kVlaggen)
            EXPECT_EQ(*v.doel, waarde != 0) << "offset " << v.offset << " byte " << int(waarde);
    }
}

TEST_F(CfgImport, ElkeBitVanDeVlagwoordenApart) {
    // One bit at a time: its setting alone becomes true, so no two bits share or swap a setting.
    for (const Bit &aan : kBits) {
        // A new builder for each round, so that the bit of the round before is gone from the file.
        ClsCfgBouwer cfg;
        cfg.bit(aan.woord, aan.bit);
        // All settings start as true, so the import has to write false for the cleared bits too,
        // not just true for the one that is set.
        for (const Bit &b : kBits)
            *b.doel = true;
        importeer(cfg);
        // Compares the pointers to the settings and not the rows: the one setting that belongs to
        // the set bit is to be true, the others false.
        for (const Bit &b : kBits)
            EXPECT_EQ(*b.doel, b.doel == aan.doel)
                << "word " << b.woord << " bit " << b.bit << " with word " << aan.woord << " bit " << aan.bit;
    }
}

TEST_F(CfgImport, BitsDieNietGenoemdZijnTellenNiet) {
    ClsCfgBouwer cfg;
    // Every bit of the six words except the listed ones and those of the character set and Type.
    for (const qint64 woord : {A, B, C, D, E, F})
        for (int bit = 0; bit < 32; ++bit)
            cfg.bit(woord, bit);
    // Takes the listed bits out again after all 192 were set. What is left are bits without a
    // setting in kBits, and the listed settings, preset to true below, must all turn false in
    // spite of them.
    for (const Bit &b : kBits)
        cfg.bit(b.woord, b.bit, false);
    // These bits do have a meaning, though not as single flags: 0, 1 and 14 help to choose the
    // character set and 22 to 24 form Type. Left on, they would change the two values checked at
    // the end.
    for (const int bit : {0, 1, 14, 22, 23, 24})
        cfg.bit(F, bit, false);
    cfg.bit(E, 31, false);
    for (const Bit &b : kBits)
        *b.doel = true;
    ins::PreferencesGedcom::CharacterSet = 42;
    importeer(cfg);
    for (const Bit &b : kBits)
        EXPECT_FALSE(*b.doel) << "word " << b.woord << " bit " << b.bit;
    // With none of its bits set, the character set is not written at all and keeps the 42 from
    // before the import. Type is written in any case and becomes 0.
    EXPECT_EQ(ins::PreferencesGedcom::CharacterSet, 42);
    EXPECT_EQ(ins::PreferencesOnlineServicesMyHeritage::Type, 0);
}

// The cases fix which bit wins. Bit 14 of F goes before bit 31 of E: bits 0, 1 and 14 with E 31
// give 3. E 31 in turn goes before bits 0 and 1: either of them with E 31 gives 2. Without both,
// bits 0 and 1 together give 1 and bit 1 alone gives 0.
TEST_F(CfgImport, Tekens) {
    const struct {
        std::vector<int> bitsF;
        bool bitE31;
        qint32 verwacht;
    } gevallen[] = {
        {{0, 14}, false, 3}, {{0, 1, 14}, true, 3}, {{0}, true, 2},  {{1}, true, 2},
        {{0, 1}, false, 1},  {{1}, false, 0},       {{}, false, 42},
    };
    for (const auto &g : gevallen) {
        ClsCfgBouwer cfg;
        for (const int bit : g.bitsF)
            cfg.bit(F, bit);
        cfg.bit(E, 31, g.bitE31);
        // Set again in each round, as otherwise the result of the round before could pass for this
        // one. 42 is not among the results the bits can give here, so the last case, without bits,
        // shows that the setting is left alone.
        ins::PreferencesGedcom::CharacterSet = 42;
        importeer(cfg);
        EXPECT_EQ(ins::PreferencesGedcom::CharacterSet, g.verwacht) << "expected " << g.verwacht;
    }
}

// Three conversions in one table. Bits 22 to 24 of F are a signed three-bit number: all set is -1,
// only bit 24 is -4, bits 22 and 23 are 3. The fact column is halved towards zero, so 201 gives
// 100 and -3 gives -1, not -2. The tab is a signed byte: 0x80 becomes -128 and 0x7F stays 127.
TEST_F(CfgImport, OmgezetteGetallen) {
    const struct {
        bool b22, b23, b24;
        qint32 type;
        qint32 feitkolom, halve;
        quint8 tab;
        qint32 tabwaarde;
    } gevallen[] = {
        {true, true, true, -1, 201, 100, 0xFF, -1},
        {false, false, true, -4, -3, -1, 0x80, -128},
        {true, true, false, 3, 7, 3, 0x7F, 127},
        {false, false, false, 0, 0, 0, 0, 0},
    };
    for (const auto &g : gevallen) {
        ClsCfgBouwer cfg;
        cfg.bit(F, 22, g.b22).bit(F, 23, g.b23).bit(F, 24, g.b24);
        // One stored width, at 10328, feeds both FactColumn2Width and FactColumn3Width. The two
        // other tabs get fixed bytes, of which 0xFE must come out as -2.
        cfg.getal(10328, g.feitkolom).byte(8928, g.tab).byte(8929, 2).byte(8930, 0xFE);
        importeer(cfg);
        EXPECT_EQ(ins::PreferencesOnlineServicesMyHeritage::Type, g.type);
        EXPECT_EQ(ps::MainScreen::FactColumn2Width, g.halve);
        EXPECT_EQ(ps::MainScreen::FactColumn3Width, g.halve);
        EXPECT_EQ(ps::MainScreen::TabMarriage, g.tabwaarde);
        EXPECT_EQ(ps::MainScreen::TabRegistration, 2);
        EXPECT_EQ(ps::MainScreen::TabLivingTogether, -2);
    }
}

TEST_F(CfgImport, TekstenUitHunVeld) {
    ClsCfgBouwer cfg;
    // This field is kept out of kTeksten because its text changes on the way in: backslashes
    // become slashes. It ends at 284, right where PersonsList::Sort starts.
    cfg.tekst(24, 260, "C:\\Stambomen\\Familie.kwst");
    for (const Tekst &t : kTeksten)
        cfg.tekst(t.offset, t.breedte, "veld " + QByteArray::number(t.offset));
    importeer(cfg);
    EXPECT_EQ(ps::Main::Recent, "C:/Stambomen/Familie.kwst");
    // Each field holds its own offset as text, "veld 1453" for example, so a swapped or shifted
    // field is named by its content. The text has no backslash and so reads the same for paths and
    // for other texts.
    for (const Tekst &t : kTeksten)
        EXPECT_EQ(*t.doel, "veld " + QString::number(t.offset)) << "offset " << t.offset;
}

TEST_F(CfgImport, Tekstvelden) {
    // A field without NUL is read to its last byte, one starting with NUL is empty, and the bytes
    // 0x80 to 0xFF are Windows-1252; backslashes in paths become slashes.
    const QByteArray vol(64, 'x');
    ClsCfgBouwer cfg;
    // Name is filled to its last byte and Street follows directly with a NUL and then a stray 'z'.
    // Name must stop after 64 characters without running on into Street, and Street must stay
    // empty in spite of the byte behind its NUL.
    cfg.tekst(7508, 64, vol)
        .tekst(7572, 64, "")
        .byte(7573, 'z')
        .tekst(7636, 64, "Caf\xE9 \x80 \x9C\x8A")
        .tekst(6672, 64, QByteArray("Ver\0dana", 8))
        .tekst(3533, 260, QByteArray(260, 'p'))
        .tekst(1453, 260, "D:\\Gedcom\\in\\");
    importeer(cfg);
    EXPECT_EQ(ins::PreferencesUser::Name, QString(64, u'x'));
    EXPECT_EQ(ins::PreferencesUser::Street, "");
    // The bytes 0x80, 0x9C and 0x8A are the telling ones: Windows-1252 has €, œ and Š there, where
    // Latin-1 has control characters. The é at 0xE9 is the same in both and would not show the
    // difference.
    EXPECT_EQ(ins::PreferencesUser::Zip, QString::fromUtf8("Café € œŠ"));
    // The field holds eight bytes with a NUL after "Ver"; what follows the NUL is dropped. The
    // length is given when the text is written, as the array would otherwise end at that NUL by
    // itself.
    EXPECT_EQ(ins::PreferencesReport::Font, "Ver");
    EXPECT_EQ(ps::Path::FileHistory[0], QString(260, u'p'));
    EXPECT_EQ(nsKwendelFolder::instellingGedcomImport, "D:/Gedcom/in/");
}

TEST_F(CfgImport, VasteWaarden) {
    ClsCfgBouwer cfg;
    // The one value that this test puts in the file, ToolBarSearchLeft. ToolBarHelpLeft is
    // expected 24 further on, at 524.
    cfg.getal(9716, 500);
    // Values that differ from what the import should leave, so that the checks below prove it
    // wrote them and did not just meet them.
    ps::MaterialList::ColumnSort = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    ps::MaterialList::ColumnOrder = {};
    ins::PreferencesOnlineServices::UseOnlineServices = ins::PreferencesOnlineServices::UseMyHeritage = true;
    ins::PreferencesGedcom::ExportSecretTextWithoutMarks = true;
    ps::System::Dk = 77;
    ps::Profile::Ini = "Ander.ini";
    importeer(cfg);
    EXPECT_EQ(ps::MainScreen::PanelLeftWidth, 185);
    EXPECT_EQ(ps::MainScreen::PanelLeftHeight, 900);
    EXPECT_EQ(ps::MainScreen::ToolBarHelpLeft, 524);
    EXPECT_EQ(ps::MainScreen::ToolBarHelpTop, 2);
    EXPECT_FALSE(ins::PreferencesOnlineServices::UseOnlineServices);
    EXPECT_FALSE(ins::PreferencesOnlineServices::UseMyHeritage);
    EXPECT_EQ(ins::PreferencesReport::IECompatibilityMode, 7);
    EXPECT_EQ(ins::PreferencesMain::FontSize, 12);
    EXPECT_FALSE(ins::PreferencesGedcom::ExportSecretTextWithoutMarks);
    EXPECT_EQ(ps::MaterialList::ColumnOrder, (std::array<qint32, 9>{3, 4, 2, 1, 5, 6, 0, 7, 8}));
    // Only the first two entries are replaced, by 4 and 0; the other seven keep the numbers set
    // above. ColumnOrder, in contrast, is replaced as a whole.
    EXPECT_EQ(ps::MaterialList::ColumnSort, (std::array<qint32, 9>{4, 0, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ps::System::Dk, 0);
    EXPECT_EQ(ps::Profile::Ini, "Kwendel.ini");
}

TEST_F(CfgImport, TaalUitHetRegister) {
    // No value: empty. A text: lower-cased. A value that is not a text: "nederlands".
    ps::Main::Language = "Frans";
    // The settings file plays no part here, so a builder without fields will do; the register
    // alone decides the outcome.
    importeer(ClsCfgBouwer());
    EXPECT_EQ(ps::Main::Language, "");
    zetTaal("English");
    importeer(ClsCfgBouwer());
    EXPECT_EQ(ps::Main::Language, "english");
    ClsRegister reg;
    ASSERT_TRUE(reg.openSleutel(ps::kCfgRegistersleutel, false));
    // Replaces the text under the same name by a number, so the value exists but cannot be read as
    // text.
    reg.schrijfGetal("Language", 3);
    importeer(ClsCfgBouwer());
    EXPECT_EQ(ps::Main::Language, "nederlands");
}

TEST_F(CfgImport, OngelezenBereikenTellenNiet) {
    // Two files that differ only where nothing is read give the same settings, to the last key.
    ins::isOntwikkelaarsmodus = [] { return true; };
    // Imports a file with the given filler and returns both saved ini files as one byte string.
    // Comparing what is saved covers the settings without listing them here, including ones that
    // no table above mentions.
    auto instellingen = [this](char vulling) {
        ClsCfgBouwer cfg(vulling);
        // A few real values, the same in each run, so that the comparison is not between files
        // that hold nothing but filler.
        cfg.getal(9716, 700).bit(F, 3).tekst(7508, 64, "Jansen");
        importeer(cfg);
        ps::bewaar();
        ins::bewaar(map.pad("profiel.ini"));
        return nsIniTest::inhoud(nsKwendel::programmaIniPad()) + nsIniTest::inhoud(map.pad("profiel.ini"));
    };
    const QByteArray metNullen = instellingen('\0');
    // Two different fillers against the run with zeros: as int32, 0xEE repeated is negative and
    // 0x5A repeated is positive. If the import read one of these ranges, the number would end up
    // in the saved files.
    EXPECT_EQ(instellingen('\xEE'), metNullen);
    EXPECT_EQ(instellingen('\x5A'), metNullen);
    // The hook is global and would go on answering true in later tests.
    ins::isOntwikkelaarsmodus = {};
}

// The reads end at 284, 288 and 10652 bytes. The sizes lie on both sides of these limits: 283 is
// too short for the first read, 284 and 287 complete it, 288 completes the second, and 10651
// misses the third by one byte.
TEST_F(CfgImport, KorteBestandenStoppenDeImport) {
    // The three reads end in turn; what was taken before a short read stays.
    const struct {
        qint64 grootte;
        bool recent, sortering;
    } gevallen[] = {{0, false, false},  {283, false, false}, {284, true, false},
                    {287, true, false}, {288, true, true},   {10651, true, true}};
    for (const auto &g : gevallen) {
        ClsCfgBouwer cfg;
        // One field for each read: Recent in the first, Sort in the second, GenerationAmount in
        // the third. The builder holds all three each time; only the size written differs.
        cfg.tekst(24, 260, "laatste.kwst").getal(284, 9).getal(292, 55);
        ps::Main::Recent = "ervoor";
        ps::PersonsList::Sort = 1;
        ins::PreferencesReport::GenerationAmount = 3;
        cfg.schrijf(ps::cfgPad(), g.grootte);
        try {
            ps::importeerCfg();
            // Records the failure without leaving the loop, so the checks below and the remaining
            // sizes still run.
            ADD_FAILURE() << "no error for size " << g.grootte;
        } catch (const EKwendelFout &fout) {
            EXPECT_EQ(fout.bericht(), "Kan Kwendel.cfg niet lezen");
        }
        EXPECT_EQ(ps::Main::Recent, g.recent ? "laatste.kwst" : "ervoor") << "size " << g.grootte;
        EXPECT_EQ(ps::PersonsList::Sort, g.sortering ? 9 : 1) << "size " << g.grootte;
        // Stays 3 at 10651 bytes too, although its own four bytes at 292 are then in the file: the
        // last part is taken whole or not at all.
        EXPECT_EQ(ins::PreferencesReport::GenerationAmount, 3) << "size " << g.grootte;
    }
}

TEST_F(CfgImport, OntbrekendBestandGeeftDeFoutVanOpenen) {
    // Calls the import directly, because importeer would first write the file that has to be
    // missing here.
    EXPECT_THROW(ps::importeerCfg(), EKwendelFout);
}
