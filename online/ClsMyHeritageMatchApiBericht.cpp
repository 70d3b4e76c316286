// What is posted for a queued request: the token server's envelope and the service's address.
#include "online/ClsMyHeritageMatchApi.h"

#include "online/ClsMyHeritageAccessToken.h"
#include "online/OnlineResultaat.h"

#include "database/ClsDatabase.h"
#include "foundation/nsWebadressen.h"
#include "platform/nsAnsi.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QUrl>

namespace {
// The same JSON: these characters only occur inside its strings, where the escape means the same.
QString zonderMarkeringstekens(const QString &json) {
    QString t;
    // An escape puts six characters in the place of one, so the spare 32 hold six escapes (30
    // extra); with more of them the string simply grows.
    t.reserve(json.size() + 32);
    for (const QChar c : json) {
        switch (c.unicode()) {
        case u'<': t += QLatin1String("\\u003c"); break;
        case u'>': t += QLatin1String("\\u003e"); break;
        case u'&': t += QLatin1String("\\u0026"); break;
        default: t += c;
        }
    }
    return t;
}
} // namespace

QByteArray ClsMyHeritageMatchApi::maakQuelpEnvelop(qint32 berichtsoort, quint32 persoonId, const QString &json) const {
    QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><Message><MessageType>");
    t += QString::number(berichtsoort) + QStringLiteral("</MessageType>\n\r");
    t += QStringLiteral("<ServiceProvider>1</ServiceProvider>");
    t += QStringLiteral("<UserId>") + m_db.kopregel().guidTekst().mid(1, 36).toUpper() + QStringLiteral("</UserId>");
    t += QStringLiteral("<Reference>") + QString::number(persoonId) + QStringLiteral("</Reference>");
    t += maakQuelpSettings();
    // For other types the json argument is ignored, so a token request may pass an empty text.
    if (berichtsoort == 3)
        t += QStringLiteral("<JSON>") + zonderMarkeringstekens(json) + QStringLiteral("</JSON>");
    return nsAnsi::naarAnsi(t + QStringLiteral("</Message>"));
}

QString ClsMyHeritageMatchApi::alsQueryWaarde(const QString &waarde) {
    // The encoded text is plain ASCII, so reading it as Latin-1 loses nothing. "A&B,C" becomes
    // "A%26B,C".
    return QString::fromLatin1(QUrl::toPercentEncoding(waarde, ","));
}

// Relies on the outcome stored in token.geldig and does not look at the clock, so the caller has
// to run isGeldig shortly before. Without a valid token the parameter stays in the address with an
// empty value.
QString ClsMyHeritageMatchApi::maakDirectAdres(const QString &sleutel, const ClsMyHeritageAccessToken &token) {
    namespace MH = nsInstellingen::PreferencesOnlineServicesMyHeritage;
    QString t = nsWebadressen::myHeritageApi + QStringLiteral("/matchingrequest-") + sleutel;
    t += QStringLiteral("?bearer_token=") + alsQueryWaarde(token.geldig ? token.token : QString());
    // The statuses are one comma-separated value, which is why alsQueryWaarde spares the comma.
    t += QStringLiteral("&match_status=") + alsQueryWaarde(gekozenMatchStatussen());
    t += QStringLiteral("&minimal_match_confidence=") + QString::number(MH::MinimalConfidence);
    return t + QStringLiteral("&list_matches=1");
}
