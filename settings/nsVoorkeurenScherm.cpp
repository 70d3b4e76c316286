/*
 * Moves screen, privacy, export, backup, online and user preferences between the settings and
 * global variables, with one function per section for both directions. What leest() returns on the
 * pass object decides the exceptions: the backup folder is checked on disk only when reading, some
 * MyHeritage keys are written only in developer mode, and the Mystery keys are not written at all.
 * The test section hangs on a flag instead and is skipped in both directions while that is off. A
 * section is named before its first key, since the key calls do not carry the section name.
 */
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenSecties.h"

#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"

#include <QDir>

namespace ins = nsInstellingen;

void ins::nsSecties::preferencesScreen(ClsIniDoorloop &d) {
    using namespace PreferencesScreen;
    d.sectie("PreferencesScreen");
    d.getal("ColorStandard", ColorStandard, 0x000000);
    // In the 0x00BBGGRR order given in nsVoorkeurenRapport.h this is blue 77, green 00, red 3C, a
    // dark violet, and 0x0000FF on the next line is pure red. The top byte stays zero, which keeps
    // the values positive in a qint32.
    d.getal("ColorAncestors", ColorAncestors, 0x77003C);
    d.getal("ColorTreeRoot", ColorTreeRoot, 0x0000FF);
    d.getal("ColorDescendants", ColorDescendants, 0x000000);
    d.getal("ColorSelection", ColorSelection, 0xE8E8E8);
    d.getal("ColorFrame", ColorFrame, 0xD3D9DC);
    d.getal("ColorPrimary", ColorPrimary, 0xFFFFFF);
    d.getal("ColorSecondary", ColorSecondary, 0xF0FBFF);
    d.waarheid("ColorIncludeLists", ColorIncludeLists, false);
    d.waarheid("ShowTabNote", ShowTabNote, true);
    d.waarheid("ShowTabFile", ShowTabFile, true);
    d.waarheid("ShowTabFact", ShowTabFact, true);
    d.waarheid("ShowTabTodo", ShowTabTodo, true);
    d.waarheid("ShowListNote", ShowListNote, true);
    d.waarheid("ShowListFile", ShowListFile, true);
    d.waarheid("ShowListFact", ShowListFact, true);
    d.waarheid("ShowListTodo", ShowListTodo, true);
    d.waarheid("ShowPersonNote", ShowPersonNote, true);
    d.waarheid("ShowPersonFile", ShowPersonFile, true);
    d.waarheid("ShowPersonFact", ShowPersonFact, true);
    d.waarheid("ShowPersonTodo", ShowPersonTodo, true);
}

void ins::nsSecties::preferencesScreenMain(ClsIniDoorloop &d) {
    using namespace PreferencesScreenMain;
    d.sectie("PreferencesScreenMain");
    d.waarheid("ShowHint", ShowHint, true);
    d.waarheid("ShowReliability", ShowReliability, true);
    d.waarheid("ShowGender", ShowGender, true);
    d.waarheid("ShowBaptismAndBurialDate", ShowBaptismAndBurialDate, true);
    d.waarheid("ChronologyVisible", ChronologyVisible, true);
    d.waarheid("ShowImages", ShowImages, true);
    d.waarheid("ShowThumbnail", ShowThumbnail, true);
    d.waarheid("ShowPersons", ShowPersons, false);
    d.waarheid("ShowNote", ShowNote, true);
    d.waarheid("AutomaticTab", AutomaticTab, false);
    d.waarheid("ShowRelationshipWithoutDescription", ShowRelationshipWithoutDescription, true);
    d.waarheid("MarkUrl", MarkUrl, true);
    d.waarheid("TabHeadingOneLine", TabHeadingOneLine, false);
}

void ins::nsSecties::preferencesScreenSource(ClsIniDoorloop &d) {
    d.sectie("PreferencesScreenSource");
    d.waarheid("ShowSources", PreferencesScreenSource::ShowSources, true);
}

void ins::nsSecties::preferencesScreenCalendar(ClsIniDoorloop &d) {
    d.sectie("PreferencesScreenCalendar");
    // The number is a packed date, not a year or a count of days; the default 0 means that no date
    // is set.
    d.getal("BornAfter", PreferencesScreenCalendar::BornAfter, 0);
    d.getal("DiedAfter", PreferencesScreenCalendar::DiedAfter, 0);
}

void ins::nsSecties::preferencesPrivacy(ClsIniDoorloop &d) {
    using namespace PreferencesPrivacy;
    d.sectie("PreferencesPrivacy");
    d.waarheid("Active", Active, true);
    d.getal("YearsAfterDeath", YearsAfterDeath, 0);
    d.getal("YearsAfterRelation", YearsAfterRelation, 75);
    d.getal("YearsAfterBirth", YearsAfterBirth, 100);
    // One choice over three keys: with nothing stored, PublishNothing is the one that is true. The
    // three are not compared here, so a changed default must keep exactly one true.
    d.waarheid("PublishNothing", PublishNothing, true);
    d.waarheid("PublishName", PublishName, false);
    d.waarheid("PublishText", PublishText, false);
    // The default text is worked out by vertaald at each pass, while a stored text is the user's
    // own.
    d.tekst("TextToPublish", TextToPublish, vertaald("Niet publiceren"));
}

void ins::nsSecties::preferencesGedcom(ClsIniDoorloop &d) {
    using namespace PreferencesGedcom;
    d.sectie("PreferencesGedcom");
    d.waarheid("ExportAs551", ExportAs551, false);
    d.waarheid("ExportNonStandardTags", ExportNonStandardTags, true);
    d.waarheid("ExportSecretText", ExportSecretText, false);
    d.waarheid("ExportSecretTextWithoutMarks", ExportSecretTextWithoutMarks, false);
    d.waarheid("ExportSource", ExportSource, true);
    d.waarheid("ExportCode", ExportCode, true);
    d.waarheid("ExportWitness", ExportWitness, true);
    d.waarheid("ExportChild", ExportChild, true);
    d.waarheid("ExportImage", ExportImage, true);
    d.waarheid("ImagePublic", ImagePublic, true);
    d.waarheid("ImageOne", ImageOne, false);
    d.waarheid("ImageCopy", ImageCopy, false);
    d.waarheid("ExportNoteBirth", ExportNoteBirth, true);
    d.waarheid("ExportNoteDeath", ExportNoteDeath, true);
    d.waarheid("ExportNotePerson", ExportNotePerson, true);
    d.waarheid("ExportNotePublish", ExportNotePublish, true);
    d.waarheid("ExportNoteRelation", ExportNoteRelation, true);
    d.waarheid("UseSpfx", UseSpfx, true);
    d.waarheid("ExportFactAddress", ExportFactAddress, true);
    d.waarheid("ExportFactOccupation", ExportFactOccupation, true);
    d.waarheid("ExportFactFunction", ExportFactFunction, true);
    d.waarheid("ExportFactLordship", ExportFactLordship, true);
    d.waarheid("ExportFactDecoration", ExportFactDecoration, true);
    d.waarheid("ExportFactEducation", ExportFactEducation, true);
    d.waarheid("ExportFactPredicate", ExportFactPredicate, true);
    d.waarheid("ExportFactReligion", ExportFactReligion, true);
    d.waarheid("ExportFactTitle", ExportFactTitle, true);
    d.waarheid("ExportFactMention", ExportFactMention, true);
    d.waarheid("ExportFactAdditional", ExportFactAdditional, true);
    d.getal("CharacterSet", CharacterSet, 3);
}

void ins::nsSecties::preferencesBackup(ClsIniDoorloop &d) {
    using namespace PreferencesBackup;
    d.sectie("PreferencesBackup");
    // A reference, not a copy: pad must fill the setting in nsKwendelFolder itself. It also lets
    // the test below see the value just read.
    QString &map = nsKwendelFolder::instellingVeiligheidskopieen;
    d.pad("BackupFolder", map, nsKwendelFolder::veiligheidskopieenmap());
    // The same rule as map() in nsVoorkeurenRapport.cpp, which is local to that file. An empty
    // path is tested apart because QDir would take it as the current directory and report that it
    // exists. When writing, the setting goes out without this check.
    if (d.leest() && (map.isEmpty() || !QDir(map).exists()))
        nsKwendelFolder::zetStandaardVeiligheidskopieenmap();
    d.waarheid("Reindex", Reindex, false);
    d.waarheid("Files", Files, false);
    d.waarheid("BackupOnExit", BackupOnExit, true);
    d.getal("BackupMaximum", BackupMaximum, 7);
}

void ins::nsSecties::preferencesOnlineServices(ClsIniDoorloop &d) {
    using namespace PreferencesOnlineServices;
    d.sectie("PreferencesOnlineServices");
    // With nothing stored the filter is on and both services are off, so online use has to be
    // switched on explicitly.
    d.waarheid("PrivacyFilter", PrivacyFilter, true);
    d.waarheid("UseOnlineServices", UseOnlineServices, false);
    d.waarheid("UseMyHeritage", UseMyHeritage, false);
}

void ins::nsSecties::preferencesOnlineServicesMyHeritage(ClsIniDoorloop &d) {
    using namespace PreferencesOnlineServicesMyHeritage;
    d.sectie("PreferencesOnlineServicesMyHeritage");
    d.getal("Type", Type, 0);
    d.waarheid("MatchesConfirmed", MatchesConfirmed, false);
    d.waarheid("MatchesPending", MatchesPending, true);
    d.waarheid("MatchesRejected", MatchesRejected, false);
    d.getal("MinimalConfidence", MinimalConfidence, 10);
    // Reading always goes on. Writing goes on only if isOntwikkelaarsmodus is set and returns
    // true; it is tested before the call because it may be empty, which counts as no developer
    // mode. The keys above are written in either case, so an ordinary new key belongs above this
    // line and a developer key below it.
    if (!d.leest() && !(isOntwikkelaarsmodus && isOntwikkelaarsmodus()))
        return;
    d.waarheid("CallMyHeritageFromKwendel", CallMyHeritageFromKwendel, true);
    d.waarheid("MyHeritageOffline", MyHeritageOffline, false);
    d.getal("MyHeritageError", MyHeritageError, 200);
}

void ins::nsSecties::preferencesUser(ClsIniDoorloop &d) {
    using namespace PreferencesUser;
    d.sectie("PreferencesUser");
    // No defaults are given here, so a missing key gets whatever tekst itself falls back on.
    d.tekst("Name", Name);
    d.tekst("Street", Street);
    d.tekst("Zip", Zip);
    d.tekst("Place", Place);
    d.tekst("County", County);
    d.tekst("Land", Land);
    d.tekst("Telephone", Telephone);
    d.tekst("Fax", Fax);
    d.tekst("Email", Email);
    d.tekst("WWW", WWW);
}

void ins::nsSecties::preferencesTest(ClsIniDoorloop &d) {
    using namespace PreferencesTest;
    // The flag must have its final value before the pass starts. While it is off these globals are
    // false unless other code sets them, as C++ zero-initialises them. Returning before sectie()
    // also keeps the section from being started.
    if (!nsKwendel::isBetaEditie)
        return; // the values keep what they hold
    d.sectie("PreferencesTest");
    d.waarheid("SimulatieProduction", SimulatieProduction, false);
    d.waarheid("SimulateXP", SimulateXP, false);
    d.waarheid("MyHeritageMonitor", MyHeritageMonitor, false);
    d.waarheid("ShowRelationId", ShowRelationId, false);
}

void ins::nsSecties::mystery(ClsIniDoorloop &d) {
    using namespace Mystery;
    // The return stands before sectie(), so a writing pass does not even name this section.
    if (!d.leest())
        return; // never written: only a user puts these keys into the file
    d.sectie("Mystery");
    d.waarheid("ShowDebugger", ShowDebugger, false);
    d.waarheid("TreatParserErrorAsWarning", TreatParserErrorAsWarning, false);
    d.waarheid("ShowTestInfo", ShowTestInfo, false);
}
