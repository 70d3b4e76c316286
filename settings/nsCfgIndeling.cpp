// The fields of the legacy settings file's block, each with its setting and its conversion.
#include "settings/nsCfgImport.h"

#include "foundation/nsKwendelFolder.h"
#include "platform/nsAnsi.h"
#include "settings/nsInstellingen.h"
#include "settings/nsProgrammaSettings.h"

#include <QtEndian>
#include <cstring>
#include <initializer_list>

namespace ps = nsProgrammaSettings;
namespace ins = nsInstellingen;
using ps::nsCfg::kBlokbegin;

namespace {
// Reads the block by file offset, little endian.
class Blok {
public:
    explicit Blok(const QByteArray &bytes) : m_bytes(bytes) {}
    // Turns a file offset into a place in the block: offset 288 is byte 0 and offset 10,651 is
    // byte 10,363, the last one. The offset is not checked, so a field must lie wholly within that
    // range.
    const char *op(qint64 offset) const { return m_bytes.constData() + (offset - kBlokbegin); }
    // The value is put together from its bytes, so the address need not be a multiple of four.
    qint32 getal(qint64 offset) const { return qFromLittleEndian<qint32>(op(offset)); }
    // Unsigned, so that a right shift brings in zeros and bit 31 is a bit like the others.
    quint32 woord(qint64 offset) const { return qFromLittleEndian<quint32>(op(offset)); }
    // Any byte other than 0 counts as true, not just 1.
    bool vlag(qint64 offset) const { return *op(offset) != 0; }
    // The step through qint8 keeps the sign whether plain char is signed or not: byte 0xFF gives
    // -1, not 255.
    qint32 klein(qint64 offset) const { return static_cast<qint8>(*op(offset)); }
    QString tekst(qint64 offset, qsizetype breedte) const {
        return ps::nsCfg::ansiTekst(op(offset), breedte);
    }

private:
    // A reference, not a copy: the array must outlive this reader.
    const QByteArray &m_bytes;
};

// Consecutive int32 fields from `offset` on.
void getallen(const Blok &b, qint64 offset, std::initializer_list<qint32 *> doelen) {
    // The order of the targets is the order of the fields in the file. Offset 7280 with four
    // targets reads 7280, 7284, 7288 and 7292; a field that has to be skipped needs a second call.
    for (qint32 *doel : doelen) {
        *doel = b.getal(offset);
        offset += 4;
    }
}

// Consecutive byte flags from `offset` on.
void vlaggen(const Blok &b, qint64 offset, std::initializer_list<bool *> doelen) {
    // The offset moves on by one byte per flag: 9516 with four targets reads 9516 to 9519.
    for (bool *doel : doelen)
        *doel = b.vlag(offset++);
}

// The bits of a flag word from `eersteBit` on, in order; bits not listed are ignored.
void bits(const Blok &b, qint64 offset, int eersteBit, std::initializer_list<bool *> doelen) {
    // The word is fetched once. Several functions take bits from the same word, so a new target
    // must use a bit that no other list covers.
    const quint32 w = b.woord(offset);
    // The first bit plus the number of targets may not exceed 32, because a shift by 32 or more is
    // undefined. The longest list starts at bit 8 and has 23 targets, so it ends at bit 30.
    for (bool *doel : doelen)
        *doel = (w >> eersteBit++) & 1u;
}

// A text field that names a file or folder: stored with "\" as the delimiter.
QString pad(const Blok &b, qint64 offset) {
    // The slashes are changed after decoding, on whole characters. The width is fixed at 260
    // bytes, the size of the path fields.
    return b.tekst(offset, 260).replace(u'\\', u'/');
}

// The first 19 of the person list's 21 entries; the old file had no more columns.
void personenkolommen(const Blok &b, qint64 offset, ps::PersonenKolommen &doel) {
    // Entries 19 and 20 keep the value they had. Reading 21 would run into other fields: from
    // offset 1372, entry 20 would start at 1452, which holds a flag and the first bytes of a path.
    for (int n = 0; n < 19; ++n)
        doel[n] = b.getal(offset + 4 * n);
}

// The paths that belong to the program state. The fields lie 260 bytes apart, but not in one run:
// the one at 1973 is taken by voorkeurTeksten, and those at 2233 and from 3013 to 3532 are not
// taken.
void programmaTeksten(const Blok &b) {
    nsKwendelFolder::instellingGedcomImport = pad(b, 1453);
    nsKwendelFolder::instellingGedcomExport = pad(b, 1713);
    nsKwendelFolder::instellingStambomen = pad(b, 2493);
    ps::Path::FileOpen = pad(b, 2753);
    // Ten fields in a row: entry 0 at 3533, entry 1 at 3793, entry 9 at 5873.
    for (int n = 0; n < 10; ++n)
        ps::Path::FileHistory[n] = pad(b, 3533 + 260 * n);
}

// File and folder names go through pad(); the other texts go through tekst(), so that a backslash
// in a name or remark stays as it is.
void voorkeurTeksten(const Blok &b) {
    using namespace ins;
    nsKwendelFolder::instellingRapportuitvoer = pad(b, 1973);
    nsKwendelFolder::instellingVeiligheidskopieen = pad(b, 6920);
    nsKwendelFolder::instellingInvoegtoepassingen = pad(b, 8932);
    PreferencesReportPath::TextAncestor = pad(b, 8148);
    PreferencesReportPath::TextTreeRoot = pad(b, 8408);
    PreferencesReportPath::TextDecendant = pad(b, 8668);
    PreferencesReportPath::GraphicAncestor = pad(b, 9780);
    PreferencesReportPath::GraphicDecendant = pad(b, 10040);
    // 64 bytes from 6672 end just before 6736, where the font size is stored.
    PreferencesReport::Font = b.tekst(6672, 64);
    // The pointers give four separate settings an index, so their order must match the file: text
    // 0 at 6740, text 3 at 6836.
    QString *betrouwbaarheid[] = {&PreferencesReport::ReliabilityText0, &PreferencesReport::ReliabilityText1,
                                  &PreferencesReport::ReliabilityText2, &PreferencesReport::ReliabilityText3};
    for (int n = 0; n < 4; ++n)
        *betrouwbaarheid[n] = b.tekst(6740 + 32 * n, 32);
    using namespace PreferencesUser;
    // Same method for the ten user fields of 64 bytes: Name at 7508, Street at 7572, WWW at 8084.
    // Changing the order here would put values in the wrong setting.
    QString *gebruiker[] = {&Name, &Street, &Zip, &Place, &County, &Land, &Telephone, &Fax, &Email, &WWW};
    for (int n = 0; n < 10; ++n)
        *gebruiker[n] = b.tekst(7508 + 64 * n, 64);
    PreferencesReportText::CheckDeathText = b.tekst(9204, 256);
    // The width is 65, not a round 64: the field ends at 9584 and the flag at 9585 follows at
    // once.
    PreferencesPrivacy::TextToPublish = b.tekst(9520, 65);
}

// The order of the four numbers differs per window: some store height before width, others width
// before height, and the report window starts with its left edge. Check each list against the file
// layout before making them look alike.
void vensters(const Blok &b) {
    using namespace ps;
    getallen(b, 7280,
             {&MainScreen::ScreenTop, &MainScreen::ScreenLeft, &MainScreen::ScreenHeight,
              &MainScreen::ScreenWidth});
    getallen(b, 7296,
             {&PersonsList::ScreenTop, &PersonsList::ScreenLeft, &PersonsList::ScreenHeight,
              &PersonsList::ScreenWidth});
    // The same 16 bytes as for the person list above: both windows start from one stored position
    // and size.
    getallen(b, 7296,
             {&Material::ScreenTop, &Material::ScreenLeft, &Material::ScreenHeight, &Material::ScreenWidth});
    getallen(b, 7312,
             {&ImageViewer::ScreenTop, &ImageViewer::ScreenLeft, &ImageViewer::ScreenWidth,
              &ImageViewer::ScreenHeight});
    getallen(b, 7328,
             {&TextViewer::ScreenTop, &TextViewer::ScreenLeft, &TextViewer::ScreenWidth,
              &TextViewer::ScreenHeight});
    getallen(b, 7360,
             {&Maintenance::ScreenTop, &Maintenance::ScreenLeft, &Maintenance::ScreenWidth,
              &Maintenance::ScreenHeight});
    getallen(b, 7376,
             {&Screens::ScreenTop, &Screens::ScreenLeft, &Screens::ScreenWidth, &Screens::ScreenHeight});
    getallen(b, 7392,
             {&Calendar::ScreenTop, &Calendar::ScreenLeft, &Calendar::ScreenWidth, &Calendar::ScreenHeight});
    // The three numbers end at 7487. The number at 7488 is not taken, which is why the width at
    // 7492 needs its own call.
    getallen(b, 7476, {&Check::ScreenTop, &Check::ScreenLeft, &Check::ScreenHeight});
    Check::ScreenWidth = b.getal(7492);
    getallen(b, 7496, {&Note::ScreenLeft, &Note::ScreenHeight, &Note::ScreenWidth});
    getallen(b, 9464,
             {&Connect::ScreenTop, &Connect::ScreenLeft, &Connect::ScreenWidth, &Connect::ScreenHeight});
    // Two splitter positions follow the window's four numbers without a gap, at 9612 and 9616.
    getallen(b, 9596,
             {&Relationship::ScreenTop, &Relationship::ScreenLeft, &Relationship::ScreenWidth,
              &Relationship::ScreenHeight, &Relationship::SplitHorizontal, &Relationship::SplitVertical});
    getallen(b, 9628, {&Group::ScreenTop, &Group::ScreenLeft, &Group::ScreenHeight, &Group::ScreenWidth});
    getallen(b, 9680,
             {&ReportScreen::ScreenLeft, &ReportScreen::ScreenTop, &ReportScreen::ScreenWidth,
              &ReportScreen::ScreenHeight, &ReportScreen::SplitHorizontal});
    getallen(b, 9764, {&Plugin::ScreenTop, &Plugin::ScreenLeft, &Plugin::ScreenHeight, &Plugin::ScreenWidth});
    // The list and column widths of the maintenance window are stored far from its position, which
    // is read from 7360 above.
    getallen(b, 10332,
             {&Maintenance::ListWidth, &Maintenance::ColumnWidthList, &Maintenance::ColumnWidthResult});
    getallen(b, 10364, {&Help::ScreenTop, &Help::ScreenLeft, &Help::ScreenHeight, &Help::ScreenWidth});
}

// The main window's position is taken in vensters; this function takes its panels, toolbars,
// columns and tabs, which lie spread over the block.
void hoofdvenster(const Blok &b) {
    using namespace ps::MainScreen;
    getallen(b, 6880,
             {&MaterialWidth, &PanelCenterWidth, &ToolBarFileLeft, &ToolBarFileTop, &ToolBarGoToLeft,
              &ToolBarGoToTop, &ToolBarFamilyLeft, &ToolBarFamilyTop, &ToolBarReportLeft, &ToolBarReportTop});
    RelationshipWidth = b.getal(9700);
    getallen(b, 9716,
             {&ToolBarSearchLeft, &ToolBarSearchTop, &RelationshipLeftColumnWidth,
              &RelationshipRightColumnWidth, &ChronologyColumnWidth, &FactColumn0Width, &FactColumn1Width});
    // The file has one width for two columns, so each gets half. The division drops a remainder:
    // 201 gives 100 and 100.
    FactColumn2Width = FactColumn3Width = b.getal(10328) / 2;
    // The tab numbers are single signed bytes, at 8928 to 8930, so they cannot be read with
    // getallen.
    TabMarriage = b.klein(8928);
    TabRegistration = b.klein(8929);
    TabLivingTogether = b.klein(8930);
    // Bits 0 to 7 in the order of the file, which is not the order in which mainScreen lists the
    // same keys.
    bits(b, 7408, 0,
         {&ToolBarFileVisible, &ToolBarExtraVisible, &ToolBarPersonVisible, &ToolBarGotoVisible,
          &ToolBarScreenVisible, &ToolBarReportVisible, &ToolBarFamilyVisible, &ToolBarHelpVisible});
    bits(b, 9708, 7, {&ToolBarSearchVisible});
}

// The state of the lists and dialogs. Flags that share a word with preferences are picked out here
// by bit number; the rest of those words is handled in hoofdvenster, woordenABC and woordenDEF.
void programmastatus(const Blok &b) {
    using namespace ps;
    personenkolommen(b, 1132, PersonsList::ColumnVWidth);
    personenkolommen(b, 1212, PersonsList::ColumnOrder);
    personenkolommen(b, 1372, PersonsList::ColumnWidth);
    personenkolommen(b, 7196, PersonsList::ColumnSort);
    Check::AgeLimit = b.getal(9192);
    GroupSelection::RelationshipGenerations = b.getal(9712);
    using namespace GroupSelection;
    // Thirteen flags, bytes 9644 to 9656.
    vlaggen(b, 9644,
            {&Person, &Ancestor, &AncestorAndDescendant, &Descendant, &PartnerParent, &Parent, &Sibling,
             &Partner, &Child, &ChildPartner, &ChildPartnerParent, &SiblingPartner, &SiblingParentPartner});
    vlaggen(b, 9746, {&Witness, &Connections});
    vlaggen(b, 10321, {&Lineage, &Matrilineal, &Genealogy, &DescendantFemale});
    // The full name is needed: with both using directives in force, a bare Relationship would also
    // match the Relationship of the program settings and be ambiguous.
    bits(b, 9708, 6, {&GroupSelection::Relationship});
    bits(b, 296, 7, {&Relationship::AutomaticCalculation});
    bits(b, 7408, 18, {&Screens::Visible, &Screens::Pin});
    bits(b, 7408, 22, {&ReportDialog::ShowDetails, &Main::BigFont});
    bits(b, 7408, 26, {&PersonsList::LockSort, &Main::NotAutoComplete});
}

// The numbers of the preferences. Runs of adjacent fields share a call; a single call marks a
// field whose neighbour has another type or is not taken.
void voorkeurGetallen(const Blok &b) {
    using namespace ins;
    PreferencesReport::GenerationAmount = b.getal(292);
    PreferencesScreenCalendar::BornAfter = b.getal(564);
    PreferencesScreenCalendar::DiedAfter = b.getal(572);
    PreferencesScreen::ColorStandard = b.getal(576);
    getallen(b, 588,
             {&PreferencesScreen::ColorAncestors, &PreferencesScreen::ColorDescendants,
              &PreferencesScreen::ColorTreeRoot});
    PreferencesReport::FontSize = b.getal(6736);
    getallen(b, 7180,
             {&PreferencesReportText::ImageWidth, &PreferencesReportText::ImageHeight,
              &PreferencesReportGraphic::ImageWidth});
    PreferencesBackup::BackupMaximum = b.getal(7452);
    PreferencesReportText::CheckDeathAge = b.getal(9200);
    getallen(b, 9480,
             {&PreferencesScreen::ColorSelection, &PreferencesScreen::ColorFrame,
              &PreferencesScreen::ColorSecondary});
    // The number at 9492, between this one and the three colours above, is not taken.
    PreferencesScreen::ColorPrimary = b.getal(9496);
    getallen(b, 9504,
             {&PreferencesPrivacy::YearsAfterBirth, &PreferencesPrivacy::YearsAfterRelation,
              &PreferencesPrivacy::YearsAfterDeath});
    using namespace PreferencesReportGraphic;
    getallen(b, 10300,
             {&ColorMale, &ColorFemale, &ColorUnknown, &AncestorsGenerations, &DescendantGenerations});
    PreferencesOnlineServicesMyHeritage::MinimalConfidence = b.getal(10644);
    // This field ends at offset 10,651, the last byte of the block.
    PreferencesOnlineServicesMyHeritage::MyHeritageError = b.getal(10648);
}

// Preferences stored as a byte of their own; those packed into flag words follow in the next two
// functions.
void voorkeurVlaggen(const Blok &b) {
    using namespace ins;
    using namespace PreferencesScreenMain;
    ShowBaptismAndBurialDate = b.vlag(1452);
    vlaggen(b, 9460, {&ChronologyVisible, &AutomaticTab});
    vlaggen(b, 9744, {&ShowImages, &ShowNote});
    PreferencesReportText::CheckDeath = b.vlag(9196);
    PreferencesReportText::PublishSecretText = b.vlag(9585);
    PreferencesReportText::PedigreeRepeat = b.vlag(10344);
    PreferencesScreen::ColorIncludeLists = b.vlag(9500);
    using namespace PreferencesPrivacy;
    vlaggen(b, 9516, {&Active, &PublishNothing, &PublishName, &PublishText});
    PreferencesReportGraphic::PublishGender = b.vlag(10320);
}

// Flag words A, B and C.
void woordenABC(const Blok &b) {
    using namespace ins;
    using namespace PreferencesReportText;
    using PreferencesReport::PublishIndex, PreferencesReport::PublishCode;
    // Fourteen targets, so bits 5 to 18.
    bits(b, 288, 5,
         {&PreferencesReport::NumberingConsecutive, &PreferencesReport::NumberingSub,
          &PreferencesReport::NumberingRomain, &PreferencesReport::LineMale, &PreferencesReport::LineFemale,
          &PublishNotePerson, &PublishNoteBirth, &PublishNoteMarriage, &PublishNoteDeath, &PublishChildren,
          &PublishSource, &PublishImage, &PreferencesReport::GenerationLimit,
          &PreferencesScreenMain::ShowHint});
    bits(b, 296, 0,
         {&PreferencesScreenMain::ShowReliability, &PublishReligion, &PublishOccupation, &PublishAddress,
          &PublishAdditional, &PreferencesScreenMain::ShowGender, &PublishWitness});
    bits(b, 296, 9, {&PublishCode});
    using namespace PreferencesScreen;
    // Twelve targets, bits 10 to 21. The next list starts at 23, because bit 22 is not taken.
    bits(b, 296, 10,
         {&ShowTabNote, &ShowTabFile, &ShowTabFact, &ShowTabTodo, &ShowListNote, &ShowListFile, &ShowListFact,
          &ShowListTodo, &ShowPersonNote, &ShowPersonFile, &ShowPersonFact, &ShowPersonTodo});
    bits(b, 296, 23, {&PublishIndex, &NameOfDay, &NameOfMonth});
    bits(b, 296, 27, {&PreferencesBackup::BackupOnExit});
    bits(b, 6868, 13, {&PreferencesMain::CheckForUpdates, &PreferencesReport::Gendex});
    using namespace PreferencesOnlineServicesMyHeritage;
    bits(b, 6868, 18, {&MatchesPending, &MatchesConfirmed, &MatchesRejected});
}

// Flag words D, E and F, and the two values packed into them.
void woordenDEF(const Blok &b) {
    using namespace ins;
    using namespace PreferencesReportText;
    bits(b, 7408, 12, {&PreferencesBackup::Files, &PreferencesBackup::Reindex});
    bits(b, 7408, 16, {&DescendentsGeneration, &DescendentsBranch});
    bits(b, 7408, 20, {&PublishSingleImage});
    bits(b, 9704, 0,
         {&PublishLordship, &PublishFunction, &PublishEducation, &PublishDecoration, &PublishPredicate,
          &PublishTitle, &PublishMention, &PublishNotePublish});
    using namespace PreferencesGedcom;
    // Bits 8 to 30. Bit 31 is left out because it belongs to the character set below.
    bits(b, 9704, 8,
         {&ExportFactAddress,    &ExportFactOccupation, &ExportFactFunction,   &ExportFactLordship,
          &ExportFactDecoration, &ExportFactEducation,  &ExportFactPredicate,  &ExportFactReligion,
          &ExportFactTitle,      &ExportFactMention,    &ExportFactAdditional, &ExportSecretText,
          &ExportSource,         &ExportCode,           &ExportWitness,        &ExportChild,
          &ExportImage,          &ExportNotePublish,    &ExportNoteBirth,      &ExportNoteDeath,
          &ExportNotePerson,     &ExportNoteRelation,   &ExportNonStandardTags});
    using namespace PreferencesReport;
    bits(b, 9708, 2, {&PresentToPast, &PastToPresent, &PublishReliability, &PublishImagePartner});
    bits(b, 9708, 8, {&PreferencesScreenMain::ShowRelationshipWithoutDescription});
    using namespace PreferencesReportGraphic;
    bits(b, 9708, 9, {&PublishPedigreeNumber, &PublishPedigreeRepeat, &PublishRegisteredAncestors});
    bits(b, 9708, 15,
         {&PublishDescendantDateAndPlace, &ImageOne, &ImagePublic, &ImageCopy, &UseSpfx,
          &PreferencesOnlineServicesMyHeritage::MyHeritageOffline});
    bits(b, 9708, 25, {&PreferencesOnlineServices::PrivacyFilter});

    // bits() only delivers separate flags, so the packed values need the words themselves. The
    // order of the tests matters when several bits are set: bits 14 and 0 of the second word
    // together give 3, not 1.
    const quint32 e = b.woord(9704), f = b.woord(9708);
    // The character set: the first of four bits that is set decides; none keeps the value.
    if (f & (1u << 14))
        CharacterSet = 3;
    else if (e & (1u << 31))
        CharacterSet = 2;
    else if (f & 1u)
        CharacterSet = 1;
    else if (f & 2u)
        CharacterSet = 0;
    // Bits 22 to 24: a signed 3-bit number.
    const auto soort = static_cast<qint32>((f >> 22) & 7u);
    // Values 4 to 7 stand for -4 to -1: a stored 6 gives -2, a stored 3 stays 3.
    PreferencesOnlineServicesMyHeritage::Type = soort >= 4 ? soort - 8 : soort;
}
} // namespace

QString ps::nsCfg::ansiTekst(const char *veld, qsizetype breedte) {
    // The search stops at the field's width, since a completely filled field has no NUL and the
    // next field follows directly. For "Arial" in a field of 64 the length is 5; whatever follows
    // the NUL is ignored.
    const auto *nul = static_cast<const char *>(std::memchr(veld, 0, static_cast<size_t>(breedte)));
    return nsAnsi::vanAnsi(veld, nul ? nul - veld : breedte);
}

void ps::nsCfg::neemBlokOver(const QByteArray &blok) {
    // The readers below rely on this size. Q_ASSERT does nothing in a release build, so the caller
    // has to supply a complete block.
    Q_ASSERT(blok.size() == kBlokgrootte);
    const Blok b(blok);
    // The order of these calls is free: none of the functions uses a setting that another one has
    // filled.
    programmaTeksten(b);
    voorkeurTeksten(b);
    vensters(b);
    hoofdvenster(b);
    programmastatus(b);
    voorkeurGetallen(b);
    voorkeurVlaggen(b);
    woordenABC(b);
    woordenDEF(b);
}
