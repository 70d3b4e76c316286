/*
 * Loads and saves the preferences profile by one fixed walk over its sections, used for reading
 * and writing alike, so both directions handle the same keys in the same order. The walks and the
 * changes to remembered answers go through a single shared profile object, created at first use.
 * Looking up one remembered answer bypasses that object and opens the current profile file anew.
 * Loading and saving use the path the caller passes; the answers use profielbestand().
 */
#include "settings/nsInstellingen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
#include "settings/ClsGedeeldeIni.h"
#include "settings/nsIniOpslag.h"
#include "settings/nsInstellingenSecties.h"
#include "settings/nsProgrammastatus.h"

#include <QFile>

namespace {
using namespace nsInstellingen::nsSecties;

const QString kDefaultAnswer = QStringLiteral("DefaultAnswer");

// Every section in file order.
void doorloop(ClsIniDoorloop &d) {
    preferencesMain(d);
    preferencesReport(d);
    preferencesReportPath(d);
    preferencesReportGraphic(d);
    preferencesReportText(d);
    preferencesScreen(d);
    preferencesScreenMain(d);
    preferencesScreenSource(d);
    preferencesScreenCalendar(d);
    preferencesPrivacy(d);
    preferencesGedcom(d);
    preferencesBackup(d);
    preferencesOnlineServices(d);
    preferencesOnlineServicesMyHeritage(d);
    preferencesUser(d);
    preferencesTest(d);
    mystery(d);
}

// The current profile, as this instance read it or last wrote it.
ClsGedeeldeIni &profiel() {
    static ClsGedeeldeIni ini;
    return ini;
}
} // namespace

QString nsInstellingen::nsSecties::vertaald(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

void nsInstellingen::lees(const QString &pad) {
    if (pad.isEmpty())
        return;
    // Asked before leesIni, so that the test is about the file as it was found. A new profile is
    // then written with the values that the read left in the settings.
    const bool bestond = QFile::exists(pad);
    leesIni(pad);
    if (!bestond)
        schrijfIni(pad);
}

void nsInstellingen::bewaar(const QString &pad) {
    if (!pad.isEmpty())
        schrijfIni(pad);
}

void nsInstellingen::leesIni(const QString &pad) {
    profiel().lees(pad, doorloop);
}

void nsInstellingen::schrijfIni(const QString &pad) {
    // Into the file as it is: remembered answers, keys of other versions and what another instance
    // saved since this one read the profile stay.
    profiel().bewaar(pad, doorloop);
}

QString nsInstellingen::profielbestand() {
    // The two parts are joined without a separator, so the folder text has to end in one.
    return nsKwendelFolder::programmamap() + nsProgrammaSettings::Profile::Ini;
}

qint32 nsInstellingen::leesStandaardAntwoord(qint32 nummer) {
    return nsIniOpslag::open(profielbestand()).leesGetal(kDefaultAnswer, QString::number(nummer), -1);
}

void nsInstellingen::bewaarStandaardAntwoord(qint32 nummer, qint32 antwoord) {
    profiel().wijzig(profielbestand(), [&](ClsIniBestand &ini) {
        ini.schrijfGetal(kDefaultAnswer, QString::number(nummer), antwoord);
    });
}

void nsInstellingen::wisStandaardAntwoorden() {
    profiel().wijzig(profielbestand(), [](ClsIniBestand &ini) {
        if (ini.bestaatSectie(kDefaultAnswer))
            ini.wisSectie(kDefaultAnswer);
    });
}
