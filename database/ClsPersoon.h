// The in-memory person of the person list: the stored person record and what the program adds to it.
#pragma once

#include "storage/Recordtypen.h"

#include <QString>
#include <QtEndian>

// The record operations of persons give it its fields; the list needs the id and the record number.
struct ClsPersoon {
    // Offset of the record-number word in the stored record.
    static constexpr qsizetype posRecordnummer = 40;

    ClsPersoonRecord record;
    // The numbering and kinship part, zero for a new element.
    std::array<quint8, 32> nummering{};
    QString tekst1;
    QString tekst2;

    quint32 recordId() const { return qFromLittleEndian<quint32>(record.bytes.data()); }
    qint32 recordnummer() const { return qFromLittleEndian<qint32>(record.bytes.data() + posRecordnummer); }
    void zetRecordnummer(qint32 n) { qToLittleEndian<qint32>(n, record.bytes.data() + posRecordnummer); }
};
