#include "foundation/TFrmLog.h"

#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsTekstbestand.h"
#include "platform/Bestandsattributen.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"
#include "platform/nsThreadId.h"

#include <QDateTime>
#include <QMutex>
#include <QtEndian>
#include <cerrno>
#include <ctime>
#include <memory>

std::atomic<bool> uitgebreidLoggen{false};
std::atomic<quint32> exclusieveThread{0};

namespace {
struct Toestand {
    QMutex mutex;  // guards the file and the names; never held while calling out
    std::unique_ptr<ClsStroom> bestand;
    QString naam;
    QString gemeldeFout;  // the file whose failure was reported last, so that it is reported once
};
// Never destroyed: a tree closed by a static object after main still logs its close.
Toestand &toestand() {
    static Toestand &t = *new Toestand;
    return t;
}
std::atomic<ILogVenster *> venster{nullptr};
std::atomic<TFrmLog::FnTijdstempel> tijdstempel{nullptr};

QString klokTijdstempel() {
    const QDateTime nu = QDateTime::currentDateTime();
    return nu.toString(QStringLiteral("dd-MM-yyyy hh:mm:ss:")) +
           QString::number(nu.time().msec() / 10).rightJustified(2, u'0');
}

void schrijfRegel(ClsStroom &bestand, const QString &regel) {
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        bestand.schrijf(regel.utf16(), regel.size() * 2);
    } else {
        QByteArray bytes(regel.size() * 2, Qt::Uninitialized);
        qToLittleEndian<quint16>(regel.utf16(), regel.size(), bytes.data());
        bestand.schrijf(bytes.constData(), bytes.size());
    }
}

// Makes a UTF-16LE log file ready at the name and opens it deny-write at its end; nullptr on failure.
std::unique_ptr<ClsStroom> bereidBestand(const QString &naam) {
    nsBestand::zetAttributen(naam, FILE_ATTRIBUTE_NORMAL);
    if (nsBestandssysteem::bestaatBestand(naam)) {
        bool utf16 = false;
        try {
            utf16 = nsBestand::bepaalCodering(naam) == eCodering::Utf16LE;
        } catch (const EKwendelFout &) {
            utf16 = true;  // unreadable: leave it to the open below to fail
        }
        if (!utf16)
            nsBestand::verwijderBestand(naam);  // other encodings are thrown away, never converted
    }
    if (!nsBestandssysteem::bestaatBestand(naam)) {
        auto nieuw = nsBestandssysteem::probeerOpen(naam, eToegang::Schrijven, eDelen::Lezers, eAanmaak::Nieuw);
        static const unsigned char bom[2] = {0xFF, 0xFE};
        if (!nieuw || nieuw->schrijf(bom, 2) != 2)
            return nullptr;
    }
    auto stroom = nsBestandssysteem::probeerOpen(naam, eToegang::Schrijven, eDelen::Lezers);
    if (stroom && stroom->zoek(0, eZoekVanaf::Eind) < 0)
        return nullptr;
    return stroom;
}
}  // namespace

namespace {
QString maakVoorvoegsel(TFrmLog::FnTijdstempel fn, const QString &versie) {
    return (fn ? fn() : klokTijdstempel()) + u' ' + versie + "[0x" +
           QString::number(nsThreadId::huidige(), 16).toUpper().rightJustified(8, u'0') + "]  -> ";
}

// A thread's own state goes before the program's statics: lines logged after that (a tree closed
// by a static object) build their prefix each time.
thread_local bool vorigeWeg = false;
struct Vorige {
    qint64 honderdste = -1;
    TFrmLog::FnTijdstempel functie = nullptr;
    QString versie, tekst;
    ~Vorige() { vorigeWeg = true; }
};
}  // namespace

// The line's date and time show hundredths of a second, so the text of one hundredth serves every line
// of that hundredth: building it costs far more than the write itself.
QString TFrmLog::voorvoegsel() {
    const FnTijdstempel fn = tijdstempel.load(std::memory_order_acquire);
    const QString versie = nsKwendel::versieTekst();
    if (vorigeWeg)
        return maakVoorvoegsel(fn, versie);
    thread_local Vorige vorige;
    struct timespec nu {};
    ::clock_gettime(CLOCK_REALTIME, &nu);
    const qint64 honderdste = qint64(nu.tv_sec) * 100 + nu.tv_nsec / 10000000;
    // Field by field: a whole new Vorige would be a temporary whose destructor marks this thread's
    // state gone, and every later line would build its prefix again.
    if (honderdste != vorige.honderdste || fn != vorige.functie || versie != vorige.versie) {
        vorige.honderdste = honderdste;
        vorige.functie = fn;
        vorige.versie = versie;
        vorige.tekst = maakVoorvoegsel(fn, versie);
    }
    return vorige.tekst;
}

void TFrmLog::Log(const QString &tekst) {
    Toestand &t = toestand();
    {
        QMutexLocker lock(&t.mutex);
        if (t.bestand) {
            // One write per line, CR LF included: lines of several threads never interleave.
            schrijfRegel(*t.bestand, tekst.isEmpty() ? QStringLiteral("\r\n") : voorvoegsel() + tekst + "\r\n");
        }
    }
    if (!tekst.isEmpty() && uitgebreidLoggen && exclusieveThread == 0)
        if (ILogVenster *v = venster.load(std::memory_order_acquire))
            v->voegRegelToe(tekst);
}

void TFrmLog::LogRegels(const QStringList &regels) {
    if (regels.isEmpty())
        return;
    Toestand &t = toestand();
    {
        QMutexLocker lock(&t.mutex);
        if (t.bestand) {
            QString samen;
            for (const QString &tekst : regels)
                samen += tekst.isEmpty() ? QStringLiteral("\r\n") : voorvoegsel() + tekst + "\r\n";
            schrijfRegel(*t.bestand, samen);
        }
    }
    if (uitgebreidLoggen && exclusieveThread == 0)
        if (ILogVenster *v = venster.load(std::memory_order_acquire))
            for (const QString &tekst : regels)
                if (!tekst.isEmpty())
                    v->voegRegelToe(tekst);
}

void TFrmLog::OpenLog(const QString &bestandsnaam) {
    Toestand &t = toestand();
    {
        QMutexLocker lock(&t.mutex);
        if (t.bestand)
            return;
        t.naam = bestandsnaam;
    }
    // Prepared without the lock: the attribute and delete traces log through Log themselves.
    const int foutVoor = errno;
    auto stroom = bereidBestand(bestandsnaam);
    const int fout = errno;
    errno = foutVoor;
    QString melding;
    {
        QMutexLocker lock(&t.mutex);
        if (t.bestand)
            return;
        if (stroom) {
            t.bestand = std::move(stroom);
            t.gemeldeFout.clear();
        } else if (t.gemeldeFout != bestandsnaam) {
            t.gemeldeFout = bestandsnaam;
            melding = QStringLiteral("Het logbestand %1 kan niet geopend worden: %2")
                          .arg(bestandsnaam, nsBestandssysteem::foutTekst(fout));
        }
    }
    if (!melding.isEmpty())
        if (ILogVenster *v = venster.load(std::memory_order_acquire))
            v->meldProbleem(melding);
}

void TFrmLog::SluitLog() {
    Toestand &t = toestand();
    QMutexLocker lock(&t.mutex);
    t.bestand.reset();
}

void TFrmLog::HeropenLog() {
    QString naam;
    {
        Toestand &t = toestand();
        QMutexLocker lock(&t.mutex);
        if (!t.bestand)
            return;
        t.bestand.reset();
        naam = t.naam;
    }
    OpenLog(naam);
}

void TFrmLog::WisLog() {
    QString naam;
    {
        Toestand &t = toestand();
        QMutexLocker lock(&t.mutex);
        t.bestand.reset();
        naam = t.naam;
    }
    if (naam.isEmpty())
        return;
    nsBestand::verwijderBestand(naam);
    OpenLog(naam);
}

void TFrmLog::HerstelStandaardLog() {
    Toestand &t = toestand();
    QMutexLocker lock(&t.mutex);
    t.bestand.reset();
    t.naam.clear();
    t.gemeldeFout.clear();
}

bool TFrmLog::isOpen() {
    Toestand &t = toestand();
    QMutexLocker lock(&t.mutex);
    return t.bestand != nullptr;
}

QString TFrmLog::bestandsnaam() {
    Toestand &t = toestand();
    QMutexLocker lock(&t.mutex);
    return t.naam;
}

void TFrmLog::zetVenster(ILogVenster *v) { venster.store(v, std::memory_order_release); }

void TFrmLog::zetTijdstempel(FnTijdstempel functie) { tijdstempel.store(functie, std::memory_order_release); }

TFrmLog::FnTijdstempel TFrmLog::geinstalleerdeTijdstempel() { return tijdstempel.load(std::memory_order_acquire); }
