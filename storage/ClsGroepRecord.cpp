// The group record's bytes and its kind.
#include "storage/ClsGroepRecord.h"

#include <QtEndian>

void ClsGroepRecord::schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
    quint8 *p = doel.data();
    // The order of this list is the file layout, and leesVan must walk the same five fields.
    for (quint32 woord : {id, naam, vlaggen, soortwoord, gereserveerd}) {
        qToLittleEndian<quint32>(woord, p);
        p += 4;
    }
}

void ClsGroepRecord::leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
    const quint8 *p = bron.data();
    for (quint32 *veld : {&id, &naam, &vlaggen, &soortwoord, &gereserveerd}) {
        *veld = qFromLittleEndian<quint32>(p);
        p += 4;
    }
}

qint32 ClsGroepRecord::soort() const {
    // Only the low four bits decide; higher bits stay in the word: 0x12 gives 2, 0x13 gives 3 and
    // so 0.
    const quint32 s = soortwoord & 0xF;
    return s == 1 || s == 2 ? qint32(s) : 0;
}

bool ClsGroepRecord::isGelijkOpgeslagen(const ClsGroepRecord &ander) const {
    // Flag words 1 and 3 count as equal here, 0 and 1 do not.
    return id == ander.id && naam == ander.naam && (vlaggen & verouderd) == (ander.vlaggen & verouderd) &&
           soortwoord == ander.soortwoord && gereserveerd == ander.gereserveerd;
}
