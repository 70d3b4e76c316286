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
    // Without an open tree the result is left as it was, which is no error. The pointer is loaded
    // once, so the test and the read use the same database.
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
    // Just the last suffix is dropped: "rapport.nl.txt" gives "rapport.nl".
    a.resultaat.tekst = QFileInfo(*a.sjabloon.pad).completeBaseName();
    return 0;
}
qint32 sjabloonmap(ClsTokenAanroep &a) {
    // Qt returns the folder without a closing slash, so one is added here and a template can put a
    // file name straight behind it: "/map/blad.txt" gives "/map/".
    a.resultaat.tekst = QFileInfo(*a.sjabloon.pad).absolutePath() + u'/';
    return 0;
}
qint32 profielnaam(ClsTokenAanroep &a) {
    a.resultaat.tekst = QFileInfo(nsInstellingen::profielbestand()).completeBaseName();
    // Escaping is switched off for this name, while the template name and folder above leave the
    // flag as it came.
    a.resultaat.escape = false;
    return 0;
}
// The address of the setting is a template argument, so every user keyword gets a function of its
// own that fits the table. The setting is read when the keyword is met, not when it is registered,
// so a later change shows up.
template <QString *Veld>
qint32 gebruiker(ClsTokenAanroep &a) {
    a.resultaat.tekst = *Veld;
    return 0;
}
} // namespace

// The using directive below supplies Name, Street and the other settings whose addresses are the
// template arguments.
void registreerProgramma(Tabel &t) {
    using namespace nsInstellingen::PreferencesUser;
    t[trefwoordId(u"_CURRVERS")] = programmaversie;
    t[trefwoordId(u"_BETAVERS")] = bouwnummer;
    t[trefwoordId(u"_WINDVERS")] = windowsversie;
    t[trefwoordId(u"_DBASNAME")] = stamboomnaam;
    t[trefwoordId(u"_DBASPATH")] = stamboommap;
    t[trefwoordId(u"_SJABNAME")] = sjabloonnaam;
    t[trefwoordId(u"_SJABPATH")] = sjabloonmap;
    t[trefwoordId(u"_ININAME")] = profielnaam;
    t[trefwoordId(u"_USERNAME")] = gebruiker<&Name>;
    t[trefwoordId(u"_USERSTRE")] = gebruiker<&Street>;
    t[trefwoordId(u"_USERZIP")] = gebruiker<&Zip>;
    t[trefwoordId(u"_USERCITY")] = gebruiker<&Place>;
    t[trefwoordId(u"_USERAREA")] = gebruiker<&County>;
    t[trefwoordId(u"_USERCOUN")] = gebruiker<&Land>;
    t[trefwoordId(u"_USERTEL")] = gebruiker<&Telephone>;
    t[trefwoordId(u"_USERFAX")] = gebruiker<&Fax>;
    t[trefwoordId(u"_USERMAIL")] = gebruiker<&Email>;
    t[trefwoordId(u"_USERURL")] = gebruiker<&WWW>;
}
} // namespace nsSjabloonTrefwoordFamilies
