#include "platform/ClsZipLezer.h"

#include "platform/ClsDescriptor.h"
#include "platform/ClsZipArchief.h"
#include "platform/EKwendelFout.h"
#include "platform/nsBestandssysteem.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <zip.h>

namespace {
// Errors of the entry's own bytes, as opposed to those of reading the archive's file.
bool isBeschadigd(zip_error_t *fout) {
    switch (zip_error_code_zip(fout)) {
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
    case ZIP_ER_INCONS:
    case ZIP_ER_NOZIP:
    case ZIP_ER_COMPRESSED_DATA:
        return true;
    default:
        return false;
    }
}

// libzip reads through a stream of its own on a copy of the descriptor, which it closes.
zip *openVan(const ClsDescriptor &bestand, const QString &pad) {
    const auto faal = [&](const QString &reden) -> zip * {
        throw EKwendelFout(QStringLiteral("ZIP-archief ") + pad + QStringLiteral(": ") + reden, eFoutsoort::InvoerUitvoer);
    };
    const int kopie = bestand.isOpen() ? ::fcntl(bestand.fd(), F_DUPFD_CLOEXEC, 0) : -1;
    FILE *stroom = kopie >= 0 && ::lseek(kopie, 0, SEEK_SET) == 0 ? ::fdopen(kopie, "rb") : nullptr;
    if (!stroom) {
        const int fout = errno;
        if (kopie >= 0)
            ::close(kopie);
        return faal(QString::fromLocal8Bit(std::strerror(fout)));
    }
    zip_error_t fout;
    zip_error_init(&fout);
    zip_source_t *bron = zip_source_filep_create(stroom, 0, -1, &fout);
    zip *archief = bron ? zip_open_from_source(bron, ZIP_RDONLY, &fout) : nullptr;
    if (!archief) {
        if (bron)
            zip_source_free(bron);
        else
            std::fclose(stroom);
        const QString reden = QString::fromUtf8(zip_error_strerror(&fout));
        zip_error_fini(&fout);
        return faal(reden);
    }
    zip_error_fini(&fout);
    return archief;
}

eUitpakken weiger(QString *reden, const QString &tekst) {
    if (reden)
        *reden = tekst;
    return eUitpakken::Geweigerd;
}
}  // namespace

ClsZipLezer::ClsZipLezer(const QString &pad) : m_pad(pad) {
    m_archief = nsZip::open(pad, ZIP_RDONLY, pad);
    leesItems();
}

ClsZipLezer::ClsZipLezer(const ClsDescriptor &bestand, const QString &pad) : m_pad(pad) {
    m_archief = openVan(bestand, pad);
    leesItems();
}

void ClsZipLezer::leesItems() {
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
        item.versleuteling = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) ? quint16(st.encryption_method) : 0;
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
    sluitKeten();
    if (m_archief)
        zip_discard(m_archief);
}

void ClsZipLezer::faal(const QString &reden, eFoutsoort soort) const {
    throw EKwendelFout(QStringLiteral("ZIP-archief ") + m_pad + QStringLiteral(": ") + reden, soort);
}

QStringList ClsZipLezer::veiligeStappen(const QString &relatiefPad) {
    if (relatiefPad.isEmpty() || relatiefPad.startsWith(u'/') || relatiefPad.contains(u':') ||
        relatiefPad.contains(QChar(0)))
        return {};
    // Split by hand: every entry is checked several times, and a pattern would be compiled for each.
    QStringList stappen;
    for (qsizetype begin = 0;;) {
        qsizetype eind = begin;
        while (eind < relatiefPad.size() && relatiefPad[eind] != u'/')
            ++eind;
        const QStringView stap = QStringView(relatiefPad).sliced(begin, eind - begin);
        if (stap.isEmpty() || stap == u"." || stap == u"..")
            return {};
        stappen.append(stap.toString());
        if (eind == relatiefPad.size())
            return stappen;
        begin = eind + 1;
    }
}

void ClsZipLezer::synchroniseerMap(const QString &map) {
    const ClsDescriptor fd = ClsDescriptor::openMap(map);
    if (fd.isOpen())
        fd.synchroniseerBestandssysteem();
}

bool ClsZipLezer::controleerAlles(QString *reden) const {
    for (const ClsZipItem &item : m_items) {
        const QString pad = item.isMap() ? item.pad().chopped(1) : item.pad();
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

void ClsZipLezer::sluitKeten() const { m_keten = Keten{}; }

bool ClsZipLezer::isKetenNogGeldig() const {
    const auto isZelfde = [this](const struct stat &st, std::size_t i) {
        return S_ISDIR(st.st_mode) && quint64(st.st_dev) == m_keten.apparaten[i] && quint64(st.st_ino) == m_keten.inodes[i];
    };
    struct stat st {};
    // The base as its path names it now, links followed as its open did.
    if (::stat(QFile::encodeName(m_keten.basis).constData(), &st) != 0 || !isZelfde(st, 0))
        return false;
    for (std::size_t i = 1; i < m_keten.fds.size(); ++i)
        if (!m_keten.fds[i - 1].statusOnder(m_keten.namen[i - 1], st) || !isZelfde(st, i))
            return false;
    return true;
}

const ClsDescriptor *ClsZipLezer::openOuder(const QString &map, const QStringList &stappen, bool maken,
                                            QString *reden) const {
    const QStringList mappen = stappen.first(stappen.size() - 1);
    // Entries come folder by folder: the last folder is used again once it has been checked to be
    // the folder that the path still names (a folder swapped for a link in the meantime is refused
    // by the walk below, as it would have been the first time).
    if (!m_keten.fds.empty() && m_keten.basis == map && m_keten.mappen == mappen && isKetenNogGeldig())
        return &m_keten.fds.back();
    sluitKeten();
    const auto houd = [this](ClsDescriptor fd) {
        struct stat st {};
        fd.status(st);
        m_keten.fds.push_back(std::move(fd));
        m_keten.apparaten.push_back(quint64(st.st_dev));
        m_keten.inodes.push_back(quint64(st.st_ino));
    };
    // Each folder step is opened without following links, so nothing can lead outside `map`.
    ClsDescriptor basis = ClsDescriptor::openMap(map);
    if (!basis.isOpen())
        faal(map + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno));
    houd(std::move(basis));
    for (qsizetype i = 0; i < mappen.size(); ++i) {
        const QString &stap = mappen[i];
        const QByteArray naam = QFile::encodeName(stap);
        const ClsDescriptor &ouder = m_keten.fds.back();
        ClsDescriptor volgende = ouder.openMapOnder(naam);
        // Another reader of the same archive may make the folder at the same moment. A folder
        // that cannot be made (a full disk, a folder that may not be written) fails the target.
        if (!volgende.isOpen() && maken && errno == ENOENT) {
            if (!ouder.maakMapOnder(naam, 0777) && errno != EEXIST) {
                const QString fout = nsBestandssysteem::foutTekst(errno);
                sluitKeten();
                faal(map + QStringList(mappen.mid(0, i + 1)).join(u'/') + QStringLiteral(": ") + fout);
            }
            volgende = ouder.openMapOnder(naam);
        }
        if (!volgende.isOpen()) {
            sluitKeten();
            weiger(reden, QStringLiteral("map ") + stap + QStringLiteral(" is geen gewone map"));
            return nullptr;
        }
        m_keten.namen.push_back(naam);
        houd(std::move(volgende));
    }
    m_keten.basis = map;
    m_keten.mappen = mappen;
    return &m_keten.fds.back();
}

bool ClsZipLezer::krijgtRechtenBijMaken(int rechten) const {
    // The process's umask, read once without changing it (umask() would, for every thread).
    static const int masker = [] {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &regel : status.readAll().split('\n'))
                if (regel.startsWith("Umask:")) {
                    bool ok = false;
                    const int waarde = regel.mid(6).trimmed().toInt(&ok, 8);
                    if (ok)
                        return waarde;
                }
        return -1;
    }();
    if (masker < 0 || (rechten & masker) != 0 || m_keten.fds.empty())
        return false;
    // A default ACL of the folder takes the umask's place at a create.
    if (m_keten.standaardAcl < 0)
        m_keten.standaardAcl = ::fgetxattr(m_keten.fds.back().fd(), "system.posix_acl_default", nullptr, 0) >= 0 ||
                                       errno != ENODATA
                                   ? 1
                                   : 0;
    return m_keten.standaardAcl == 0;
}

void ClsZipLezer::zetOpZijnPlaats(const QString &map, const QString &relatiefPad, const QString &tijdelijk) const {
    const QStringList stappen = veiligeStappen(relatiefPad);
    QString reden = QStringLiteral("onveilige naam");
    const ClsDescriptor *doelmap = stappen.isEmpty() ? nullptr : openOuder(map, stappen, false, &reden);
    if (!doelmap)
        faal(map + relatiefPad + QStringLiteral(": ") + reden);
    if (!doelmap->hernoemOnder(QFile::encodeName(stappen.last() + tijdelijk), *doelmap, QFile::encodeName(stappen.last())))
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
    // Entries this reader cannot turn into a file are told apart from failures of the disk.
    if (item.versleuteling != ZIP_EM_NONE)
        return weiger(reden, QStringLiteral("versleuteld"));
    if (!zip_compression_method_supported(item.methode, 0))
        return weiger(reden, QStringLiteral("onbekende compressiemethode"));
    for (qsizetype i = 0; i < stappen.size(); ++i)
        if (QFile::encodeName(i + 1 < stappen.size() ? stappen[i] : stappen[i] + tijdelijk).size() > NAME_MAX)
            return weiger(reden, QStringLiteral("naam te lang"));

    const ClsDescriptor *doelmap = openOuder(map, stappen, true, reden);
    if (!doelmap)
        return eUitpakken::Geweigerd;
    // Too little room is a failure of the target, as a write that meets a full disk is: the caller
    // must not take it for a damaged entry and go on without it. Asked of the held folder through
    // the file system interface, so that a test can let the disk fill up.
    const qint64 vrij = nsBestandssysteem::vrijeRuimte(QStringLiteral("/proc/self/fd/%1").arg(doelmap->fd()));
    if (vrij >= 0 && vrij < item.grootte)
        faal(map + relatiefPad + QStringLiteral(": ") + nsBestandssysteem::foutTekst(ENOSPC));
    const QByteArray naam = QFile::encodeName(stappen.last());
    const QByteArray tijdelijkeNaam = QFile::encodeName(stappen.last() + tijdelijk);
    // Made with its final mode where the create gives exactly that; then no fchmod follows.
    const bool rechtenBijMaken = rechten >= 0 && krijgtRechtenBijMaken(rechten & 0777);
    const unsigned maakmodus = rechtenBijMaken ? unsigned(rechten & 0777) : 0666;
    const auto maak = [&] { return doelmap->openOnder(tijdelijkeNaam, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, maakmodus); };
    ClsDescriptor uit = maak();
    if (!uit.isOpen() && errno == EEXIST) {
        // A leftover of an earlier, killed run; or, written without a temporary name, the same
        // name twice in the archive (the last one counts, as a rename over it would make it).
        if (doelmap->verwijderOnder(tijdelijkeNaam))
            uit = maak();
        else if (errno == EISDIR)
            return weiger(reden, QStringLiteral("er staat een map op die plaats"));
    }
    if (!uit.isOpen())
        faal(map + relatiefPad + QStringLiteral(": ") + nsBestandssysteem::foutTekst(errno));

    QString fout;
    bool teLang = false;
    bool beschadigd = false;
    bool mapInDeWeg = false; // a folder stands where the file goes: the rename cannot replace it
    zip_file_t *in = zip_fopen_index(m_archief, zip_uint64_t(index), 0);
    if (!in) {
        fout = QString::fromUtf8(zip_strerror(m_archief));
        beschadigd = isBeschadigd(zip_get_error(m_archief));
    } else {
        QByteArray buffer(1 << 16, Qt::Uninitialized);
        qint64 over = item.grootte;
        for (;;) {
            // One byte more than is left shows an entry that holds more than its directory says.
            const zip_int64_t gelezen = zip_fread(in, buffer.data(), zip_uint64_t(qMin<qint64>(buffer.size(), over + 1)));
            if (gelezen < 0) {
                fout = QString::fromUtf8(zip_file_strerror(in));
                beschadigd = isBeschadigd(zip_file_get_error(in));
                break;
            }
            if (gelezen == 0)
                break;
            if (gelezen > over) {
                teLang = true;
                break;
            }
            if (!uit.schrijfAlles(buffer.constData(), gelezen)) {
                fout = nsBestandssysteem::foutTekst(errno);
                break;
            }
            over -= gelezen;
        }
        zip_fclose(in);
    }
    if (fout.isEmpty() && !teLang && rechten >= 0 && !rechtenBijMaken && !uit.zetRechten(unsigned(rechten) & 0777))
        fout = nsBestandssysteem::foutTekst(errno);
    if (fout.isEmpty() && !teLang) {
        if (item.tijd.isValid()) {
            const timespec tijden[2] = {{0, UTIME_OMIT}, {item.tijd.toSecsSinceEpoch(), 0}};
            uit.zetTijden(tijden);
        }
        // A file synced later with many others goes to disk already while the next is unpacked, so
        // that the one sync at the end has little left to wait for.
        if (!synchroon)
            ::sync_file_range(uit.fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
        if (synchroon && !uit.synchroniseer())
            fout = nsBestandssysteem::foutTekst(errno);
        else if (hernoemen && !tijdelijk.isEmpty() && !doelmap->hernoemOnder(tijdelijkeNaam, *doelmap, naam)) {
            if (errno == EISDIR)
                mapInDeWeg = true;
            else
                fout = nsBestandssysteem::foutTekst(errno);
        }
        else if (synchroon && hernoemen)
            doelmap->synchroniseer();
    }
    if (!fout.isEmpty() || teLang || mapInDeWeg) {
        uit.sluit();
        doelmap->verwijderOnder(tijdelijkeNaam);
        if (teLang)
            return weiger(reden, QStringLiteral("meer bytes dan opgegeven"));
        if (mapInDeWeg)
            return weiger(reden, QStringLiteral("er staat een map op die plaats"));
        faal(item.naam + QStringLiteral(": ") + fout, beschadigd ? eFoutsoort::Beschadigd : eFoutsoort::InvoerUitvoer);
    }
    return eUitpakken::Geschreven;
}
