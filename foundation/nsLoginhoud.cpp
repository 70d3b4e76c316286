// Reading a log file for the log window.
#include "foundation/nsLoginhoud.h"

#include <QFile>
#include <QStringDecoder>

namespace nsLoginhoud {
namespace {
const QString kRegeleinde = QStringLiteral("\r\n");

// The bytes from the offset up to the end offset, both made even: every unit of the file starts
// at an even offset.
QString leesStuk(QFile &bestand, qint64 van, qint64 tot) {
    van &= ~qint64(1);
    if (!bestand.seek(van))
        return {};
    QStringDecoder utf16(QStringDecoder::Utf16LE);
    QString tekst = utf16(bestand.read((tot & ~qint64(1)) - van));
    if (van == 0 && tekst.startsWith(QChar(0xFEFF)))
        tekst.remove(0, 1);
    return tekst;
}
} // namespace

QString lees(const QString &pad, qint64 kop, qint64 staart) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return {};
    const qint64 grootte = bestand.size();
    QString tekst;
    if (grootte <= kop + staart) {
        tekst = leesStuk(bestand, 0, grootte);
    } else {
        QString begin = leesStuk(bestand, 0, kop);
        begin.truncate(qMax(0, begin.lastIndexOf(kRegeleinde)));
        QString einde = leesStuk(bestand, grootte - staart, grootte);
        // The piece starts inside a line: from the next one.
        const qsizetype regel = einde.indexOf(kRegeleinde);
        einde = regel < 0 ? QString() : einde.mid(regel + kRegeleinde.size());
        const qint64 weg = grootte - 2 - (qint64(begin.size()) + einde.size()) * 2;
        const QString mb = QString::number(double(weg) / (1 << 20), 'f', 1).replace(u'.', u',');
        tekst = begin + kRegeleinde + QStringLiteral("[... %1 MB van het log niet getoond ...]").arg(mb) +
                kRegeleinde + einde;
    }
    if (tekst.endsWith(kRegeleinde))
        tekst.chop(kRegeleinde.size());
    return tekst.replace(kRegeleinde, QStringLiteral("\n"));
}
} // namespace nsLoginhoud
