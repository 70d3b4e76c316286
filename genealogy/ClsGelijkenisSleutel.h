// What the similarity of two persons reads of each person, made once: the compared texts as
// numbers, the sex and the two years; and the numbering of texts that gives those numbers.
#pragma once

#include "storage/ClsPersoonRecord.h"

#include <QHash>
#include <QString>
#include <unordered_map>
#include <vector>

class ClsBestandMetTekstrecords;
class ClsDatabase;

// Two keys compare as their persons do: an equal text number stands for an equal text (every
// UTF-16 unit alike), 0 for the empty text.
struct ClsGelijkenisSleutel {
    quint32 achternaam = 0;
    quint32 voornamen = 0;         // the call name when the first-names id is 0
    quint32 geboorteplaats = 0;    // the baptism place when the birth-place id is 0
    quint32 overlijdensplaats = 0; // the burial place when the death-place id is 0
    int geboortejaar = 0;          // the 15-bit year field, the baptism's when the birth's is 0
    int overlijdensjaar = 0;       // the same with the death and the burial
    quint8 geslacht = 0;
};

// Numbers the texts of the tree's surname, first-name and place tables as they are met: each
// distinct text once per table, the empty one (id 0, an id the table does not hold) 0. Each id is
// read once; later look-ups of it take no lock. Valid while the tables are not changed.
class ClsTekstklassen {
public:
    explicit ClsTekstklassen(const ClsDatabase &db);

    ClsGelijkenisSleutel sleutel(const ClsPersoonRecord &r);
    quint32 achternaam(quint32 id) { return klasse(m_achternamen, id); }
    quint32 voornamen(quint32 id) { return klasse(m_voornamen, id); }
    // The first UTF-16 unit of the first-names text of the number; 0 for the empty text.
    char16_t voorletter(quint32 voornamenKlasse) const { return m_voornamen.eersteTeken[voornamenKlasse]; }

private:
    struct Tabel {
        const ClsBestandMetTekstrecords *tabel;
        std::unordered_map<quint32, quint32> perId;
        QHash<QString, quint32> perTekst;
        std::vector<char16_t> eersteTeken{0}; // by number
    };
    static quint32 klasse(Tabel &t, quint32 id);

    Tabel m_achternamen, m_voornamen, m_plaatsen;
};
