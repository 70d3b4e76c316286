// The two orders of facts and the fact texts read from a given tree's text tables.
#pragma once

#include "storage/ClsFeitRecord.h"

class ClsBestandMetTekstrecords;
class ClsDatabase;

namespace nsFeitTeksten {
// The text table of the kind's own text (`waarde`), or null for kinds without one (1, 2, others).
const ClsBestandMetTekstrecords *waardetabel(const ClsDatabase &db, qint32 soort);
// The texts of ClsFeitRecord's members, read from `db` (all empty for a null tree).
QString soortAlsTekst(const ClsFeitRecord &feit, const ClsDatabase *db);
QString omschrijving(const ClsFeitRecord &feit, const ClsDatabase *db);
QString bronAlsTekst(const ClsFeitRecord &feit, const ClsDatabase *db);
QString notitieAlsTekst(const ClsFeitRecord &feit, const ClsDatabase *db);
} // namespace nsFeitTeksten

// The display order of facts: category facts last; then the kind names (case ignored); the first date
// (start, else end), the second (end, else today); the content texts of the kind, the note and the
// source (sort-as texts, natural order, case ignored); with `metRecordnummer` the slot number last.
// Reads the text tables of the tree it is given; without a tree every text is empty.
class ClsFeitVergelijkRecord {
public:
    ClsFeitVergelijkRecord(const ClsDatabase *db, bool metRecordnummer) : m_db(db), m_metRecordnummer(metRecordnummer) {}
    bool operator()(const ClsFeitRecord &a, const ClsFeitRecord &b) const;

private:
    const ClsDatabase *m_db;
    bool m_metRecordnummer;
};

// By start date, then end date (the empty date first), then slot number.
struct ClsFeitVergelijkDatum {
    bool operator()(const ClsFeitRecord &a, const ClsFeitRecord &b) const;
};
