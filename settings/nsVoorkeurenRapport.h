// Preferences of the general section and of the sections that shape reports.
#pragma once

#include <QString>

// Named after section and key: [PreferencesReport] Font is nsInstellingen::PreferencesReport::Font.
// Colours are 0x00BBGGRR. [PreferencesReportPath] Report and ReportAndPlugin are folder settings of
// nsKwendelFolder.
namespace nsInstellingen {
namespace PreferencesMain {
inline qint32 Tab; // page of the settings dialog shown first
inline bool CheckForUpdates;
inline qint32 FontSize;
} // namespace PreferencesMain

namespace PreferencesReport {
inline bool PublishCode, PublishIndex;
inline QString Font;
inline qint32 FontSize;
inline bool PublishReliability;
inline QString ReliabilityText0, ReliabilityText1, ReliabilityText2, ReliabilityText3;
inline bool NumberingConsecutive, NumberingSub, NumberingRomain; // one choice
inline bool PresentToPast, PastToPresent;                        // one choice
inline bool LineMale, LineFemale, GenerationLimit;
inline qint32 GenerationAmount;
inline bool Gendex;
inline qint32 IECompatibilityMode;
} // namespace PreferencesReport

// Templates of the report menu items; a path to a missing file reads as the standard template.
namespace PreferencesReportPath {
inline QString TextAncestor, TextTreeRoot, TextDecendant, GraphicAncestor, GraphicDecendant;
}

namespace PreferencesReportGraphic {
inline qint32 ColorMale, ColorFemale, ColorUnknown;
inline qint32 ImageWidth;
inline bool PublishGender, PublishRegisteredAncestors;
inline qint32 AncestorsGenerations;
inline bool PublishDescendantDateAndPlace, DescendantCollapse;
inline qint32 DescendantGenerations;
inline bool PublishPedigreeRepeat, PublishPedigreeNumber;
} // namespace PreferencesReportGraphic

namespace PreferencesReportText {
inline bool PublishAgeSummary, PublishSecretText, PublishSource, PublishWitness, PublishChildren,
    PublishImage, PublishSingleImage, PublishImagePartner, PublishNoteBirth, PublishNoteDeath,
    PublishNotePerson, PublishNotePublish, PublishNoteMarriage, CheckDeath;
inline qint32 CheckDeathAge;
inline QString CheckDeathText;
inline bool PublishAddress, PublishOccupation, PublishFunction, PublishLordship, PublishDecoration,
    PublishEducation, PublishPredicate, PublishReligion, PublishTitle, PublishMention, PublishAdditional;
inline bool DescendentsGeneration, DescendentsBranch; // one choice
inline bool NameOfDay, NameOfMonth;
inline qint32 ImageHeight, ImageWidth;
inline bool PedigreeRepeat;
} // namespace PreferencesReportText
} // namespace nsInstellingen
