/*
 * Splits a container into its entries, reading for each a little-endian name length, the name in
 * 16-bit units, a content length and the content, until fewer than four bytes remain.
 */
#include "StamboomFixture.h"

#include <QDir>

QList<ClsContaineringang> leesIngangen(const QByteArray &c) {
    QList<ClsContaineringang> lijst;
    qsizetype p = 1956;
    while (p + 4 <= c.size()) {
        const quint32 n = qFromLittleEndian<quint32>(c.constData() + p);
        p += 4;
        QString naam(n, Qt::Uninitialized);
        qFromLittleEndian<quint16>(c.constData() + p, n, naam.data());
        p += 2 * n;
        const quint32 l = qFromLittleEndian<quint32>(c.constData() + p);
        p += 4;
        lijst.append({naam, c.mid(p, l)});
        p += l;
    }
    return lijst;
}
