// Small web servers on 127.0.0.1 for every test that talks to a web address: plain HTTP in a thread of
// the test, scripted per path, and HTTPS through the openssl tool with a self-signed certificate made on the spot.
#pragma once

#include "support/Wachten.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace nsTestWeb {

inline int luisterOpLoopback(quint16 &poort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int aan = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &aan, sizeof aan);
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lengte = sizeof adres;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&adres), lengte) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&adres), &lengte);
    poort = ntohs(adres.sin_port);
    return fd;
}

// A plain HTTP/1.0 server that answers from a script per path prefix; each connection is served on
// its own thread until the server is destroyed, and every request is recorded whole. Unscripted
// paths get 404. No wait of the server has a time limit: a connection waits for its client (or the
// script's delay) until the client closes or the server stops, so the client's own limits decide.
class LokaleHttpServer {
public:
    enum class eGedrag {
        Antwoord,          // status line, headers, body
        Hangen,            // answers nothing until the client gives up or the server stops
        SluitMeteen,       // closes the connection without a byte
        TeKort,            // announces the whole body and sends half of it
        GebrokenStatus,    // a status line that is no HTTP
    };
    // One request as it arrived.
    struct Verzoek {
        QByteArray methode, pad, query; // the query without its "?"
        QList<std::pair<QByteArray, QByteArray>> koppen;
        QByteArray inhoud;
        QByteArray ruw; // everything, headers and body
        bool heeftKop(const QByteArray &naam) const { return !kop(naam).isNull(); }
        QByteArray kop(const QByteArray &naam) const {
            for (const auto &[sleutel, waarde] : koppen)
                if (sleutel.compare(naam, Qt::CaseInsensitive) == 0)
                    return waarde.isNull() ? QByteArray("") : waarde;
            return {};
        }
    };

    struct Reactie {
        int status = 200;
        QByteArray inhoud;
        QByteArray extraKoppen; // e.g. "Location: /x\r\n"
        int vertragingMs = 0;   // wait before answering (bounded by the server's stop)
        eGedrag gedrag = eGedrag::Antwoord;
        // When set, the body made from the request (on the connection's thread) in place of `inhoud`.
        std::function<QByteArray(const Verzoek &)> maakInhoud = {};
    };

    LokaleHttpServer() {
        m_fd = luisterOpLoopback(m_poort);
        if (::pipe2(m_stop, O_CLOEXEC) != 0)
            m_stop[0] = m_stop[1] = -1;
        if (m_fd >= 0 && m_stop[0] >= 0)
            m_draad = std::thread([this] { dien(); });
    }
    ~LokaleHttpServer() {
        if (m_stop[1] >= 0 && ::write(m_stop[1], "x", 1) < 0) {
        }
        if (m_draad.joinable())
            m_draad.join();
        for (Verbinding &verbinding : m_verbindingen)
            verbinding.draad.join();
        for (int fd : {m_fd, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }
    LokaleHttpServer(const LokaleHttpServer &) = delete;
    LokaleHttpServer &operator=(const LokaleHttpServer &) = delete;

    // The answer for every path that starts with `pad` (the longest prefix wins; a whole target
    // with its query wins over all). May be changed between requests.
    void zet(const QByteArray &pad, const Reactie &reactie) {
        std::lock_guard lock(m_mutex);
        m_reacties.insert(pad, reactie);
    }
    bool draait() const { return m_draad.joinable(); }
    QString adres(const QString &pad) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_poort).arg(pad);
    }
    // Scheme, host and port, without a trailing "/".
    QString basis() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_poort); }
    // Requests that arrived (a connection that closes without sending a byte is none).
    int aantalVerzoeken() const { return m_verzoeken; }
    QByteArray laatsteVerzoek() const {
        std::lock_guard lock(m_mutex);
        return m_ontvangen.isEmpty() ? QByteArray() : m_ontvangen.back().ruw;
    }
    QList<Verzoek> verzoeken() const {
        std::lock_guard lock(m_mutex);
        return m_ontvangen;
    }

private:
    struct Verbinding {
        std::thread draad;
        std::shared_ptr<std::atomic<bool>> klaar;
    };

    // Until fd has `wat` (POLLIN/POLLOUT) or the server stops; false on the stop or a poll error.
    bool wachtOp(int fd, short wat = POLLIN) const {
        pollfd p[2] = {{fd, wat, 0}, {m_stop[0], POLLIN, 0}};
        while (true) {
            const int n = ::poll(p, 2, -1);
            if (n < 0 && errno == EINTR)
                continue;
            return n > 0 && !(p[1].revents & POLLIN) && p[0].revents != 0;
        }
    }
    bool gestopt() const {
        pollfd p{m_stop[0], POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
    void dien() {
        while (wachtOp(m_fd)) {
            const int klant = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (klant < 0)
                continue;
            // Served connections are joined here, so a long test keeps few threads.
            for (auto it = m_verbindingen.begin(); it != m_verbindingen.end();) {
                if (it->klaar->load()) {
                    it->draad.join();
                    it = m_verbindingen.erase(it);
                } else {
                    ++it;
                }
            }
            auto klaar = std::make_shared<std::atomic<bool>>(false);
            m_verbindingen.push_back({std::thread([this, klant, klaar] {
                                          beantwoord(klant);
                                          ::close(klant);
                                          *klaar = true;
                                      }),
                                      klaar});
        }
    }
    static Verzoek ontleed(const QByteArray &ruw) {
        Verzoek v;
        v.ruw = ruw;
        const qsizetype kopEinde = ruw.indexOf("\r\n\r\n");
        const QList<QByteArray> regels = ruw.left(kopEinde < 0 ? ruw.size() : kopEinde).split('\n');
        const QList<QByteArray> eerste = regels.value(0).trimmed().split(' ');
        v.methode = eerste.value(0);
        const QByteArray doel = eerste.value(1);
        const qsizetype vraag = doel.indexOf('?');
        v.pad = vraag < 0 ? doel : doel.left(vraag);
        v.query = vraag < 0 ? QByteArray() : doel.mid(vraag + 1);
        for (qsizetype i = 1; i < regels.size(); ++i) {
            const QByteArray regel = regels[i].trimmed();
            const qsizetype dubbelepunt = regel.indexOf(':');
            if (dubbelepunt > 0)
                v.koppen.append({regel.left(dubbelepunt).trimmed(), regel.mid(dubbelepunt + 1).trimmed()});
        }
        if (kopEinde >= 0)
            v.inhoud = ruw.mid(kopEinde + 4);
        return v;
    }
    Reactie reactieVoor(const QByteArray &doel, const QByteArray &pad) {
        std::lock_guard lock(m_mutex);
        if (m_reacties.contains(doel))
            return m_reacties.value(doel);
        Reactie reactie{404, "niet gevonden", {}, 0};
        qsizetype langste = -1;
        for (auto it = m_reacties.begin(); it != m_reacties.end(); ++it)
            if (pad.startsWith(it.key()) && it.key().size() > langste) {
                langste = it.key().size();
                reactie = it.value();
            }
        return reactie;
    }
    // The request's headers and as much body as they announce, or what came before the client
    // closed; empty when the server stopped first.
    QByteArray leesVerzoek(int klant) const {
        QByteArray ruw;
        char buffer[4096];
        qsizetype verwacht = -1;
        while ((verwacht < 0 || ruw.size() < verwacht) && ruw.size() < 64 * 1024 * 1024 && wachtOp(klant)) {
            const ssize_t n = ::recv(klant, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            ruw.append(buffer, n);
            const qsizetype kopEinde = ruw.indexOf("\r\n\r\n");
            if (verwacht < 0 && kopEinde >= 0) {
                const QByteArray lengte = ontleed(ruw.left(kopEinde + 4)).kop("Content-Length");
                verwacht = kopEinde + 4 + lengte.toLongLong();
            }
        }
        return ruw;
    }
    // Sends all of it unless the client goes away or the server stops.
    void stuur(int klant, const QByteArray &tekst) const {
        for (qsizetype gedaan = 0; gedaan < tekst.size() && wachtOp(klant, POLLOUT);) {
            const ssize_t n = ::send(klant, tekst.constData() + gedaan, size_t(tekst.size() - gedaan),
                                     MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                return;
            gedaan += n;
        }
    }
    void beantwoord(int klant) {
        const QByteArray ruw = leesVerzoek(klant);
        if (ruw.isEmpty())
            return;
        const Verzoek verzoek = ontleed(ruw);
        {
            std::lock_guard lock(m_mutex);
            m_ontvangen.append(verzoek);
        }
        ++m_verzoeken;
        const QByteArray doel = ruw.left(ruw.indexOf("\r\n")).split(' ').value(1);
        const Reactie reactie = reactieVoor(doel, verzoek.pad);
        for (int ms = 0; ms < reactie.vertragingMs; ms += 20) {
            if (gestopt())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (reactie.gedrag == eGedrag::Hangen) {
            // Until the client gives up: its close makes the socket readable with nothing to read.
            char buffer[4096];
            while (wachtOp(klant) && ::recv(klant, buffer, sizeof buffer, 0) > 0) {
            }
            return;
        }
        if (reactie.gedrag == eGedrag::SluitMeteen)
            return;
        const QByteArray inhoud = reactie.maakInhoud ? reactie.maakInhoud(verzoek) : reactie.inhoud;
        QByteArray tekst = reactie.gedrag == eGedrag::GebrokenStatus
                               ? QByteArray("KWENDEL ZEGT NEE\r\n")
                               : "HTTP/1.0 " + QByteArray::number(reactie.status) + " X\r\n";
        tekst += "Content-Length: " + QByteArray::number(inhoud.size()) + "\r\n" + reactie.extraKoppen + "\r\n" +
                 (reactie.gedrag == eGedrag::TeKort ? inhoud.left(inhoud.size() / 2) : inhoud);
        stuur(klant, tekst);
    }

    int m_fd = -1;
    int m_stop[2] = {-1, -1};
    quint16 m_poort = 0;
    mutable std::mutex m_mutex; // the script and the requests: the test changes and reads them
    QMap<QByteArray, Reactie> m_reacties;
    QList<Verzoek> m_ontvangen;
    std::atomic<int> m_verzoeken{0};
    std::list<Verbinding> m_verbindingen; // only the accepting thread and the destructor touch it
    std::thread m_draad;
};

// An HTTPS server (openssl s_server) with a fresh self-signed certificate for 127.0.0.1, serving the
// given files (path below the root, contents); the tool answers other paths with an error text and
// status 200. draait() is false when the openssl tool is missing.
class LokaleHttpsServer {
public:
    explicit LokaleHttpsServer(const QByteArray &pagina)
        : LokaleHttpsServer(QMap<QString, QByteArray>{{QStringLiteral("pagina.txt"), pagina}}) {}
    explicit LokaleHttpsServer(const QMap<QString, QByteArray> &bestanden) {
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty() || !m_map.isValid())
            return;
        for (auto it = bestanden.begin(); it != bestanden.end(); ++it) {
            const QString pad = m_map.filePath(QStringLiteral("www/") + it.key());
            QDir().mkpath(QFileInfo(pad).path());
            QFile bestand(pad);
            if (!bestand.open(QIODevice::WriteOnly) || bestand.write(it.value()) != it.value().size())
                return;
        }
        QProcess maak;
        maak.setWorkingDirectory(m_map.path());
        maak.start(openssl, {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                             "-nodes", "-keyout", "sleutel.pem", "-out", "cert.pem", "-days", "2", "-subj",
                             "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        // Limits that only end a hang: on a loaded machine the tool may take seconds to start.
        if (!maak.waitForFinished(nsWachten::kRuimMs) || maak.exitCode() != 0)
            return;
        // Port 0: the server takes a free port and names it in its "ACCEPT host:port" line.
        m_server.setWorkingDirectory(m_map.filePath(QStringLiteral("www")));
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start(openssl, {"s_server", "-accept", "127.0.0.1:0", "-cert", "../cert.pem", "-key",
                                 "../sleutel.pem", "-WWW"});
        if (!m_server.waitForStarted(nsWachten::kRuimMs))
            return;
        QByteArray uitvoer;
        for (const QDeadlineTimer uiterlijk(nsWachten::kRuimMs); !m_draait && !uiterlijk.hasExpired();) {
            m_server.waitForReadyRead(100);
            uitvoer += m_server.readAll();
            const qsizetype plek = uitvoer.indexOf("ACCEPT 127.0.0.1:");
            const qsizetype einde = plek < 0 ? -1 : uitvoer.indexOf('\n', plek);
            if (einde > 0) {
                m_poort = quint16(uitvoer.mid(plek + 17, einde - plek - 17).trimmed().toUInt());
                m_draait = m_poort != 0;
            }
            if (m_server.state() == QProcess::NotRunning)
                return;
        }
    }
    ~LokaleHttpsServer() {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished(nsWachten::kRuimMs);
        }
    }

    bool draait() const { return m_draait; }
    QString adres() const { return basis() + QStringLiteral("/pagina.txt"); }
    // Scheme, host and port, without a trailing "/".
    QString basis() const { return QStringLiteral("https://127.0.0.1:%1").arg(m_poort); }
    // The server's certificate, to be trusted on purpose.
    QString certificaat() const { return m_map.filePath(QStringLiteral("cert.pem")); }
    // A file's new contents: the tool reads the file anew for each request.
    bool zet(const QString &pad, const QByteArray &inhoud) {
        QFile bestand(m_map.filePath(QStringLiteral("www/") + pad));
        return bestand.open(QIODevice::WriteOnly | QIODevice::Truncate) && bestand.write(inhoud) == inhoud.size();
    }

private:
    QTemporaryDir m_map;
    QProcess m_server;
    quint16 m_poort = 0;
    bool m_draait = false;
};

} // namespace nsTestWeb
