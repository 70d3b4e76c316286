// The value-add record's bytes.
#include "storage/ClsMyHeritageValueAddRecord.h"

#include <QtEndian>

namespace L = nsValueAddIndeling;

// Seven fields of four bytes make up the whole record, so there is no padding to clear first.
void ClsMyHeritageValueAddRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    qToLittleEndian<quint32>(persoonId, p + L::persoonId);
    qToLittleEndian<qint32>(provider, p + L::provider);
    qToLittleEndian<qint32>(matchsoort, p + L::matchsoort);
    qToLittleEndian<qint32>(veldsoort, p + L::veldsoort);
    qToLittleEndian<qint32>(nieuwOfAanvulling, p + L::nieuwOfAanvulling);
    // Written as held and not as 0, so the value found in a file survives a rewrite.
    qToLittleEndian<qint32>(gereserveerd, p + L::gereserveerd);
    qToLittleEndian<quint32>(vlaggen, p + L::vlaggen);
}

// Must mirror schrijfNaar in offsets and signedness. Nothing is checked here: a field kind outside
// 1 to 17 is kept and goes back to the file as it came.
void ClsMyHeritageValueAddRecord::leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
    const quint8 *p = bron.data();
    persoonId = qFromLittleEndian<quint32>(p + L::persoonId);
    provider = qFromLittleEndian<qint32>(p + L::provider);
    matchsoort = qFromLittleEndian<qint32>(p + L::matchsoort);
    veldsoort = qFromLittleEndian<qint32>(p + L::veldsoort);
    nieuwOfAanvulling = qFromLittleEndian<qint32>(p + L::nieuwOfAanvulling);
    gereserveerd = qFromLittleEndian<qint32>(p + L::gereserveerd);
    vlaggen = qFromLittleEndian<quint32>(p + L::vlaggen);
}
