// The real file system, with the behaviour of the original platform that the program counts on.
#pragma once

#include "platform/IBestandssysteem.h"

class ClsLinuxBestandssysteem final : public IBestandssysteem {
public:
    std::unique_ptr<ClsStroom> open(const QString &pad, eToegang toegang, eDelen delen,
                                    eAanmaak aanmaak) override;
    ClsBestandInfo info(const QString &pad) override;
    // Files: read-only is the owner's write bit; the other bits come from the stored word (archive
    // when none was ever stored, as for a new file). Folders keep their write bit whatever the word says.
    quint32 leesAttributen(const QString &pad) override;
    bool zetAttributen(const QString &pad, quint32 attributen) override;
    bool hernoem(const QString &oud, const QString &nieuw) override;
    bool vervang(const QString &bron, const QString &doel) override;
    bool verwijderGehouden(const QString &pad) override;
    bool verwijder(const QString &pad) override;
    bool kopieer(const QString &bron, const QString &doel, bool faalAlsBestaat) override;
    bool maakMap(const QString &pad) override;
    bool verwijderMap(const QString &pad) override;
    QList<ClsMapItem> lijstMap(const QString &map) override;
    qint64 vrijeRuimte(const QString &pad) override;

    int openOnder(int mapFd, const QByteArray &naam, int vlaggen, unsigned modus) override;
    qint64 schrijfOp(int fd, const void *bron, qint64 aantal) override;
    qint64 leesVan(int fd, void *doel, qint64 aantal) override;
    bool synchroniseerOp(int fd, bool heelBestandssysteem) override;
    bool maakMapOnder(int mapFd, const QByteArray &naam, unsigned modus) override;
    bool verwijderOnder(int mapFd, const QByteArray &naam, bool isMap) override;
    bool hernoemOnder(int vanMap, const QByteArray &van, int naarMap, const QByteArray &naar,
                      unsigned vlaggen) override;
    void sluitOp(int fd) override;
};
