// The first bytes of a family-tree file as the tree finder reads them: the first word, the version
// number in the header and the person count at byte 1180.
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace nsStamboomkop {
inline QByteArray maak(quint32 woord, quint32 versie, quint32 personen) {
    QByteArray b(2048, '\0');
    qToLittleEndian(woord, b.data());
    qToLittleEndian(versie, b.data() + (woord == 999 ? 840 : 916));
    qToLittleEndian(personen, b.data() + 1180);
    return b;
}
} // namespace nsStamboomkop
