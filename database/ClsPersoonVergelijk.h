// The order of the tree's person list by the configured sort keys, and the two group-member orders.
#pragma once

#include "database/ClsPersoon.h"

#include <QList>
#include <QString>
#include <array>
#include <vector>

class ClsDatabase;

// A three-way order over a list of field codes (the person-list column codes), the record id last,
// so that no two persons compare equal. Direction 1 is ascending; any other value reverses every
// decisive result. Texts are read in the tree it is given, which must outlive the comparator.
class ClsPersoonVergelijk {
public:
    // The value of one key for one person, computed once where a sort caches it.
    struct Waarde {
        QString tekst;
        bool heeftTekst = false; // no text sorts before any text
        quint32 a = 0, b = 0;    // dates, times, counts or the flag word, by key
        qint32 c = 0;
        quint32 rang = 0; // set by rangschik: the text's place among all texts of its key, from 1
        quint32 tekstId = 0; // waarden(): the id of a table's text, read by rangschik instead of the text
    };

    ClsPersoonVergelijk(qint32 richting, QList<qint32> sleutels, const ClsDatabase &db);

    // Negative when p goes first, 0 only for equal record ids, positive when q goes first.
    qint16 vergelijk(const ClsPersoon &p, const ClsPersoon &q) const;
    bool operator()(const ClsPersoon &p, const ClsPersoon &q) const { return vergelijk(p, q) < 0; }

    // The values of every key for one person, for a sort of many persons: a text of the tree's
    // tables is given by its id only, until rangschik.
    std::vector<Waarde> waarden(const ClsPersoon &p) const;
    // waarden() of every person of the list, in its order; a large list on a few threads, unless a
    // key reads more of the tree than the person and the text tables.
    std::vector<std::vector<Waarde>> waardenVan(const std::vector<ClsPersoon *> &lijst) const;
    // Gives the texts of the values of many persons (one waarden() each) their ranks, reading each
    // table text once per id, so that a sort over them keeps exactly the order of vergelijk.
    void rangschik(std::vector<std::vector<Waarde>> &waarden) const;
    // The order of the persons whose ranked values (rangschik) and record ids are given, as indexes:
    // the order of vergelijk, reached by turning each key into a number per person once.
    std::vector<quint32> volgorde(const std::vector<std::vector<Waarde>> &waarden,
                                  const std::vector<quint32> &ids) const;

    qint32 richting() const { return m_richting; }
    const QList<qint32> &sleutels() const { return m_sleutels; }

private:
    bool leestAlleenPersonen() const;
    // With `metTekst` off, a table's text is left as its id (Waarde::tekstId).
    Waarde waarde(qint32 code, const ClsPersoon &p, bool metTekst = true) const;
    // The result of one key: 0 for a tie or a code without comparison.
    qint32 vergelijkSleutel(qsizetype positie, const Waarde &x, const Waarde &y) const;
    qint16 gericht(qint32 uitkomst) const;

    qint32 m_richting;
    QList<qint32> m_sleutels;
    const ClsDatabase &m_db;
};

// Group members for display: surname, particle, first names (or call name), birth date (or
// baptism), birth time, death date (or burial), record id.
class ClsPersonenInGroepVergelijk {
public:
    explicit ClsPersonenInGroepVergelijk(const ClsDatabase &db) : m_db(db) {}
    bool operator()(const ClsPersoon &a, const ClsPersoon &b) const {
        const ClsPersoon x = a, y = b;
        return vergelijk(x, y);
    }
    bool vergelijk(const ClsPersoon &a, const ClsPersoon &b) const;
    // Puts the persons into this order, stable, reading each person's keys once: the group-member
    // listing and the search both sort so.
    void sorteer(std::vector<ClsPersoon> &personen) const;

private:
    struct Sleutels {
        std::array<ClsPersoonVergelijk::Waarde, 3> teksten; // surname, particle, first names
        quint32 geboorte = 0, tijd = 0, overlijden = 0, id = 0;
    };
    Sleutels sleutels(const ClsPersoon &p) const;
    static bool voor(const Sleutels &x, const Sleutels &y);

    const ClsDatabase &m_db;
};

// Group members by record id (unsigned), for set operations between groups.
struct ClsPersonenInGroepVergelijkVoorJuisteVerzameling {
    bool operator()(const ClsPersoon &a, const ClsPersoon &b) const { return a.recordId() < b.recordId(); }
};
