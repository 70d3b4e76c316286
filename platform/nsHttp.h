// Fetching one web address or posting to one over HTTP(S) with libcurl: certificates checked,
// bounded in time and size.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

#include <atomic>
#include <functional>
#include <utility>

namespace nsHttp {

// What stopped a fetch; Geen when the server answered (whatever its status).
enum class eHttpFout : int {
    Geen = 0,
    OngeldigAdres = 1, // not an http(s) address, or a scheme the options refuse
    Verbinding = 2,    // name not found, connection refused or broken
    Certificaat = 3,   // the server's certificate or the TLS handshake did not pass the checks
    Tijdslimiet = 4,   // the server did not answer in time
    TeGroot = 5,       // the body is larger than the cap
    Omleiding = 6,     // too many redirects, or a redirect to an address the first one could not be
    Overig = 7,
    Afgebroken = 8,    // the caller's abort flag was set
    Onleesbaar = 9,    // the reply is no HTTP
    KopTeGroot = 10,   // a header line, or the headers together, larger than any real server sends
};

struct Opties {
    int tijdslimietMs = 20000;         // the whole transfer
    int verbindingslimietMs = 10000;   // name lookup and connecting
    qint64 maxBytes = 4 * 1024 * 1024; // a larger body fails with TeGroot
    int maxOmleidingen = 5;
    bool alleenHttps = false; // refuse plain http, also as a redirect target
    QString caBestand;        // extra trusted certificates (PEM); empty: the system store
    QByteArray agent = "InetURL/1.0";
    bool httpAlleenLoopback = false; // plain http only to localhost, 127.x.x.x or ::1
    QByteArray inhoudType;           // post: the Content-Type header, sent as it is
    // Polled while the transfer runs (at least about once a second); set, the transfer stops with
    // Afgebroken. May be set from any thread.
    const std::atomic<bool> *afbreken = nullptr;
    // Called on the fetching thread while the transfer runs: bytes received and the total the server
    // announced (0 when it gave none).
    std::function<void(qint64 ontvangen, qint64 totaal)> voortgang;
};

struct Antwoord {
    eHttpFout fout = eHttpFout::Geen;
    long status = 0;   // the HTTP status of the last response, 0 when none came
    QByteArray inhoud; // the body as received (empty on any failure)
    QString melding;   // a Dutch description of the failure, empty on success
    QByteArray statusregel;                          // post: the reply's status line, without CR LF
    QList<std::pair<QByteArray, QByteArray>> koppen; // post: the reply's headers in their order

    // The first value of a header (name without regard to case); false when the reply has none.
    bool kop(const QByteArray &naam, QByteArray &waarde) const;

    // The server answered with 200 and the whole body arrived.
    bool isOk() const { return fout == eHttpFout::Geen && status == 200; }
};

// Fetches the address with GET. Safe on any thread; blocks the caller until the transfer ends. A
// redirect is followed only to an address that the options would accept as the first one.
// The system's proxy variables (http_proxy, https_proxy, no_proxy) are honoured, except that
// loopback addresses are always reached directly.
Antwoord haal(const QString &adres, const Opties &opties = {});

// The same, with the body written to the open device instead of held in `inhoud` (maxBytes still
// caps it). Whatever arrived before a failure stays in the device: the caller discards it.
Antwoord haalNaarBestand(const QString &adres, QIODevice &bestand, const Opties &opties);

// Posts the body once, without an Expect header and without following a redirect. Every status
// that arrives is returned with its headers and body; only a failed transfer empties the body.
// The failure text names the address without its query (which may hold a secret).
Antwoord post(const QString &adres, const QByteArray &inhoud, const Opties &opties);

// localhost, 127.x.x.x or ::1.
bool isLoopbackHost(const QString &host);

// Whether the computer has a network interface that is up and carries an address other than
// loopback: the cheap test before a fetch. It does not prove that a server can be reached.
bool isVerbonden();

} // namespace nsHttp
