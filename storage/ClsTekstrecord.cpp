/*
 * Converts the 16-byte header of a text record between its little-endian bytes and the struct,
 * field by field at fixed offsets, so that the result does not depend on the byte order of the
 * machine.
 */
#include "storage/ClsTekstrecord.h"

#include <QtEndian>

ClsTekstrecord ClsTekstrecord::leesVan(std::span<const quint8, grootte> bytes) {
    ClsTekstrecord r;
    // Taken as it stands: an unknown word is not refused here, isMagic is the test for that.
    r.magic = qFromLittleEndian<quint32>(bytes.data());
    r.id = qFromLittleEndian<quint32>(bytes.data() + nsTekstrecordVeld::id);
    r.sorteerAls = qFromLittleEndian<quint32>(bytes.data() + nsTekstrecordVeld::sorteerAls);
    r.tekstlengte = qFromLittleEndian<quint32>(bytes.data() + nsTekstrecordVeld::tekstlengte);
    return r;
}

void ClsTekstrecord::schrijfNaar(std::span<quint8, grootte> bytes) const {
    qToLittleEndian<quint32>(magic, bytes.data());
    qToLittleEndian<quint32>(id, bytes.data() + nsTekstrecordVeld::id);
    qToLittleEndian<quint32>(sorteerAls, bytes.data() + nsTekstrecordVeld::sorteerAls);
    qToLittleEndian<quint32>(tekstlengte, bytes.data() + nsTekstrecordVeld::tekstlengte);
}
