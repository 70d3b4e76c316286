#include "platform/ClsFoutBestandssysteem.h"

#include "platform/nsBestandssysteem.h"

#include <cerrno>

namespace {
// Forwards to the real stream until its budget of bytes is spent.
class ClsBegrensdeStroom final : public ClsStroom {
public:
    ClsBegrensdeStroom(std::unique_ptr<ClsStroom> onder, qint64 schrijfBudget, qint64 leesBudget)
        : m_onder(std::move(onder)), m_schrijven(schrijfBudget), m_lezen(leesBudget) {}

    qint64 lees(void *doel, qint64 aantal) override { return over(m_lezen, EIO, aantal, [&](qint64 n) {
            return m_onder->lees(doel, n);
        }); }
    qint64 schrijf(const void *bron, qint64 aantal) override {
        return over(m_schrijven, ENOSPC, aantal, [&](qint64 n) { return m_onder->schrijf(bron, n); });
    }
    qint64 zoek(qint64 positie, eZoekVanaf vanaf) override { return m_onder->zoek(positie, vanaf); }
    qint64 positie() override { return m_onder->positie(); }
    qint64 grootte() override { return m_onder->grootte(); }
    bool zetGrootte(qint64 grootte) override { return m_onder->zetGrootte(grootte); }
    bool synchroniseer() override { return m_onder->synchroniseer(); }
    bool vergrendel() override { return m_onder->vergrendel(); }
    QString pad() const override { return m_onder->pad(); }

private:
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
        if (n >= 0 && n < aantal)
            errno = fout;
        return n;
    }

    std::unique_ptr<ClsStroom> m_onder;
    qint64 m_schrijven, m_lezen;
};
}  // namespace

ClsFoutBestandssysteem::ClsFoutBestandssysteem() : m_onder(nsBestandssysteem::installeer(this)) {}

ClsFoutBestandssysteem::~ClsFoutBestandssysteem() { nsBestandssysteem::installeer(m_onder); }

void ClsFoutBestandssysteem::faalOpenen(const QString &padDeel, int fout) {
    QMutexLocker lock(&m_mutex);
    m_openen.append({padDeel, fout});
}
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
void ClsFoutBestandssysteem::zetVrijeRuimte(qint64 bytes) {
    QMutexLocker lock(&m_mutex);
    m_vrijeRuimte = bytes;
}
void ClsFoutBestandssysteem::herstel() {
    QMutexLocker lock(&m_mutex);
    for (auto *lijst : {&m_openen, &m_schrijven, &m_lezen, &m_hernoemen, &m_verwijderen, &m_attributen, &m_kopieren})
        lijst->clear();
    m_vrijeRuimte = -2;
}

const ClsFoutBestandssysteem::Regel *ClsFoutBestandssysteem::zoek(const QList<Regel> &regels,
                                                                  const QString &pad) const {
    for (const Regel &r : regels)
        if (pad.contains(r.padDeel))
            return &r;
    return nullptr;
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
        if (const Regel *r = zoek(m_schrijven, pad))
            schrijfBudget = r->bytes;
        if (const Regel *r = zoek(m_lezen, pad))
            leesBudget = r->bytes;
    }
    auto stroom = m_onder->open(pad, toegang, delen, aanmaak);
    if (!stroom || (schrijfBudget < 0 && leesBudget < 0))
        return stroom;
    return std::make_unique<ClsBegrensdeStroom>(std::move(stroom), schrijfBudget, leesBudget);
}

bool ClsFoutBestandssysteem::zetAttributen(const QString &pad, quint32 attributen) {
    {
        QMutexLocker lock(&m_mutex);
        if (zoek(m_attributen, pad)) {
            errno = EIO;
            return false;
        }
    }
    return m_onder->zetAttributen(pad, attributen);
}

bool ClsFoutBestandssysteem::hernoem(const QString &oud, const QString &nieuw) {
    {
        QMutexLocker lock(&m_mutex);
        if (zoek(m_hernoemen, oud) || zoek(m_hernoemen, nieuw)) {
            errno = EIO;
            return false;
        }
    }
    return m_onder->hernoem(oud, nieuw);
}

bool ClsFoutBestandssysteem::vervang(const QString &bron, const QString &doel) {
    {
        QMutexLocker lock(&m_mutex);
        if (zoek(m_hernoemen, bron) || zoek(m_hernoemen, doel)) {
            errno = EIO;
            return false;
        }
    }
    return m_onder->vervang(bron, doel);
}

bool ClsFoutBestandssysteem::verwijder(const QString &pad) {
    {
        QMutexLocker lock(&m_mutex);
        if (zoek(m_verwijderen, pad)) {
            errno = EIO;
            return false;
        }
    }
    return m_onder->verwijder(pad);
}

bool ClsFoutBestandssysteem::kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) {
    {
        QMutexLocker lock(&m_mutex);
        if (zoek(m_kopieren, bron) || zoek(m_kopieren, doel)) {
            errno = EIO;
            return false;
        }
    }
    return m_onder->kopieer(bron, doel, faalAlsBestaat);
}

qint64 ClsFoutBestandssysteem::vrijeRuimte(const QString &pad) {
    {
        QMutexLocker lock(&m_mutex);
        if (m_vrijeRuimte != -2)
            return m_vrijeRuimte;
    }
    return m_onder->vrijeRuimte(pad);
}
