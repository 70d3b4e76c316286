// The holder through which the main window runs the matching thread, one request at a time, and
// the program's one record of the service's rate limits.
#pragma once

#include "online/ClsMyHeritageRateLimitingRecord.h"
#include "online/ClsThreadQuelp.h"

#include "dates/ClsTijd.h"
#include "platform/TThreadhouder.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <functional>
#include <utility>

class ClsMyHeritageAccessToken;

// What the online tab hands to a start, kept by the holder for the termination handler.
struct ClsQuelpStartgegevens {
    qint32 aanvraagWaarde = 0;
    QByteArray bewaardeSleutel;  // token request: the match request that is to follow
    QByteArray bewaardeAanvraag;
    QPointer<QObject> tabOnlineInformatie;
    qint32 soortAanvraag = -1; // ClsThreadQuelp::matchAanvraag or tokenAanvraag
    ClsMyHeritageAccessToken *accessToken = nullptr;
};

// Main thread only. The holder owns its threads: one it lets go of (a normal end or an abort) is
// freed once it has finished, at the next start or stop or with the holder, never during its
// termination handler.
class ClsThreadOndersteuningQuelp {
public:
    using Afhandeling = std::function<void(ClsThreadQuelp &)>;

    ClsThreadOndersteuningQuelp();
    // Stops a running thread by force, and cuts short and waits for those let go of (their
    // handlers no longer run).
    ~ClsThreadOndersteuningQuelp();
    ClsThreadOndersteuningQuelp(const ClsThreadOndersteuningQuelp &) = delete;
    ClsThreadOndersteuningQuelp &operator=(const ClsThreadOndersteuningQuelp &) = delete;

    bool isGestopt() const { return m_houder.isGestopt(); }
    // Starts the request unless one runs (then only the start data are kept). The handler runs on
    // the main thread after the exchange, with the thread; it should call stop(true) first.
    void start(const QString &url, const QByteArray &aanvraagtekst, const ClsQuelpStartgegevens &gegevens,
               Afhandeling bijEinde);
    // normaal: from the handler, marks the holder idle. Otherwise a forced stop: the running thread
    // sends nothing more, its handler does not run, and it is waited for and freed.
    void stop(bool normaal);
    // Once: cuts a running request short and lets go of it without waiting; its handler still runs.
    void breekAf();

    ClsMyHeritageRateLimitingRecord &rateLimiting() { return m_rateLimiting; }
    const ClsQuelpStartgegevens &startgegevens() const { return m_gegevens; }
    bool isAfgebroken() const { return afgebroken; }
    // After a tree has closed during a request: the next tree's requests may be cut short again.
    void herstelAfbreken() { afgebroken = false; }
    // Whether the thread is the one the holder runs now (not one it let go of).
    bool isHuidig(const ClsThreadQuelp &t) const { return m_houder.isHuidig(t); }
    // The match request a token request keeps, taken out: both are empty here afterwards.
    void neemBewaardeAanvraag(QByteArray &sleutel, QByteArray &aanvraag) {
        sleutel = std::exchange(m_gegevens.bewaardeSleutel, {});
        aanvraag = std::exchange(m_gegevens.bewaardeAanvraag, {});
    }

private:
    ClsMyHeritageRateLimitingRecord m_rateLimiting;
    ClsTijd starttijd;
    ClsQuelpStartgegevens m_gegevens;
    bool afgebroken = false;
    // Last: its threads use the rate limits until it has ended them.
    TThreadhouder<ClsThreadQuelp> m_houder;
};
