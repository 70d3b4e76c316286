// A file system that fails on command, for crash and failure tests: it forwards to the file system that
// was installed before it and installs itself for as long as it lives.
#pragma once

#include "platform/IBestandssysteem.h"

#include <QHash>
#include <QMutex>
#include <memory>

class ClsFoutBestandssysteem final : public IBestandssysteem {
public:
    ClsFoutBestandssysteem();
    ~ClsFoutBestandssysteem() override;

    // A rule applies to every path that contains the given text (a descriptor's path is read from
    // the system); errno is EIO unless said otherwise. Rules on writes and reads hold for the streams
    // and descriptors opened while they stand.
    void faalOpenen(const QString &padDeel, int fout = EIO);
    // Streams and descriptors opened for the path accept `bytes` bytes in all, then every write
    // fails (ENOSPC).
    void faalSchrijvenNa(const QString &padDeel, qint64 bytes);
    // Streams opened for the path deliver `bytes` bytes in all, then every read fails.
    void faalLezenNa(const QString &padDeel, qint64 bytes);
    void faalHernoemen(const QString &padDeel);  // as source or as target
    void faalVerwijderen(const QString &padDeel);
    void faalAttributen(const QString &padDeel);
    void faalKopieren(const QString &padDeel);
    // A folder that may not be written, even by the superuser: every change below the path (an open
    // to write or create, a rename, a delete, a new folder, attributes) is refused with EACCES.
    void faalAlleenLezen(const QString &padDeel);
    // A new folder at the path is refused with the error (a full disk: ENOSPC); one that is there stays.
    void faalMapMaken(const QString &padDeel, int fout = ENOSPC);
    // A disk that fills up: after `opdrachten` more write calls, in any stream or descriptor opened
    // from now on, every write fails (ENOSPC). -1 lets the disk be as it is again.
    void vulSchijfNa(qint64 opdrachten);
    // Whether a write has met the full disk since vulSchijfNa.
    bool isSchijfVolGeraakt() const;
    void zetVrijeRuimte(qint64 bytes);  // -2 answers from the real file system again
    void herstel();                     // forget every rule

    std::unique_ptr<ClsStroom> open(const QString &pad, eToegang toegang, eDelen delen,
                                    eAanmaak aanmaak) override;
    ClsBestandInfo info(const QString &pad) override { return m_onder->info(pad); }
    quint32 leesAttributen(const QString &pad) override { return m_onder->leesAttributen(pad); }
    bool zetAttributen(const QString &pad, quint32 attributen) override;
    bool hernoem(const QString &oud, const QString &nieuw) override;
    bool vervang(const QString &bron, const QString &doel) override;
    bool verwijder(const QString &pad) override;
    bool kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) override;
    bool maakMap(const QString &pad) override;
    bool verwijderMap(const QString &pad) override;
    QList<ClsMapItem> lijstMap(const QString &map) override { return m_onder->lijstMap(map); }
    qint64 vrijeRuimte(const QString &pad) override;

    int openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) override;
    qint64 schrijfOp(int fd, const void *bron, qint64 aantal) override;
    qint64 leesVan(int fd, void *doel, qint64 aantal) override { return m_onder->leesVan(fd, doel, aantal); }
    bool synchroniseerOp(int fd, bool heelBestandssysteem) override {
        return m_onder->synchroniseerOp(fd, heelBestandssysteem);
    }
    bool maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus) override;
    bool verwijderOnder(int mapFd, const QByteArray &naam, bool isMap) override;
    bool hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                      unsigned vlaggen) override;
    void sluitOp(int fd) override;

    // The filling disk, shared with the streams handed out, which may outlive this file system.
    struct Schijf;

private:
    struct Regel {
        QString padDeel;
        int fout = EIO;
        qint64 bytes = -1;
    };
    // A descriptor opened with a write budget, known by its file so that a number the system gives
    // out again after a close elsewhere does not inherit the budget.
    struct Descriptor {
        qint64 budget = -1;
        quint64 apparaat = 0, inode = 0;
        bool telt = false;  // opened while the disk fills up
    };
    const Regel *zoek(const QList<Regel> &regels, const QString &pad) const;
    bool weiger(const QList<Regel> &regels, const QString &pad, int fout) const;
    bool isAlleenLezen(const QString &pad) const { return weiger(m_alleenLezen, pad, EACCES); }
    bool weigerMap(const QString &pad) const;

    IBestandssysteem *m_onder;
    mutable QMutex m_mutex;
    QList<Regel> m_openen, m_schrijven, m_lezen, m_hernoemen, m_verwijderen, m_attributen, m_kopieren, m_alleenLezen,
        m_mappen;
    QHash<int, Descriptor> m_descriptoren;
    qint64 m_vrijeRuimte = -2;
    std::shared_ptr<Schijf> m_schijf;
};
