/*
 * Puts itself in front of the installed file system and checks each guarded call against lists of
 * path rules before passing it on. A matching rule either refuses the call with an errno or sets a
 * byte budget, which is fixed when a file is opened. For streams the budget lives in a wrapper
 * around the real stream; for descriptors it lives in a table keyed by number. The filling disk is
 * a separate counter of write calls, shared by both kinds. m_mutex guards the rules and the table,
 * while the disk has its own mutex because streams may use it after this object is gone.
 */
#include "platform/ClsFoutBestandssysteem.h"

#include "platform/nsBestandssysteem.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Held through a shared pointer by the file system and by the streams opened while the disk was
// filling.
struct ClsFoutBestandssysteem::Schijf {
    QMutex mutex;
    qint64 over = -1;  // write calls left before the disk is full; -1: not filling
    bool geraakt = false;
    bool actief = true;  // false once the file system is gone: its streams write as the real ones

    // Whether one more write call fits.
    bool neem() {
        QMutexLocker lock(&mutex);
        // After vulSchijfNa(2), over goes 2, 1, 0 for two writes that fit; the third finds 0, sets
        // geraakt and fails, as does each one after it. Once over is negative again, everything
        // fits.
        if (!actief || over < 0)
            return true;
        if (over == 0) {
            geraakt = true;
            return false;
        }
        --over;
        return true;
    }
};

namespace {
// Forwards to the real stream until its budget of bytes is spent, or the disk it was opened on is full.
class ClsBegrensdeStroom final : public ClsStroom {
public:
    // A negative budget means no limit, and an empty schijf means that the writes of this stream
    // are not counted against the disk.
    ClsBegrensdeStroom(std::unique_ptr<ClsStroom> onder, qint64 schrijfBudget, qint64 leesBudget,
                       std::shared_ptr<ClsFoutBestandssysteem::Schijf> schijf)
        : m_onder(std::move(onder)), m_schrijven(schrijfBudget), m_lezen(leesBudget), m_schijf(std::move(schijf)) {}

    qint64 lees(void *doel, qint64 aantal) override { return over(m_lezen, EIO, aantal, [&](qint64 n) {
            return m_onder->lees(doel, n);
        }); }
    qint64 schrijf(const void *bron, qint64 aantal) override {
        // The disk is asked before the byte budget, so a write that the budget then refuses has
        // still used up one call. Writes of zero bytes are not counted.
        if (aantal > 0 && m_schijf && !m_schijf->neem()) {
            errno = ENOSPC;
            return -1;
        }
        return over(m_schrijven, ENOSPC, aantal, [&](qint64 n) { return m_onder->schrijf(bron, n); });
    }
    qint64 zoek(qint64 positie, eZoekVanaf vanaf) override { return m_onder->zoek(positie, vanaf); }
    qint64 positie() override { return m_onder->positie(); }
    qint64 grootte() override { return m_onder->grootte(); }
    bool zetGrootte(qint64 grootte) override { return m_onder->zetGrootte(grootte); }
    bool synchroniseer() override { return m_onder->synchroniseer(); }
    bool vergrendel() override { return m_onder->vergrendel(); }
    QString pad() const override { return m_onder->pad(); }
    bool isNogOpPad() const override { return m_onder->isNogOpPad(); }

private:
    // Shared by reads and writes. With a budget of 10 and a request for 25, doe gets 10 and the
    // budget drops to 0; the caller sees a short count of 10, and the next call returns -1. The
    // budget counts bytes passed, not positions, so seeking back does not restore it.
    template <typename F> qint64 over(qint64 &budget, int fout, qint64 aantal, F doe) {
        if (budget < 0)
            return doe(aantal);
        if (budget == 0 && aantal > 0) {
            errno = fout;
            return -1;
        }
        const qint64 n = doe(qMin(aantal, budget));
        if (n > 0)
            budget -= n;
        // A short count carries the errno as well, for a caller that stops there instead of
        // calling again.
        if (n >= 0 && n < aantal)
            errno = fout;
        return n;
    }

    std::unique_ptr<ClsStroom> m_onder;
    qint64 m_schrijven, m_lezen;
    std::shared_ptr<ClsFoutBestandssysteem::Schijf> m_schijf;
};

// The path a descriptor call names, for the rules: the folder's own path from the system.
QString padVan(int mapFd, const QByteArray &naam) {
    // In these cases the folder descriptor plays no part, so the rules see the name just as it was
    // given, relative or not.
    if (mapFd == AT_FDCWD || naam.startsWith('/'))
        return QFile::decodeName(naam);
    char doel[4096];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(mapFd);
    // readlink writes no closing zero, hence the explicit length. With a folder open at /tmp/a and
    // the name b, the rules see /tmp/a/b.
    const ssize_t n = ::readlink(link.constData(), doel, sizeof doel - 1);
    const QString map = n > 0 ? QFile::decodeName(QByteArray(doel, qsizetype(n))) : QString();
    return naam.isEmpty() ? map : map + u'/' + QFile::decodeName(naam);
}

// O_RDONLY has no bit of its own on Linux, so writing is recognised by the other flags.
bool schrijftOfMaakt(int vlaggen) { return (vlaggen & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }
}  // namespace

ClsFoutBestandssysteem::ClsFoutBestandssysteem()
    : m_onder(nsBestandssysteem::installeer(this)), m_schijf(std::make_shared<Schijf>()) {}

// Puts back the file system found at construction, so nested instances must be destroyed in
// reverse order of their making.
ClsFoutBestandssysteem::~ClsFoutBestandssysteem() {
    nsBestandssysteem::installeer(m_onder);
    QMutexLocker lock(&m_schijf->mutex);
    // Streams still open stop counting against the disk from here on, but keep their own byte
    // budgets.
    m_schijf->actief = false;
}

void ClsFoutBestandssysteem::faalOpenen(const QString &padDeel, int fout) {
    QMutexLocker lock(&m_mutex);
    m_openen.append({padDeel, fout});
}
// The number is copied at each open and not shared: under one rule of 100 bytes, two files opened
// for it may take 100 bytes each.
void ClsFoutBestandssysteem::faalSchrijvenNa(const QString &padDeel, qint64 bytes) {
    QMutexLocker lock(&m_mutex);
    m_schrijven.append({padDeel, ENOSPC, bytes});
}
void ClsFoutBestandssysteem::faalLezenNa(const QString &padDeel, qint64 bytes) {
    QMutexLocker lock(&m_mutex);
    m_lezen.append({padDeel, EIO, bytes});
}
void ClsFoutBestandssysteem::faalHernoemen(const QString &padDeel) {
    QMutexLocker lock(&m_mutex);
    m_hernoemen.append({padDeel});
}
void ClsFoutBestandssysteem::faalVerwijderen(const QString &padDeel) {
    QMutexLocker lock(&m_mutex);
    m_verwijderen.append({padDeel});
}
void ClsFoutBestandssysteem::faalAttributen(const QString &padDeel) {
    QMutexLocker lock(&m_mutex);
    m_attributen.append({padDeel});
}
void ClsFoutBestandssysteem::faalKopieren(const QString &padDeel) {
    QMutexLocker lock(&m_mutex);
    m_kopieren.append({padDeel});
}
void ClsFoutBestandssysteem::faalAlleenLezen(const QString &padDeel) {
    QMutexLocker lock(&m_mutex);
    m_alleenLezen.append({padDeel, EACCES});
}
void ClsFoutBestandssysteem::faalMapMaken(const QString &padDeel, int fout) {
    QMutexLocker lock(&m_mutex);
    m_mappen.append({padDeel, fout});
}
void ClsFoutBestandssysteem::vulSchijfNa(qint64 opdrachten) {
    QMutexLocker lock(&m_schijf->mutex);
    m_schijf->over = opdrachten;
    // Each new count starts with a clean mark, so isSchijfVolGeraakt speaks of the latest call
    // only.
    m_schijf->geraakt = false;
}
bool ClsFoutBestandssysteem::isSchijfVolGeraakt() const {
    QMutexLocker lock(&m_schijf->mutex);
    return m_schijf->geraakt;
}
void ClsFoutBestandssysteem::zetVrijeRuimte(qint64 bytes) {
    QMutexLocker lock(&m_mutex);
    m_vrijeRuimte = bytes;
}
void ClsFoutBestandssysteem::herstel() {
    {
        QMutexLocker lock(&m_mutex);
        for (auto *lijst : {&m_openen, &m_schrijven, &m_lezen, &m_hernoemen, &m_verwijderen, &m_attributen,
                            &m_kopieren, &m_alleenLezen, &m_mappen})
            lijst->clear();
        m_vrijeRuimte = -2;
    }
    // Done after m_mutex is released, since the disk has its own lock. Descriptors and streams
    // that are already open keep the byte budgets they were given.
    vulSchijfNa(-1);
}

// The first rule added that matches wins, so a second rule for the same text has no effect until
// herstel. The caller must hold m_mutex for as long as it uses the result, which points into the
// list.
const ClsFoutBestandssysteem::Regel *ClsFoutBestandssysteem::zoek(const QList<Regel> &regels,
                                                                  const QString &pad) const {
    for (const Regel &r : regels)
        if (pad.contains(r.padDeel))
            return &r;
    return nullptr;
}

// Takes m_mutex itself, so it must not be called with that lock held; the mutex is not recursive.
// The errno comes from the caller and not from the rule, unlike in weigerMap.
bool ClsFoutBestandssysteem::weiger(const QList<Regel> &regels, const QString &pad, int fout) const {
    QMutexLocker lock(&m_mutex);
    if (!zoek(regels, pad))
        return false;
    errno = fout;
    return true;
}

std::unique_ptr<ClsStroom> ClsFoutBestandssysteem::open(const QString &pad, eToegang toegang, eDelen delen,
                                                        eAanmaak aanmaak) {
    qint64 schrijfBudget = -1, leesBudget = -1;
    {
        QMutexLocker lock(&m_mutex);
        if (const Regel *r = zoek(m_openen, pad)) {
            errno = r->fout;
            return nullptr;
        }
        // Opening an existing file to read is still allowed in a read-only folder; any other
        // access or way of creating counts as a change.
        if ((toegang != eToegang::Lezen || aanmaak != eAanmaak::Bestaand) && zoek(m_alleenLezen, pad)) {
            errno = EACCES;
            return nullptr;
        }
        if (const Regel *r = zoek(m_schrijven, pad))
            schrijfBudget = r->bytes;
        if (const Regel *r = zoek(m_lezen, pad))
            leesBudget = r->bytes;
    }
    auto stroom = m_onder->open(pad, toegang, delen, aanmaak);
    const bool vult = [&] {
        QMutexLocker lock(&m_schijf->mutex);
        return m_schijf->over >= 0;
    }();
    // With no limit in force, the real stream is handed out unwrapped, so a later vulSchijfNa does
    // not reach it.
    if (!stroom || (schrijfBudget < 0 && leesBudget < 0 && !vult))
        return stroom;
    return std::make_unique<ClsBegrensdeStroom>(std::move(stroom), schrijfBudget, leesBudget,
                                                vult ? m_schijf : nullptr);
}

bool ClsFoutBestandssysteem::zetAttributen(const QString &pad, quint32 attributen) {
    if (weiger(m_attributen, pad, EIO) || isAlleenLezen(pad))
        return false;
    return m_onder->zetAttributen(pad, attributen);
}

bool ClsFoutBestandssysteem::hernoem(const QString &oud, const QString &nieuw) {
    // Both ends are checked because a rename changes the source folder as well as the target
    // folder.
    if (weiger(m_hernoemen, oud, EIO) || weiger(m_hernoemen, nieuw, EIO) || isAlleenLezen(oud) || isAlleenLezen(nieuw))
        return false;
    return m_onder->hernoem(oud, nieuw);
}

bool ClsFoutBestandssysteem::vervang(const QString &bron, const QString &doel) {
    if (weiger(m_hernoemen, bron, EIO) || weiger(m_hernoemen, doel, EIO) || isAlleenLezen(bron) || isAlleenLezen(doel))
        return false;
    return m_onder->vervang(bron, doel);
}

bool ClsFoutBestandssysteem::verwijder(const QString &pad) {
    if (weiger(m_verwijderen, pad, EIO) || isAlleenLezen(pad))
        return false;
    return m_onder->verwijder(pad);
}

bool ClsFoutBestandssysteem::kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) {
    // The source is only read, so a read-only rule matters for the target alone.
    if (weiger(m_kopieren, bron, EIO) || weiger(m_kopieren, doel, EIO) || isAlleenLezen(doel))
        return false;
    return m_onder->kopieer(bron, doel, faalAlsBestaat);
}

bool ClsFoutBestandssysteem::maakMap(const QString &pad) {
    // A folder that is there already is no change.
    if (!m_onder->info(pad).isMap && (isAlleenLezen(pad) || weigerMap(pad)))
        return false;
    return m_onder->maakMap(pad);
}

bool ClsFoutBestandssysteem::weigerMap(const QString &pad) const {
    QMutexLocker lock(&m_mutex);
    if (const Regel *r = zoek(m_mappen, pad)) {
        errno = r->fout;
        return true;
    }
    return false;
}

bool ClsFoutBestandssysteem::verwijderMap(const QString &pad) {
    return !isAlleenLezen(pad) && m_onder->verwijderMap(pad);
}

qint64 ClsFoutBestandssysteem::vrijeRuimte(const QString &pad) {
    {
        QMutexLocker lock(&m_mutex);
        // The value -2 marks "not set", which leaves -1 free to be given as an answer.
        if (m_vrijeRuimte != -2)
            return m_vrijeRuimte;
    }
    return m_onder->vrijeRuimte(pad);
}

int ClsFoutBestandssysteem::openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) {
    const QString pad = padVan(mapFd, naam);
    qint64 budget = -1;
    {
        QMutexLocker lock(&m_mutex);
        if (const Regel *r = zoek(m_openen, pad)) {
            errno = r->fout;
            return -1;
        }
        if (schrijftOfMaakt(vlaggen) && zoek(m_alleenLezen, pad)) {
            errno = EACCES;
            return -1;
        }
        if (const Regel *r = zoek(m_schrijven, pad))
            budget = r->bytes;
    }
    const int fd = m_onder->openOnder(mapFd, naam, vlaggen, modus);
    const bool vult = [&] {
        QMutexLocker lock(&m_schijf->mutex);
        return m_schijf->over >= 0;
    }();
    struct stat st {};
    // Only descriptors with a limit are recorded. Device and inode are stored so that schrijfOp
    // can tell whether the number still stands for the same file.
    if (fd >= 0 && (budget >= 0 || vult) && ::fstat(fd, &st) == 0) {
        QMutexLocker lock(&m_mutex);
        m_descriptoren.insert(fd, {budget, quint64(st.st_dev), quint64(st.st_ino), vult});
    }
    return fd;
}

qint64 ClsFoutBestandssysteem::schrijfOp(int fd, const void *bron, qint64 aantal) {
    qint64 toegestaan = aantal;
    bool telt = false;
    {
        QMutexLocker lock(&m_mutex);
        const auto plek = m_descriptoren.find(fd);
        struct stat st {};
        if (plek != m_descriptoren.end() &&
            (::fstat(fd, &st) != 0 || quint64(st.st_dev) != plek->apparaat || quint64(st.st_ino) != plek->inode))
            m_descriptoren.erase(plek);  // closed elsewhere; the number now names another file
        else if (plek != m_descriptoren.end()) {
            telt = plek->telt;
            if (plek->budget >= 0) {
                if (plek->budget == 0 && aantal > 0) {
                    errno = ENOSPC;
                    return -1;
                }
                // With 10 bytes left and 25 offered, 10 are written; schrijfAlles then comes back
                // with the other 15 and gets ENOSPC.
                toegestaan = qMin(aantal, plek->budget);
            }
        }
    }
    // Asked after the byte budget, so a write refused above does not use up one of the disk's
    // calls.
    if (aantal > 0 && telt && !m_schijf->neem()) {
        errno = ENOSPC;
        return -1;
    }
    const qint64 n = m_onder->schrijfOp(fd, bron, toegestaan);
    if (n > 0) {
        QMutexLocker lock(&m_mutex);
        // Looked up anew, since the lock was released during the write and the entry may have been
        // removed or moved. Only bytes really written are deducted.
        const auto plek = m_descriptoren.find(fd);
        if (plek != m_descriptoren.end() && plek->budget >= 0)
            plek->budget -= n;
    }
    return n;
}

bool ClsFoutBestandssysteem::maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus) {
    const QString pad = padVan(mapFd, naam);
    return !isAlleenLezen(pad) && !weigerMap(pad) && m_onder->maakMapOnder(mapFd, naam, modus);
}

bool ClsFoutBestandssysteem::verwijderOnder(int mapFd, const QByteArray &naam, bool isMap) {
    const QString pad = padVan(mapFd, naam);
    if (weiger(m_verwijderen, pad, EIO) || isAlleenLezen(pad))
        return false;
    return m_onder->verwijderOnder(mapFd, naam, isMap);
}

bool ClsFoutBestandssysteem::hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                                          unsigned vlaggen) {
    const QString oud = padVan(vanMap, van), nieuw = padVan(naarMap, naar);
    if (weiger(m_hernoemen, oud, EIO) || weiger(m_hernoemen, nieuw, EIO) || isAlleenLezen(oud) || isAlleenLezen(nieuw))
        return false;
    return m_onder->hernoemOnder(vanMap, van, naarMap, naar, vlaggen);
}

void ClsFoutBestandssysteem::sluitOp(int fd) {
    {
        QMutexLocker lock(&m_mutex);
        // Removed before the close: afterwards the system may give the same number to another
        // thread, whose new entry would then be lost.
        m_descriptoren.remove(fd);
    }
    m_onder->sluitOp(fd);
}
