// The keys of the main window and of the template debugger in the program settings file.
#include "settings/nsProgrammaSettings.h"
#include "settings/nsProgrammaSettingsSecties.h"

namespace ps = nsProgrammaSettings;

// Loading and saving both go through this one list, so a key, its variable and its default are
// named in a single place. The key texts are part of the file format: after a rename, the value
// stored under the old key is no longer found and the default applies.
void ps::nsSecties::mainScreen(ClsIniDoorloop &d) {
    using namespace MainScreen;
    // Names the section for the keys that follow, so it has to come before them.
    d.sectie("MainScreen");
    d.getal("ScreenTop", ScreenTop, 10);   // the left edge
    d.getal("ScreenLeft", ScreenLeft, 10); // the top edge
    d.getal("ScreenHeight", ScreenHeight, 724);
    d.getal("ScreenWidth", ScreenWidth, 1000);
    // The legacy block fills the four numbers above but has no field for this flag.
    d.waarheid("ScreenMaximized", ScreenMaximized, false);
    d.getal("MaterialWidth", MaterialWidth, 240);
    d.getal("PanelFotoTitleHeight", PanelFotoTitleHeight, 30);
    d.getal("PanelLeftWidth", PanelLeftWidth, 200);
    d.getal("PanelLeftHeight", PanelLeftHeight, 900);
    // By default the four Md panels are stacked without gaps: each is 75 high, and they start at
    // 0, 75, 150 and 225. Changing one default height means moving the panels after it as well.
    d.getal("MdPartnerPos", MdPartnerPos, 0);
    d.getal("MdPartnerHeight", MdPartnerHeight, 75);
    d.waarheid("MdPartnerCollaps", MdPartnerCollaps, false);
    d.getal("MdChildPos", MdChildPos, 75);
    d.getal("MdChildHeight", MdChildHeight, 75);
    d.waarheid("MdChildCollaps", MdChildCollaps, false);
    d.getal("MdParentPos", MdParentPos, 150);
    d.getal("MdParentHeight", MdParentHeight, 75);
    d.waarheid("MdParentCollaps", MdParentCollaps, false);
    d.getal("MdSiblingPos", MdSiblingPos, 225);
    d.getal("MdSiblingHeight", MdSiblingHeight, 75);
    d.waarheid("MdSiblingCollaps", MdSiblingCollaps, false);
    d.getal("PanelCenterWidth", PanelCenterWidth, 350);
    d.getal("RelationshipWidth", RelationshipWidth, 75);
    // The defaults put the toolbars in one row at top 2, from left to right: file 11, go to 227,
    // report 415, family 593, search 721, help 745.
    d.getal("ToolBarFileLeft", ToolBarFileLeft, 11);
    d.getal("ToolBarFileTop", ToolBarFileTop, 2);
    d.getal("ToolBarGoToLeft", ToolBarGoToLeft, 227);
    d.getal("ToolBarGoToTop", ToolBarGoToTop, 2);
    d.getal("ToolBarFamilyLeft", ToolBarFamilyLeft, 593);
    d.getal("ToolBarFamilyTop", ToolBarFamilyTop, 2);
    d.getal("ToolBarReportLeft", ToolBarReportLeft, 415);
    d.getal("ToolBarReportTop", ToolBarReportTop, 2);
    d.getal("ToolBarSearchLeft", ToolBarSearchLeft, 721);
    d.getal("ToolBarSearchTop", ToolBarSearchTop, 2);
    // Has to stay after ToolBarSearchLeft, or the default would be worked out from an old value.
    // Without stored keys it is 721 + 24 = 745; with the search bar stored at 800 and no key for
    // help it is 824.
    d.getal("ToolBarHelpLeft", ToolBarHelpLeft, ToolBarSearchLeft + 24); // the value just read
    d.getal("ToolBarHelpTop", ToolBarHelpTop, 2);
    // A toolbar without a stored key is shown, so a new settings file starts with the complete
    // set.
    d.waarheid("ToolBarFileVisible", ToolBarFileVisible, true);
    d.waarheid("ToolBarPersonVisible", ToolBarPersonVisible, true);
    d.waarheid("ToolBarExtraVisible", ToolBarExtraVisible, true);
    d.waarheid("ToolBarGotoVisible", ToolBarGotoVisible, true);
    d.waarheid("ToolBarScreenVisible", ToolBarScreenVisible, true);
    d.waarheid("ToolBarReportVisible", ToolBarReportVisible, true);
    d.waarheid("ToolBarFamilyVisible", ToolBarFamilyVisible, true);
    d.waarheid("ToolBarSearchVisible", ToolBarSearchVisible, true);
    d.waarheid("ToolBarHelpVisible", ToolBarHelpVisible, true);
    // The first three can also come from the legacy file, where they are signed bytes, so a
    // negative number is possible here.
    d.getal("TabMarriage", TabMarriage, 0);
    d.getal("TabRegistration", TabRegistration, 0);
    d.getal("TabLivingTogether", TabLivingTogether, 0);
    d.getal("TabCurrent", TabCurrent, 0);
    d.getal("RelationshipLeftWidth", RelationshipLeftWidth, 209);
    d.getal("RelationshipLeftColumnWidth", RelationshipLeftColumnWidth, 75);
    d.getal("RelationshipRightColumnWidth", RelationshipRightColumnWidth, 75);
    d.getal("ChronologyColumnWidth", ChronologyColumnWidth, 45);
    d.getal("FactColumn0Width", FactColumn0Width, 95);
    d.getal("FactColumn1Width", FactColumn1Width, 85);
    // The legacy import gives this column and the next the same width, half of one stored number;
    // from then on each has its own key.
    d.getal("FactColumn2Width", FactColumn2Width, 100);
    d.getal("FactColumn3Width", FactColumn3Width, 100);
    d.getal("FactColumn4Width", FactColumn4Width, 200);
    d.getal("PersonPanelTop", PersonPanelTop, 270);
    d.getal("BirthPanelTop", BirthPanelTop, 400);
    d.getal("MarriagePanelTop", MarriagePanelTop, 400);
    d.getal("DeathPanelTop", DeathPanelTop, 400);
    d.getal("FactPanelTop", FactPanelTop, 233);
    d.getal("RelationshipPanelTop", RelationshipPanelTop, 243);
    d.getal("GroupPanelTop", GroupPanelTop, 200);
}

// Works like mainScreen, for the window of the template debugger.
void ps::nsSecties::debugger(ClsIniDoorloop &d) {
    using namespace Debugger;
    // Starts a new section. Short keys such as "Top" and "Width" depend on it, as they say nothing
    // about the window they belong to.
    d.sectie("Debugger");
    d.getal("Top", Top, 30);
    d.getal("Left", Left, 30);
    d.getal("Height", Height, 500);
    d.getal("Width", Width, 640);
    d.getal("VerticaleSplitter", VerticaleSplitter, 320);
    d.getal("HorizontaleSplitterLinks", HorizontaleSplitterLinks, 250);
    d.getal("HorizontaleSplitterIdentifier", HorizontaleSplitterIdentifier, 100);
    d.getal("HorizontaleSplitterRechts", HorizontaleSplitterRechts, 250);
    // The default is 1 here, while ActualTab below starts at 0; they are separate keys.
    d.getal("TabIndex", TabIndex, 1);
    d.getal("IdentifierColumn0Width", IdentifierColumn0Width, 50);
    d.getal("IdentifierColumn1Width", IdentifierColumn1Width, 100);
    d.getal("BreakPointColumn0Width", BreakPointColumn0Width, 50);
    d.getal("ContentColumn0Width", ContentColumn0Width, 50);
    d.getal("MessageColumn0Width", MessageColumn0Width, 22);
    d.getal("MessageColumn1Width", MessageColumn1Width, 50);
    d.getal("MessageColumn2Width", MessageColumn2Width, 50);
    // Only the left edges of these toolbars are kept; there is no key for a top edge.
    d.getal("ToolbarFilesLeft", ToolbarFilesLeft, 11);
    d.getal("ToolbarDebuggerLeft", ToolbarDebuggerLeft, 146);
    d.getal("ToolbarCrumblesLeft", ToolbarCrumblesLeft, 259);
    d.getal("ActualTab", ActualTab, 0);
    // Trace and Preproces are off unless stored otherwise; the other switches in this section are
    // on.
    d.waarheid("Trace", Trace, false);
    d.waarheid("Preproces", Preproces, false);
    d.waarheid("Proces", Proces, true);
    d.waarheid("FailureMessage", FailureMessage, true);
    d.waarheid("WarningMessage", WarningMessage, true);
    d.waarheid("InformationMessage", InformationMessage, true);
    d.waarheid("DetailedSteps", DetailedSteps, true);
    d.waarheid("BreakpointActive", BreakpointActive, true);
    d.waarheid("ShowOutput", ShowOutput, true);
    d.waarheid("StopAutomatic", StopAutomatic, true);
    // The two paths are given without a default, unlike the numbers and switches above.
    d.pad("LastChecked", LastChecked);
    d.pad("LastOpen", LastOpen);
    // A list, not an array: loading gives FileHistory0 .. FileHistory9 (empty ones included), saving
    // writes every entry. The list is emptied first, or every load would add ten more entries; and
    // at least ten keys are written, so that entries removed from a long list do not come back.
    d.recenteLijst("FileHistory", FileHistory, 10);
}
