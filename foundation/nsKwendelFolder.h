// Where each kind of file lives: the user's folders below the documents folder, the program's own.
#pragma once

#include <QString>

// Every folder is a full path ending with "/". Nothing is cached (a changed setting or edition
// counts at the next call) and nothing is created or tested for existence.
namespace nsKwendelFolder {
// The folders the user can move; the settings load and store them. Empty means the standard place.
extern QString instellingGedcomImport;       // [Path] GedcomImport
extern QString instellingGedcomExport;       // [Path] GedcomExport
extern QString instellingStambomen;          // [Path] FileNew
extern QString instellingRapportuitvoer;     // [PreferencesReportPath] Report
extern QString instellingInvoegtoepassingen; // [PreferencesReportPath] ReportAndPlugin
extern QString instellingVeiligheidskopieen; // [PreferencesBackup] BackupFolder

// The user's documents folder (KWENDEL_HOME/Documents when that is set) followed by the edition
// folder: "Kwendel beta/" for a beta edition, else "Kwendel RC/" for a release candidate, else "Kwendel/".
QString basismap();
QString gedcomSubmap();
QString gedcomImportmap();
QString gedcomExportmap();
QString stambomenmap();
QString invoegtoepassingenmap();
QString rapportuitvoermap();
QString wizardUitvoermap();
QString veiligheidskopieenmap();
// basismap() + "Materiaal/": the media folder a new tree is offered.
QString standaardMateriaalmap();
// Set the setting to its standard folder, without the trailing "/".
void zetStandaardInvoegtoepassingenmap();
void zetStandaardRapportuitvoermap();
void zetStandaardVeiligheidskopieenmap();
// A folder of the user's own below basismap() (the standard places a first run has not made yet) is
// made with its parents when missing. True when the folder exists afterwards; a folder elsewhere is
// never made (a setting may name a disk that is not mounted), only tested.
bool zorgVoorMap(const QString &map);

// Where the program writes its own files (settings, profiles): KWENDEL_HOME when that is set; else
// the executable's folder when it is writable, else the user's data folder for the program.
QString programmamap();
// The same for an executable in the folder `uitvoermap`.
QString programmamapVoor(const QString &uitvoermap);
// The folder of the running executable, beside which lies what the program ships (the build copies
// data/ there). Read-only for the program.
QString installatiemap();
// A folder the program ships ("help"): the user's own copy in the program folder when there is one,
// else the shipped one beside the executable in `uitvoermap` (the running one's when empty).
QString geleverdeMap(const QString &naam, const QString &uitvoermap = {});
// Below the shipped template folder, which the program folder's copy overrides.
QString sjablonenmap();
QString standaardRapportenmap();
QString grafischeRapportenmap();
QString wizardSjablonenmap();
QString bonusRapportenmap();
// The folder of the program's translation files.
QString taalmap();
} // namespace nsKwendelFolder
