// The report preferences as template values.
#include "foundation/KleineFuncties.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenRapport.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/SjabloonTrefwoordHulp.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <utility>

namespace nsSjabloonTrefwoordFamilies {
namespace {
using namespace nsInstellingen;

// Passing the preference's address as a template argument gives each preference a plain function
// of its own, with nothing captured, so it can sit in the table as a handler. The preference is
// read when the handler is called, not at registration, so a later change of the setting shows in
// the next answer.
template <auto *Voorkeur> qint32 getal(ClsTokenAanroep &a) {
    // The cast lets one template serve different preference types, as long as they convert to
    // qint32: a bool arrives as 1 or 0.
    a.resultaat.getal = qint32(*Voorkeur);
    return 0;
}
// Kept apart from getal because the answer goes into the text slot. The fixed pointer type makes a
// preference that is no QString fail to compile here.
template <QString *Voorkeur> qint32 tekst(ClsTokenAanroep &a) {
    a.resultaat.tekst = *Voorkeur;
    return 0;
}
template <qint32 *Kleur> qint32 kleur(ClsTokenAanroep &a) {
    // The colour is stored as a signed number but answered as text. The cast to unsigned keeps the
    // bits, so a stored -1 reaches kleurAlsHtml as 4294967295.
    a.resultaat.tekst = kleurAlsHtml(quint32(*Kleur));
    return 0;
}

qint32 afbeeldingen(ClsTokenAanroep &a) {
    using namespace PreferencesReportText;
    // Folds two switches into one answer. PublishImage decides first: with it off the answer is 0,
    // even when PublishSingleImage is on. With it on, PublishSingleImage gives 1 when set and 2
    // when not.
    a.resultaat.getal = !PublishImage ? 0 : PublishSingleImage ? 1 : 2;
    return 0;
}
qint32 generaties(ClsTokenAanroep &a) {
    // With the limit off the number slot keeps what it held on entry, so GenerationAmount does not
    // show while it is not in force. overlijdensleeftijd differs: it writes a 0.
    if (PreferencesReport::GenerationLimit)
        a.resultaat.getal = PreferencesReport::GenerationAmount;
    return 0;
}
qint32 overlijdensleeftijd(ClsTokenAanroep &a) {
    // With the check off the age is hidden behind a 0: a CheckDeathAge of 110 answers 110 or 0. A
    // stored age of 0 gives that same 0, so keyword 342, which answers CheckDeath itself, tells
    // the two cases apart.
    a.resultaat.getal = PreferencesReportText::CheckDeath ? PreferencesReportText::CheckDeathAge : 0;
    return 0;
}
qint32 overlijdenstekst(ClsTokenAanroep &a) {
    // Without the check the text slot is left as it was on entry; the return value is 0 either
    // way.
    if (PreferencesReportText::CheckDeath)
        a.resultaat.tekst = PreferencesReportText::CheckDeathText;
    return 0;
}
} // namespace

void registreerVoorkeuren(Tabel &t) {
    using R = std::pair<qint32, SjabloonBehandelaar>;
    namespace Ra = PreferencesReport;
    namespace Rt = PreferencesReportText;
    namespace Rg = PreferencesReportGraphic;
    namespace Pr = PreferencesPrivacy;
    namespace Ge = PreferencesGedcom;
    // The elements are spelled R{...} because a range-for over bare nested braces has no type to
    // deduce. A number listed twice would silently keep the handler that comes last.
    for (const R &r : {
             // The number is the index into the table, so the order of the entries carries no
             // meaning: 85 stands after 484 without harm. A wrong number puts the handler under
             // another keyword, and the compiler cannot notice.
             R{315, getal<&Ra::LineMale>}, R{316, getal<&Ra::LineFemale>}, R{317, getal<&Ra::NumberingSub>},
             R{318, getal<&Ra::NumberingConsecutive>}, R{319, getal<&Ra::NumberingRomain>},
             R{333, getal<&Ra::PublishCode>}, R{335, getal<&Ra::PublishIndex>}, R{340, getal<&Ra::FontSize>},
             R{346, getal<&Ra::PublishReliability>}, R{414, getal<&Ra::PresentToPast>},
             R{415, getal<&Ra::PastToPresent>}, R{484, getal<&Ra::Gendex>},
             R{85, getal<&Rt::PublishSecretText>}, R{320, getal<&Rt::DescendentsGeneration>},
             R{321, getal<&Rt::DescendentsBranch>}, R{322, getal<&Rt::PublishNotePerson>},
             R{323, getal<&Rt::PublishNoteBirth>}, R{324, getal<&Rt::PublishNoteMarriage>},
             R{325, getal<&Rt::PublishNoteDeath>}, R{406, getal<&Rt::PublishNotePublish>},
             R{326, getal<&Rt::PublishAddress>}, R{327, getal<&Rt::PublishReligion>},
             R{328, getal<&Rt::PublishOccupation>}, R{329, getal<&Rt::PublishAdditional>},
             R{407, getal<&Rt::PublishFunction>}, R{408, getal<&Rt::PublishTitle>},
             R{409, getal<&Rt::PublishDecoration>}, R{410, getal<&Rt::PublishPredicate>},
             R{411, getal<&Rt::PublishEducation>}, R{412, getal<&Rt::PublishLordship>},
             R{413, getal<&Rt::PublishMention>}, R{330, getal<&Rt::PublishWitness>},
             R{331, getal<&Rt::PublishSource>}, R{332, getal<&Rt::PublishChildren>},
             R{416, getal<&Rt::PublishImagePartner>}, R{337, getal<&Rt::NameOfDay>},
             R{338, getal<&Rt::NameOfMonth>}, R{489, getal<&Rt::PedigreeRepeat>},
             R{595, getal<&Rt::PublishAgeSummary>},
             R{473, getal<&Rg::DescendantGenerations>}, R{474, getal<&Rg::AncestorsGenerations>},
             R{475, getal<&Rg::ImageWidth>}, R{479, getal<&Rg::PublishRegisteredAncestors>},
             R{480, getal<&Rg::PublishPedigreeRepeat>}, R{481, getal<&Rg::PublishPedigreeNumber>},
             R{482, getal<&Rg::PublishGender>}, R{486, getal<&Rg::PublishDescendantDateAndPlace>},
             R{602, getal<&Rg::DescendantCollapse>},
             R{492, getal<&Pr::YearsAfterBirth>}, R{493, getal<&Pr::YearsAfterRelation>},
             R{494, getal<&Pr::YearsAfterDeath>}, R{495, getal<&Pr::PublishNothing>},
             R{496, getal<&Pr::PublishText>}, R{498, getal<&Pr::PublishName>},
             R{420, getal<&Ge::ExportFactAddress>}, R{421, getal<&Ge::ExportFactOccupation>},
             R{422, getal<&Ge::ExportFactFunction>}, R{423, getal<&Ge::ExportFactLordship>},
             R{424, getal<&Ge::ExportFactDecoration>}, R{425, getal<&Ge::ExportFactEducation>},
             R{426, getal<&Ge::ExportFactPredicate>}, R{427, getal<&Ge::ExportFactReligion>},
             R{428, getal<&Ge::ExportFactTitle>}, R{429, getal<&Ge::ExportFactMention>},
             R{430, getal<&Ge::ExportFactAdditional>}, R{431, getal<&Ge::ExportSecretText>},
             R{432, getal<&Ge::ExportSource>}, R{433, getal<&Ge::ExportCode>}, R{434, getal<&Ge::ExportWitness>},
             R{435, getal<&Ge::ExportChild>}, R{436, getal<&Ge::ExportImage>},
             R{437, getal<&Ge::ExportNotePublish>}, R{438, getal<&Ge::ExportNoteBirth>},
             R{439, getal<&Ge::ExportNoteDeath>}, R{440, getal<&Ge::ExportNotePerson>},
             R{441, getal<&Ge::ExportNoteRelation>}, R{442, getal<&Ge::ExportNonStandardTags>},
             R{443, getal<&Ge::CharacterSet>},
             R{334, afbeeldingen}, R{336, generaties},
             // _PREFPHOTHEIG and _PREFPHOTWIDT fit a media item's picture: with the media keywords.
             R{342, getal<&Rt::CheckDeath>}, R{343, overlijdensleeftijd}, R{344, overlijdenstekst},
             R{339, tekst<&Ra::Font>}, R{476, kleur<&Rg::ColorMale>}, R{477, kleur<&Rg::ColorFemale>},
             R{478, kleur<&Rg::ColorUnknown>}, R{530, tekst<&Ra::ReliabilityText0>},
             R{531, tekst<&Ra::ReliabilityText1>}, R{532, tekst<&Ra::ReliabilityText2>},
             R{533, tekst<&Ra::ReliabilityText3>}, R{497, tekst<&Pr::TextToPublish>},
             R{419, getal<&nsEigenschappen::maxVerwantschapsgraad>},
         })
        t[size_t(r.first)] = r.second;
}
} // namespace nsSjabloonTrefwoordFamilies
