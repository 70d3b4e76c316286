// The birth record: the details of a birth that the person record has no room for.
#pragma once

#include "storage/ClsRuwRecord.h"

#include <QtEndian>

// 40 bytes, little endian: person id (unsigned, bytes 0-3, the key of the birth index; 0 in a record
// that was not found), registration date (date word, 4-7), a reserved word (8-11), weight and length
// (signed whole numbers, 12-15 and 16-19; 0 not given), time of birth (time word, 20-23), a reserved
// word (24-27), and three source text ids in "Bron": registration (28-31), birth (32-35), baptism
// (36-39). The reserved words are 0 in a new record and kept as read. A new record is 40 zero bytes.
struct ClsGeboorteRecord {
    static constexpr quint32 opgeslagenGrootte = 40;

    quint32 persoonId = 0;
    quint32 aangifteDatum = 0;
    quint32 gereserveerd1 = 0;
    qint32 gewicht = 0;
    qint32 lengte = 0;
    quint32 geboorteTijd = 0;
    quint32 gereserveerd2 = 0;
    quint32 aangifteBron = 0;
    quint32 geboorteBron = 0;
    quint32 doopBron = 0;

    ClsGeboorteRecord() = default;
    explicit ClsGeboorteRecord(quint32 persoon) : persoonId(persoon) {}

    void schrijfNaar(std::span<quint8, opgeslagenGrootte> doel) const {
        quint8 *p = doel.data();
        for (quint32 w : {persoonId, aangifteDatum, gereserveerd1, quint32(gewicht), quint32(lengte),
                          geboorteTijd, gereserveerd2, aangifteBron, geboorteBron, doopBron}) {
            qToLittleEndian<quint32>(w, p);
            p += 4;
        }
    }
    void leesVan(std::span<const quint8, opgeslagenGrootte> bron) {
        const quint8 *p = bron.data();
        const auto w = [p](int i) { return qFromLittleEndian<quint32>(p + 4 * i); };
        persoonId = w(0);
        aangifteDatum = w(1);
        gereserveerd1 = w(2);
        gewicht = qint32(w(3));
        lengte = qint32(w(4));
        geboorteTijd = w(5);
        gereserveerd2 = w(6);
        aangifteBron = w(7);
        geboorteBron = w(8);
        doopBron = w(9);
    }
    // All ten words.
    bool operator==(const ClsGeboorteRecord &) const = default;
};
static_assert(ClsGeboorteRecord::opgeslagenGrootte == 40 && sizeof(ClsGeboorteRecord) == 40);
