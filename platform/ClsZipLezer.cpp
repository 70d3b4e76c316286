#include "platform/ClsZipLezer.h"

#include "platform/ClsZipArchief.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

namespace {
// Closes a descriptor when it goes out of scope.
struct ClsFd {
    int fd = -1;
    explicit ClsFd(int f) : fd(f) {}
    ~ClsFd() {
        if (fd >= 0)
            ::close(fd);
    }
    ClsFd(const ClsFd &) = delete;
    ClsFd &operator=(const ClsFd &) = delete;
};

eUitpakken weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return eUitpakken::Geweigerd;
}
}  // namespace

ClsZipLezer::ClsZipLezer(const QString &pad) : m_pad(pad) {
    m_archief = nsZip::open(pad, ZIP_RDONLY, pad);
    const zip_int64_t aantal = zip_get_num_entries(m_archief, 0);
    for (zip_int64_t i = 0; i < aantal; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_archief, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0)
            faal(QString::fromUtf8(zip_strerror(m_archief)));
        ClsZipItem item;
        item.naam = QString::fromUtf8(st.name ? st.name : "");
        item.grootte = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : 0;
        item.gecomprimeerd = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        item.methode = (st.valid & ZIP_STAT_COMP_METHOD) ? quint16(st.comp_method) : 0;
        if (st.valid & ZIP_STAT_MTIME)
            item.tijd = QDateTime::fromSecsSinceEpoch(st.mtime);
        zip_uint8_t systeem = 0;
        zip_uint32_t attributen = 0;
        if (zip_file_get_external_attributes(m_archief, zip_uint64_t(i), 0, &systeem, &attributen) == 0 &&
            systeem == ZIP_OPSYS_UNIX)
            item.unixModus = attributen >> 16;
        item.dosAttributen = quint8(attributen & 0xff);
        m_items.append(item);
    }
}

ClsZipLezer::~ClsZipLezer() {
    if (m_archief)
        zip_discard(m_archief);
}

void ClsZipLezer::faal(const QString &reden) const {
    throw EKwendelFout(QStringLiteral("ZIP-archief ") + m_pad + QStringLiteral(": ") + reden,
                       eFoutsoort::InvoerUitvoer);
}

QStringList ClsZipLezer::veiligeStappen(const QString &relatiefPad) {
    if (relatiefPad.isEmpty() || relatiefPad.startsWith(u'/') || relatiefPad.startsWith(u'\\') ||
        relatiefPad.contains(u':') || relatiefPad.contains(QChar(0)))
        return {};
    // Both separators as one, split without a pattern: a restore splits every entry's name.
    const QStringList stappen = QString(relatiefPad).replace(u'\\', u'/').split(u'/');
    for (const QString &stap : stappen)
        if (stap.isEmpty() || stap == u"." || stap == u"..")
            return {};
    return stappen;
}

void ClsZipLezer::synchroniseerMap(const QString &map) {
    ClsFd fd(::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd >= 0)
        ::syncfs(fd.fd);
}

bool ClsZipLezer::controleerAlles(QString *reden) const {
    for (const ClsZipItem &item : m_items) {
        const QString pad = item.isMap() ? item.naam.chopped(1) : item.naam;
        QString waarom;
        if (veiligeStappen(pad).isEmpty())
            waarom = QStringLiteral("onveilige naam");
        else if (item.isLink())
            waarom = QStringLiteral("een koppeling");
        if (!waarom.isEmpty()) {
            if (reden)
                *reden = QStringLiteral("%1 (%2)").arg(item.naam, waarom);
            return false;
        }
    }
    return true;
}

QByteArray ClsZipLezer::leesIn(int index, qint64 maxBytes) {
    const ClsZipItem &item = m_items.at(index);
    if (item.grootte > maxBytes)
        faal(item.naam + QStringLiteral(": te groot"));
    zip_file_t *in = zip_fopen_index(m_archief, zip_uint64_t(index), 0);
    if (!in)
        faal(item.naam + QStringLiteral(": ") + QString::fromUtf8(zip_strerror(m_archief)));
    QByteArray inhoud(item.grootte + 1, Qt::Uninitialized); // one byte more shows a lying size
    const zip_int64_t gelezen = zip_fread(in, inhoud.data(), zip_uint64_t(inhoud.size()));
    const QString fout = gelezen < 0 ? QString::fromUtf8(zip_file_strerror(in)) : QString();
    zip_fclose(in);
    if (gelezen < 0)
        faal(item.naam + QStringLiteral(": ") + fout);
    if (gelezen > item.grootte)
        faal(item.naam + QStringLiteral(": meer bytes dan opgegeven"));
    inhoud.truncate(qsizetype(gelezen));
    return inhoud;
}

int ClsZipLezer::openOuder(const QString &map, const QStringList &stappen, bool maken, QString *reden) const {
    // Each folder step is opened without following links, so nothing can lead outside `map`.
    ClsFd basis(::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (basis.fd < 0)
        faal(map + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno));
    int mapFd = ::dup(basis.fd);
    for (int i = 0; i + 1 < stappen.size(); ++i) {
        ClsFd ouder(mapFd);
        const QByteArray stap = QFile::encodeName(stappen.at(i));
        int volgende = ::openat(ouder.fd, stap.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (volgende < 0 && maken && errno == ENOENT && ::mkdirat(ouder.fd, stap.constData(), 0777) == 0)
            volgende = ::openat(ouder.fd, stap.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (volgende < 0) {
            weiger(reden, QStringLiteral("map ") + stappen.at(i) + QStringLiteral(" is geen gewone map"));
            return -1;
        }
        mapFd = volgende;
    }
    return mapFd;
}

void ClsZipLezer::zetOpZijnPlaats(const QString &map, const QString &relatiefPad, const QString &tijdelijk) const {
    const QStringList stappen = veiligeStappen(relatiefPad);
    QString reden = QStringLiteral("onveilige naam");
    ClsFd doelmap(stappen.isEmpty() ? -1 : openOuder(map, stappen, false, &reden));
    if (doelmap.fd < 0)
        faal(map + relatiefPad + QStringLiteral(": ") + reden);
    if (::renameat(doelmap.fd, QFile::encodeName(stappen.last() + tijdelijk).constData(), doelmap.fd,
                   QFile::encodeName(stappen.last()).constData()) != 0)
        faal(map + relatiefPad + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno));
}

eUitpakken ClsZipLezer::pakUit(int index, const QString &map, const QString &relatiefPad,
                               const QString &tijdelijk, QString *reden, int rechten, bool synchroon,
                               bool hernoemen) {
    const QStringList stappen = veiligeStappen(relatiefPad);
    if (stappen.isEmpty())
        return weiger(reden, QStringLiteral("onveilige naam"));
    const ClsZipItem &item = m_items.at(index);
    if (!item.isGewoonBestand())
        return weiger(reden, QStringLiteral("geen gewoon bestand"));
    if (item.isOnredelijkGroot())
        return weiger(reden, QStringLiteral("uitgepakt onredelijk groot"));

    ClsFd doelmap(openOuder(map, stappen, true, reden));
    if (doelmap.fd < 0)
        return eUitpakken::Geweigerd;
    struct statvfs ruimte {};
    if (::fstatvfs(doelmap.fd, &ruimte) == 0 && qint64(ruimte.f_bavail) * qint64(ruimte.f_frsize) < item.grootte)
        return weiger(reden, QStringLiteral("te weinig vrije ruimte"));
    const QByteArray naam = QFile::encodeName(stappen.last());
    const QByteArray tijdelijkeNaam = QFile::encodeName(stappen.last() + tijdelijk);
    ::unlinkat(doelmap.fd, tijdelijkeNaam.constData(), 0);  // a leftover of an earlier, killed run
    ClsFd uit(::openat(doelmap.fd, tijdelijkeNaam.constData(),
                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (uit.fd < 0)
        faal(map + relatiefPad + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno));

    QString fout;
    bool teLang = false;
    zip_file_t *in = zip_fopen_index(m_archief, zip_uint64_t(index), 0);
    if (!in) {
        fout = QString::fromUtf8(zip_strerror(m_archief));
    } else {
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        qint64 over = item.grootte;
        for (;;) {
            // One byte more than is left shows an entry that holds more than its directory says.
            const zip_int64_t gelezen = zip_fread(in, buffer.data(), zip_uint64_t(qMin<qint64>(buffer.size(), over + 1)));
            if (gelezen < 0) {
                fout = QString::fromUtf8(zip_file_strerror(in));
                break;
            }
            if (gelezen == 0)
                break;
            if (gelezen > over) {
                teLang = true;
                break;
            }
            for (qint64 klaar = 0; klaar < gelezen;) {
                const ssize_t n = ::write(uit.fd, buffer.constData() + klaar, size_t(gelezen - klaar));
                if (n < 0) {
                    fout = nsBestandssysteem::foutTekst(errno);
                    break;
                }
                klaar += n;
            }
            if (!fout.isEmpty())
                break;
            over -= gelezen;
        }
        zip_fclose(in);
    }
    if (fout.isEmpty() && !teLang && rechten >= 0 && ::fchmod(uit.fd, mode_t(rechten) & 0777) != 0)
        fout = nsBestandssysteem::foutTekst(errno);
    if (fout.isEmpty() && !teLang) {
        if (item.tijd.isValid()) {
            const timespec tijden[2] = {{0, UTIME_OMIT}, {item.tijd.toSecsSinceEpoch(), 0}};
            ::futimens(uit.fd, tijden);
        }
        // A file synced later with many others goes to disk already while the next is unpacked, so
        // that the one sync at the end has little left to wait for.
        if (!synchroon)
            ::sync_file_range(uit.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        if ((synchroon && ::fsync(uit.fd) != 0) ||
            (hernoemen && ::renameat(doelmap.fd, tijdelijkeNaam.constData(), doelmap.fd, naam.constData()) != 0))
            fout = nsBestandssysteem::foutTekst(errno);
        else if (synchroon && hernoemen)
            ::fsync(doelmap.fd);
    }
    if (!fout.isEmpty() || teLang) {
        ::unlinkat(doelmap.fd, tijdelijkeNaam.constData(), 0);
        if (teLang)
            return weiger(reden, QStringLiteral("meer bytes dan opgegeven"));
        faal(item.naam + QStringLiteral(": ") + fout);
    }
    return eUitpakken::Geschreven;
}
