// A stream over an open file descriptor, opened with an access and a sharing mode.
#pragma once

#include "platform/IBestandssysteem.h"

class ClsBestandStroom final : public ClsStroom {
public:
    // nullptr with errno set when the file cannot be opened or the sharing of another open refuses it.
    // A write access to a read-only file is refused (EACCES) as it is on the original platform.
    static std::unique_ptr<ClsBestandStroom> open(const QString &pad, eToegang toegang, eDelen delen,
                                                  eAanmaak aanmaak);
    // open(2) of a regular file (or a link to one) that never blocks: -1 with errno EISDIR for a
    // folder and ENXIO for a named pipe, socket or device, which are closed again unread.
    static int openGewoonBestand(const QByteArray &naam, int vlaggen);
    ~ClsBestandStroom() override;
    ClsBestandStroom(const ClsBestandStroom &) = delete;
    ClsBestandStroom &operator=(const ClsBestandStroom &) = delete;

    // A stream opened for writing only cannot be read (EBADF), and one opened for reading cannot be written.
    qint64 lees(void *doel, qint64 aantal) override;
    qint64 schrijf(const void *bron, qint64 aantal) override;
    qint64 zoek(qint64 positie, eZoekVanaf vanaf = eZoekVanaf::Begin) override;
    qint64 positie() override;
    qint64 grootte() override;
    bool zetGrootte(qint64 grootte) override;
    bool synchroniseer() override;
    bool vergrendel() override;
    QString pad() const override { return m_pad; }
    bool isNogOpPad() const override;

private:
    ClsBestandStroom(int fd, QString pad, eToegang toegang) : m_fd(fd), m_pad(std::move(pad)), m_toegang(toegang) {}
    void markeerGeschreven();

    int m_fd;
    QString m_pad;
    eToegang m_toegang;
    bool m_geschreven = false;
};
