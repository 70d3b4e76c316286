/*
 * Walks the place, size, splitter and visibility settings of the windows and dialogs, one section
 * function per window. Each function opens its section and then passes its keys with their
 * defaults, which are used for reading and writing alike. Windows that share the four Screen keys
 * go through KW_POSITIE, and dialogs that keep only a place call positie directly. Sections can
 * repeat a key name such as Visible, since each has its own variable and the open section keeps
 * them apart.
 */
#include "settings/nsProgrammaSettings.h"
#include "settings/nsProgrammaSettingsSecties.h"

namespace ps = nsProgrammaSettings;

namespace {
// Takes no section, so the caller must have opened one with d.sectie first; otherwise the keys
// would go under the section before it.
void positie(ClsIniDoorloop &d, qint32 &top, qint32 &left, qint32 standaardTop, qint32 standaardLeft) {
    d.getal("ScreenTop", top, standaardTop);
    d.getal("ScreenLeft", left, standaardLeft);
}

// The four position keys of a window section, with the same defaults nearly everywhere.
#define KW_POSITIE(ns, top, left, hoogte, breedte)                                                           \
    positie(d, ns::ScreenTop, ns::ScreenLeft, top, left);                                                    \
    d.getal("ScreenHeight", ns::ScreenHeight, hoogte);                                                       \
    d.getal("ScreenWidth", ns::ScreenWidth, breedte)
} // namespace

void ps::nsSecties::calendar(ClsIniDoorloop &d) {
    d.sectie("Calendar");
    // KW_POSITIE expands to three statements that use the local name d, so it cannot be the whole
    // body of an if without braces. The namespace given must hold all four Screen variables.
    KW_POSITIE(Calendar, 60, 60, 600, 600);
    d.getal("PersonDateWidth", Calendar::PersonDateWidth, 150);
    d.getal("PersonReasonWidth", Calendar::PersonReasonWidth, 150);
    d.waarheid("Visible", Calendar::Visible, false);
}

void ps::nsSecties::checkVenster(ClsIniDoorloop &d) {
    d.sectie("Check");
    KW_POSITIE(Check, 100, 100, 600, 600);
}

void ps::nsSecties::connect(ClsIniDoorloop &d) {
    d.sectie("Connect");
    KW_POSITIE(Connect, 130, 130, 600, 600);
}

void ps::nsSecties::group(ClsIniDoorloop &d) {
    d.sectie("Group");
    KW_POSITIE(Group, 40, 40, 600, 600);
    d.getal("PanleLeftWidth", Group::PanleLeftWidth, 300);
    d.waarheid("Visible", Group::Visible, false);
}

void ps::nsSecties::help(ClsIniDoorloop &d) {
    d.sectie("Help");
    KW_POSITIE(Help, 30, 30, 600, 600);
}

void ps::nsSecties::imageViewer(ClsIniDoorloop &d) {
    d.sectie("ImageViewer");
    KW_POSITIE(ImageViewer, 110, 110, 600, 600);
}

void ps::nsSecties::maintenance(ClsIniDoorloop &d) {
    d.sectie("Maintenance");
    KW_POSITIE(Maintenance, 50, 50, 600, 600);
    d.getal("ListWidth", Maintenance::ListWidth, 300);
    d.getal("ColumnWidthList", Maintenance::ColumnWidthList, 150);
    d.getal("ColumnWidthResult", Maintenance::ColumnWidthResult, 100);
    d.getal("Last", Maintenance::Last, 0);
    d.waarheid("Visible", Maintenance::Visible, false);
}

void ps::nsSecties::note(ClsIniDoorloop &d) {
    d.sectie("Note");
    KW_POSITIE(Note, 80, 80, 600, 600);
    d.waarheid("Visible", Note::Visible, false);
}

void ps::nsSecties::privacyFilterDialog(ClsIniDoorloop &d) {
    d.sectie("PrivacyFilterDialog");
    // Only the place is kept here, no height or width; QuestionDialog and Summary do the same.
    positie(d, PrivacyFilterDialog::ScreenTop, PrivacyFilterDialog::ScreenLeft, 30, 30);
}

void ps::nsSecties::questionDialog(ClsIniDoorloop &d) {
    d.sectie("QuestionDialog");
    positie(d, QuestionDialog::ScreenTop, QuestionDialog::ScreenLeft, 30, 30);
}

void ps::nsSecties::composedDialog(ClsIniDoorloop &d) {
    d.sectie("ComposedDialog");
    // Calling an empty std::function throws, hence the test. Without a screen size the defaults
    // below become 0.
    const QSize scherm = schermgrootte ? schermgrootte() : QSize(0, 0);
    // Keeps a centre point instead of a top left corner. On a primary screen of 1920 by 1080 the
    // defaults are 960 and 540.
    d.getal("ScreenHorizontalCentre", ComposedDialog::ScreenHorizontalCentre, scherm.width() / 2);
    d.getal("ScreenVerticalCentre", ComposedDialog::ScreenVerticalCentre, scherm.height() / 2);
    // 0 in both is what a start without the screen size wrote: no centre was ever chosen.
    if (d.leest() && ComposedDialog::ScreenHorizontalCentre == 0 && ComposedDialog::ScreenVerticalCentre == 0) {
        // A stored 0 is a valid number, so the key's default does not replace it and the centre
        // has to be set again here. If the screen size is still unknown both stay 0, and a later
        // load that does know it gets the same chance. A 0 in just one of the two is kept as a
        // real choice.
        ComposedDialog::ScreenHorizontalCentre = scherm.width() / 2;
        ComposedDialog::ScreenVerticalCentre = scherm.height() / 2;
    }
}

void ps::nsSecties::personsListVenster(ClsIniDoorloop &d) {
    // The columns of this list are walked by personsListKolommen, which doorloop calls directly
    // after this function.
    d.sectie("PersonsList");
    KW_POSITIE(PersonsList, 20, 20, 600, 600);
    d.waarheid("LockSort", PersonsList::LockSort, false);
    d.waarheid("Visible", PersonsList::Visible, false);
    d.getal("Sort", PersonsList::Sort, 1);
}

void ps::nsSecties::plugin(ClsIniDoorloop &d) {
    d.sectie("Plugin");
    KW_POSITIE(Plugin, 140, 140, 600, 600);
}

void ps::nsSecties::relationship(ClsIniDoorloop &d) {
    d.sectie("Relationship");
    KW_POSITIE(Relationship, 70, 70, 600, 600);
    d.getal("SplitHorizontal", Relationship::SplitHorizontal, 325);
    d.getal("SplitVertical", Relationship::SplitVertical, 300);
    d.waarheid("AutomaticCalculation", Relationship::AutomaticCalculation, false);
    d.waarheid("Visible", Relationship::Visible, false);
}

void ps::nsSecties::reportDialog(ClsIniDoorloop &d) {
    d.sectie("ReportDialog");
    // The numbers are top, left, height and width, in that order: the dialog starts 328 down and
    // 477 across, 390 high and 386 wide.
    KW_POSITIE(ReportDialog, 328, 477, 390, 386);
    d.waarheid("ShowDetails", ReportDialog::ShowDetails, false);
}

void ps::nsSecties::reportScreen(ClsIniDoorloop &d) {
    d.sectie("ReportScreen");
    KW_POSITIE(ReportScreen, 90, 90, 600, 600);
    // Relationship has a key of the same name with its own variable and a default of 325; changing
    // one leaves the other alone.
    d.getal("SplitHorizontal", ReportScreen::SplitHorizontal, 200);
    d.waarheid("Visible", ReportScreen::Visible, false);
}

void ps::nsSecties::screens(ClsIniDoorloop &d) {
    d.sectie("Screens");
    KW_POSITIE(Screens, 30, 30, 150, 150);
    // The one Visible key in these window sections that defaults to true, so this window counts as
    // shown when nothing is stored yet.
    d.waarheid("Visible", Screens::Visible, true);
    d.waarheid("Pin", Screens::Pin, true);
}

void ps::nsSecties::textViewer(ClsIniDoorloop &d) {
    d.sectie("TextViewer");
    KW_POSITIE(TextViewer, 130, 130, 600, 600);
}

void ps::nsSecties::material(ClsIniDoorloop &d) {
    d.sectie("Material");
    KW_POSITIE(Material, 30, 30, 600, 600);
    d.getal("PanelRT", Material::PanelRT, 290);
    d.getal("PanelRTT", Material::PanelRTT, 203);
    d.getal("PanelLeftWidth", Material::PanelLeftWidth, 300);
    d.getal("GrdPersonenColumnWidth1", Material::GrdPersonenColumnWidth1, 300);
    d.getal("GrdPersonenColumnWidth2", Material::GrdPersonenColumnWidth2, 300);
    d.getal("PanelNietGekoppeldTopLeftWidth", Material::PanelNietGekoppeldTopLeftWidth, 300);
    // The media list's sort lock, kept under [MaterialList] SortLock; this copy is never read.
    if (!d.leest())
        d.waarheid("LockSort", MaterialList::SortLock, false);
}

void ps::nsSecties::fact(ClsIniDoorloop &d) {
    d.sectie("Fact");
    KW_POSITIE(Fact, 30, 30, 800, 600);
}

void ps::nsSecties::fileSearchVenster(ClsIniDoorloop &d) {
    d.sectie("FileSearch");
    // The keys here are plain Top, Left, Height and Width without the Screen prefix, so KW_POSITIE
    // and positie do not fit; using them would look for other names and lose the stored place.
    d.getal("Top", FileSearch::Top, 120);
    d.getal("Left", FileSearch::Left, 120);
    d.getal("Height", FileSearch::Height, 600);
    d.getal("Width", FileSearch::Width, 600);
}

void ps::nsSecties::summary(ClsIniDoorloop &d) {
    d.sectie("Summary");
    // The size of this window is not stored, so there is no default for it here either.
    positie(d, Summary::ScreenTop, Summary::ScreenLeft, 30, 30);
}
