// Facts about the program, the open tree, the template being read and the user.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVersie.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

#include <QFileInfo>

namespace nsSjabloonTrefwoordFamilies {
namespace {
qint32 programmaversie(ClsTokenAanroep &a) {
    a.resultaat.tekst = ClsVersie::vanProgramma().alsWeergave(QStringLiteral("-"));
    return 0;
}
qint32 bouwnummer(ClsTokenAanroep &a) {
    a.resultaat.getal = qint32(ClsVersie::vanProgramma().build);
    return 0;
}
// The names of Windows versions mean nothing on this platform.
qint32 windowsversie(ClsTokenAanroep &a) {
    a.resultaat.tekst = QStringLiteral("Onbekend");
    return 0;
}
qint32 stamboomnaam(ClsTokenAanroep &a) {
    if (const ClsDatabase *db = actieveDatabase.load())
        a.resultaat.tekst = db->naamVanStamboom();
    return 0;
}
qint32 stamboommap(ClsTokenAanroep &a) {
    if (const ClsDatabase *db = actieveDatabase.load())
        a.resultaat.tekst = db->stamboommap;
    return 0;
}
qint32 sjabloonnaam(ClsTokenAanroep &a) {
    a.resultaat.tekst = QFileInfo(*a.sjabloon.pad).completeBaseName();
    return 0;
}
qint32 sjabloonmap(ClsTokenAanroep &a) {
    a.resultaat.tekst = QFileInfo(*a.sjabloon.pad).absolutePath() + u'/';
    return 0;
}
qint32 profielnaam(ClsTokenAanroep &a) {
    a.resultaat.tekst = QFileInfo(nsInstellingen::profielbestand()).completeBaseName();
    a.resultaat.escape = false;
    return 0;
}
template <QString *Veld>
qint32 gebruiker(ClsTokenAanroep &a) {
    a.resultaat.tekst = *Veld;
    return 0;
}
} // namespace

void registreerProgramma(Tabel &t) {
    using namespace nsInstellingen::PreferencesUser;
    t[349] = programmaversie; // _CURRVERS
    t[485] = bouwnummer;      // _BETAVERS
    t[560] = windowsversie;   // _WINDVERS
    t[350] = stamboomnaam;    // _DBASNAME
    t[351] = stamboommap;     // _DBASPATH
    t[352] = sjabloonnaam;    // _SJABNAME
    t[353] = sjabloonmap;     // _SJABPATH
    t[635] = profielnaam;     // _ININAME
    t[358] = gebruiker<&Name>;
    t[359] = gebruiker<&Street>;
    t[360] = gebruiker<&Zip>;
    t[361] = gebruiker<&Place>;
    t[362] = gebruiker<&County>;
    t[363] = gebruiker<&Land>;
    t[364] = gebruiker<&Telephone>;
    t[365] = gebruiker<&Fax>;
    t[366] = gebruiker<&Email>;
    t[367] = gebruiker<&WWW>;
}
} // namespace nsSjabloonTrefwoordFamilies
