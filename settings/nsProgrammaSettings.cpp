/*
 * Loads and saves the program settings by handing one walk over the sections, doorloop, to a
 * single shared ClsGedeeldeIni. The walk runs for reading as well as writing, so a section
 * function names its keys, variables and defaults once for both directions. lees can take another
 * file, while bewaar and bewaarTekst go to the program settings path.
 */
#include "settings/nsProgrammaSettings.h"

#include "foundation/nsKwendel.h"
#include "settings/ClsGedeeldeIni.h"
#include "settings/nsProgrammaSettingsSecties.h"

namespace {
using namespace nsProgrammaSettings::nsSecties;

// Every section in file order; [Check] comes twice: the window first, the rules after [FactList].
void doorloop(ClsIniDoorloop &d) {
    calendar(d);
    checkVenster(d);
    connect(d);
    group(d);
    groupSelection(d);
    help(d);
    imageViewer(d);
    main(d);
    mainScreen(d);
    maintenance(d);
    note(d);
    privacyFilterDialog(d);
    questionDialog(d);
    composedDialog(d);
    path(d);
    personsListVenster(d);
    personsListKolommen(d);
    plugin(d);
    relationship(d);
    reportDialog(d);
    reportScreen(d);
    screens(d);
    textViewer(d);
    gedcomImport(d);
    material(d);
    materialList(d);
    fact(d);
    factList(d);
    checkRegels(d);
    fileSearchVenster(d);
    fileSearchKolommen(d);
    summary(d);
    system(d);
    debugger(d);
    customColors(d);
    profile(d);
}

// Built at the first call and kept until the program ends, so that a save works on the same object
// as the load before it.
ClsGedeeldeIni &programmaIni() {
    static ClsGedeeldeIni ini;
    return ini;
}
} // namespace

void nsProgrammaSettings::lees(const QString &bestand) {
    zetVasteKolomlijsten();
    programmaIni().lees(bestand.isEmpty() ? nsKwendel::programmaIniPad() : bestand, doorloop);
}

void nsProgrammaSettings::bewaar() {
    programmaIni().bewaar(nsKwendel::programmaIniPad(), doorloop);
}

void nsProgrammaSettings::bewaarTekst(const QString &sectie, const QString &sleutel, const QString &waarde) {
    programmaIni().wijzig(nsKwendel::programmaIniPad(),
                          [&](ClsIniBestand &ini) { ini.schrijfTekst(sectie, sleutel, waarde); });
}
