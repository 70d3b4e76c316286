// Program settings that are not window layout: last files and folders, dialog choices, check rules,
// reminder dates, custom colours and the current preferences profile.
#pragma once

#include <QString>
#include <array>

// Each variable is named after its section and key: [Main] Language is nsProgrammaSettings::Main::Language.
// Everything is 0, false or empty until the first load. Dates are packed ClsDatum words, 0 = no date.
namespace nsProgrammaSettings {
namespace Main {
inline QString Recent; // the tree opened last; empty after "Sluiten"
inline bool BigFont, NotAutoComplete;
inline qint32 ShowAutoUpdate; // date: no update check before it
inline QString Language;      // never empty after a load
inline qint32 PackFactor, PackMinimum;
inline qint32 DateCheckWarning; // date: the version warning is shown again from it on
} // namespace Main

// [Path] GedcomImport, GedcomExport and FileNew are folder settings of nsKwendelFolder.
namespace Path {
inline QString ReportSave, FileOpen;
inline std::array<QString, 10> FileHistory;   // newest first
inline std::array<QString, 10> RecentReports; // newest first, ended by the first empty entry
} // namespace Path

// The options of the group-selection dialog: the first nine are one choice.
namespace GroupSelection {
inline bool Person, Ancestor, Lineage, Matrilineal, AncestorAndDescendant, Descendant, Genealogy,
    DescendantFemale, Relationship;
inline qint32 RelationshipGenerations;
inline bool Parent, Sibling, SiblingPartner, SiblingParentPartner, Partner, PartnerParent, Child,
    ChildPartner, ChildPartnerParent, Witness, Connections;
} // namespace GroupSelection

// The rules of the plausibility check; the section also holds the check window's place.
namespace Check {
inline bool NoRelation, Double, Loop;
inline qint32 MinimalSimilarity;
inline bool Database, Age, Gender, Stillborn, DateOrder, Person, Partner, Child, Parent, Fact, Excluded, Mark,
    DoubleMaterial;
inline qint32 AgeLimit;
} // namespace Check

// [GEDCOM import], the options of the GEDCOM import dialog.
namespace GEDCOMimport {
inline bool InCurrenTree, UnknownToNote, ConvertName, ConvertPrefix;
}

namespace System {
inline qint32 Dk; // date of the donate reminder
}

// ColorA .. ColorP: the custom colours of the colour dialog, six hexadecimal digits each.
namespace CustomColors {
inline std::array<QString, 16> Color;
}

namespace Profile {
inline QString Ini; // file name of the current preferences profile in the program folder
}
} // namespace nsProgrammaSettings
