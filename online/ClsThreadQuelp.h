// One exchange with the matching service on a thread of its own: paced by the service's rate
// limits, one POST, and the reply read into a reply record with a result code.
#pragma once

#include "online/ClsMyHeritageAccessToken.h"
#include "online/ClsMyHeritageMatchCompleteRecord.h"
#include "online/ClsMyHeritageRateLimitingRecord.h"
#include "online/eMatchingStatus.h"

#include "platform/TThread.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

namespace nsHttp {
struct Antwoord;
}

class ClsThreadQuelp : public TThread {
public:
    static constexpr qint32 matchAanvraag = 4;
    static constexpr qint32 tokenAanvraag = 5;
    // Connecting and the whole exchange are bounded, so that a silent server cannot stall the
    // matching; a test lowers them.
    static inline std::atomic<int> verbindingslimietMs{15000};
    static inline std::atomic<int> tijdslimietMs{120000};

    // Suspended, named "Quelp". The token and the rate limits must outlive the thread; it only
    // raises the token's attempt counter and reads and writes the rate limits. Whether the reply
    // is the server's envelope follows the preference CallMyHeritageFromKwendel at this moment.
    ClsThreadQuelp(const QString &url, const QByteArray &aanvraagtekst, qint32 soortAanvraag,
                   ClsMyHeritageAccessToken *accessToken, ClsMyHeritageRateLimitingRecord *rateLimiting);
    ~ClsThreadQuelp() override;

    // Read by the termination handler: the result code, and the reply record, which the handler
    // takes over (none after a failure; an unclaimed one goes with the thread).
    eMatchingStatus resultaat() const { return m_resultaat; }
    std::unique_ptr<ClsMyHeritageMatchCompleteRecord> neemAntwoord() { return std::move(m_antwoord); }
    qint32 soortAanvraag() const { return m_soort; }
    // Ends the pacing wait and a POST in progress (as a failed connection); from any thread.
    void breekAf() { m_afbreken = true; }
    bool isAfgebroken() const { return m_afbreken.load(); }

    // The reply readers, on the calling thread. A reply of the wrong shape gives no record (the
    // envelope) or zeros and empty texts (missing keys); JSON that cannot be read, or a number
    // that is negative or not whole, raises EKwendelFout.
    static std::unique_ptr<ClsMyHeritageMatchCompleteRecord> verwerkXmlAntwoord(const QByteArray &antwoord,
                                                                              ClsMyHeritageRateLimitingRecord &rate);
    static std::unique_ptr<ClsMyHeritageMatchCompleteRecord> verwerkTokenAntwoord(const QByteArray &json);
    static std::unique_ptr<ClsMyHeritageMatchCompleteRecord> verwerkMatchAntwoord(const QByteArray &json,
                                                                                ClsMyHeritageRateLimitingRecord &rate);
    static qint32 valueAddSoortVanNaam(const QString &naam);
    // A match reply's moments: called now, the next request 30 days later at the same time.
    static void stempelAntwoord(ClsMyHeritageMatchCompleteRecord &record);
    // A header value: decimal digits only, not empty and not the single "0".
    static bool leesGetal(const QByteArray &tekst, qint32 &waarde);
    // The longest wait or rate window a reply may impose, in seconds: one day. A larger value would
    // stop matching for the rest of the session.
    static constexpr qint32 maxWachttijd = 24 * 60 * 60;
    static qint32 begrensWachttijd(qint32 seconden) { return qBound(0, seconden, maxWachttijd); }
    // The text with the values of client_key and bearer_token left out, the keys kept: for every
    // line that could show a request, a reply or an address.
    static QString zonderGeheimen(const QString &tekst);

protected:
    void Execute() override;

private:
    void verstuurAanvraag();
    void wachtOpRateLimit();
    // Waits the milliseconds, or less when the abort flag is set; false then.
    bool wacht(qint64 ms);
    void verwerkStatus(const nsHttp::Antwoord &reactie);
    void verwerkAntwoord(const QByteArray &inhoud);
    void leesRateLimitHeaders(const nsHttp::Antwoord &reactie);
    void verwerkTooManyRequests(const nsHttp::Antwoord &reactie);
    void verwerkServiceUnavailable(const nsHttp::Antwoord &reactie);
    void maakServerfoutAntwoord(qint32 foutcode, qint16 uren, qint32 aantalMatches);
    void schrijfFoutregel(const QString &melding);
    void schrijfLogregel(const QString &tekst);
    void schrijfMonitorregel(const QString &tekst);
    const char *naamVanDePeer() const;

    QString m_url;
    QByteArray m_aanvraagtekst;
    QString m_logtekst;
    QString m_monitortekst;
    std::unique_ptr<ClsMyHeritageMatchCompleteRecord> m_antwoord;
    qint32 m_soort;
    bool m_direct; // a match request straight to the service: its reply is JSON without envelope
    ClsMyHeritageAccessToken *m_accessToken;
    ClsMyHeritageRateLimitingRecord *m_rateLimiting;
    eMatchingStatus m_resultaat = eMatchingStatus::Online;
    std::atomic<bool> m_afbreken{false};
};
