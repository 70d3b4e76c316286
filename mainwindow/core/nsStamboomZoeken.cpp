// The search run over the tree's person list.
#include "mainwindow/core/nsStamboomZoeken.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoonVergelijk.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "selection/ClsSelectie.h"
#include "selection/ConditieOmschrijving.h"

namespace nsStamboomZoeken {
namespace {
// Searches the whole tree with one condition rule: the start rule is built from these codes, a run
// tests each person against a rule, and a text describes a rule that found nobody. The run works
// on copies and leaves the tree's own list in its order.
constexpr qint32 kAlleGegevens = -980;
constexpr qint32 kEenVanDeTekstvelden = -983;
constexpr qint32 kBevat = -1991;
} // namespace

ClsConditieRegel beginCriterium() {
    ClsConditieRegel regel;
    regel.zetTekst(kAlleGegevens, kEenVanDeTekstvelden, kBevat, QString(), false, false, 0);
    return regel;
}

std::vector<ClsPersoon> zoek(ClsDatabase &db, const ClsConditieRegel &regel) {
    ClsSelectie selectie(db);
    selectie.voegRegelToe(regel);
    const quint32 n = db.personenlijst.aantal();
    ClsVoortgangsstappen voortgang(QStringLiteral("Zoeken"), QString(), qint32(n));
    std::vector<ClsPersoon> treffers;
    for (quint32 i = 0; i < n; ++i) {
        const ClsPersoon &p = *db.personenlijst[i];
        if (selectie.voldoet(p))
            treffers.push_back(p);
        // Steps for hits and misses alike, so that the count reaches the n announced above.
        voortgang.stap();
    }
    // Sorts only the copies, after the run, since the hits were gathered in list order.
    ClsPersonenInGroepVergelijk(db).sorteer(treffers);
    return treffers;
}

QString geenTreffersTekst(const ClsConditieRegel &regel) {
    return omschrijving(regel) + QStringLiteral("\r\n\r\n") +
           ClsVertaaltabel::vertaal(QStringLiteral("Geen personen gevonden"), true);
}

} // namespace nsStamboomZoeken
