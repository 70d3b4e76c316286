// A join file: an index file of joins between objects, each join stored once from each end.
#pragma once

#include "storage/ClsBestandMetIndexrecords.h"
#include "storage/Joinrecords.h"

#include "foundation/TFrmLog.h"

#include <functional>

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

    // Empties `uit` and fills it with the joins filed under (id, kind), in index order. False when there
    // are none, and when `stop`, asked after each entry, answers true (the entries so far stay in `uit`).
    bool zoekJoinrecords(quint32 id, qint32 soort, std::vector<T> &uit,
                         const std::function<bool()> &stop = {}) const {
        uit.clear();
        QReadLocker slot(&this->m_slot);
        const auto [van, tot] = bereik(id, soort);
        if (van == tot)
            return false;
        for (auto p = van; p != tot; ++p) {
            uit.push_back(*p);
            if (stop && stop())
                return false;
        }
        return true;
    }

    // The ids that the entries name at either end for the kind, in entry order (repeats kept).
    std::vector<quint32> eindenVan(qint32 soort) const {
        QReadLocker slot(&this->m_slot);
        std::vector<quint32> ids;
        for (const T &j : this->m_records) {
            if (j.soort1 == soort)
                ids.push_back(j.id1);
            if (j.soort2 == soort)
                ids.push_back(j.id2);
        }
        return ids;
    }

    // The number of joins filed under (id, kind).
    quint32 aantalJoinrecords(quint32 id, qint32 soort) const {
        QReadLocker slot(&this->m_slot);
        const auto [van, tot] = bereik(id, soort);
        return quint32(tot - van);
    }

    // Removes the entry equal to the join and its reverse, then rewrites once (not forced), so that
    // the file never holds one of the two without the other; true. False, with the line "<alias>
    // record niet gevonden", when either is missing (an entry removed first stays removed and is
    // written), and false without change when refused.
    bool verwijderJoinrecordPaar(const T &record) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        bool beide = false;
        {
            QWriteLocker slot(&this->m_slot);
            T kopie = record;
            const qint32 positie = this->zoekOnder(kopie);
            if (positie >= 0 && this->verwijderOnder(positie, positie)) {
                kopie.draaiOm();
                const qint32 terug = this->zoekOnder(kopie);
                beide = terug >= 0 && this->verwijderOnder(terug, terug);
                this->schrijfOnder(false);
            }
        }
        if (!beide)
            TFrmLog::Log(this->alias + QStringLiteral(" record niet gevonden"));
        return beide;
    }

    // Removes every join filed under (id, kind) and every join that leads to it, then rewrites (not
    // forced); true, also when there was none. False without change when refused.
    bool verwijderJoinrecordsVan(quint32 id, qint32 soort) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        QWriteLocker slot(&this->m_slot);
        std::erase_if(this->m_records, [&](const T &r) {
            return (r.id1 == id && r.soort1 == soort) || (r.id2 == id && r.soort2 == soort);
        });
        this->schrijfOnder(false);
        return true;
    }

    // Overwrites the stored entry with the join's key by the join and its reverse by the reversed join,
    // then rewrites (not forced); the answer of that rewrite. Both positions are found first: when
    // either is missing neither changes, the line "<alias> record niet gevonden" is written and the
    // answer is false, so that an entry and its reverse never differ. False without change when refused.
    bool wijzigJoinrecord(const T &record) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        {
            QWriteLocker slot(&this->m_slot);
            T omgekeerd = record;
            omgekeerd.draaiOm();
            const qint32 heen = this->zoekOnder(record);
            const qint32 terug = heen >= 0 ? this->zoekOnder(omgekeerd) : -1;
            if (terug >= 0) {
                this->m_records[size_t(heen)] = record;
                this->m_records[size_t(terug)] = omgekeerd;
                return this->schrijfOnder(false);
            }
        }
        TFrmLog::Log(this->alias + QStringLiteral(" record niet gevonden"));
        return false;
    }

    // wijzigJoinrecord for several joins with one rewrite at the end: a direct-mode file is written
    // once, not once per join. Joins whose entry or reverse is missing are skipped with the line
    // "<alias> record niet gevonden"; true when every join was found and the rewrite succeeded.
    bool wijzigJoinrecords(std::span<const T> records) {
        if (records.empty())
            return true;
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        bool alle = true;
        bool geschreven = false;
        {
            QWriteLocker slot(&this->m_slot);
            for (const T &record : records) {
                T omgekeerd = record;
                omgekeerd.draaiOm();
                const qint32 heen = this->zoekOnder(record);
                const qint32 terug = heen >= 0 ? this->zoekOnder(omgekeerd) : -1;
                if (terug < 0) {
                    alle = false;
                    continue;
                }
                this->m_records[size_t(heen)] = record;
                this->m_records[size_t(terug)] = omgekeerd;
            }
            geschreven = this->schrijfOnder(false);
        }
        if (!alle)
            TFrmLog::Log(this->alias + QStringLiteral(" record niet gevonden"));
        return alle && geschreven;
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

private:
    // The run of entries filed under (id, kind); the caller holds the lock.
    auto bereik(quint32 id, qint32 soort) const {
        T sleutel;
        sleutel.id1 = id;
        sleutel.soort1 = soort;
        return std::equal_range(this->m_records.begin(), this->m_records.end(), sleutel,
                                ClsJoinObjectVergelijk{});
    }
};
