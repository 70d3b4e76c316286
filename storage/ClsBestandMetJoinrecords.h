// A join file: an index file of joins between objects, each join stored once from each end.
#pragma once

#include "storage/ClsBestandMetIndexrecords.h"
#include "storage/Joinrecords.h"

#include "foundation/TFrmLog.h"

// The entries stand in join order; every join (A, kind of A, B, kind of B) has its reverse entry
// (B, kind of B, A, kind of A), and the operations that add, change and remove joins treat both.
template <Indexrecord T>
class ClsBestandMetJoinrecords : public ClsBestandMetIndexrecords<T, ClsJoinRecordVergelijk> {
    using Basis = ClsBestandMetIndexrecords<T, ClsJoinRecordVergelijk>;

public:
    using Basis::Basis;

    // The joins of one object, ascending by linked id and linked kind.
    std::vector<T> geefJoinsVan(quint32 id, qint32 soort) const {
        T sleutel;
        sleutel.id1 = id;
        sleutel.soort1 = soort;
        return this->geefReeks(sleutel, ClsJoinObjectVergelijk{});
    }

    // Removes the entry equal to the join and then its reverse entry, without writing the file (the
    // caller does). False, with the line "<alias> record niet gevonden", unless both were removed; an
    // entry removed first stays removed. Refused as a removal is (read-only mode).
    bool verwijderIndexrecord(const T &record) {
        bool beide = false;
        if (!nsAlleenLezen::weigertHuidigeThread()) {
            QWriteLocker slot(&this->m_slot);
            T kopie = record;
            const qint32 eerste = this->zoekOnder(kopie);
            if (eerste >= 0 && this->verwijderOnder(eerste, eerste)) {
                kopie.draaiOm();
                const qint32 tweede = this->zoekOnder(kopie);
                beide = tweede >= 0 && this->verwijderOnder(tweede, tweede);
            }
        }
        if (!beide)
            TFrmLog::Log(this->alias + QStringLiteral(" record niet gevonden"));
        return beide;
    }
};
