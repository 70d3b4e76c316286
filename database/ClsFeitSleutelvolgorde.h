// The fact list's order over keys read once per fact, for sorting and merging the whole list.
#pragma once

#include "database/ClsFeitVergelijkRecord.h"
#include "database/ClsTekstrangen.h"
#include "dates/ClsDatum.h"

#include <array>
#include <map>
#include <vector>

class ClsDatabase;

// The order of ClsFeitVergelijkRecord with the slot number last, over keys made once per fact: the
// rank of the kind's name (of the category's name for category facts), the two dates, and the ranks
// of the content texts, the note and the source. A sort compares numbers only and reads no text
// table: comparing the texts themselves took the tables' locks at every step, on every sorting
// thread at once. Only two facts of different kinds whose names compare equal are left to the
// full order, which compares their contents by the first one's kind.
class ClsFeitSleutelvolgorde {
public:
    struct Feit {
        ClsFeitRecord *feit;
        quint32 soortrang;
        ClsDatum eerste, tweede;
        qint32 soort;
        std::array<quint32, 5> teksten; // up to three content texts, the note, the source
        quint32 recordnummer;
        bool categorie;
    };
    // For the facts given, which are all that the keys are made for.
    ClsFeitSleutelvolgorde(const ClsDatabase *db, const std::vector<ClsFeitRecord *> &alle);
    Feit sleutel(ClsFeitRecord *f) const;
    bool operator()(const Feit &a, const Feit &b) const;

private:
    // The content texts of a fact of its kind: their tables and ids.
    struct Inhoud {
        std::array<const ClsBestandMetTekstrecords *, 3> tabellen{};
        std::array<quint32, 3> ids{};
    };
    Inhoud inhoud(const ClsFeitRecord &f) const;
    quint32 soortrang(qint32 soort) const;

    const ClsDatabase *m_db;
    ClsFeitVergelijkRecord m_volledig;
    quint32 m_vandaag;
    std::map<qint32, quint32> m_soortrang;
    ClsTekstrangen m_teksten;
    // Found once for the look-ups of every fact: the ranks of each kind's content tables (kinds
    // 0 to 10), of the category names, the notes and the sources.
    static constexpr qint32 aantalSoorten = 11;
    std::array<std::array<const ClsTekstrangen::Rangen *, 3>, aantalSoorten> m_inhoudrangen{};
    std::array<quint32, aantalSoorten> m_vasteSoortrang{};
    const ClsTekstrangen::Rangen *m_categorierangen = nullptr, *m_notitierangen = nullptr, *m_bronrangen = nullptr;
};
