// Program settings of the window layout: where each window stood, its size, panes and splitters.
#pragma once

#include <QString>
#include <QStringList>

// Named after section and key, as in nsProgrammastatus.h; positions and sizes in screen pixels.
namespace nsProgrammaSettings {
#define KW_VENSTERPOSITIE inline qint32 ScreenTop, ScreenLeft, ScreenHeight, ScreenWidth

namespace Calendar {
KW_VENSTERPOSITIE;
inline qint32 PersonDateWidth, PersonReasonWidth;
inline bool Visible;
} // namespace Calendar
namespace Check {
KW_VENSTERPOSITIE; // the check rules are in nsProgrammastatus.h
}
namespace Connect {
KW_VENSTERPOSITIE;
}
namespace Group {
KW_VENSTERPOSITIE;
inline qint32 PanleLeftWidth; // spelled so in the file
inline bool Visible;
} // namespace Group
namespace Help {
KW_VENSTERPOSITIE;
}
namespace ImageViewer {
KW_VENSTERPOSITIE;
}
namespace Maintenance {
KW_VENSTERPOSITIE;
inline qint32 ListWidth, ColumnWidthList, ColumnWidthResult, Last;
inline bool Visible;
} // namespace Maintenance
namespace Note {
KW_VENSTERPOSITIE;
inline bool Visible;
} // namespace Note
namespace PrivacyFilterDialog {
inline qint32 ScreenTop, ScreenLeft;
}
namespace QuestionDialog {
inline qint32 ScreenTop, ScreenLeft;
}
// The centre of the dialogs that report templates build.
namespace ComposedDialog {
inline qint32 ScreenHorizontalCentre, ScreenVerticalCentre;
}
namespace PersonsList {
KW_VENSTERPOSITIE; // the columns are in nsLijstkolommen.h
inline bool LockSort, Visible;
inline qint32 Sort;
} // namespace PersonsList
namespace Plugin {
KW_VENSTERPOSITIE;
}
namespace Relationship {
KW_VENSTERPOSITIE;
inline qint32 SplitHorizontal, SplitVertical;
inline bool AutomaticCalculation, Visible;
} // namespace Relationship
namespace ReportDialog {
KW_VENSTERPOSITIE;
inline bool ShowDetails;
} // namespace ReportDialog
namespace ReportScreen {
KW_VENSTERPOSITIE;
inline qint32 SplitHorizontal;
inline bool Visible;
} // namespace ReportScreen
namespace Screens {
KW_VENSTERPOSITIE;
inline bool Visible, Pin;
} // namespace Screens
namespace TextViewer {
KW_VENSTERPOSITIE;
}
// [Material] LockSort is written from MaterialList::SortLock and never read.
namespace Material {
KW_VENSTERPOSITIE;
inline qint32 PanelRT, PanelRTT, PanelLeftWidth, GrdPersonenColumnWidth1, GrdPersonenColumnWidth2,
    PanelNietGekoppeldTopLeftWidth;
} // namespace Material
namespace Fact {
KW_VENSTERPOSITIE;
}
namespace FileSearch {
inline qint32 Top, Left, Height, Width; // the column widths are in nsLijstkolommen.h
}
namespace Summary {
inline qint32 ScreenTop, ScreenLeft;
}
#undef KW_VENSTERPOSITIE

// The main window. ScreenTop holds its left edge and ScreenLeft its top edge.
namespace MainScreen {
inline qint32 ScreenTop, ScreenLeft, ScreenHeight, ScreenWidth;
inline bool ScreenMaximized;
inline qint32 MaterialWidth, PanelFotoTitleHeight, PanelLeftWidth, PanelLeftHeight;
inline qint32 MdPartnerPos, MdPartnerHeight;
inline bool MdPartnerCollaps;
inline qint32 MdChildPos, MdChildHeight;
inline bool MdChildCollaps;
inline qint32 MdParentPos, MdParentHeight;
inline bool MdParentCollaps;
inline qint32 MdSiblingPos, MdSiblingHeight;
inline bool MdSiblingCollaps;
inline qint32 PanelCenterWidth, RelationshipWidth;
inline qint32 ToolBarFileLeft, ToolBarFileTop, ToolBarGoToLeft, ToolBarGoToTop, ToolBarFamilyLeft,
    ToolBarFamilyTop, ToolBarReportLeft, ToolBarReportTop, ToolBarSearchLeft, ToolBarSearchTop,
    ToolBarHelpLeft, ToolBarHelpTop;
inline bool ToolBarFileVisible, ToolBarPersonVisible, ToolBarExtraVisible, ToolBarGotoVisible,
    ToolBarScreenVisible, ToolBarReportVisible, ToolBarFamilyVisible, ToolBarSearchVisible,
    ToolBarHelpVisible;
inline qint32 TabMarriage, TabRegistration, TabLivingTogether, TabCurrent;
inline qint32 RelationshipLeftWidth, RelationshipLeftColumnWidth, RelationshipRightColumnWidth;
inline qint32 ChronologyColumnWidth;
inline qint32 FactColumn0Width, FactColumn1Width, FactColumn2Width, FactColumn3Width, FactColumn4Width;
inline qint32 PersonPanelTop, BirthPanelTop, MarriagePanelTop, DeathPanelTop, FactPanelTop,
    RelationshipPanelTop, GroupPanelTop;
} // namespace MainScreen

// The template editor and debugger.
namespace Debugger {
inline qint32 Top, Left, Height, Width;
inline qint32 VerticaleSplitter, HorizontaleSplitterLinks, HorizontaleSplitterIdentifier,
    HorizontaleSplitterRechts, TabIndex;
inline qint32 IdentifierColumn0Width, IdentifierColumn1Width, BreakPointColumn0Width, ContentColumn0Width;
inline qint32 MessageColumn0Width, MessageColumn1Width, MessageColumn2Width;
inline qint32 ToolbarFilesLeft, ToolbarDebuggerLeft, ToolbarCrumblesLeft;
inline qint32 ActualTab;
inline bool Trace, Preproces, Proces, FailureMessage, WarningMessage, InformationMessage, DetailedSteps,
    BreakpointActive, ShowOutput, StopAutomatic;
inline QString LastChecked, LastOpen;
inline QStringList FileHistory; // the editor's recent templates, a list of any length
} // namespace Debugger
} // namespace nsProgrammaSettings
