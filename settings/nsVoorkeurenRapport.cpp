/*
 * Ties the keys of the general and report sections to global variables and their defaults, in one
 * list per section that serves both reading and writing of the settings. A section function first
 * names its section on the ClsIniDoorloop it is given and then hands over the keys one by one.
 * After a reading pass the values stand in the globals. Folder and template paths go through two
 * helpers, which look on disk after reading and make no such check when writing.
 */
#include "settings/nsInstellingen.h"
#include "settings/nsInstellingenSecties.h"

#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QFileInfo>

namespace ins = nsInstellingen;

namespace {
// A folder setting: its default is the folder in effect; a folder that does not exist is replaced
// by the standard one below the base folder.
void map(ClsIniDoorloop &d, const QString &sleutel, QString &waarde, const QString &inGebruik,
         void (*zetStandaard)()) {
    d.pad(sleutel, waarde, inGebruik);
    // Empty needs its own test, because Qt takes a QDir of an empty string as the current
    // directory, which exists. zetStandaard takes no argument and cannot see waarde, so the caller
    // must pass the function that belongs to the same setting.
    if (d.leest() && (waarde.isEmpty() || !QDir(waarde).exists()))
        zetStandaard();
}

// A template path: a path to a missing file becomes the standard template.
void sjabloon(ClsIniDoorloop &d, const QString &sleutel, QString &waarde, const QString &standaard) {
    d.pad(sleutel, waarde, standaard);
    // No separate test for empty is needed: isFile() is false for an empty path, and also for a
    // folder. The standard path is put in place without a look on disk.
    if (d.leest() && !QFileInfo(waarde).isFile())
        waarde = standaard;
}
} // namespace

// The using directive stays inside each function because sections share names: FontSize is 12 here
// and 10 in PreferencesReport. With both namespaces opened for the whole file, a bare FontSize
// would be ambiguous.
void ins::nsSecties::preferencesMain(ClsIniDoorloop &d) {
    using namespace PreferencesMain;
    d.sectie("PreferencesMain");
    d.getal("Tab", Tab, 0);
    d.waarheid("CheckForUpdates", CheckForUpdates, true);
    d.getal("FontSize", FontSize, 12);
}

void ins::nsSecties::preferencesReport(ClsIniDoorloop &d) {
    using namespace PreferencesReport;
    d.sectie("PreferencesReport");
    d.waarheid("PublishCode", PublishCode, false);
    d.waarheid("PublishIndex", PublishIndex, false);
    d.tekst("Font", Font, "Verdana");
    d.getal("FontSize", FontSize, 10);
    d.waarheid("PublishReliability", PublishReliability, true);
    d.tekst("ReliabilityText0", ReliabilityText0);
    // vertaald runs on every pass, before the key is handled, so whatever it relies on must be
    // ready by then.
    d.tekst("ReliabilityText1", ReliabilityText1, vertaald("waarschijnlijk"));
    d.tekst("ReliabilityText2", ReliabilityText2, vertaald("misschien"));
    d.tekst("ReliabilityText3", ReliabilityText3, vertaald("misschien"));
    // One choice spread over three keys. Only NumberingSub defaults to true; a changed default
    // must leave exactly one true, as this code does not compare the three.
    d.waarheid("NumberingConsecutive", NumberingConsecutive, false);
    d.waarheid("NumberingSub", NumberingSub, true);
    d.waarheid("NumberingRomain", NumberingRomain, false);
    d.waarheid("PresentToPast", PresentToPast, true);
    d.waarheid("PastToPresent", PastToPresent, false);
    d.waarheid("LineMale", LineMale, true);
    d.waarheid("LineFemale", LineFemale, true);
    d.waarheid("GenerationLimit", GenerationLimit, false);
    // Handled whether or not GenerationLimit is on, so the amount is kept while the limit is off.
    d.getal("GenerationAmount", GenerationAmount, 3);
    d.waarheid("Gendex", Gendex, false);
    d.getal("IECompatibilityMode", IECompatibilityMode, 7);
}

void ins::nsSecties::preferencesReportPath(ClsIniDoorloop &d) {
    using namespace PreferencesReportPath;
    d.sectie("PreferencesReportPath");
    map(d, "Report", nsKwendelFolder::instellingRapportuitvoer, nsKwendelFolder::rapportuitvoermap(),
        nsKwendelFolder::zetStandaardRapportuitvoermap);
    map(d, "ReportAndPlugin", nsKwendelFolder::instellingInvoegtoepassingen,
        nsKwendelFolder::invoegtoepassingenmap(), nsKwendelFolder::zetStandaardInvoegtoepassingenmap);
    // File names are appended without a separator, so both folders must end in one: "C:/R/" gives
    // "C:/R/Kwartierstaat.ksj", but "C:/R" would give "C:/RKwartierstaat.ksj".
    const QString tekst = nsKwendelFolder::standaardRapportenmap();
    const QString grafisch = nsKwendelFolder::grafischeRapportenmap();
    // The key strings, TextDecendant included, must keep their spelling, or values stored under
    // them are no longer found.
    sjabloon(d, "TextAncestor", TextAncestor, tekst + "Kwartierstaat.ksj");
    sjabloon(d, "TextTreeRoot", TextTreeRoot, tekst + "Persoonskaart.ksj");
    sjabloon(d, "TextDecendant", TextDecendant, tekst + "Parenteel.ksj");
    sjabloon(d, "GraphicAncestor", GraphicAncestor, grafisch + "Kwartierstaat (Grafisch).ksj");
    sjabloon(d, "GraphicDecendant", GraphicDecendant, grafisch + "Parenteel (Grafisch).ksj");
}

void ins::nsSecties::preferencesReportGraphic(ClsIniDoorloop &d) {
    using namespace PreferencesReportGraphic;
    d.sectie("PreferencesReportGraphic");
    // Blue comes first: 0xCCFFFF is blue CC, green FF, red FF, a light yellow, and 0xFFCCFF is a
    // light pink.
    d.getal("ColorMale", ColorMale, 0xCCFFFF);
    d.getal("ColorFemale", ColorFemale, 0xFFCCFF);
    d.getal("ColorUnknown", ColorUnknown, 0xFFFFFF);
    d.getal("ImageWidth", ImageWidth, 18);
    d.waarheid("PublishGender", PublishGender, false);
    d.waarheid("PublishRegisteredAncestors", PublishRegisteredAncestors, false);
    d.getal("AncestorsGenerations", AncestorsGenerations, 5);
    d.waarheid("PublishDescendantDateAndPlace", PublishDescendantDateAndPlace, false);
    d.waarheid("DescendantCollapse", DescendantCollapse, true);
    d.getal("DescendantGenerations", DescendantGenerations, 5);
    d.waarheid("PublishPedigreeRepeat", PublishPedigreeRepeat, false);
    d.waarheid("PublishPedigreeNumber", PublishPedigreeNumber, false);
}

void ins::nsSecties::preferencesReportText(ClsIniDoorloop &d) {
    using namespace PreferencesReportText;
    d.sectie("PreferencesReportText");
    d.waarheid("PublishAgeSummary", PublishAgeSummary, true);
    d.waarheid("PublishSecretText", PublishSecretText, false);
    d.waarheid("PublishSource", PublishSource, false);
    d.waarheid("PublishWitness", PublishWitness, false);
    d.waarheid("PublishChildren", PublishChildren, false);
    d.waarheid("PublishImage", PublishImage, false);
    d.waarheid("PublishSingleImage", PublishSingleImage, false);
    d.waarheid("PublishImagePartner", PublishImagePartner, true);
    d.waarheid("PublishNoteBirth", PublishNoteBirth, false);
    d.waarheid("PublishNoteDeath", PublishNoteDeath, false);
    d.waarheid("PublishNotePerson", PublishNotePerson, false);
    d.waarheid("PublishNotePublish", PublishNotePublish, false);
    d.waarheid("PublishNoteMarriage", PublishNoteMarriage, false);
    d.waarheid("CheckDeath", CheckDeath, false);
    d.getal("CheckDeathAge", CheckDeathAge, 100);
    d.tekst("CheckDeathText", CheckDeathText, vertaald("is overleden"));
    d.waarheid("PublishAddress", PublishAddress, false);
    d.waarheid("PublishOccupation", PublishOccupation, false);
    d.waarheid("PublishFunction", PublishFunction, false);
    d.waarheid("PublishLordship", PublishLordship, false);
    d.waarheid("PublishDecoration", PublishDecoration, false);
    d.waarheid("PublishEducation", PublishEducation, false);
    d.waarheid("PublishPredicate", PublishPredicate, false);
    d.waarheid("PublishReligion", PublishReligion, false);
    d.waarheid("PublishTitle", PublishTitle, false);
    d.waarheid("PublishMention", PublishMention, false);
    d.waarheid("PublishAdditional", PublishAdditional, false);
    // One choice over two keys, with the branch order as default; keep exactly one of the defaults
    // true.
    d.waarheid("DescendentsGeneration", DescendentsGeneration, false);
    d.waarheid("DescendentsBranch", DescendentsBranch, true);
    d.waarheid("NameOfDay", NameOfDay, false);
    d.waarheid("NameOfMonth", NameOfMonth, false);
    d.getal("ImageHeight", ImageHeight, 10);
    // Separate from ImageWidth in PreferencesReportGraphic, which has the same key name but
    // defaults to 18.
    d.getal("ImageWidth", ImageWidth, 10);
    d.waarheid("PedigreeRepeat", PedigreeRepeat, false);
}
