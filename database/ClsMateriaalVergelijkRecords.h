// The order of the media list: the sort columns of the media lists, ties by record id.
#pragma once

#include "storage/ClsMateriaalRecord.h"

#include <QString>
#include <array>
#include <vector>

class ClsDatabase;

// The columns come from the settings (MaterialList ColumnSort, nine numbers, the first 0 ends): 1 id,
// 2 extension, 3 folder, 4 file name, 5 description, 6 publish flag (0 first), 7 file exists (missing
// first), 8 number of links, 9 size in KiB; numbers above 9 are skipped. Texts compare ignoring case.
// Columns 7-9 ask the file system and the link file: a whole sort computes each record's keys once
// (sorteer), a single comparison computes both records' keys afresh.
class ClsMateriaalVergelijkRecords {
public:
    static constexpr int aantalKolommen = 9;
    using Kolommen = std::array<qint32, aantalKolommen>;

    // With the columns of the settings.
    explicit ClsMateriaalVergelijkRecords(const ClsDatabase &db);
    ClsMateriaalVergelijkRecords(const ClsDatabase &db, const Kolommen &kolommen);

    bool operator()(const ClsMateriaalRecord &a, const ClsMateriaalRecord &b) const;
    // Puts the pointers in this order.
    void sorteer(std::vector<ClsMateriaalRecord *> &records) const;

    // The values the columns compare, for one record.
    struct Sleutels {
        quint32 id = 0;
        quint8 publiceren = 0;
        QString extensie, map, naam, omschrijving;
        bool bestaat = false;
        quint32 koppelingen = 0;
        qint64 grootte = 0;
    };
    Sleutels sleutels(const ClsMateriaalRecord &r) const;
    bool kleiner(const Sleutels &a, const Sleutels &b) const;

private:
    const ClsDatabase &m_db;
    Kolommen m_kolommen;
};
