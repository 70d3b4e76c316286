// The text order of a text table: record positions sorted by the sort keys of their texts.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <vector>

// Each entry carries the record's position in the image and its sort key (kept in one block of
// bytes, with its first eight bytes in the entry itself, so that most steps of a search decide
// without leaving the entry). The entries lie in blocks of at most a thousand, so that an insert
// moves a few kilobytes instead of half the table; a rank is the place in the whole order.
class ClsTekstvolgorde {
public:
    struct Ingang {
        quint64 voorvoegsel = 0; // the key's first eight bytes, big endian, zero-padded
        quint32 positie = 0;     // of the record in the image
        quint32 sleutel = 0;     // offset of the key in the block of keys: length (4 bytes), bytes
    };

    void wis();
    // An entry for the record, its key added to the block of keys.
    Ingang maakIngang(quint32 positie, const QByteArray &sleutel);
    // Replaces the order by all entries at once, sorted here by key and then by position.
    void bouw(std::vector<Ingang> ingangen);

    size_t grootte() const { return m_grootte; }
    bool leeg() const { return m_grootte == 0; }
    const Ingang &op(size_t rang) const;
    void zetPositie(size_t rang, quint32 positie);
    // The first rank whose key does not sort before the given key; grootte() when none.
    size_t ondergrens(const QByteArray &sleutel) const;
    // Three-way comparison of a key with the key of an entry.
    int vergelijk(const QByteArray &sleutel, const Ingang &ingang) const;
    void voegIn(size_t rang, const Ingang &ingang);
    void verwijder(size_t rang);

private:
    static quint64 voorvoegselVan(const char *bytes, qsizetype lengte);
    int vergelijkIngangen(const Ingang &a, const Ingang &b) const;
    const char *sleutelbytes(const Ingang &ingang, qsizetype &lengte) const;
    // The block that holds the rank (the last block for the rank just past the end).
    size_t blokVan(size_t rang) const;
    void herberekenBegin(size_t vanafBlok);

    std::vector<std::vector<Ingang>> m_blokken;
    std::vector<size_t> m_begin; // the rank of each block's first entry
    size_t m_grootte = 0;
    QByteArray m_sleutels;
};
