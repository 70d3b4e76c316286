// A byte stream: the common face of file streams and memory streams.
#pragma once

#include <QByteArray>
#include <QString>

enum class eZoekVanaf { Begin, Huidig, Eind };

class ClsStroom {
public:
    virtual ~ClsStroom() = default;

    // The bytes actually transferred: fewer than asked at the end of the data or when the medium is
    // full, -1 on an error (errno tells which). Never silently short: callers compare the count.
    virtual qint64 lees(void *doel, qint64 aantal) = 0;
    virtual qint64 schrijf(const void *bron, qint64 aantal) = 0;
    // The new position, or -1 when it cannot be taken (before the start, or an error).
    virtual qint64 zoek(qint64 positie, eZoekVanaf vanaf = eZoekVanaf::Begin) = 0;
    virtual qint64 positie() = 0;
    // The size in bytes, -1 on an error; the position does not move.
    virtual qint64 grootte() = 0;
    // Cuts or extends (with zeros) the stream to the size; the position stays where it was.
    virtual bool zetGrootte(qint64 grootte) = 0;
    // Makes the written bytes durable (a no-op for memory).
    virtual bool synchroniseer() { return true; }
    // Holds the stream's lock, the mark that a file is in use; false when another holder has it or
    // the stream cannot be locked. Released when the stream is closed.
    virtual bool vergrendel() { return false; }
    // The file behind the stream, empty for memory.
    virtual QString pad() const { return {}; }
    // Whether the file this stream holds is still the one at its path: not deleted, and not replaced
    // by another since it was opened. A stream without a file says true.
    virtual bool isNogOpPad() const { return true; }

    // Exactly `aantal` bytes, or EKwendelFout (InvoerUitvoer) naming the file.
    void leesPrecies(void *doel, qint64 aantal);
    void schrijfPrecies(const void *bron, qint64 aantal);
    void schrijfPrecies(const QByteArray &bytes) { schrijfPrecies(bytes.constData(), bytes.size()); }
    // Everything from the current position to the end.
    QByteArray leesRest();
    // Copies `aantal` bytes (all the rest with -1) from `bron` in blocks; the count copied.
    qint64 kopieerVan(ClsStroom &bron, qint64 aantal = -1, qint64 blokgrootte = 1 << 16);
};
