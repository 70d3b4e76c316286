// The person list's column-choice menu, its column toggle and the selection into a group.
#include "windows/nsPersonenlijstMenus.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsPersonenlijstKolommen.h"

namespace nsPersonenlijstMenus {
namespace {
using namespace nsPersonenlijstKolommen;
namespace PL = nsProgrammaSettings::PersonsList;

bool isSorteerkolom(qint32 kolom) {
    for (int i = 0; i < aantal && PL::ColumnSort[size_t(i)] != 0; ++i)
        if (PL::ColumnSort[size_t(i)] == kolom + 1)
            return true;
    return false;
}
} // namespace

QString kolomNaam(qint32 kolom) {
    static const char *const namen[aantal] = {"Tussenvoegsel",
                                              "Achternaam",
                                              "Voornaam",
                                              "Roepnaam",
                                              "Geboren/gedoopt",
                                              "Plaats geboren/gedoopt",
                                              "",
                                              "Overleden/begraven",
                                              "Plaats overleden/begraven",
                                              "",
                                              "Uitzoeken",
                                              "M/V",
                                              "Code",
                                              "Symbolen",
                                              "Gewijzigd",
                                              "Intern nummer",
                                              "Relatie",
                                              "Generatie",
                                              "Match",
                                              "Ouders",
                                              "Voorletters"};
    return kolom >= 0 && kolom < aantal ? QString::fromUtf8(namen[kolom]) : QString();
}

QList<ClsKolomItem> kolomItems() {
    namespace Online = nsInstellingen::PreferencesOnlineServices;
    QList<ClsKolomItem> items;
    for (int p = 0; p < aantal; ++p) {
        const qint32 c = PL::ColumnOrder[size_t(p)];
        if (kolomNaam(c).isEmpty() || (c == Match && !(Online::UseOnlineServices && Online::UseMyHeritage)))
            continue;
        items.append({ClsVertaaltabel::vertaal(kolomNaam(c), true), c, PL::ColumnVWidth[size_t(c)] != 0,
                      !isSorteerkolom(c), false});
    }
    items.append({QStringLiteral("-"), kTagScheiding, false, true, true});
    items.append({ClsVertaaltabel::vertaal(QStringLiteral("Standaardinstelling"), true), kTagStandaard, false, true,
                  false});
    return items;
}

void wisselKolom(qint32 kolom) {
    if (kolom < 0 || kolom >= aantal)
        return;
    qint32 &getoond = PL::ColumnVWidth[size_t(kolom)];
    if (getoond != 0) {
        PL::ColumnWidth[size_t(kolom)] = getoond;
        getoond = 0;
    } else {
        getoond = PL::ColumnWidth[size_t(kolom)];
    }
}

QString voorgesteldeGroepsnaam(ClsDatabase &db, qint32 aantalGeselecteerd, quint32 eersteGeselecteerde) {
    if (aantalGeselecteerd == 1)
        return maakPersoonOmschrijving(db, db.geefPersoon(eersteGeselecteerde), false, false);
    return QStringLiteral("Selectie personenlijst");
}

qint32 voegSelectieToe(ClsDatabase &db, quint32 groepId, const ClsConditiePersoon &bereik,
                       const std::function<bool(qint32 positie)> &geselecteerd) {
    qint32 toegevoegd = 0;
    for (qint32 i = 0; i < qint32(db.personenlijst.aantal()); ++i) {
        if (!geselecteerd(i))
            continue;
        db.voegConditiePersoonToe(groepId, db.personenlijst[quint32(i)]->recordId(), bereik);
        ++toegevoegd;
    }
    return toegevoegd;
}

} // namespace nsPersonenlijstMenus
