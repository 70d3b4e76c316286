// The real file system behind the interface, every call passed on: a test's file system derives
// from it and changes only the calls it watches or bends.
#pragma once

#include "platform/ClsLinuxBestandssysteem.h"
#include "platform/IBestandssysteem.h"

// The work is done by a member, not a base class. Calls that m_echt makes on itself therefore do
// not pass through a derived class: an override of open() sees the opens of the code under test,
// not one made inside kopieer().
class ClsDoorgeefbestandssysteem : public IBestandssysteem {
public:
    // The caller gets the real stream, so reads and writes on it are not seen here unless an
    // override wraps it.
    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override {
        return m_echt.open(p, t, d, a);
    }
    ClsBestandInfo info(const QString &p) override { return m_echt.info(p); }
    quint32 leesAttributen(const QString &p) override { return m_echt.leesAttributen(p); }
    bool zetAttributen(const QString &p, quint32 w) override { return m_echt.zetAttributen(p, w); }
    bool hernoem(const QString &o, const QString &n) override { return m_echt.hernoem(o, n); }
    bool vervang(const QString &o, const QString &n) override { return m_echt.vervang(o, n); }
    bool verwijder(const QString &p) override { return m_echt.verwijder(p); }
    bool verwijderGehouden(const QString &p) override { return m_echt.verwijderGehouden(p); }
    bool kopieer(const QString &b, const QString &d, bool f) override { return m_echt.kopieer(b, d, f); }
    bool maakMap(const QString &p) override { return m_echt.maakMap(p); }
    bool verwijderMap(const QString &p) override { return m_echt.verwijderMap(p); }
    QList<ClsMapItem> lijstMap(const QString &m) override { return m_echt.lijstMap(m); }
    qint64 vrijeRuimte(const QString &p) override { return m_echt.vrijeRuimte(p); }

protected:
    // Protected, so that a derived class can reach the real file system without going through its
    // own overrides.
    ClsLinuxBestandssysteem m_echt;
};
