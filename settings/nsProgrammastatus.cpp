/*
 * Walks the settings that are not window layout: dialog choices, recent files, check rules,
 * reminder dates, custom colours and the current profile. Each section function first opens its
 * section and then passes key, variable and default to the ClsIniDoorloop, which fills the
 * variable or writes it out. Where a value read needs correcting, the code after the key first
 * asks leest(), so that a save leaves the variables as they are. The variables are program-wide,
 * and some of the folders belong to nsKwendelFolder.
 */
#include "settings/nsProgrammaSettings.h"
#include "settings/nsProgrammaSettingsSecties.h"

#include "foundation/nsKwendelFolder.h"

namespace ps = nsProgrammaSettings;

void ps::nsSecties::groupSelection(ClsIniDoorloop &d) {
    using namespace GroupSelection;
    d.sectie("GroupSelection");
    // Of the nine flags that form one choice only Person defaults to true, so a file without this
    // section starts with exactly one option chosen. Values that are stored are not checked
    // against each other here.
    d.waarheid("Person", Person, true);
    d.waarheid("Ancestor", Ancestor, false);
    d.waarheid("Lineage", Lineage, false);
    d.waarheid("Matrilineal", Matrilineal, false);
    d.waarheid("AncestorAndDescendant", AncestorAndDescendant, false);
    d.waarheid("Descendant", Descendant, false);
    d.waarheid("Genealogy", Genealogy, false);
    d.waarheid("DescendantFemale", DescendantFemale, false);
    // Qualified because nsProgrammaSettings also has a namespace Relationship, the window's
    // settings; with the using directive above, the bare name would be ambiguous.
    d.waarheid("Relationship", GroupSelection::Relationship, false);
    d.getal("RelationshipGenerations", RelationshipGenerations, 3);
    d.waarheid("Parent", Parent, false);
    d.waarheid("Sibling", Sibling, false);
    d.waarheid("SiblingPartner", SiblingPartner, false);
    d.waarheid("SiblingParentPartner", SiblingParentPartner, false);
    d.waarheid("Partner", Partner, false);
    d.waarheid("PartnerParent", PartnerParent, false);
    d.waarheid("Child", Child, false);
    d.waarheid("ChildPartner", ChildPartner, false);
    d.waarheid("ChildPartnerParent", ChildPartnerParent, false);
    d.waarheid("Witness", Witness, false);
    d.waarheid("Connections", Connections, false);
}

void ps::nsSecties::main(ClsIniDoorloop &d) {
    d.sectie("Main");
    d.pad("Recent", Main::Recent);
    d.waarheid("BigFont", Main::BigFont, false);
    d.waarheid("NotAutoComplete", Main::NotAutoComplete, false);
    // The default 0 is the packed word for no date, so without a stored date no update check is
    // held back.
    d.getal("ShowAutoUpdate", Main::ShowAutoUpdate, 0);
    d.tekst("Language", Main::Language, "Nederlands");
    // The default stands in for a missing key; this catches a text that is still empty after
    // reading.
    if (d.leest() && Main::Language.isEmpty())
        Main::Language = "Nederlands";
    d.getal("PackFactor", Main::PackFactor, 10);
    d.getal("PackMinimum", Main::PackMinimum, 10);
    d.getal("DateCheckWarning", Main::DateCheckWarning, 0);
}

void ps::nsSecties::path(ClsIniDoorloop &d) {
    d.sectie("Path");
    d.pad("GedcomImport", nsKwendelFolder::instellingGedcomImport);
    d.pad("GedcomExport", nsKwendelFolder::instellingGedcomExport);
    d.pad("ReportSave", Path::ReportSave);
    d.pad("FileNew", nsKwendelFolder::instellingStambomen);
    d.pad("FileOpen", Path::FileOpen);
    d.recenteLijst("FileHistory", Path::FileHistory);
    // All ten, empty ones included: written only up to the first empty entry, the entries after it
    // would keep their old values in the file and come back at the next start.
    d.recenteLijst("RecentReports", Path::RecentReports);
}

void ps::nsSecties::gedcomImport(ClsIniDoorloop &d) {
    using namespace GEDCOMimport;
    // Section and key names are the stored format. InCurrenTree has to keep this spelling, or the
    // value in existing files would no longer be found and the default would take its place.
    d.sectie("GEDCOM import");
    d.waarheid("InCurrenTree", InCurrenTree, false);
    d.waarheid("UnknownToNote", UnknownToNote, false);
    d.waarheid("ConvertName", ConvertName, false);
    d.waarheid("ConvertPrefix", ConvertPrefix, true);
}

void ps::nsSecties::checkRegels(ClsIniDoorloop &d) {
    using namespace Check;
    // Opens the section that checkVenster opened earlier in the walk. The two functions use
    // different keys, the place of the window there and the rules here, so neither touches the
    // other's values.
    d.sectie("Check");
    d.waarheid("NoRelation", NoRelation, false);
    d.waarheid("Double", Double, false);
    d.waarheid("Loop", Loop, false);
    d.getal("MinimalSimilarity", MinimalSimilarity, 85);
    d.waarheid("Database", Database, false);
    d.waarheid("Age", Age, false);
    d.waarheid("Gender", Gender, false);
    d.waarheid("Stillborn", Stillborn, false);
    d.waarheid("DateOrder", DateOrder, false);
    d.waarheid("Person", Person, false);
    d.waarheid("Partner", Partner, false);
    d.waarheid("Child", Child, false);
    d.waarheid("Parent", Parent, false);
    // Qualified for the same reason as Relationship in groupSelection: Fact is also the namespace
    // of a window's settings.
    d.waarheid("Fact", Check::Fact, false);
    d.waarheid("Excluded", Excluded, false);
    d.waarheid("Mark", Mark, false);
    d.waarheid("DoubleMaterial", DoubleMaterial, false);
    d.getal("AgeLimit", AgeLimit, 100);
}

void ps::nsSecties::system(ClsIniDoorloop &d) {
    d.sectie("System");
    d.getal("Dk", System::Dk, 0);
}

void ps::nsSecties::customColors(ClsIniDoorloop &d) {
    // The position in this table decides the key: index 0 belongs to ColorA and index 15 to
    // ColorP. For i = 2 the key is ColorC with the default 77003C, so reordering the table would
    // move defaults to other colours.
    static const char *const standaard[16] = {"CCFFFF", "FFCCFF", "77003C", "E8E8E8", "D3D9DC", "F0FBFF",
                                              "99FFFF", "FFFFCC", "FFFF66", "CCFFCC", "FFFF99", "66FFFF",
                                              "99FFCC", "CCFF99", "33FFFF", "FFFFE9"};
    d.sectie("CustomColors");
    for (int i = 0; i < 16; ++i)
        d.tekst(QStringLiteral("Color") + QChar(u'A' + i), CustomColors::Color[i], standaard[i]);
}

void ps::nsSecties::profile(ClsIniDoorloop &d) {
    d.sectie("Profile");
    d.tekst("Ini", Profile::Ini, "Kwendel.ini");
    if (!d.leest())
        return;
    // Only the file name counts: the profile always lies in the program folder.
    QString &ini = Profile::Ini;
    // Cuts after the last separator of whichever kind. In "C:\map\a.ini" the last one is at index
    // 6, so the text from index 7 on remains, "a.ini". Without a separator all three searches give
    // -1 and the cut at 0 keeps the whole name.
    ini = ini.sliced(std::max({ini.lastIndexOf(u'\\'), ini.lastIndexOf(u'/'), ini.lastIndexOf(u':')}) + 1);
    // A path that ends in a separator leaves an empty name, and "." and ".." are folders, so none
    // of these can name a profile.
    if (ini.isEmpty() || ini == u"." || ini == u"..")
        ini = "Kwendel.ini";
}
