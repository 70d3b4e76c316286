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
    // The rank of an id given to voegToe with the same table and sort-as choice; 0 for another.
    quint64 rang(const ClsBestandMetTekstrecords *tabel, bool sorteerAls, quint32 id) const;

private:
    struct Tabel {
        const ClsBestandMetTekstrecords *tabel;
        bool sorteerAls;
        std::vector<quint32> ids;
        std::vector<std::pair<quint32, quint64>> rangen; // ascending by id
    };
    Tabel &tabelVoor(const ClsBestandMetTekstrecords *tabel, bool sorteerAls);
    static void rangschikTeksten(Tabel &t);

    std::vector<Tabel> m_tabellen;
};
