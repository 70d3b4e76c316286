// A file system that "crashes" at a chosen change of the disk, for tests of what a crash leaves.
#pragma once

#include "platform/nsBestandssysteem.h"

// Stands for a crash: thrown by the file system at the chosen change, it is no failure the program
// handles, so whatever the disk holds at that moment is what the next start finds.
struct Crash {};

// Forwards to the file system installed before it and throws Crash before its n-th change of the
// disk (an open for writing, a rename, a delete, an attribute change ...); installs itself while
// it lives.
class CrashBestandssysteem final : public IBestandssysteem {
public:
    explicit CrashBestandssysteem(int n) : m_onder(nsBestandssysteem::installeer(this)), m_n(n) {}
    ~CrashBestandssysteem() override { nsBestandssysteem::installeer(m_onder); }
    bool gecrasht = false;

    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override {
        if (t != eToegang::Lezen)
            stap();
        return m_onder->open(p, t, d, a);
    }
    ClsBestandInfo info(const QString &p) override { return m_onder->info(p); }
    quint32 leesAttributen(const QString &p) override { return m_onder->leesAttributen(p); }
    bool zetAttributen(const QString &p, quint32 a) override { return stap(), m_onder->zetAttributen(p, a); }
    bool hernoem(const QString &o, const QString &n) override { return stap(), m_onder->hernoem(o, n); }
    bool vervang(const QString &b, const QString &d) override { return stap(), m_onder->vervang(b, d); }
    bool verwijder(const QString &p) override { return stap(), m_onder->verwijder(p); }
    bool kopieer(const QString &b, const QString &d, bool f) override {
        return stap(), m_onder->kopieer(b, d, f);
    }
    bool maakMap(const QString &p) override { return stap(), m_onder->maakMap(p); }
    bool verwijderMap(const QString &p) override { return stap(), m_onder->verwijderMap(p); }
    QList<ClsMapItem> lijstMap(const QString &m) override { return m_onder->lijstMap(m); }
    qint64 vrijeRuimte(const QString &p) override { return m_onder->vrijeRuimte(p); }

private:
    void stap() {
        if (--m_n == 0) {
            gecrasht = true;
            throw Crash{};
        }
    }
    IBestandssysteem *m_onder;
    int m_n;
};
