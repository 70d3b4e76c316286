// The text order of a text table: record positions sorted by the sort keys of their texts.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <compare>
#include <functional>
#include <vector>

// Each entry carries the record's position in the image and its sort key (kept in one block of
// bytes, with its first sixteen bytes in the entry itself, so that most steps of a search decide
// without leaving the entry). The entries lie in blocks of at most 512, so that an insert
// moves a few kilobytes instead of half the table; a rank is the place in the whole order.
class ClsTekstvolgorde {
public:
    // A key's first sixteen bytes as two big-endian words, zero-padded: compared as numbers they
    // compare as the bytes do.
    struct Voorvoegsel {
        quint64 hoog = 0, laag = 0;
        auto operator<=>(const Voorvoegsel &) const = default;
    };
    struct Ingang {
        Voorvoegsel voorvoegsel;
        quint32 positie = 0;     // of the record in the image
        quint32 sleutel = 0;     // offset of the key in the block of keys: its length, then its bytes
    };

    // Appends the sort key of the record at the position to the bytes.
    using SleutelMaker = std::function<void(quint32 positie, QByteArray &uit)>;

    void wis();
    // An entry for the record, its key added to the block of keys.
    Ingang maakIngang(quint32 positie, const QByteArray &sleutel);
    // Replaces the order by the records at the positions, sorted by key and then by position. The
    // keys of a large table are made on several threads at once: the maker must allow that.
    void bouw(const std::vector<quint32> &posities, const SleutelMaker &maak);
    // Calls f(Ingang) for every entry in the order.
    template <class F> void voorElk(F f) const {
        for (const auto &blok : m_blokken)
            for (const Ingang &ingang : blok)
                f(ingang);
    }

    size_t grootte() const { return m_grootte; }
    // True when two entries have the same key (a file may hold equivalent texts; storing never adds one).
    bool heeftGelijkeSleutels() const { return m_gelijkeSleutels; }
    bool leeg() const { return m_grootte == 0; }
    const Ingang &op(size_t rang) const;
    void zetPositie(size_t rang, quint32 positie);
    // The first rank whose key does not sort before the given key; grootte() when none.
    size_t ondergrens(const char *sleutel, qsizetype lengte) const;
    size_t ondergrens(const QByteArray &sleutel) const { return ondergrens(sleutel.constData(), sleutel.size()); }
    // The same for the key of an entry (its offset in the block of keys).
    size_t ondergrensVanSleutel(quint32 sleutel) const;
    // A copy of the key at the offset.
    QByteArray sleutel(quint32 offset) const;
    // Three-way comparison of a key with the key of an entry.
    int vergelijk(const char *sleutel, qsizetype lengte, const Ingang &ingang) const;
    int vergelijk(const QByteArray &sleutel, const Ingang &ingang) const {
        return vergelijk(sleutel.constData(), sleutel.size(), ingang);
    }
    // A hint of where the entry at the rank lies (its block and its place there); an insert or a
    // delete may move entries away from their hints, so a hint is only a guess.
    quint32 wenkVan(size_t rang) const;
    // The rank of the entry of the record at the position, when the hint still points at it.
    bool rangVanWenk(quint32 wenk, quint32 positie, size_t &rang) const;
    // Calls f(Ingang, wenk) for every entry in the order.
    template <class F> void voorElkMetWenk(F f) const {
        for (size_t b = 0; b < m_blokken.size(); ++b)
            for (size_t i = 0; i < m_blokken[b].size(); ++i)
                f(m_blokken[b][i], wenkVan(b, i));
    }
    void voegIn(size_t rang, const Ingang &ingang);
    void verwijder(size_t rang);

private:
    static Voorvoegsel voorvoegselVan(const char *bytes, qsizetype lengte);
    int vergelijk(const char *sleutel, qsizetype lengte, const Voorvoegsel &voor, const Ingang &ingang) const;
    static Ingang voegSleutelToe(QByteArray &sleutels, quint32 positie, const char *sleutel, qsizetype lengte);
    void legSleutelsInVolgorde(std::vector<Ingang> &ingangen);
    int vergelijkIngangen(const Ingang &a, const Ingang &b) const;
    const char *sleutelbytes(quint32 offset, qsizetype &lengte) const;
    const char *sleutelbytes(const Ingang &ingang, qsizetype &lengte) const { return sleutelbytes(ingang.sleutel, lengte); }
    static quint32 wenkVan(size_t blok, size_t plek) { return quint32(blok << wenkBits | plek); }
    static constexpr unsigned wenkBits = 9; // a block holds fewer than 512 entries between inserts
    // The block that holds the rank (the last block for the rank just past the end).
    size_t blokVan(size_t rang) const;
    void herberekenBegin(size_t vanafBlok);

    std::vector<std::vector<Ingang>> m_blokken;
    std::vector<size_t> m_begin;   // the rank of each block's first entry
    std::vector<Ingang> m_laatste; // each block's last entry: the first steps of a search stay in one array
    size_t m_grootte = 0;
    bool m_gelijkeSleutels = false;
    QByteArray m_sleutels;
};
