// The program-wide values and the instance count through lock files.
#include "foundation/nsKwendel.h"

#include "foundation/ClsVersie.h"
#include "foundation/nsKwendelFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString nsKwendel::laatsteVeiligheidskopie;
// Requests carry tokens: the token server is reached over HTTPS only.
QString nsKwendel::quelpServerAdres = QStringLiteral("https://quelp.kwendel.nl/Quelpserver.ashx");
QString nsKwendel::titelToevoeging;
ClsOpenVensters nsKwendel::openVensters;
ClsPrivacyModusPerThread nsKwendel::privacyModusPerThread;
std::atomic<bool> nsKwendel::isBetaEditie{false};
std::atomic<bool> nsKwendel::testmodusActief{false};
std::atomic<bool> nsKwendel::isRcEditie{false};
std::atomic<bool> nsKwendel::stilleModus{false};
qint32 nsKwendel::aantalProgrammavensters = 0;

namespace {
// Never destroyed: log lines written while the program's statics go still carry it.
struct Versie {
    QMutex slot;
    QString tekst;
};
Versie &versie() {
    static Versie &v = *new Versie;
    return v;
}

const QString voorvoegsel = QStringLiteral("kwendel-");
const QString achtervoegsel = QStringLiteral(".lock");

QString eigenLockbestand() {
    static const QString pad =
        nsKwendel::instantiemap() + voorvoegsel + QString::number(::getpid()) + achtervoegsel;
    return pad;
}

bool zelfdeBestand(int fd, const QByteArray &pad) {
    struct stat geopend {
    }, opPad{};
    return ::fstat(fd, &geopend) == 0 && ::stat(pad.constData(), &opPad) == 0 &&
           geopend.st_ino == opPad.st_ino && geopend.st_dev == opPad.st_dev;
}

void verwijderEigenLockbestand() {
    ::unlink(QFile::encodeName(eigenLockbestand()).constData());
}

// Whether some process holds the lock of this file; a file nobody holds is removed.
bool isInGebruik(const QString &pad) {
    const QByteArray naam = QFile::encodeName(pad);
    const int fd = ::open(naam.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool gehouden = false;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        gehouden = errno == EWOULDBLOCK;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && zelfdeBestand(fd, naam)) {
        // Removed while we hold it, so that an instance that opened it meanwhile notices and retries.
        ::unlink(naam.constData());
    }
    ::close(fd);
    return gehouden;
}
} // namespace

QString nsKwendel::versieTekst() {
    QMutexLocker slot(&versie().slot);
    return versie().tekst;
}

void nsKwendel::zetVersieTekst(const QString &tekst) {
    QMutexLocker slot(&versie().slot);
    versie().tekst = tekst;
}

QString nsKwendel::instantiemap() {
    const QString home = qEnvironmentVariable("KWENDEL_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home) + "/.instanties/";
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/kwendel/";
}

QString nsKwendel::programmaIniPad() {
    return nsKwendelFolder::programmamap() + QFileInfo(ClsVersie::programmapad()).completeBaseName() +
           ".iniprogram";
}

bool nsKwendel::meldInstantieAan() {
    static int fd = -1;
    if (fd >= 0)
        return true;
    if (!QDir().mkpath(instantiemap()))
        return false;
    const QByteArray naam = QFile::encodeName(eigenLockbestand());
    for (int poging = 0; poging < 5; ++poging) {
        const int kandidaat = ::open(naam.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (kandidaat < 0)
            return false;
        // A counter may hold the file for a moment; it is ours by our process id, so wait for it.
        if (::flock(kandidaat, LOCK_EX) == 0 && zelfdeBestand(kandidaat, naam)) {
            fd = kandidaat;
            std::atexit(verwijderEigenLockbestand);
            return true;
        }
        ::close(kandidaat);
    }
    return false;
}

qint32 nsKwendel::telProgrammavensters() {
    const QDir map(instantiemap());
    qint32 aantal = 0;
    const QStringList namen = map.entryList({voorvoegsel + "*" + achtervoegsel}, QDir::Files | QDir::Hidden);
    for (const QString &naam : namen) {
        if (isInGebruik(map.filePath(naam)))
            ++aantal;
    }
    aantalProgrammavensters = aantal;
    return aantal;
}
