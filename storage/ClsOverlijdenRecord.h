// The death record: the details of a death that the person record has no room for.
#pragma once

#include "storage/ClsRuwRecord.h"

#include <QtEndian>
#include <algorithm>

// 40 bytes, little endian: person id (unsigned, bytes 0-3, the key of the death index; 0 in a record
// that was not found), time of death (time word, 4-7), a reserved word (8-11), registration date
// (date word, 12-15), a reserved byte (16), three padding bytes (17-19, written as 0 and never
// compared), cause of death (text id in "Oorzaak overlijden", 20-23), source of the death (24-27), a
// reserved word (28-31), source of the burial or cremation (32-35) and of the registration (36-39),
// the sources text ids in "Bron". The reserved fields are 0 in a new record and kept as read.
struct ClsOverlijdenRecord {
    static constexpr quint32 opgeslagenGrootte = 40;

    quint32 persoonId = 0;
    quint32 overlijdensTijd = 0;
    quint32 gereserveerd1 = 0;
    quint32 aangifteDatum = 0;
    quint8 gereserveerd2 = 0;
    quint32 oorzaak = 0;
    quint32 overlijdensBron = 0;
    quint32 gereserveerd3 = 0;
    quint32 begrafenisBron = 0;
    quint32 aangifteBron = 0;

    ClsOverlijdenRecord() = default;
    explicit ClsOverlijdenRecord(quint32 persoon) : persoonId(persoon) {}

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
        quint8 *p = doel.data();
        std::fill(p, p + opgeslagenGrootte, quint8(0));
        for (auto [plek, w] : {std::pair{0, persoonId}, {4, overlijdensTijd}, {8, gereserveerd1},
                               {12, aangifteDatum}, {20, oorzaak}, {24, overlijdensBron},
                               {28, gereserveerd3}, {32, begrafenisBron}, {36, aangifteBron}})
            qToLittleEndian<quint32>(w, p + plek);
        p[16] = gereserveerd2;
    }
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
        const quint8 *p = bron.data();
        persoonId = qFromLittleEndian<quint32>(p);
        overlijdensTijd = qFromLittleEndian<quint32>(p + 4);
        gereserveerd1 = qFromLittleEndian<quint32>(p + 8);
        aangifteDatum = qFromLittleEndian<quint32>(p + 12);
        gereserveerd2 = p[16];
        oorzaak = qFromLittleEndian<quint32>(p + 20);
        overlijdensBron = qFromLittleEndian<quint32>(p + 24);
        gereserveerd3 = qFromLittleEndian<quint32>(p + 28);
        begrafenisBron = qFromLittleEndian<quint32>(p + 32);
        aangifteBron = qFromLittleEndian<quint32>(p + 36);
    }
    // Every field; the padding is not held, so it cannot take part.
    bool operator==(const ClsOverlijdenRecord &) const = default;
};
static_assert(ClsOverlijdenRecord::opgeslagenGrootte == 40 && sizeof(ClsOverlijdenRecord) == 40);
