// The program's folders, computed on every call from the environment, edition and settings.
#include "foundation/nsKwendelFolder.h"

#include "foundation/ClsVersie.h"
#include "foundation/nsKwendel.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Turns a setting, an environment variable or the executable's place into a path that callers can
// extend by plain concatenation. The user's folders run through instellingOf, which falls back on
// basismap, and that in turn on documentenmap. The program's own folders run through
// programmamapVoor, which geleverdeMap uses to look for a copy that overrides the shipped one.
// KWENDEL_HOME steers both routes. The six strings below are the shared state: the map functions
// read them, and the zetStandaard functions fill three of them.
QString nsKwendelFolder::instellingGedcomImport;
QString nsKwendelFolder::instellingGedcomExport;
QString nsKwendelFolder::instellingStambomen;
QString nsKwendelFolder::instellingRapportuitvoer;
QString nsKwendelFolder::instellingInvoegtoepassingen;
QString nsKwendelFolder::instellingVeiligheidskopieen;

namespace {
QString metSlash(const QString &map) {
    return map.endsWith('/') ? map : map + '/';
}

// An empty result means "not set", for a missing and for an empty variable alike; callers test for
// that before they append anything.
QString kwendelHome() {
    const QString home = qEnvironmentVariable("KWENDEL_HOME");
    return home.isEmpty() ? QString() : metSlash(QDir::cleanPath(home));
}

// The setting when it is set, else the base folder followed by the standard name.
QString instellingOf(const QString &instelling, const QString &standaard) {
    return metSlash(instelling.isEmpty() ? nsKwendelFolder::basismap() + standaard : instelling);
}

QString documentenmap() {
    const QString home = kwendelHome();
    if (!home.isEmpty())
        return home + "Documents";
    const QString documenten = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a documents folder the user's home stands in, never the root of the file system.
    return documenten.isEmpty() ? QDir::homePath() : documenten;
}
} // namespace

QString nsKwendelFolder::basismap() {
    QString editie = QStringLiteral("/Kwendel/");
    if (nsKwendel::isBetaEditie)
        editie = QStringLiteral("/Kwendel beta/");
    else if (nsKwendel::isRcEditie)
        editie = QStringLiteral("/Kwendel RC/");
    QString documenten = documentenmap();
    // The edition text brings its own leading "/", so "/home/u/Documents/" and "/home/u/Documents"
    // both end as "/home/u/Documents/Kwendel/".
    while (documenten.endsWith('/'))
        documenten.chop(1);
    return documenten + editie;
}

// Ignores the import and export settings; those two folders coincide with this one only while
// their settings are empty.
QString nsKwendelFolder::gedcomSubmap() {
    return basismap() + "Gedcom/";
}
QString nsKwendelFolder::gedcomImportmap() {
    return instellingOf(instellingGedcomImport, "Gedcom");
}
QString nsKwendelFolder::gedcomExportmap() {
    return instellingOf(instellingGedcomExport, "Gedcom");
}
QString nsKwendelFolder::standaardMateriaalmap() { return basismap() + QStringLiteral("Materiaal/"); }

QString nsKwendelFolder::stambomenmap() {
    return instellingOf(instellingStambomen, "Stambomen");
}

QString nsKwendelFolder::invoegtoepassingenmap() {
    return instellingOf(instellingInvoegtoepassingen, "Invoegtoepassingen");
}

QString nsKwendelFolder::rapportuitvoermap() {
    return instellingOf(instellingRapportuitvoer, "Rapportuitvoer");
}
QString nsKwendelFolder::wizardUitvoermap() {
    return rapportuitvoermap() + "Wizard/";
}

QString nsKwendelFolder::veiligheidskopieenmap() {
    return instellingOf(instellingVeiligheidskopieen, QString::fromUtf8("Veiligheidskopieën"));
}

// Stores a fixed path: from here on the folder no longer follows a change of edition or
// KWENDEL_HOME, as an empty setting does.
void nsKwendelFolder::zetStandaardInvoegtoepassingenmap() {
    instellingInvoegtoepassingen = basismap() + "Invoegtoepassingen";
}

void nsKwendelFolder::zetStandaardRapportuitvoermap() {
    instellingRapportuitvoer = basismap() + "Rapportuitvoer";
}

bool nsKwendelFolder::zorgVoorMap(const QString &map) {
    if (map.isEmpty())
        return false;
    const QFileInfo info(map);
    if (info.isDir())
        return true;
    const QString basis = QDir::cleanPath(basismap());
    // Cleaning takes out ".." steps before the comparison, so "Kwendel/../Foto" counts as "Foto"
    // and is refused. The "/" added to the base keeps a neighbour such as "Kwendel2" from passing
    // as a folder below "Kwendel". An existing file with this name also gives false.
    const QString schoon = QDir::cleanPath(map);
    if (info.exists() || (schoon != basis && !schoon.startsWith(basis + u'/')))
        return false;
    return QDir().mkpath(schoon);
}

void nsKwendelFolder::zetStandaardVeiligheidskopieenmap() {
    // The name must stay spelled as in veiligheidskopieenmap, or the stored standard and the empty
    // setting would lead to different folders.
    instellingVeiligheidskopieen = basismap() + QString::fromUtf8("Veiligheidskopieën");
}

QString nsKwendelFolder::programmamap() {
    return programmamapVoor(QFileInfo(ClsVersie::programmapad()).absolutePath());
}

QString nsKwendelFolder::programmamapVoor(const QString &uitvoermap) {
    const QString home = kwendelHome();
    if (!home.isEmpty())
        return home;
    // A folder that does not exist is not writable either, so it leads to the data folder as well.
    if (QFileInfo(uitvoermap).isWritable())
        return metSlash(uitvoermap);
    return metSlash(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Kwendel");
}

QString nsKwendelFolder::installatiemap() {
    return metSlash(QFileInfo(ClsVersie::programmapad()).absolutePath());
}

QString nsKwendelFolder::geleverdeMap(const QString &naam, const QString &uitvoermap) {
    const QString uitvoer = uitvoermap.isEmpty() ? installatiemap() : metSlash(uitvoermap);
    // With a writable executable folder and no KWENDEL_HOME both candidates are the same path. The
    // shipped path is returned untested, so the caller may get a folder that is not there.
    const QString eigen = programmamapVoor(uitvoer) + naam + u'/';
    return QFileInfo(eigen).isDir() ? eigen : uitvoer + naam + u'/';
}

QString nsKwendelFolder::sjablonenmap() {
    return geleverdeMap(QStringLiteral("Kwendel-sjablonen"));
}
QString nsKwendelFolder::standaardRapportenmap() {
    return sjablonenmap() + "Kwendel-rapporten/";
}
QString nsKwendelFolder::grafischeRapportenmap() {
    return sjablonenmap() + "Grafische rapporten/";
}
QString nsKwendelFolder::wizardSjablonenmap() {
    return sjablonenmap() + "Wizard/";
}
// Lies below the add-ons folder, not the templates, so it moves with that setting and takes
// taalmap along.
QString nsKwendelFolder::bonusRapportenmap() {
    return invoegtoepassingenmap() + "Bonus rapporten/";
}
QString nsKwendelFolder::taalmap() {
    return bonusRapportenmap() + "Language Kwendel/";
}
