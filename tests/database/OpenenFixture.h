// Opening and closing trees made through the program in a temporary folder, and a second real
// process of this test program that holds a tree open, or is killed while it does.
#pragma once

#include "StamboomFixture.h"

#include "foundation/nsStamboomBestand.h"
#include "platform/nsBestandssysteem.h"

#include <QProcess>
#include <QStringList>
#include <memory>

inline ClsPersoonRecord persoonMetId(quint32 id) {
    ClsPersoonRecord r;
    r.id = id;
    return r;
}

// While it lives, the disk stands still: streams open and close, but no attribute, name or file
// changes, as when the process holding them dies.
class BevrorenBestandssysteem final : public IBestandssysteem {
public:
    BevrorenBestandssysteem() : m_onder(nsBestandssysteem::installeer(this)) {}
    ~BevrorenBestandssysteem() override { nsBestandssysteem::installeer(m_onder); }
    std::unique_ptr<ClsStroom> open(const QString &p, eToegang t, eDelen d, eAanmaak a) override {
        return m_onder->open(p, t, d, a);
    }
    ClsBestandInfo info(const QString &p) override { return m_onder->info(p); }
    quint32 leesAttributen(const QString &p) override { return m_onder->leesAttributen(p); }
    bool zetAttributen(const QString &, quint32) override { return true; }
    bool hernoem(const QString &, const QString &) override { return false; }
    bool vervang(const QString &, const QString &) override { return false; }
    bool verwijder(const QString &) override { return false; }
    bool kopieer(const QString &, const QString &, bool) override { return false; }
    bool maakMap(const QString &) override { return false; }
    bool verwijderMap(const QString &) override { return false; }
    QList<ClsMapItem> lijstMap(const QString &m) override { return m_onder->lijstMap(m); }
    qint64 vrijeRuimte(const QString &p) override { return m_onder->vrijeRuimte(p); }

private:
    IBestandssysteem *m_onder;
};

class OpenenTest : public StamboomTest {
protected:
    // A new tree at `pad`, and a closed database object for it.
    std::unique_ptr<ClsDatabase> nieuwGesloten(qint32 modus = directeModus) {
        maakNieuw();
        return std::make_unique<ClsDatabase>(pad, modus);
    }
    std::unique_ptr<ClsDatabase> geopend(qint32 modus = directeModus) {
        auto db = std::make_unique<ClsDatabase>(pad, modus);
        EXPECT_TRUE(db->openStamboom(false));
        return db;
    }
    // The texts of every box shown so far.
    QStringList boxen() const {
        QStringList teksten;
        for (const ClsVraagopdracht &o : dialoog.getoond())
            teksten << o.tekst;
        return teksten;
    }
    // Leaves the tree as a crashed run would: no lock, no open streams, and every file and attribute
    // on disk as it is (closing a member would make it read-only, a crash does not).
    static void laatAchterAlsCrash(std::unique_ptr<ClsDatabase> db) {
        BevrorenBestandssysteem bevroren;
        sluitLeden(*db);
        db->slot.reset();
        db->isOpen = false;
    }
    QString werkmap() const { return nsBestand::werkmap(pad); }
};

// This test program started again, running only KindProces.HoudtStamboomOpen: it opens the tree,
// appends the person with the given id without saving, says so through a file in `map` (which also
// holds its temporary folders) and waits to be killed.
class KindProces {
public:
    KindProces(const QString &stamboom, quint32 persoonId, const QString &map);
    ~KindProces();
    // Waits until the child has the tree open; false when it ended or took too long.
    bool wachtTotOpen();
    void dood(); // SIGKILL, and wait for the end

private:
    QProcess m_proces;
    QString m_klaar;
};
