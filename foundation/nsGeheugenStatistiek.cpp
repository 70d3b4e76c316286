/*
 * Formats one snapshot of the pool's counters as tab-separated rows and writes that text to a
 * newly made file, returning early when the file cannot be made or opened.
 */
#include "foundation/nsGeheugenStatistiek.h"

#include "foundation/nsBestand.h"
#include "foundation/nsGeheugen.h"
#include "foundation/nsKwendelFolder.h"
#include "platform/nsBestandssysteem.h"

#include <QtEndian>

QString nsGeheugen::statistiekTekst() {
    const Statistiek tellers = statistiek();
    QString tekst = QStringLiteral("\tB\tR\tV\tA\r\n\r\n");
    for (int k = 0; k < aantalKlassen; ++k) {
        const Teller &t = tellers[k];
        // Columns follow the header's order, not that of Teller's fields: class 3 starts with 8,
        // class 21 with a label because it has no single size.
        tekst += QString::number(k) + u'\t' +
                 (k == aantalKlassen - 1 ? QStringLiteral("De rest") : QString::number(quint32(1) << k)) + u'\t' +
                 QString::number(t.gereserveerd) + u'\t' + QString::number(t.vrijgegeven) + u'\t' +
                 QString::number(t.aangemaakt) + "\r\n";
    }
    return tekst;
}

void nsGeheugen::schrijfStatistiek(const QString &bestandsnaam) {
    const QString pad = nsKwendelFolder::basismap() + bestandsnaam;
    nsBestand::verwijderBestand(pad);
    if (!nsBestand::maakLeegBestand(pad))
        return;
    auto stroom = nsBestandssysteem::probeerOpen(pad, eToegang::Schrijven, eDelen::Lezers);
    if (!stroom)
        return;
    const QString tekst = statistiekTekst();
    // Two bytes per UTF-16 unit, so the conversion below fills the uninitialised array exactly.
    QByteArray bytes(tekst.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(tekst.utf16(), tekst.size(), bytes.data());
    stroom->schrijf(bytes.constData(), bytes.size());
}
