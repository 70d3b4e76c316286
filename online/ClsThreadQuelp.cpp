// The matching thread's exchange: pacing, the POST, the HTTP outcomes and the log and monitor lines.
#include "online/ClsThreadQuelp.h"

#include "online/nsMatchMonitor.h"

#include "foundation/TFrmLog.h"
#include "foundation/nsWebadressen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsHttp.h"
#include "settings/nsSettingsStart.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QRegularExpression>
#include <chrono>
#include <thread>

namespace {
constexpr int maximumPogingen = 6;
constexpr qint64 pollMs = 50; // the abort flag is seen within this time

bool isMonitorAan() {
    return uitgebreidLoggen && nsProgrammaSettings::matchmonitorAan;
}
} // namespace

// The route is fixed here for the thread's whole life: a token request is never direct, a match
// request is if the preference says so at this moment. m_direct later picks the parser for the
// reply. The token and the rate limits are used through pointers and have to outlive the thread's
// work.
ClsThreadQuelp::ClsThreadQuelp(const QString &url, const QByteArray &aanvraagtekst, qint32 soortAanvraag,
                               ClsMyHeritageAccessToken *accessToken, ClsMyHeritageRateLimitingRecord *rateLimiting)
    : m_url(url), m_aanvraagtekst(aanvraagtekst), m_soort(soortAanvraag),
      m_direct(soortAanvraag != tokenAanvraag &&
               nsInstellingen::PreferencesOnlineServicesMyHeritage::CallMyHeritageFromKwendel),
      m_accessToken(accessToken), m_rateLimiting(rateLimiting) {
    setNaam(QStringLiteral("Quelp"));
}

ClsThreadQuelp::~ClsThreadQuelp() {
    // Execute uses the fields: a thread still running is stopped here before they go.
    breekAf();
    // By now breekAf has cut short a POST in progress; without that, WaitFor could last until the
    // exchange reached its time limit.
    Terminate();
    WaitFor();
}

void ClsThreadQuelp::Execute() {
    verstuurAanvraag();
}

const char *ClsThreadQuelp::naamVanDePeer() const {
    return m_soort == tokenAanvraag ? "Quelp" : "MyHeritage";
}

// Sleeps in slices so that an abort is noticed: 120 ms goes as about 50, 50 and 20. Gives true
// when the time has run out and false when the thread must end. The steady clock keeps a change of
// the system time from stretching the wait.
bool ClsThreadQuelp::wacht(qint64 ms) {
    const auto einde = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!m_afbreken && !Terminated()) {
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(einde - std::chrono::steady_clock::now());
        if (rest.count() <= 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<qint64>(rest.count(), pollMs)));
    }
    return false;
}

void ClsThreadQuelp::wachtOpRateLimit() {
    // Widened before multiplying, because more than 2147483 seconds would overflow 32 bits as
    // milliseconds.
    if (!wacht(qint64(m_rateLimiting->wait) * 1000))
        return;
    // The requests are spread evenly over the service's window instead of sent in bursts.
    const qint32 window = m_rateLimiting->window;
    // Read once, so that the test for 0 and the division see the same value. The starting figures
    // give 60 / 30 = 2 seconds, 7 requests left give 8, and none left gives the whole window.
    const qint32 remaining = m_rateLimiting->remaining;
    const qint32 d = remaining > 0 ? window / remaining : window;
    wacht(qint64(d) * 1000);
}

void ClsThreadQuelp::verstuurAanvraag() {
    wachtOpRateLimit();
    if (m_afbreken || Terminated())
        return;
    // Status 500 leaves this value standing and reports its error in the record instead; the other
    // outcomes set their own.
    m_resultaat = eMatchingStatus::Online;
    if (isMonitorAan())
        schrijfMonitorregel(m_soort == tokenAanvraag ? QStringLiteral("Kwendel to Quelp: request access token")
                                                     : QStringLiteral("Kwendel to MyHeritage: request for matches"));
    if (uitgebreidLoggen)
        schrijfLogregel(QStringLiteral("Server request: ") + zonderGeheimen(QString::fromLatin1(m_aanvraagtekst)));

    nsHttp::Opties opties;
    opties.verbindingslimietMs = verbindingslimietMs;
    opties.tijdslimietMs = tijdslimietMs;
    opties.maxOmleidingen = 0;
    opties.httpAlleenLoopback = true; // the token, the key and living persons' data never go in the clear
    opties.caBestand = nsWebadressen::matchingCertificaten;
    opties.inhoudType = "UTF-8"; // the literal the peers expect
    // The flag that ends the waits also reaches into the POST, so one abort works in either phase.
    opties.afbreken = &m_afbreken;
    const nsHttp::Antwoord reactie = nsHttp::post(m_url, m_aanvraagtekst, opties);
    if (reactie.fout != nsHttp::eHttpFout::Geen) {
        m_resultaat = eMatchingStatus::Offline;
        schrijfFoutregel(reactie.melding);
        return;
    }
    const QString status = QString::fromLatin1(reactie.statusregel);
    if (isMonitorAan())
        schrijfMonitorregel(QString::fromLatin1(naamVanDePeer()) + QStringLiteral(" response: ") + status);
    if (uitgebreidLoggen)
        schrijfLogregel(QStringLiteral("Server response: ") + status);
    if (reactie.status < 200 || reactie.status > 299) {
        verwerkStatus(reactie);
        schrijfFoutregel(status);
        return;
    }
    // This has to come before the body is read: it clears the wait, and a body that itself reports
    // an error 429 sets it again. It also means the limits are learnt when the body proves
    // unreadable.
    leesRateLimitHeaders(reactie);
    try {
        if (reactie.inhoud.isEmpty())
            throw EKwendelFout(QStringLiteral("De server gaf een leeg antwoord"));
        if (isMonitorAan())
            schrijfMonitorregel(QString::fromLatin1(naamVanDePeer()) + QStringLiteral(" sent ") +
                                QString::number(reactie.inhoud.size()) + QStringLiteral(" bytes"));
        if (uitgebreidLoggen)
            schrijfLogregel(QStringLiteral("Server result: ") + zonderGeheimen(QString::fromLatin1(reactie.inhoud)));
        verwerkAntwoord(reactie.inhoud);
        m_resultaat = eMatchingStatus::Online;
    } catch (const EKwendelFout &fout) {
        // Nothing half-processed stays behind: the handler finds no reply instead of one that
        // failed on the way.
        m_antwoord.reset();
        m_resultaat = eMatchingStatus::Offline;
        schrijfFoutregel(fout.bericht());
    }
}

void ClsThreadQuelp::verwerkStatus(const nsHttp::Antwoord &reactie) {
    switch (reactie.status) {
    case 401:
        // The count is kept in the token object and not in the thread, so it runs on over
        // successive requests. The fifth 401 still gives OngeldigeToken, the sixth gives Offline.
        ++m_accessToken->aantalPogingen;
        try {
            if (!reactie.inhoud.isEmpty())
                verwerkAntwoord(reactie.inhoud);
        } catch (const EKwendelFout &) {
            m_antwoord.reset(); // the status decides; an unreadable body adds nothing
        }
        m_resultaat = eMatchingStatus::OngeldigeToken;
        if (m_accessToken->aantalPogingen >= maximumPogingen) {
            // Written whatever the switches say.
            schrijfLogregel(QStringLiteral("[FOUT] Maximum aantal pogingen voor het verkrijgen van een access token bereikt"));
            if (isMonitorAan())
                schrijfMonitorregel(QStringLiteral("[ERROR] Maximum number of attempts to obtain access token is reached"));
            // The connection went with the exchange: every POST has a client of its own.
            m_resultaat = eMatchingStatus::Offline;
        }
        return;
    case 404: m_resultaat = eMatchingStatus::Offline; return;
    case 400: m_resultaat = eMatchingStatus::OngeldigeAanvraag; return;
    case 429:
        verwerkTooManyRequests(reactie);
        m_resultaat = eMatchingStatus::Wachten;
        return;
    // The record made here carries the moments that verwerkServerfout copies into the stored
    // match: now, and 12 hours from now.
    case 500: maakServerfoutAntwoord(500, 12, 0); return;
    case 503:
        verwerkServiceUnavailable(reactie);
        m_resultaat = eMatchingStatus::Offline;
        return;
    default: m_resultaat = eMatchingStatus::AndereFout; return;
    }
}

void ClsThreadQuelp::verwerkAntwoord(const QByteArray &inhoud) {
    if (!m_direct) {
        m_antwoord = verwerkXmlAntwoord(inhoud, *m_rateLimiting);
        return;
    }
    // Only a direct reply is stamped; one from the other route is taken as its parser gives it.
    m_antwoord = verwerkMatchAntwoord(inhoud, *m_rateLimiting);
    stempelAntwoord(*m_antwoord);
}

void ClsThreadQuelp::leesRateLimitHeaders(const nsHttp::Antwoord &reactie) {
    m_rateLimiting->wait = 0; // a successful exchange ends a pending Retry-After
    const std::pair<const char *, std::atomic<qint32> *> koppen[] = {
        {"X-Rate-Limit-Window", &m_rateLimiting->window},
        {"X-Rate-Limit-Limit", &m_rateLimiting->limit},
        {"X-Rate-Limit-Remaining", &m_rateLimiting->remaining},
    };
    // A header that is absent or refused by leesGetal leaves its field as it was. The window is
    // bounded because wachtOpRateLimit turns it into a sleep.
    for (const auto &[naam, veld] : koppen) {
        QByteArray waarde;
        qint32 getal = 0;
        if (reactie.kop(naam, waarde) && leesGetal(waarde, getal))
            *veld = veld == &m_rateLimiting->window ? begrensWachttijd(getal) : getal;
    }
}

void ClsThreadQuelp::verwerkTooManyRequests(const nsHttp::Antwoord &reactie) {
    QByteArray waarde;
    qint32 getal = 0;
    // A Retry-After header settles the matter even when its value is not a plain number: the wait
    // then stays as it was and the body is not consulted.
    if (reactie.kop("Retry-After", waarde)) {
        if (leesGetal(waarde, getal))
            m_rateLimiting->wait = begrensWachttijd(getal);
        return;
    }
    try {
        const auto record = m_direct ? verwerkMatchAntwoord(reactie.inhoud, *m_rateLimiting)
                                     : verwerkXmlAntwoord(reactie.inhoud, *m_rateLimiting);
        // Reading an error 429 already set the wait; nothing else of the body counts here.
        (void)record;
    } catch (const EKwendelFout &) {
        // An unreadable body leaves the wait as it was.
    }
}

// The body of a 503 is not looked at. Retry-After may also hold a date, which leesGetal refuses,
// so the wait then keeps its value.
void ClsThreadQuelp::verwerkServiceUnavailable(const nsHttp::Antwoord &reactie) {
    QByteArray waarde;
    qint32 getal = 0;
    if (reactie.kop("Retry-After", waarde) && leesGetal(waarde, getal))
        m_rateLimiting->wait = begrensWachttijd(getal);
}

// nu is moved on in place, so the last moments have to be copied before telTijdOp. The person is
// not filled in here; verwerkServerfout adds the number when it stores the record.
void ClsThreadQuelp::maakServerfoutAntwoord(qint32 foutcode, qint16 uren, qint32 aantalMatches) {
    m_antwoord = std::make_unique<ClsMyHeritageMatchCompleteRecord>();
    m_antwoord->error = foutcode;
    m_antwoord->match.provider = 1;
    m_antwoord->match.aantal = aantalMatches;
    ClsDatumEnTijd nu;
    m_antwoord->match.laatsteDatum = nu.datum;
    m_antwoord->match.laatsteTijd = nu.tijd;
    nu.telTijdOp(uren, 0, 0, 0);
    m_antwoord->match.volgendeDatum = nu.datum;
    m_antwoord->match.volgendeTijd = nu.tijd;
}

// Accepts digits only. An empty text, 0, a sign or a space gives false and leaves waarde
// untouched, so callers keep their earlier value. 2147483647 is the highest number taken.
bool ClsThreadQuelp::leesGetal(const QByteArray &tekst, qint32 &waarde) {
    if (tekst.isEmpty() || tekst == "0")
        return false;
    for (const char c : tekst)
        if (c < '0' || c > '9')
            return false;
    bool goed = false;
    const qint32 getal = tekst.toInt(&goed); // more than 32 bits is refused as well
    if (goed)
        waarde = getal;
    return goed;
}

QString ClsThreadQuelp::zonderGeheimen(const QString &tekst) {
    // An escaped quote belongs to the value, so the match runs on to the real closing quote:
    // "client_key":"a\"b" becomes "client_key":"".
    static const QRegularExpression jsonWaarde(
        QString::fromLatin1(R"re(("(?:client_key|bearer_token)"\s*:\s*")(?:[^"\\]|\\.)*")re"));
    static const QRegularExpression queryWaarde(QString::fromLatin1(R"re((bearer_token=)[^&\s#]*)re"));
    QString t = tekst;
    t.replace(jsonWaarde, QStringLiteral("\\1\""));
    // The value ends at an ampersand, white space or a hash: bearer_token=abc&x=1 becomes
    // bearer_token=&x=1.
    t.replace(queryWaarde, QStringLiteral("\\1"));
    return t;
}

// The address is filtered as well as the message, since a query can carry the token.
void ClsThreadQuelp::schrijfFoutregel(const QString &melding) {
    const QString regel = QStringLiteral("[FOUT] ") + zonderGeheimen(melding) + QStringLiteral(" - URL ") +
                          zonderGeheimen(m_url);
    if (isMonitorAan())
        schrijfMonitorregel(regel);
    if (uitgebreidLoggen)
        schrijfLogregel(regel);
}

// Synchronize holds this thread until the main thread has written the line, so one field serves
// for successive lines without being overwritten too early.
void ClsThreadQuelp::schrijfLogregel(const QString &tekst) {
    m_logtekst = tekst;
    Synchronize([this] { TFrmLog::Log(m_logtekst); });
}

// The monitor's function is tested on the main thread, just before the call, because it may be
// unset when no monitor takes lines.
void ClsThreadQuelp::schrijfMonitorregel(const QString &tekst) {
    m_monitortekst = tekst;
    Synchronize([this] {
        // The switch may have gone off while the line waited for the main thread.
        if (nsProgrammaSettings::matchmonitorAan && nsMatchMonitor::voegLogregelToe)
            nsMatchMonitor::voegLogregelToe(m_monitortekst);
    });
}
