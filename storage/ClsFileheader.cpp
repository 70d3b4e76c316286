/*
 * Converts the header between its five words in memory and 20 little-endian bytes on any host; the
 * reserved words pass through both ways, so reading and rewriting keeps them.
 */
#include "storage/ClsFileheader.h"

#include <QtEndian>

void ClsFileheader::schrijfNaar(std::span<quint8, grootte> doel) const {
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint32>(gereserveerd[i], doel.data() + 4 * i);
    qToLittleEndian<quint32>(aantalVerwijderd, doel.data() + positieAantalVerwijderd);
}

void ClsFileheader::leesVan(std::span<const quint8, grootte> bron) {
    for (int i = 0; i < 4; ++i)
        gereserveerd[i] = qFromLittleEndian<quint32>(bron.data() + 4 * i);
    aantalVerwijderd = qFromLittleEndian<quint32>(bron.data() + positieAantalVerwijderd);
}
