// The address of a person's matches page and opening it in the browser.
#include "online/OnlineResultaat.h"

#include "online/ClsMyHeritageMatchApi.h"
#include "online/nsTaalcode.h"

#include "database/ClsDatabase.h"
#include "foundation/Shellfuncties.h"
#include "platform/nsHttp.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QStringList>
#include <QUrl>

namespace {
namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;

// The numbers match those the reply reader gives the sections: 0 all, 1 record matches, 2 smart
// matches. Another setting leaves the parameter empty in the address.
QString matchtype() {
    switch (MH::Type) {
    case 0: return QStringLiteral("all");
    case 1: return QStringLiteral("record_matches");
    case 2: return QStringLiteral("smart_matches");
    default: return {};
    }
}

// The statuses asked for; "pending" when none is chosen.
QString statussen() {
    const QString gekozen = gekozenMatchStatussen();
    return gekozen.isEmpty() ? QStringLiteral("pending") : gekozen;
}

} // namespace

// The order is fixed, whatever order the preferences were set in: pending and rejected give
// "pending,rejected". With none chosen the text is empty, and the fallback to "pending" is left to
// statussen.
QString gekozenMatchStatussen() {
    QStringList lijst;
    if (MH::MatchesPending)
        lijst << QStringLiteral("pending");
    if (MH::MatchesConfirmed)
        lijst << QStringLiteral("confirmed");
    if (MH::MatchesRejected)
        lijst << QStringLiteral("rejected");
    return lijst.join(u',');
}

QString maakMatchesUrl(ClsDatabase &db, const ClsMyHeritageMatchRecord &match) {
    // The empty address is refused by isOpenbaarMatchesAdres for want of a host, so a match
    // without a request id opens nothing.
    if (!match.heeftRequestId())
        return {};
    using Api = ClsMyHeritageMatchApi;
    const QString query = QStringLiteral("&lang=") + Api::alsQueryWaarde(taalcodeVoorService()) +
                          QStringLiteral("&match_type=") + Api::alsQueryWaarde(matchtype()) +
                          QStringLiteral("&match_status=") + Api::alsQueryWaarde(statussen()) +
                          QStringLiteral("&minimal_match_confidence=") + QString::number(MH::MinimalConfidence);
    // Prefixes are kept once in the tree's table and the match holds a number into it; 0 stands
    // for no prefix.
    const QString prefix = match.urlPrefix != 0 ? db.myHeritageUrlPrefixen.geefTekst(match.urlPrefix) : QString();
    return prefix + match.requestIdAlsTekst() + query;
}

bool isOpenbaarMatchesAdres(const QString &adres) {
    // Strict mode rejects a malformed address instead of repairing it. The host test drops
    // relative addresses and local file paths.
    const QUrl url(adres, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString schema = url.scheme().toLower();
    // Plain http is accepted for this computer itself; any other host needs https.
    return schema == QLatin1String("https") || (schema == QLatin1String("http") && nsHttp::isLoopbackHost(url.host()));
}

void toonMatchesInBrowser(ClsDatabase &db, const ClsMyHeritageMatchRecord &match) {
    // The person is noted before the address is checked, so also when no page opens.
    db.geopendeMatchpaginas.push_back(match.persoonId);
    const QString adres = maakMatchesUrl(db, match);
    if (isOpenbaarMatchesAdres(adres))
        openMetStandaardprogramma(adres);
}
