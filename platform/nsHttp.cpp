// The libcurl transfer behind nsHttp::haal and nsHttp::post, and the interface test behind nsHttp::isVerbonden.
#include "platform/nsHttp.h"
#include "platform/nsCurl.h"

#include <QIODevice>
#include <QStringList>
#include <QUrl>
#include <ifaddrs.h>
#include <net/if.h>

namespace {

// What schrijf needs and leaves behind for voerUit. One instance serves all hops of a transfer,
// and the pointers are borrowed: nothing here is freed by it.
struct Ontvangst {
    const nsCurl::Functies *c = nullptr;
    CURL *curl = nullptr;
    QByteArray inhoud;
    QIODevice *bestand = nullptr; // set: the body goes there instead
    qint64 ontvangen = 0;
    qint64 maxBytes = 0;
    // Both flags tell apart causes that libcurl reports with the same CURLE_WRITE_ERROR.
    bool teGroot = false;
    bool schrijffout = false;
};

// Body callback: libcurl takes any return value other than the number of bytes offered as a
// failure and stops the transfer.
size_t schrijf(char *data, size_t grootte, size_t aantal, void *gebruiker) {
    auto *ontvangst = static_cast<Ontvangst *>(gebruiker);
    const size_t n = grootte * aantal;
    long status = 0;
    ontvangst->c->easy_getinfo(ontvangst->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400)
        return n; // a redirect's own body is nobody's business
    // A body of exactly maxBytes still passes. With the default of 4194304 and 4194300 bytes
    // received, a chunk of 4 is accepted and one of 5 is refused whole, before any of it is
    // stored.
    if (ontvangst->ontvangen + qint64(n) > ontvangst->maxBytes) {
        ontvangst->teGroot = true;
        return 0; // makes libcurl stop with CURLE_WRITE_ERROR
    }
    ontvangst->ontvangen += qint64(n);
    if (!ontvangst->bestand) {
        ontvangst->inhoud.append(data, qsizetype(n));
    } else if (ontvangst->bestand->write(data, qint64(n)) != qint64(n)) {
        ontvangst->schrijffout = true;
        return 0;
    }
    return n;
}

// Loopback is never sent through a proxy; the user's own exceptions stay.
QByteArray geenProxyVoor() {
    // CURLOPT_NOPROXY replaces what libcurl would read from the environment, so the user's list
    // has to be carried over here. The lower-case variable wins when both are filled.
    QByteArray lijst = qgetenv("no_proxy");
    if (lijst.isEmpty())
        lijst = qgetenv("NO_PROXY");
    if (!lijst.isEmpty())
        lijst += ',';
    return lijst + "localhost,127.0.0.1,::1";
}

// Turns libcurl's result into the error kinds of nsHttp. It knows nothing of refused redirects,
// aborts or oversized headers; voerUit decides those before it asks here.
nsHttp::eHttpFout soortVan(CURLcode code, bool teGroot, long omleidingen) {
    using nsHttp::eHttpFout;
    switch (code) {
    case CURLE_OK:
        return eHttpFout::Geen;
    // The two codes are the two ways to hit the cap: CURLE_FILESIZE_EXCEEDED comes from libcurl
    // itself, without schrijf having set teGroot, while a write error counts as too large only
    // when schrijf did set it.
    case CURLE_WRITE_ERROR:
    case CURLE_FILESIZE_EXCEEDED:
        return teGroot || code == CURLE_FILESIZE_EXCEEDED ? eHttpFout::TeGroot : eHttpFout::Overig;
    case CURLE_OPERATION_TIMEDOUT:
        return eHttpFout::Tijdslimiet;
    case CURLE_OUT_OF_MEMORY:
        // What libcurl answers to one header line beyond its own limit; the program's transfers
        // are too small to run out of memory otherwise.
        return eHttpFout::KopTeGroot;
    case CURLE_WEIRD_SERVER_REPLY:
        return eHttpFout::Onleesbaar;
    case CURLE_TOO_MANY_REDIRECTS:
        return eHttpFout::Omleiding;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // The scheme was checked before the transfer: without a redirect, the reply was no
        // HTTP that libcurl accepts (an HTTP/0.9 answer, say).
        return omleidingen > 0 ? eHttpFout::Omleiding : eHttpFout::Onleesbaar;
    // Once a redirect was followed, the address in use came from the server and not from the
    // caller, so the blame shifts with it.
    case CURLE_URL_MALFORMAT:
        return omleidingen > 0 ? eHttpFout::Omleiding : eHttpFout::OngeldigAdres;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return eHttpFout::Certificaat;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return eHttpFout::Verbinding;
    default:
        return eHttpFout::Overig;
    }
}

QString meldingVoor(nsHttp::eHttpFout fout, const QString &adres, const char *detail) {
    using nsHttp::eHttpFout;
    QString reden;
    switch (fout) {
    case eHttpFout::OngeldigAdres:
        reden = QStringLiteral("het adres is geen geldig webadres");
        break;
    case eHttpFout::Verbinding:
        reden = QStringLiteral("er is geen verbinding met de server");
        break;
    case eHttpFout::Certificaat:
        reden = QStringLiteral("het certificaat van de server is niet geldig");
        break;
    case eHttpFout::Tijdslimiet:
        reden = QStringLiteral("de server antwoordt niet op tijd");
        break;
    case eHttpFout::TeGroot:
        reden = QStringLiteral("het antwoord is te groot");
        break;
    case eHttpFout::Omleiding:
        reden = QStringLiteral("de server verwijst naar een ongeldig adres");
        break;
    case eHttpFout::Afgebroken:
        reden = QStringLiteral("de verbinding is afgebroken");
        break;
    case eHttpFout::Onleesbaar:
        reden = QStringLiteral("het antwoord van de server is onleesbaar");
        break;
    case eHttpFout::KopTeGroot:
        reden = QStringLiteral("de kop van het antwoord is te groot");
        break;
    default:
        reden = QStringLiteral("onbekende fout");
        break;
    }
    // Both values go in with one arg call, so that a percent sign in the address is left alone:
    // with two calls in a row, the "%2F" of an encoded address would be taken for the second
    // placeholder.
    QString melding = QStringLiteral("%1 kan niet worden opgehaald: %2.").arg(adres, reden);
    if (detail && *detail)
        melding += QStringLiteral(" (%1)").arg(QString::fromUtf8(detail));
    return melding;
}

// The header lines of all responses of one transfer together: more than any real server sends.
constexpr qint64 kMaxKoppen = 256 * 1024;

// The state of ontvangKop. It writes straight into the caller's Antwoord, so status line and
// headers that came in before a failure remain there.
struct Koppen {
    nsHttp::Antwoord *antwoord;
    qint64 bytes = 0;
    bool teGroot = false;
};

// Collects the header lines of the last response: a new status line starts over.
size_t ontvangKop(char *data, size_t grootte, size_t aantal, void *gebruiker) {
    auto *koppen = static_cast<Koppen *>(gebruiker);
    nsHttp::Antwoord *antwoord = koppen->antwoord;
    const size_t n = grootte * aantal;
    // Counts on across status lines, unlike the collected headers, so a chain of redirects or
    // interim responses shares one budget of 262144 bytes.
    koppen->bytes += qint64(n);
    if (koppen->bytes > kMaxKoppen) {
        koppen->teGroot = true;
        return 0; // ends the transfer
    }
    // Trimming takes off the CR LF; the blank line that closes the headers becomes empty, matches
    // neither branch and is skipped.
    const QByteArray regel = QByteArray(data, qsizetype(n)).trimmed();
    if (regel.startsWith("HTTP/")) {
        antwoord->statusregel = regel;
        antwoord->koppen.clear();
    } else if (const qsizetype dubbelepunt = regel.indexOf(':'); dubbelepunt > 0) {
        antwoord->koppen.append({regel.left(dubbelepunt).trimmed(), regel.mid(dubbelepunt + 1).trimmed()});
    }
    return n;
}

// Progress callback, run by libcurl inside easy_perform and thus on the fetching thread. The
// caller's function goes first, so an abort flag that it sets itself takes effect in the same
// call.
int voortgang(void *gebruiker, curl_off_t totaal, curl_off_t ontvangen, curl_off_t, curl_off_t) {
    const auto *opties = static_cast<const nsHttp::Opties *>(gebruiker);
    if (opties->voortgang)
        opties->voortgang(qint64(ontvangen), qint64(totaal));
    // non-zero makes libcurl stop with CURLE_ABORTED_BY_CALLBACK
    return opties->afbreken && opties->afbreken->load() ? 1 : 0;
}

bool schemaToegestaan(const QUrl &url, const nsHttp::Opties &opties) {
    const QString schema = url.scheme().toLower();
    if (schema == QLatin1String("https"))
        return true;
    return schema == QLatin1String("http") && !opties.alleenHttps &&
           (!opties.httpAlleenLoopback || nsHttp::isLoopbackHost(url.host()));
}

// One transfer: GET when post is null, else a POST of *post that follows no redirect. With a file
// the body goes there.
nsHttp::Antwoord voerUit(const QString &adres, const nsHttp::Opties &opties, const QByteArray *post,
                         QIODevice *bestand = nullptr) {
    using nsHttp::eHttpFout;
    nsHttp::Antwoord antwoord;
    const QUrl url(adres.trimmed(), QUrl::TolerantMode);
    // A post's query may carry a token: its failure text names the address without it.
    const QString genoemd = post ? url.adjusted(QUrl::RemoveQuery).toString() : adres;
    // Checked before libcurl is touched, so a refused address causes no network traffic and leaves
    // status at 0.
    if (!url.isValid() || !schemaToegestaan(url, opties) || url.host().isEmpty()) {
        antwoord.fout = eHttpFout::OngeldigAdres;
        antwoord.melding = meldingVoor(antwoord.fout, genoemd, nullptr);
        return antwoord;
    }

    QString laadfout;
    const nsCurl::Functies *c = nsCurl::functies(&laadfout);
    if (!c) {
        antwoord.fout = eHttpFout::Overig;
        antwoord.melding = meldingVoor(antwoord.fout, genoemd, laadfout.toUtf8().constData());
        return antwoord;
    }
    CURL *curl = c->easy_init();
    if (!curl) {
        antwoord.fout = eHttpFout::Overig;
        antwoord.melding = meldingVoor(antwoord.fout, genoemd, "curl_easy_init");
        return antwoord;
    }
    const QByteArray protocollen = opties.alleenHttps ? "https" : "http,https";
    const QByteArray encoded = url.toEncoded();
    const QByteArray geenProxy = geenProxyVoor();
    const QByteArray ca = opties.caBestand.toLocal8Bit();
    // libcurl keeps bare pointers to this buffer, to ontvangst, to ontvangenKoppen and to opties.
    // They must outlive the handle, which is cleaned up before this function returns.
    char foutbuffer[CURL_ERROR_SIZE] = {};
    Ontvangst ontvangst;
    ontvangst.c = c;
    ontvangst.curl = curl;
    ontvangst.maxBytes = opties.maxBytes;
    ontvangst.bestand = bestand;

    c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocollen.constData());
    // Redirects are followed here, not by libcurl, so that every next address passes the same scheme
    // and host rule as the first one.
    c->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // signals do not mix with threads
    c->easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(opties.tijdslimietMs));
    c->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(opties.verbindingslimietMs));
    // Stops a body whose announced length is over the cap before it is read; schrijf counts the
    // bytes for replies that announce no length.
    c->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(opties.maxBytes));
    c->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate matches the host name; VERIFYPEER alone checks only
    // the chain of trust.
    c->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty())
        c->easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    c->easy_setopt(curl, CURLOPT_NOPROXY, geenProxy.constData());
    c->easy_setopt(curl, CURLOPT_USERAGENT, opties.agent.constData());
    c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, schrijf);
    c->easy_setopt(curl, CURLOPT_WRITEDATA, &ontvangst);
    c->easy_setopt(curl, CURLOPT_HEADERFUNCTION, ontvangKop);
    Koppen ontvangenKoppen{&antwoord};
    c->easy_setopt(curl, CURLOPT_HEADERDATA, &ontvangenKoppen);
    c->easy_setopt(curl, CURLOPT_ERRORBUFFER, foutbuffer);
    // libcurl calls no progress function unless NOPROGRESS is switched off, which is needed only
    // when there is something to poll or report.
    if (opties.afbreken || opties.voortgang) {
        c->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        c->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, voortgang);
        c->easy_setopt(curl, CURLOPT_XFERINFODATA, &opties);
    }
    curl_slist *koppen = nullptr;
    const QByteArray inhoudType = "Content-Type: " + opties.inhoudType;
    if (post) {
        c->easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy this data: the caller's body must stay unchanged until the
        // transfer is over. The size is set apart, so the body may hold zero bytes.
        c->easy_setopt(curl, CURLOPT_POSTFIELDS, post->constData());
        c->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(post->size()));
        koppen = c->slist_append(koppen, "Expect:"); // an empty value removes the header
        if (!opties.inhoudType.isEmpty())
            koppen = c->slist_append(koppen, inhoudType.constData());
        c->easy_setopt(curl, CURLOPT_HTTPHEADER, koppen);
    }

    CURLcode code = CURLE_OK;
    long omleidingen = 0;
    bool geweigerd = false;
    // One pass per address, on the same handle, so the options set above hold for each hop. The
    // loop ends at the first reply that is no redirect to follow, at a failure, or at a refused
    // target.
    for (QByteArray adresNu = encoded;;) {
        c->easy_setopt(curl, CURLOPT_URL, adresNu.constData());
        code = c->easy_perform(curl);
        c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &antwoord.status);
        char *volgende = nullptr;
        // The address that libcurl would have gone to, already made absolute. The string belongs
        // to the handle, hence the copy into a QUrl before the next transfer.
        c->easy_getinfo(curl, CURLINFO_REDIRECT_URL, &volgende);
        if (post || code != CURLE_OK || antwoord.status < 300 || antwoord.status >= 400 || !volgende)
            break;
        const QUrl doel(QString::fromUtf8(volgende), QUrl::StrictMode);
        if (!doel.isValid() || doel.host().isEmpty() || !schemaToegestaan(doel, opties)) {
            // A flag is needed because code is still CURLE_OK here: the transfer itself succeeded.
            geweigerd = true;
            break;
        }
        // With the default of 5, five redirects are followed and the sixth ends the loop; with 0
        // the first one does.
        if (omleidingen++ >= opties.maxOmleidingen) {
            code = CURLE_TOO_MANY_REDIRECTS;
            break;
        }
        adresNu = doel.toEncoded();
    }
    c->easy_cleanup(curl);
    // The handle refers to this list without owning it, so it is freed only after the cleanup. For
    // a GET it is null, which libcurl accepts.
    c->slist_free_all(koppen);

    // Order matters: our own reasons go before libcurl's code. Oversized headers, for one, arrive
    // as CURLE_WRITE_ERROR, which soortVan would report as Overig.
    antwoord.fout = geweigerd                          ? eHttpFout::Omleiding
                    : code == CURLE_ABORTED_BY_CALLBACK ? eHttpFout::Afgebroken
                    : ontvangenKoppen.teGroot        ? eHttpFout::KopTeGroot
                    : ontvangst.schrijffout          ? eHttpFout::Overig
                                                     : soortVan(code, ontvangst.teGroot, omleidingen);
    // A partly received body is thrown away with ontvangst, so inhoud is never half a reply. When
    // a device took the body, inhoud is empty on success too.
    if (antwoord.fout == eHttpFout::Geen)
        antwoord.inhoud = std::move(ontvangst.inhoud);
    else
        antwoord.melding = meldingVoor(antwoord.fout, genoemd,
                                       antwoord.fout == eHttpFout::KopTeGroot ? nullptr // libcurl's text misleads
                                       : foutbuffer[0]                         ? foutbuffer
                                                                               : c->easy_strerror(code));
    return antwoord;
}

} // namespace

nsHttp::Antwoord nsHttp::haal(const QString &adres, const Opties &opties) {
    return voerUit(adres, opties, nullptr);
}

// Bodies of redirects are skipped by schrijf, so the device receives only that of the final reply.
// Writing starts at its current position, and a short write ends the transfer with Overig.
nsHttp::Antwoord nsHttp::haalNaarBestand(const QString &adres, QIODevice &bestand, const Opties &opties) {
    return voerUit(adres, opties, nullptr, &bestand);
}

// The pointer is what selects POST, so an empty inhoud is still posted, with length 0.
nsHttp::Antwoord nsHttp::post(const QString &adres, const QByteArray &inhoud, const Opties &opties) {
    return voerUit(adres, opties, &inhoud);
}

// On false, waarde keeps what the caller had put in it.
bool nsHttp::Antwoord::kop(const QByteArray &naam, QByteArray &waarde) const {
    for (const auto &[sleutel, inhoud] : koppen)
        if (sleutel.compare(naam, Qt::CaseInsensitive) == 0) {
            waarde = inhoud;
            return true;
        }
    return false;
}

bool nsHttp::isLoopbackHost(const QString &host) {
    // An IPv6 host may come in brackets, as in "[::1]"; they are taken off before comparing.
    const QString naam = host.startsWith(u'[') && host.endsWith(u']') ? host.mid(1, host.size() - 2) : host;
    if (naam.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || naam == QLatin1String("::1"))
        return true;
    // Only the full dotted form counts: "127.1" has two parts and is refused, as is a name such as
    // "127.example.com".
    const QStringList delen = naam.split(u'.');
    if (delen.size() != 4)
        return false;
    for (const QString &deel : delen) {
        bool getal = false;
        if (deel.toUInt(&getal) > 255 || !getal)
            return false;
    }
    return delen[0].toUInt() == 127;
}

bool nsHttp::isVerbonden() {
    ifaddrs *lijst = nullptr;
    // When the interfaces cannot be listed, the answer is the same as for no connection.
    if (getifaddrs(&lijst) != 0)
        return false;
    bool verbonden = false;
    for (const ifaddrs *a = lijst; a && !verbonden; a = a->ifa_next) {
        const unsigned vlaggen = a->ifa_flags;
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read. Entries of other families, such as link-layer ones, do not count.
        verbonden = a->ifa_addr &&
                    (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6) &&
                    (vlaggen & IFF_UP) && (vlaggen & IFF_RUNNING) && !(vlaggen & IFF_LOOPBACK);
    }
    freeifaddrs(lijst);
    return verbonden;
}
