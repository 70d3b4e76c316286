// The rows of the settings dialog's transfer, in the order in which they are written back.
#include "settings/nsInstellingenOverdracht.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"

namespace {
using namespace nsInstellingenOverdracht;
using C = eConversie;
namespace I = nsInstellingen;
namespace M = I::PreferencesMain;
namespace R = I::PreferencesReport;
namespace RP = I::PreferencesReportPath;
namespace G = I::PreferencesReportGraphic;
namespace T = I::PreferencesReportText;
namespace S = I::PreferencesScreen;
namespace SM = I::PreferencesScreenMain;
namespace SC = I::PreferencesScreenCalendar;
namespace P = I::PreferencesPrivacy;
namespace GE = I::PreferencesGedcom;
namespace B = I::PreferencesBackup;
namespace O = I::PreferencesOnlineServices;
namespace MH = I::PreferencesOnlineServicesMyHeritage;
namespace U = I::PreferencesUser;
namespace TE = I::PreferencesTest;

// The full qint32 range, needed by name because the positional initialisers below must fill both
// bounds to reach pad and kleur behind them. Clamping to this range changes nothing, so such a row
// is unbounded.
constexpr qint32 kMin = std::numeric_limits<qint32>::min();
constexpr qint32 kMax = std::numeric_limits<qint32>::max();

// Fills the row by position: the third member is vlag, and the members after it keep their
// defaults. The row holds the address of `v` and the pointer `naam`, not copies, so both must live
// as long as the static table. The rows below pass string literals as names for that reason.
Overdracht vlag(const char *naam, bool &v) {
    return {naam, C::Vlag, &v};
}
// `c` must be a conversion that works on text: vulRij and leesRij choose the pointer by the
// conversion and dereference it without a test, so a numeric one would follow a null getal. With
// C::Lettertype the control is set by list position but read back as text.
Overdracht tekst(const char *naam, QString &v, C c = C::Tekst) {
    return {naam, c, nullptr, nullptr, &v};
}
// The bounds count for Getal, RuimGetal and Positie, the conversions that leesRij passes through
// begrens; with Index, Datum, Lettergrootte or Afbeeldingsmaat they would be ignored. They act on
// the way back only, as vulRij shows the stored value unclamped. KGeslachten, with 1 and 99,
// stores 150 as 99 and 0 as 1. EdtCopyMax gives just the lower bound 1, so 0 becomes 1 but 150
// stays 150.
Overdracht getal(const char *naam, qint32 &v, C c = C::Getal, qint32 min = kMin, qint32 max = kMax) {
    return {naam, c, nullptr, &v, nullptr, min, max};
}
// `plaats` indexes werkkleuren, which has 11 entries and is accessed without a range test, so it
// must lie from 0 to 10. Every row needs a place of its own: vul copies the setting into that
// place and OK stores what the place then holds, so two rows sharing one would both get the same
// colour back.
Overdracht kleur(const char *naam, qint32 &v, int plaats) {
    return {naam, C::Kleur, nullptr, &v, nullptr, kMin, kMax, nullptr, plaats};
}
// `inGebruik` must derive its folder from `v` itself. neemOver puts the typed text in `v` for a
// moment, calls this function to learn which folder to create, and restores the old text; a
// function looking at another setting would have the wrong folder made. The field is filled from
// it too, so a field left unedited stores the folder shown, not the text `v` held before.
Overdracht map(const char *naam, QString &v, QString (*inGebruik)()) {
    return {naam, C::Map, nullptr, nullptr, &v, kMin, kMax, inGebruik};
}
// `standaard` is called only when the field is empty at OK; vulRij shows `v` as stored, even when
// that is empty. The path then goes into the control and into `v`, so from then on the setting
// names a fixed file and no longer follows the standard folder.
Overdracht sjabloon(const char *naam, QString &v, QString (*standaard)()) {
    return {naam, C::Sjabloon, nullptr, nullptr, &v, kMin, kMax, standaard};
}

// This function and the four after it have the argument-free signature of the pad member, so the
// path is worked out at the moment of use and not when the table is built. Folder and file name
// are joined without a separator, so the folder text has to end in one.
QString standaardNG() {
    return nsKwendelFolder::standaardRapportenmap() + "Parenteel.ksj";
}
QString standaardPersoon() {
    return nsKwendelFolder::standaardRapportenmap() + "Persoonskaart.ksj";
}
QString standaardVG() {
    return nsKwendelFolder::standaardRapportenmap() + "Kwartierstaat.ksj";
}
// The two graphic templates come from grafischeRapportenmap, not from the folder of the three
// above. Their file names differ from the text ones by " (Grafisch)", so mixing up the folders
// would give a path to another name.
QString standaardGrafischVG() {
    return nsKwendelFolder::grafischeRapportenmap() + "Kwartierstaat (Grafisch).ksj";
}
QString standaardGrafischNG() {
    return nsKwendelFolder::grafischeRapportenmap() + "Parenteel (Grafisch).ksj";
}

// List position is the order in which controls are filled, checked and written back. It also
// decides which failure is reported: with unreadable numbers in both EdtCopyMax and
// EdtGrafischBreed, the message is about EdtCopyMax, the earlier row. The Map rows are visited in
// a pass of their own before that, so a folder that cannot be made is reported ahead of any bad
// number. Since all values are collected before the first is stored, a row's check never depends
// on a setting that the same OK changes.
QList<Overdracht> maakTabel() {
    // Names are plain texts, so the compiler cannot tell a misspelt control; they must match the
    // dialog exactly, lower-case starts and leading underscores included. A radio group takes one
    // flag row per button, each stored separately: with ChkGNumSub chosen and the others off,
    // NumberingSub becomes true and NumberingConsecutive and NumberingRomain false. Bounds sit on
    // the row itself: EdtGrafischVoorgeslacht turns 1 into 2, and UpDownLettergrootte turns 20
    // into 15.
    return {
        // The screen flags first, then the folders.
        vlag("ChkHint", SM::ShowHint),
        vlag("ChkDtbVast", SM::ShowBaptismAndBurialDate),
        vlag("ChkGeslacht", SM::ShowGender),
        vlag("ChkAanduidingNotitieTab", S::ShowTabNote),
        vlag("ChkAanduidingBestandTab", S::ShowTabFile),
        vlag("ChkAanduidingFeitenTab", S::ShowTabFact),
        vlag("ChkAanduidingTodoTab", S::ShowTabTodo),
        vlag("ChkAanduidingNotitieLijst", S::ShowListNote),
        vlag("ChkAanduidingBestandLijst", S::ShowListFile),
        vlag("ChkAanduidingFeitenLijst", S::ShowListFact),
        vlag("ChkAanduidingTodoLijst", S::ShowListTodo),
        vlag("ChkAanduidingNotitiePersoon", S::ShowPersonNote),
        vlag("ChkAanduidingBestandPersoon", S::ShowPersonFile),
        vlag("ChkAanduidingFeitenPersoon", S::ShowPersonFact),
        vlag("ChkAanduidingTodoPersoon", S::ShowPersonTodo),
        vlag("ChkUrl", SM::MarkUrl),
        map("EdtMapOverzichten", nsKwendelFolder::instellingRapportuitvoer,
            nsKwendelFolder::rapportuitvoermap),
        map("EdtMapSjablonen", nsKwendelFolder::instellingInvoegtoepassingen,
            nsKwendelFolder::invoegtoepassingenmap),
        map("EdtMapVeiligheidskopie", nsKwendelFolder::instellingVeiligheidskopieen,
            nsKwendelFolder::veiligheidskopieenmap),
        // Backup.
        vlag("ChkBestandscontrole", B::Reindex),
        vlag("ChkCopyAfsluiten", B::BackupOnExit),
        getal("EdtCopyMax", B::BackupMaximum, C::Getal, 1),
        vlag("ChkInclusiefMateriaal", B::Files),
        vlag("ChkDateDayName", T::NameOfDay),
        vlag("ChkDateMonthName", T::NameOfMonth),
        // Numbering, then the descendants' arrangement: each a group of radio buttons.
        vlag("ChkGNumOp", R::NumberingConsecutive),
        vlag("ChkGNumSub", R::NumberingSub),
        vlag("ChkGNumRom", R::NumberingRomain),
        vlag("RadGeneratie", T::DescendentsGeneration),
        vlag("RadTak", T::DescendentsBranch),
        vlag("ChkKLijnMan", R::LineMale),
        vlag("ChkKLijnVrouw", R::LineFemale),
        // Notes, children, sources and images of text reports.
        vlag("ChkKNotPersoon", T::PublishNotePerson),
        vlag("ChkKNotGeboorte", T::PublishNoteBirth),
        vlag("ChkKNotHuwelijk", T::PublishNoteMarriage),
        vlag("ChkKNotOverlijden", T::PublishNoteDeath),
        vlag("ChkNotDiversen", T::PublishNotePublish),
        vlag("ChkKKinderen", T::PublishChildren),
        vlag("ChkKBron", T::PublishSource),
        vlag("ChkKFoto", T::PublishImage),
        vlag("ChkFotoSingle", T::PublishSingleImage),
        vlag("ChkPREFPHOTPART", T::PublishImagePartner),
        vlag("ChkKAantal", R::GenerationLimit),
        getal("KGeslachten", R::GenerationAmount, C::RuimGetal, 1, 99),
        vlag("ChkKOverig", T::PublishAdditional),
        vlag("chkOvl", T::CheckDeath),
        getal("edtOvlLeeftijd", T::CheckDeathAge, C::RuimGetal, 0),
        tekst("edtOvlTekst", T::CheckDeathText),
        // GEDCOM export.
        vlag("ChkGedcomMateriaal", GE::ExportImage),
        vlag("_PREFGEDCONEPHOT", GE::ImageOne),
        vlag("_PREFGEDCPHOTPRIV", GE::ImagePublic),
        vlag("_PREFGEDCPHOTCOPY", GE::ImageCopy),
        vlag("ChkGedcomCode", GE::ExportCode),
        vlag("ChkGedcomKinderen", GE::ExportChild),
        vlag("ChkGedcomBron", GE::ExportSource),
        vlag("ChkGedcomGetuigen", GE::ExportWitness),
        vlag("ChkGedcomFeitAdres", GE::ExportFactAddress),
        vlag("ChkGedcomFeitBeroep", GE::ExportFactOccupation),
        vlag("ChkGedcomFeitFunctie", GE::ExportFactFunction),
        vlag("ChkGedcomFeitHeerlijkheid", GE::ExportFactLordship),
        vlag("ChkGedcomFeitOnderscheiding", GE::ExportFactDecoration),
        vlag("ChkGedcomFeitOpleiding", GE::ExportFactEducation),
        vlag("ChkGedcomFeitPredikaat", GE::ExportFactPredicate),
        vlag("ChkGedcomFeitReligie", GE::ExportFactReligion),
        vlag("ChkGedcomFeitTitel", GE::ExportFactTitle),
        vlag("ChkGedcomFeitVermelding", GE::ExportFactMention),
        vlag("ChkGedcomFeitOverig", GE::ExportFactAdditional),
        vlag("ChkGedcomNotitiePersoon", GE::ExportNotePerson),
        vlag("ChkGedcomNotitieGeboorte", GE::ExportNoteBirth),
        vlag("ChkGedcomNotitieRelatie", GE::ExportNoteRelation),
        vlag("ChkGedcomNotitieOverlijden", GE::ExportNoteDeath),
        vlag("ChkGedcomNotitieDiversen", GE::ExportNotePublish),
        vlag("ChkGedcomBeveiligdeTekst", GE::ExportSecretText),
        vlag("ChkGedcomBeveiligdeTekstZonderMarkering", GE::ExportSecretTextWithoutMarks),
        vlag("ChkGedcomTussenvoegselApart", GE::UseSpfx),
        vlag("ChkGedcomUitbreidingen", GE::ExportNonStandardTags),
        vlag("ChkGedcom551", GE::ExportAs551),
        getal("CmbKarakterset", GE::CharacterSet, C::Index),
        // Order of presentation, then the other publishing flags.
        vlag("RadHedenVerleden", R::PresentToPast),
        vlag("RadVerledenHeden", R::PastToPresent),
        vlag("ChkKGetuigen", T::PublishWitness),
        vlag("ChkHeerlijkheid", T::PublishLordship),
        vlag("ChkKBeroep", T::PublishOccupation),
        vlag("ChkKAdres", T::PublishAddress),
        vlag("ChkOnderscheiding", T::PublishDecoration),
        vlag("ChkOpleiding", T::PublishEducation),
        vlag("ChkPredikaat", T::PublishPredicate),
        vlag("ChkReligie", T::PublishReligion),
        vlag("ChkTitel", T::PublishTitle),
        vlag("ChkVermelding", T::PublishMention),
        vlag("ChkFunctie", T::PublishFunction),
        vlag("ChkLeeftijdsoverzicht", T::PublishAgeSummary),
        vlag("ChkZekerheid", SM::ShowReliability),
        vlag("ChkKCode", R::PublishCode),
        vlag("ChkKIndex", R::PublishIndex),
        vlag("ChkRapportZekerheid", R::PublishReliability),
        tekst("EdtZeker0", R::ReliabilityText0, C::AnsiTekst),
        tekst("EdtZeker1", R::ReliabilityText1, C::AnsiTekst),
        tekst("EdtZeker2", R::ReliabilityText2, C::AnsiTekst),
        tekst("EdtZeker3", R::ReliabilityText3, C::AnsiTekst),
        // Graphic reports without their colours, then the pedigree repeat of text reports.
        getal("EdtGrafischBreed", G::ImageWidth),
        getal("EdtGrafischVoorgeslacht", G::AncestorsGenerations, C::Getal, 2),
        getal("EdtGrafischNageslacht", G::DescendantGenerations, C::Getal, 2),
        vlag("ChkGeregistreerdeVoorouders", G::PublishRegisteredAncestors),
        vlag("ChkKwartiernummer", G::PublishPedigreeNumber),
        vlag("ChkKwartierherhaling", G::PublishPedigreeRepeat),
        vlag("ChkGeslachtsaanduiding", G::PublishGender),
        vlag("_PREFDATA", G::PublishDescendantDateAndPlace),
        vlag("_PREFDESCCOLL", G::DescendantCollapse),
        vlag("ChkTekstKwartierherhaling", T::PedigreeRepeat),
        // The eleven colours in the order of the working colours.
        kleur("ButActief", S::ColorStandard, 0),
        kleur("ButVoorouders", S::ColorAncestors, 1),
        kleur("ButReferentie", S::ColorTreeRoot, 2),
        kleur("ButNageslacht", S::ColorDescendants, 3),
        kleur("ButGrafischMan", G::ColorMale, 4),
        kleur("ButGrafischVrouw", G::ColorFemale, 5),
        kleur("ButGrafischMV", G::ColorUnknown, 6),
        kleur("ButSelBack", S::ColorSelection, 7),
        kleur("ButSelFront", S::ColorFrame, 8),
        kleur("ButColInput", S::ColorSecondary, 9),
        kleur("ButColEdit", S::ColorPrimary, 10),
        vlag("chkLijst", S::ColorIncludeLists),
        getal("GeboorteNa", SC::BornAfter, C::Datum),
        getal("OverlijdenNa", SC::DiedAfter, C::Datum),
        getal("EdtFotoBreedte", T::ImageWidth, C::Afbeeldingsmaat),
        getal("EdtFotoHoogte", T::ImageHeight, C::Afbeeldingsmaat),
        getal("CmbFontSize", R::FontSize, C::Lettergrootte),
        tekst("CmbFont", R::Font, C::Lettertype),
        // User.
        tekst("edtNaam", U::Name),
        tekst("edtStraat", U::Street),
        tekst("edtPostcode", U::Zip),
        tekst("edtPlaats", U::Place),
        tekst("edtProvincie", U::County),
        tekst("edtLand", U::Land),
        tekst("edtTelefoon", U::Telephone),
        tekst("edtFax", U::Fax),
        tekst("edtEmail", U::Email),
        tekst("edtWeb", U::WWW),
        // The developer's test page and its run-time switch.
        vlag("ChkSimuleerProductieversie", TE::SimulatieProduction),
        vlag("ChkSimuleerXP", TE::SimulateXP),
        vlag("ChkMyHeritageMonitor", TE::MyHeritageMonitor),
        vlag("ChkToonRelatieId", TE::ShowRelationId),
        vlag("ChkBestandOCR", nsKwendel::herstelBijCorruptBestand),
        // The five standard templates.
        sjabloon("edtSjabloonVG", RP::TextAncestor, standaardVG),
        sjabloon("edtSjabloonPersoon", RP::TextTreeRoot, standaardPersoon),
        sjabloon("edtSjabloonNG", RP::TextDecendant, standaardNG),
        sjabloon("edtSjabloonGrafischVG", RP::GraphicAncestor, standaardGrafischVG),
        sjabloon("edtSjabloonGrafischNG", RP::GraphicDecendant, standaardGrafischNG),
        // The main window, the sources list, online services and matching.
        vlag("ChkVisLeeftijd", SM::ChronologyVisible),
        vlag("ChkAutoTab", SM::AutomaticTab),
        vlag("ChkVerwantGraad", SM::ShowRelationshipWithoutDescription),
        vlag("ChkVisMateriaal", SM::ShowImages),
        vlag("ChkVisNotitie", SM::ShowNote),
        vlag("ChkVisPersonenlijst", SM::ShowPersons),
        vlag("ChkVisThumbnail", SM::ShowThumbnail),
        vlag("ChkTabKopteksten", SM::TabHeadingOneLine),
        vlag("ChkVisBronnenlijst", I::PreferencesScreenSource::ShowSources),
        vlag("ChkTabOnlineInformatie", O::UseOnlineServices),
        vlag("ChkQuelp", O::UseMyHeritage),
        vlag("chkPrivacyOnline", O::PrivacyFilter),
        getal("CmbMatchtype", MH::Type, C::Index),
        vlag("ChkMatchPending", MH::MatchesPending),
        vlag("ChkMatchConfirmed", MH::MatchesConfirmed),
        vlag("ChkMatchRejected", MH::MatchesRejected),
        getal("TBMinimalmatchconfidence", MH::MinimalConfidence, C::Positie, 0, 100),
        vlag("ChkOffline", MH::MyHeritageOffline),
        vlag("ChkCallMMAPIFromKWendel", MH::CallMyHeritageFromKwendel),
        getal("MHErrorcode", MH::MyHeritageError),
        // Privacy.
        getal("edtPrivacyGeboorte", P::YearsAfterBirth),
        getal("edtPrivacyRelatie", P::YearsAfterRelation),
        getal("edtPrivacyOverlijden", P::YearsAfterDeath),
        vlag("chkPrivacyNiets", P::PublishNothing),
        vlag("chkPrivacyNaam", P::PublishName),
        vlag("chkPrivacyAanduiding", P::PublishText),
        tekst("edtAanduiding", P::TextToPublish),
        vlag("chkPrivacy", P::Active),
        // Last: the secret texts, the program's font size and the general page.
        vlag("chkSecret", T::PublishSecretText),
        getal("UpDownLettergrootte", M::FontSize, C::Positie, 8, 15),
        vlag("ChkUpdate", M::CheckForUpdates),
        vlag("ChkGendex", R::Gendex),
        getal("CmbIECompatibilityMode", R::IECompatibilityMode, C::Index),
    };
}
} // namespace

// The list lives until the program ends, so callers may keep the reference. The rows are const but
// the settings they point at are not, which is how neemOver can write preferences through a const
// table.
const QList<Overdracht> &nsInstellingenOverdracht::tabel() {
    // Built once, at the first call, even when two threads arrive together. Building stores
    // addresses and reads no setting, so a profile loaded later shows in the next vul without a
    // new table.
    static const QList<Overdracht> rijen = maakTabel();
    return rijen;
}
