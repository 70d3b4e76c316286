// A file system that fails on command, for crash and failure tests: it forwards to the file system that
// was installed before it and installs itself for as long as it lives.
#pragma once

#include "platform/IBestandssysteem.h"

#include <QMutex>

class ClsFoutBestandssysteem final : public IBestandssysteem {
public:
    ClsFoutBestandssysteem();
    ~ClsFoutBestandssysteem() override;

    // A rule applies to every path that contains the given text; errno is EIO unless said otherwise.
    void faalOpenen(const QString &padDeel, int fout = EIO);
    // Streams opened for the path accept `bytes` bytes in all, then every write fails (ENOSPC).
    void faalSchrijvenNa(const QString &padDeel, qint64 bytes);
    // Streams opened for the path deliver `bytes` bytes in all, then every read fails.
    void faalLezenNa(const QString &padDeel, qint64 bytes);
    void faalHernoemen(const QString &padDeel);  // as source or as target
    void faalVerwijderen(const QString &padDeel);
    void faalAttributen(const QString &padDeel);
    void faalKopieren(const QString &padDeel);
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
    bool maakMap(const QString &pad) override { return m_onder->maakMap(pad); }
    bool verwijderMap(const QString &pad) override { return m_onder->verwijderMap(pad); }
    QList<ClsMapItem> lijstMap(const QString &map) override { return m_onder->lijstMap(map); }
    qint64 vrijeRuimte(const QString &pad) override;

private:
    struct Regel {
        QString padDeel;
        int fout = EIO;
        qint64 bytes = -1;
    };
    const Regel *zoek(const QList<Regel> &regels, const QString &pad) const;

    IBestandssysteem *m_onder;
    mutable QMutex m_mutex;
    QList<Regel> m_openen, m_schrijven, m_lezen, m_hernoemen, m_verwijderen, m_attributen, m_kopieren;
    qint64 m_vrijeRuimte = -2;
};
