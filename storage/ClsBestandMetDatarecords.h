// The record file of one record type: typed reads and writes over the slot engine.
#pragma once

#include "storage/ClsRecordbestand.h"
#include "storage/ClsRuwRecord.h"

#include <array>

// One instance per record type; the slot size S + 4 follows from the type. Destroyed as its own
// class (the owner holds it by value), never through a base pointer.
template <Datarecord T> class ClsBestandMetDatarecords final : public ClsRecordbestand {
public:
    static constexpr quint32 opgeslagenGrootte = T::opgeslagenGrootte;

    ClsBestandMetDatarecords(const QString &alias, qint32 bestandsnummer, qint32 modus)
        : ClsRecordbestand(alias, bestandsnummer, modus, opgeslagenGrootte) {}
    ~ClsBestandMetDatarecords() = default;

    // Fills in the record for Gelezen and Verwijderd; leaves it alone otherwise.
    eLeesresultaat leesRecord(T &record, quint32 n) {
        std::array<quint8, opgeslagenGrootte> bytes;
        const eLeesresultaat resultaat = leesSlot(bytes, n);
        if (resultaat == eLeesresultaat::Gelezen || resultaat == eLeesresultaat::Verwijderd)
            record.leesVan(std::span<const quint8, opgeslagenGrootte>(bytes));
        return resultaat;
    }

    // Overwrites slot n (below the count) and makes it live; false when refused or too high.
    bool schrijfRecord(const T &record, quint32 n, bool markeerDirty) {
        std::array<quint8, opgeslagenGrootte> bytes;
        record.schrijfNaar(bytes);
        return schrijfSlot(bytes, n, markeerDirty);
    }

    // Appends the record as number aantalRecords() (taken before the call); false when refused.
    bool voegNieuwRecordToeAanHetEindeVanHetDatabestand(const T &record, bool markeerDirty) {
        std::array<quint8, opgeslagenGrootte> bytes;
        record.schrijfNaar(bytes);
        return voegSlotToe(bytes, markeerDirty);
    }
};
