// Shared helpers of the record-file tests: a temporary folder, raw file bytes, records with a pattern.
#pragma once

#include "storage/Recordbestanden.h"

#include "foundation/TFrmLog.h"
#include "platform/Bestandsattributen.h"
#include "platform/nsBestandssysteem.h"
#include "support/Bestandsinhoud.h"
#include "support/TijdelijkeMap.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

#include "support/QStringAfdruk.h"

// Readable failure output for bytes.
inline void PrintTo(const QByteArray &b, std::ostream *os) {
    *os << b.toHex(' ').toStdString();
}

// A group record (20 bytes, slot 24) whose bytes are all `waarde`: small enough to write out whole.
inline ClsGroepRecord groep(quint8 waarde) {
    const quint32 woord = waarde * 0x01010101u;
    ClsGroepRecord r;
    r.id = r.naam = r.vlaggen = r.soortwoord = r.gereserveerd = woord;
    return r;
}

inline QByteArray leesBytes(const QString &pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's bytes, also when it is read-only, and leaves it read-only as the program does.
inline void schrijfBytes(const QString &pad, const QByteArray &bytes) {
    nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_NORMAL);
    ASSERT_TRUE(nsBestandsinhoud::schrijf(pad, bytes));
    nsBestandssysteem::zetAttributen(pad, FILE_ATTRIBUTE_READONLY);
}

inline QByteArray woord(quint32 w) {
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(w, b.data());
    return b;
}

// A header with the given deleted-record counter.
inline QByteArray header(quint32 verwijderd = 0) {
    return QByteArray(16, '\0') + woord(verwijderd);
}

// One slot of the group file: status word, then 20 bytes of `waarde`.
inline QByteArray groepslot(quint8 waarde, quint32 status = 0) {
    return woord(status) + QByteArray(20, static_cast<char>(waarde));
}

inline quint32 attributen(const QString &pad) {
    return nsBestandssysteem::leesAttributen(pad);
}

// The tree's log file for as long as the object lives: shows what reaches the file whatever the
// detailed-logging switch says.
class LogBestand {
public:
    explicit LogBestand(const QString &pad) : m_pad(pad) { TFrmLog::OpenLog(pad); }
    ~LogBestand() { TFrmLog::HerstelStandaardLog(); }
    // The texts of the lines, without their date, time and thread prefix.
    QStringList teksten() const {
        const QByteArray bytes = leesBytes(m_pad);
        const QString tekst = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                                 (bytes.size() - 2) / 2);
        QStringList r;
        for (const QString &regel : tekst.split("\r\n", Qt::SkipEmptyParts))
            r << regel.mid(regel.indexOf(" -> ") + 4);
        return r;
    }

private:
    QString m_pad;
};

using ClsGroepbestand = ClsBestandMetDatarecords<ClsGroepRecord>;

// A group file in a fresh folder, in the mode of the test's parameter where there is one.
class RecordbestandTest : public ::testing::Test {
protected:
    TijdelijkeMap map;
    QString naam = map.pad("boom_gr.kwl");
};
