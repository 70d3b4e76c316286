// The fact list's order over keys read once per fact, for sorting and merging the whole list.
#pragma once

#include "database/ClsFeitVergelijkRecord.h"
#include "database/ClsTekstrangen.h"
#include "dates/ClsDatum.h"

#include <array>
#include <utility>
#include <map>
#include <vector>

class ClsDatabase;

// The order of ClsFeitVergelijkRecord with the slot number last, over keys made once per fact: the
// rank of the kind's name (of the category's name for category facts), the two dates, and the ranks
// of the content texts, the note and the source. A sort compares numbers only and reads no text
// table: comparing the texts themselves took the tables' locks at every step, on every sorting
// thread at once. Only two facts of different kinds whose names compare equal are left to the
// full order, which compares their contents by the first one's kind. The dates are numbers too,
// which order as the dates do but for a few pairs within one year; a sort finds those afterwards.
class ClsFeitSleutelvolgorde {
public:
    struct Feit {
        ClsFeitRecord *feit;
        quint64 voor;   // category facts last, then the kind's rank
        quint64 datums; // the numbers of the two dates, the first one high
        std::array<quint32, 5> teksten; // up to three content texts, the note, the source
        quint32 recordnummer;
        qint32 soort;
    };
    // For the facts given, which are all that the keys are made for.
    ClsFeitSleutelvolgorde(const ClsDatabase *db, const std::vector<ClsFeitRecord *> &alle);
    Feit sleutel(ClsFeitRecord *f) const;
    // The fact order itself.
    bool operator()(const Feit &a, const Feit &b) const;
    // Sorts the facts the keys were made for into the fact order, on a few threads.
    void sorteer(std::vector<ClsFeitRecord *> &lijst) const;
    // Sorts the facts from `grens` on and merges them into the sorted ones before it: each lands
    // before the facts that sort equal to it, the later ones first, as a sorted insert puts them.
    void voegIn(std::vector<ClsFeitRecord *> &lijst, size_t grens) const;
    // An order of numbers alone, which is the fact order for nearly every tree (see sorteer).
    static bool opGetallen(const Feit &a, const Feit &b);
    // Whether the fact order orders the two as opGetallen does, told from the keys alone.
    static bool zelfdeUitkomst(const Feit &a, const Feit &b);

private:
    // The content texts of a fact of its kind: their tables and ids.
    struct Inhoud {
        std::array<const ClsBestandMetTekstrecords *, 3> tabellen{};
        std::array<quint32, 3> ids{};
    };
    Inhoud inhoud(const ClsFeitRecord &f) const;
    quint32 soortrang(qint32 soort) const;
    // The fact's first date (start, else end) and second (end, else today).
    std::pair<ClsDatum, ClsDatum> datums(const ClsFeitRecord &f) const;
    // Whether each fact from van up to tot stands before the next one, up to einde, in the fact order.
    bool opVolgorde(const Feit *van, const Feit *tot, const Feit *einde) const;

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
