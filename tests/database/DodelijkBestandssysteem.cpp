/*
 * Puts one gate, mag(), between the program and the file system installed before, so that a test
 * can stop all changes of the disk at a chosen point. Reads pass straight through, also after that
 * point. An open for anything but reading asks the gate first and returns a wrapped stream, which
 * asks again before each write, resize and sync. These streams hold a reference to the file system
 * for its counter and its dead flag, so it must outlive them.
 */
#include "DodelijkBestandssysteem.h"

#include <cerrno>

namespace {
// A stream opened for writing: its writes are changes of the disk too.
class DodelijkeStroom final : public ClsStroom {
public:
    DodelijkeStroom(std::unique_ptr<ClsStroom> onder, DodelijkBestandssysteem &fs, QString pad)
        : m_onder(std::move(onder)), m_fs(fs), m_pad(std::move(pad)) {}
    qint64 lees(void *doel, qint64 aantal) override { return m_onder->lees(doel, aantal); }
    qint64 schrijf(const void *bron, qint64 aantal) override {
        if (!m_fs.mag(m_pad)) {
            errno = EIO;
            return -1;
        }
        return m_onder->schrijf(bron, aantal);
    }
    qint64 zoek(qint64 positie, eZoekVanaf vanaf) override { return m_onder->zoek(positie, vanaf); }
    qint64 positie() override { return m_onder->positie(); }
    qint64 grootte() override { return m_onder->grootte(); }
    bool zetGrootte(qint64 grootte) override { return m_fs.mag(m_pad) && m_onder->zetGrootte(grootte); }
    // A kill loses nothing that reached the operating system: the sync only counts as a change, and
    // is left out, which keeps hundreds of kills quick.
    bool synchroniseer() override { return m_fs.mag(m_pad); }
    bool vergrendel() override { return m_onder->vergrendel(); }
    QString pad() const override { return m_onder->pad(); }

private:
    std::unique_ptr<ClsStroom> m_onder;
    DodelijkBestandssysteem &m_fs;
    QString m_pad;
};
} // namespace

// Installing returns the previous file system, which the destructor puts back; nested instances
// therefore have to end in reverse order.
DodelijkBestandssysteem::DodelijkBestandssysteem(Keuze sterf)
    : m_onder(nsBestandssysteem::installeer(this)), m_sterf(std::move(sterf)) {
}

DodelijkBestandssysteem::~DodelijkBestandssysteem() {
    nsBestandssysteem::installeer(m_onder);
}

bool DodelijkBestandssysteem::mag(const QString &pad) {
    // Tested before telt, so that once dead even uncounted changes are refused.
    if (dood) {
        errno = EIO;
        return false;
    }
    if (!telt)
        return true;
    // Asked with the number this change would get. When dying at 3, two changes pass, the third is
    // refused and wijzigingen stays 2.
    if (m_sterf(wijzigingen + 1, pad)) {
        dood = true;
        errno = EIO;
        return false;
    }
    ++wijzigingen;
    return true;
}

std::unique_ptr<ClsStroom> DodelijkBestandssysteem::open(const QString &p, eToegang t, eDelen d, eAanmaak a) {
    if (t == eToegang::Lezen)
        return m_onder->open(p, t, d, a);
    if (!mag(p))
        return nullptr;
    auto stroom = m_onder->open(p, t, d, a);
    if (!stroom)
        return nullptr;
    return std::make_unique<DodelijkeStroom>(std::move(stroom), *this, p);
}
