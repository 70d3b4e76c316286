// The cross-references of a file by their text, in one flat table: a large file has one per record,
// and a node and a string per entry cost more than the entry itself.
#pragma once

#include "gedcom/ClsGedcomLine.h"

#include <QString>
#include <QStringView>

#include <utility>
#include <vector>

class ClsGedcomVerwijzingtabel {
public:
    // The entry of `sleutel`, or null when the file named no such cross-reference. Valid until
    // the next entry is added.
    ClsGedcomXreference *find(QStringView sleutel);
    // The entry of `sleutel`, added empty when it is new; the flag tells whether it was added.
    std::pair<ClsGedcomXreference *, bool> voegIn(QStringView sleutel);
    ClsGedcomXreference &operator[](QStringView sleutel) { return *voegIn(sleutel).first; }
    size_t count(QStringView sleutel) const;
    bool empty() const { return m_ingangen.empty(); }
    size_t size() const { return m_ingangen.size(); }
    // Room for `aantal` entries without growing the table.
    void reserve(size_t aantal);
    void clear();

private:
    struct Ingang {
        quint32 begin = 0; // in m_sleutels
        quint32 lengte = 0;
        ClsGedcomXreference waarde;
    };
    static constexpr quint32 leeg = 0xFFFFFFFFu;
    // Each slot holds an entry's place and its hash, so that a probe compares inside the table.
    struct Vak {
        quint32 ingang = leeg;
        quint32 spreiding = 0;
    };
    qint64 zoekVak(QStringView sleutel, quint32 spreiding) const;
    void groei(size_t vakken);
    QStringView sleutelVan(const Ingang &i) const { return QStringView(m_sleutels.data() + i.begin, i.lengte); }

    std::vector<Ingang> m_ingangen;
    std::vector<char16_t> m_sleutels;
    std::vector<Vak> m_vakken; // a power of two, at most half full
};
