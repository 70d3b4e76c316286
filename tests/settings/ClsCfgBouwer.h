// Builds a legacy settings file of 10,900 bytes field by field, for the import tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

// Every field starts at 0; the head, the tail and the ranges the import does not read hold `vulling`,
// so that a reader that strays into them gets a value no test expects.
class ClsCfgBouwer {
public:
    explicit ClsCfgBouwer(char vulling = '\xEE');

    // A little-endian int32 at the file offset, or several one after the other.
    ClsCfgBouwer &getal(qint64 offset, qint32 waarde);
    ClsCfgBouwer &getallen(qint64 offset, std::initializer_list<qint32> waarden);
    ClsCfgBouwer &byte(qint64 offset, quint8 waarde);
    // Bit `bit` of the flag word at the offset.
    ClsCfgBouwer &bit(qint64 woord, int bit, bool aan = true);
    // The bytes of an 8-bit text, followed by NUL bytes up to the field's width (none when it fills it).
    ClsCfgBouwer &tekst(qint64 offset, qsizetype breedte, const QByteArray &ansi);
    // Fills the ranges that are not read with another byte.
    ClsCfgBouwer &vulOngelezen(char vulling);

    const QByteArray &bytes() const { return m_bytes; }
    // Writes the file; a size other than 10,900 cuts or extends the bytes.
    void schrijf(const QString &pad, qint64 grootte = 10900) const;

private:
    QByteArray m_bytes;
};
