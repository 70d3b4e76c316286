// Preferences of the screen, privacy, GEDCOM export, backup, online, user, test and hidden sections.
#pragma once

#include <QString>

// Named after section and key, as in nsVoorkeurenRapport.h. [PreferencesBackup] BackupFolder is a
// folder setting of nsKwendelFolder.
namespace nsInstellingen {
namespace PreferencesScreen {
inline qint32 ColorStandard, ColorAncestors, ColorTreeRoot, ColorDescendants, ColorSelection, ColorFrame,
    ColorPrimary, ColorSecondary;
inline bool ColorIncludeLists;
inline bool ShowTabNote, ShowTabFile, ShowTabFact, ShowTabTodo, ShowListNote, ShowListFile, ShowListFact,
    ShowListTodo, ShowPersonNote, ShowPersonFile, ShowPersonFact, ShowPersonTodo;
} // namespace PreferencesScreen

namespace PreferencesScreenMain {
inline bool ShowHint, ShowReliability, ShowGender, ShowBaptismAndBurialDate, ChronologyVisible, ShowImages,
    ShowThumbnail, ShowPersons, ShowNote, AutomaticTab, ShowRelationshipWithoutDescription, MarkUrl,
    TabHeadingOneLine;
}

namespace PreferencesScreenSource {
inline bool ShowSources;
}

namespace PreferencesScreenCalendar {
inline qint32 BornAfter, DiedAfter; // packed ClsDatum words, 0 = no date
}

namespace PreferencesPrivacy {
inline bool Active;
inline qint32 YearsAfterDeath, YearsAfterRelation, YearsAfterBirth;
inline bool PublishNothing, PublishName, PublishText; // one choice
inline QString TextToPublish;
} // namespace PreferencesPrivacy

namespace PreferencesGedcom {
inline bool ExportAs551, ExportNonStandardTags, ExportSecretText, ExportSecretTextWithoutMarks, ExportSource,
    ExportCode, ExportWitness, ExportChild, ExportImage, ImagePublic, ImageOne, ImageCopy, ExportNoteBirth,
    ExportNoteDeath, ExportNotePerson, ExportNotePublish, ExportNoteRelation, UseSpfx;
inline bool ExportFactAddress, ExportFactOccupation, ExportFactFunction, ExportFactLordship,
    ExportFactDecoration, ExportFactEducation, ExportFactPredicate, ExportFactReligion, ExportFactTitle,
    ExportFactMention, ExportFactAdditional;
inline qint32 CharacterSet;
} // namespace PreferencesGedcom

namespace PreferencesBackup {
inline bool Reindex, Files, BackupOnExit;
inline qint32 BackupMaximum;
} // namespace PreferencesBackup

namespace PreferencesOnlineServices {
inline bool PrivacyFilter, UseOnlineServices, UseMyHeritage;
}

namespace PreferencesOnlineServicesMyHeritage {
inline qint32 Type;
inline bool MatchesConfirmed, MatchesPending, MatchesRejected;
inline qint32 MinimalConfidence;
// Always read, written only in developer mode.
inline bool CallMyHeritageFromKwendel, MyHeritageOffline;
inline qint32 MyHeritageError;
} // namespace PreferencesOnlineServicesMyHeritage

namespace PreferencesUser {
inline QString Name, Street, Zip, Place, County, Land, Telephone, Fax, Email, WWW;
}

// Read and written only while the test flag (nsKwendel::isBetaEditie) is on.
namespace PreferencesTest {
inline bool SimulatieProduction, SimulateXP, MyHeritageMonitor, ShowRelationId;
}

// Read only: these keys exist only when a user puts them into the file.
namespace Mystery {
inline bool ShowDebugger, TreatParserErrorAsWarning, ShowTestInfo;
}
} // namespace nsInstellingen
