// The hint text of a person's stored match results.
#include "online/OnlineResultaat.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"

#include <QStringList>

namespace {
// Builds the hint in one pass from the person record, the match record and its value-adds. A
// search error or a zero match count ends the work before the match is read; otherwise the
// value-adds are split over two lists, and sectie turns each list that is not empty into a block.
const QString kRegeleinde = QStringLiteral("\r\n");

QString vertaal(const char *tekst) {
    return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true);
}

QString sectie(const char *kop, const QStringList &regels) {
    QString uit = vertaal(kop) + QStringLiteral(": ");
    for (const QString &regel : regels)
        uit += kRegeleinde + regel;
    return uit;
}
} // namespace

QString maakOnlineZoekresultaatTekst(ClsDatabase &db, quint32 persoonId, bool metKop) {
    const ClsPersoon persoon = db.geefPersoon(persoonId);
    if (persoon.record.heeftVlag(ePersoonVlag::MatchZoekfout))
        return vertaal("Door een fout kon er geen overeenkomst gevonden worden.");
    QString tekst;
    if (metKop)
        tekst = vertaal("Online zoekresultaat") + QStringLiteral(" (Ctrl+Alt+F)") + kRegeleinde + kRegeleinde;
    // Without matches the result is the bare header, or an empty string when metKop is false.
    if (persoon.record.aantalMatches == 0)
        return tekst;
    const ClsMyHeritageMatchRecord match = db.geefMyHeritageMatch(persoonId, 1);
    QStringList nieuw, aanvulling;
    const std::pair<qint32, QString> soorten[] = {{1, QStringLiteral(" (Record Match) ")},
                                                  {2, QStringLiteral(" (Smart Match\u2122) ")}};
    // The kinds form the outer loop, so within both lists the lines of kind 1 stand before those
    // of kind 2, whatever mix of new and supplementary they hold.
    for (const auto &[soort, achtervoegsel] : soorten)
        for (const ClsMyHeritageValueAddRecord &v : db.geefMyHeritageValueAdds(match, soort))
            (v.isNieuw() ? nieuw : aanvulling) << ClsDatabase::valueAddSoortAlsTekst(v.veldsoort) + achtervoegsel;
    if (!nieuw.isEmpty())
        tekst += sectie("Nieuw", nieuw) + kRegeleinde + kRegeleinde;
    if (!aanvulling.isEmpty())
        tekst += sectie("Aanvulling", aanvulling);
    return tekst;
}
