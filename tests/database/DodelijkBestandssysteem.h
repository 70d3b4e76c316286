// A file system that kills the program at a chosen change of the disk: from that change on nothing
// reaches the disk any more, as when the process is killed there.
#pragma once

#include "platform/nsBestandssysteem.h"

#include <functional>
#include <memory>

// Forwards to the file system installed before it and counts every change: an open for writing, a
// write, resize or sync of a stream opened so, an attribute change, a rename, a delete, a copy, a
// new or removed folder. From the change that `sterf` picks (given its number, from 1, and the path)
// on, every change fails without touching the disk: whatever the disk holds then is what the next
// start finds, as after a kill there. The program runs on meanwhile; nothing of it reaches the disk.
// Installs itself while it lives.
class DodelijkBestandssysteem final : public IBestandssysteem {
public:
    using Keuze = std::function<bool(int nummer, const QString &pad)>;
    explicit DodelijkBestandssysteem(Keuze sterf);
    // Dies before the n-th change (never for 0).
    explicit DodelijkBestandssysteem(int n) : DodelijkBestandssysteem([n](int i, const QString &) { return i == n; }) {}
    ~DodelijkBestandssysteem() override;

    bool dood = false;
    bool telt = true;    // while false, changes reach the disk uncounted

    int wijzigingen = 0; // counted so far, the fatal one not included

    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override;
    ClsBestandInfo info(const QString &p) override { return m_onder->info(p); }
    quint32 leesAttributen(const QString &p) override { return m_onder->leesAttributen(p); }
    bool zetAttributen(const QString &p, quint32 a) override { return mag(p) && m_onder->zetAttributen(p, a); }
    bool hernoem(const QString &o, const QString &n) override { return mag(o) && m_onder->hernoem(o, n); }
    bool vervang(const QString &b, const QString &d) override { return mag(d) && m_onder->vervang(b, d); }
    bool verwijder(const QString &p) override { return mag(p) && m_onder->verwijder(p); }
    bool kopieer(const QString &b, const QString &d, bool f) override { return mag(d) && m_onder->kopieer(b, d, f); }
    bool maakMap(const QString &p) override { return mag(p) && m_onder->maakMap(p); }
    bool verwijderMap(const QString &p) override { return mag(p) && m_onder->verwijderMap(p); }
    QList<ClsMapItem> lijstMap(const QString &m) override { return m_onder->lijstMap(m); }
    qint64 vrijeRuimte(const QString &p) override { return m_onder->vrijeRuimte(p); }

    // Whether the change to the path may reach the disk: false from the fatal one on.
    bool mag(const QString &pad);

private:
    IBestandssysteem *m_onder;
    Keuze m_sterf;
};
