// The texts one sort compares, read once per id: ranks that compare as the texts do.
#pragma once

#include <QtGlobal>
#include <utility>
#include <vector>

class ClsBestandMetTekstrecords;

// Collect the ids of each table (voegToe), rank them (rangschik), then compare rang() where the sort
// compared the two texts with nsStringTool::vergelijk, case ignored: the outcome is the same, and no
// table is read (nor its lock taken) while the sort runs. A table that ignores case gives its own
// text order's places; a case-sensitive one has its texts compared once here.
class ClsTekstrangen {
public:
    // The id's text in the table, of its sort-as text when `sorteerAls`; a null table has no texts.
    void voegToe(const ClsBestandMetTekstrecords *tabel, bool sorteerAls, quint32 id);
    void rangschik();
    // The ranks of one table and sort-as choice, found once for many look-ups (null for a table
    // that was given no id); valid while this object is not changed.
    struct Rangen {
        std::vector<std::pair<quint32, quint32>> opId; // ascending by id
    };
    const Rangen *rangenVan(const ClsBestandMetTekstrecords *tabel, bool sorteerAls) const;
    // The rank of an id given to voegToe for those ranks; 0 for another, and for all ids of a
    // table that was given one id only.
    static quint32 rang(const Rangen *rangen, quint32 id);

private:
    struct Tabel {
        const ClsBestandMetTekstrecords *tabel;
        bool sorteerAls;
        std::vector<quint32> ids;
        Rangen rangen;
    };
    Tabel &tabelVoor(const ClsBestandMetTekstrecords *tabel, bool sorteerAls);
    static void rangschikTeksten(const Tabel &t, std::vector<std::pair<quint32, quint64>> &rangen);

    std::vector<Tabel> m_tabellen;
};
