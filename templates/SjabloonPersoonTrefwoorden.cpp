// The name keywords of the current person: the stored texts as the tree holds them.
#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "settings/nsVoorkeurenScherm.h"
#include "templates/ClsSjabloonPersoonData.h"
#include "templates/nsSjabloonTrefwoordFamilies.h"

namespace nsSjabloonTrefwoordFamilies {
namespace {
const ClsPersoonRecord *record(ClsTokenAanroep &a) {
    return a.persoon ? &a.persoon->persoon.record : nullptr;
}

// The text of the id in a table of the open tree; empty for id 0 or without a tree.
QString tekstUit(ClsBestandMetTekstrecords ClsDatabase::*tabel, quint32 id) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || id == 0)
        return {};
    return (db->*tabel).geefTekst(id);
}

template <ClsBestandMetTekstrecords ClsDatabase::*Tabel, quint32 ClsPersoonVelden::*Veld>
qint32 tekstveld(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = tekstUit(Tabel, r->*Veld);
    return 0;
}

qint32 achternaam(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    if (r->achternaam == achternaamNietPubliceren) {
        const QString &t = nsInstellingen::PreferencesPrivacy::TextToPublish;
        a.resultaat.tekst = t.isEmpty() ? QStringLiteral("Niet publiceren") : t;
    } else {
        a.resultaat.tekst = tekstUit(&ClsDatabase::achternamen, r->achternaam);
    }
    return 0;
}

qint32 naam(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = tekstUit(&ClsDatabase::voornamen, r->roepnaam ? r->roepnaam : r->voornamen);
    return 0;
}

qint32 interneCode(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.tekst = QString::number(r->id);
    return 0;
}

qint32 geslacht(ClsTokenAanroep &a) {
    const ClsPersoonRecord *r = record(a);
    if (!r)
        return 0;
    a.resultaat.getal = r->geslacht == 1 ? 0 : r->geslacht == 0 ? 1 : 2;
    if (a.resultaat.parameters.isEmpty())
        a.resultaat.parameters.append(ClsSjabloonParameter().alsTekst(QStringLiteral("M;V;?")));
    return 0;
}

template <quint8 Geslacht> qint32 isGeslacht(ClsTokenAanroep &a) {
    if (const ClsPersoonRecord *r = record(a))
        a.resultaat.getal = Geslacht == 2 ? (r->geslacht != 0 && r->geslacht != 1) : r->geslacht == Geslacht;
    return 0;
}
} // namespace

void registreerPersoonEnNaam(Tabel &t) {
    t[3] = achternaam;                                                               // _SURN
    t[68] = naam;                                                                    // _NAME
    t[105] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::voornamen>;       // _NAMEFIRS
    t[104] = tekstveld<&ClsDatabase::tussenvoegsels, &ClsPersoonVelden::tussenvoegsel>; // _NAMEPREF
    t[96] = tekstveld<&ClsDatabase::voornamen, &ClsPersoonVelden::roepnaam>;         // _NAMENICK
    t[106] = tekstveld<&ClsDatabase::codes, &ClsPersoonVelden::code>;                // _CODE
    t[179] = interneCode;                                                            // _CODEINTE
    t[46] = geslacht;                                                                // _SEX
    t[79] = isGeslacht<1>;                                                           // _MALE
    t[63] = isGeslacht<0>;                                                           // _FEMA
    t[490] = isGeslacht<2>;                                                          // _SEXUN
}
} // namespace nsSjabloonTrefwoordFamilies
