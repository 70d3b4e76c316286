#include "settings/nsInstellingen.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendelFolder.h"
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
} // namespace

QString nsInstellingen::nsSecties::vertaald(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

void nsInstellingen::lees(const QString &pad) {
    if (pad.isEmpty())
        return;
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
    ClsIniBestand ini = nsIniOpslag::open(pad);
    ClsIniDoorloop d(ini, ClsIniDoorloop::eRichting::Lezen);
    doorloop(d);
}

void nsInstellingen::schrijfIni(const QString &pad) {
    // Into the file as it is: remembered answers and keys of other versions stay.
    ClsIniBestand ini = nsIniOpslag::open(pad);
    ClsIniDoorloop d(ini, ClsIniDoorloop::eRichting::Schrijven);
    doorloop(d);
    ini.bijwerken();
}

QString nsInstellingen::profielbestand() {
    return nsKwendelFolder::programmamap() + nsProgrammaSettings::Profile::Ini;
}

qint32 nsInstellingen::leesStandaardAntwoord(qint32 nummer) {
    return nsIniOpslag::open(profielbestand()).leesGetal(kDefaultAnswer, QString::number(nummer), -1);
}

void nsInstellingen::bewaarStandaardAntwoord(qint32 nummer, qint32 antwoord) {
    ClsIniBestand ini = nsIniOpslag::open(profielbestand());
    ini.schrijfGetal(kDefaultAnswer, QString::number(nummer), antwoord);
    ini.bijwerken();
}

void nsInstellingen::wisStandaardAntwoorden() {
    ClsIniBestand ini = nsIniOpslag::open(profielbestand());
    if (!ini.bestaatSectie(kDefaultAnswer))
        return;
    ini.wisSectie(kDefaultAnswer);
    ini.bijwerken();
}
