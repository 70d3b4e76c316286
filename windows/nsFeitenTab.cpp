// The facts tab's texts and column widths.
#include "windows/nsFeitenTab.h"

#include "windows/nsFeitsoorten.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

namespace nsFeitenTab {
namespace {
// Builds the caption, icon and place text of the facts tab and keeps its five column widths in the
// settings. Reading and storing both go through one array of setting addresses, so the column
// number is the index throughout; that index is not checked here and must be 0 to 4. A toggle
// works on the caller's copy of the widths, stores the whole set and hands it back. The place text
// needs an open database and is empty without one.
qint32 *kolomInstelling(qint32 kolom) {
    using namespace nsProgrammaSettings::MainScreen;
    qint32 *const instellingen[aantalKolommen] = {&FactColumn0Width, &FactColumn1Width, &FactColumn2Width,
                                                  &FactColumn3Width, &FactColumn4Width};
    return instellingen[kolom];
}

// The text of the fact's main text id in the table of its kind.
QString hoofdtekst(ClsDatabase &db, const ClsFeitRecord &feit) {
    ClsBestandMetTekstrecords *tabel = nsFeitsoorten::tabel(&db, nsFeitsoorten::hoofdtabelVanCode(feit.soort));
    return tabel ? tabel->geefTekst(feit.waarde) : QString();
}
} // namespace

QString titel(qint32 aantalFeiten, qint32 aantalGetuigeVan) {
    QString t = ClsVertaaltabel::vertaal(QStringLiteral("Feiten"), true) + u' ';
    if (aantalFeiten > 0 || aantalGetuigeVan > 0)
        t += QString::number(aantalFeiten);
    if (aantalGetuigeVan > 0)
        t += u':' + QString::number(aantalGetuigeVan);
    return t;
}

qint32 icoon(bool heeftFeiten) {
    return heeftFeiten && nsInstellingen::PreferencesScreen::ShowTabFact ? 4 : -1;
}

QString plaatstekst(const ClsFeitRecord &feit) {
    // Read once, so the null check and the lookups below use the same pointer.
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return {};
    QString t = hoofdtekst(*db, feit);
    const QString postcode = feit.postcodeAlsTekst();
    if (!postcode.isEmpty()) {
        if (!t.isEmpty())
            t += u',';
        t += postcode;
    }
    if (feit.plaats != 0)
        t += u',' + db->plaatsen.geefTekst(feit.plaats);
    if (feit.land != 0)
        t += u',' + db->landen.geefTekst(feit.land);
    return t;
}

qint32 breedteAan(qint32 kolom) {
    static constexpr qint32 breedtes[aantalKolommen] = {95, 85, 100, 100, 200};
    // A column outside 0..4 gives 0, the same value as a hidden column.
    return kolom >= 0 && kolom < aantalKolommen ? breedtes[kolom] : 0;
}

Kolombreedtes kolombreedtes() {
    Kolombreedtes b{};
    for (qint32 k = 0; k < aantalKolommen; ++k)
        b[size_t(k)] = *kolomInstelling(k);
    return b;
}

void bewaarKolombreedtes(const Kolombreedtes &breedtes) {
    for (qint32 k = 0; k < aantalKolommen; ++k)
        *kolomInstelling(k) = breedtes[size_t(k)];
}

Kolombreedtes wisselKolom(Kolombreedtes breedtes, qint32 kolom, bool aan) {
    // Column 0 and numbers outside the table come back unchanged, and nothing is stored.
    if (kolom < 1 || kolom >= aantalKolommen)
        return breedtes;
    // Switching on gives the fixed width, not the one the column had before: column 4 at 260
    // becomes 0 when switched off and 200 when switched on again.
    breedtes[size_t(kolom)] = aan ? breedteAan(kolom) : 0;
    bewaarKolombreedtes(breedtes);
    return breedtes;
}
} // namespace nsFeitenTab
