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
//
// A store (zoekPlek, then voegLaterIn) leaves its entry waiting beside the blocks, found by its key
// in a hash. Every other operation first takes the waiting entries into the blocks: one by one
// when they are few against the blocks, else in one merge that rebuilds them. A run of new texts
// (an import) thus costs one sort and one pass instead of a shift of half a block each.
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
    // A number that a build computes for each record beside its key (the hash of its text).
    using WaardeMaker = std::function<quint32(quint32 positie)>;

    void wis();
    // An entry for the record, its key added to the block of keys.
    Ingang maakIngang(quint32 positie, const QByteArray &sleutel);
    // Replaces the order by the records at the positions, sorted by key and then by position. The
    // keys of a large table are made on several threads at once: the maker must allow that. With
    // waarden, it receives waarde(positie) of every entry in the order, made on those threads too.
    void bouw(const std::vector<quint32> &posities, const SleutelMaker &maak, const WaardeMaker &waarde = {},
              std::vector<quint32> *waarden = nullptr);
    // Calls f(Ingang) for every entry in the order.
    template <class F> void voorElk(F f) const {
        zorgSamengevoegd();
        for (const auto &blok : m_blokken)
            for (const Ingang &ingang : blok)
                f(ingang);
    }

    size_t grootte() const {
        zorgSamengevoegd();
        return m_grootte;
    }
    // True when two entries have the same key (a file may hold equivalent texts; storing never adds one).
    bool heeftGelijkeSleutels() const { return m_gelijkeSleutels; }
    bool leeg() const { return grootte() == 0; }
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
        zorgSamengevoegd();
        for (size_t b = 0; b < m_blokken.size(); ++b)
            for (size_t i = 0; i < m_blokken[b].size(); ++i)
                f(m_blokken[b][i], wenkVan(b, i));
    }
    void voegIn(size_t rang, const Ingang &ingang);
    void verwijder(size_t rang);

    // Where a key belongs, for a store; nothing waiting is taken in. Whether an entry, a waiting
    // one included, has this very key, and the record position of the first such entry; else the
    // rank among the blocks before which it goes.
    struct Plek {
        bool gelijk = false;
        quint32 positie = 0;
        size_t rang = 0;
        quint32 hash = 0; // of the key, for voegLaterIn
    };
    Plek zoekPlek(const QByteArray &sleutel) const;
    // Adds the entry of a key that the last zoekPlek did not find, at the place it gave (the order
    // unchanged since); it waits until the order is next used otherwise.
    void voegLaterIn(const Plek &plek, const Ingang &ingang);
    size_t aantalWachtend() const { return m_wachtend.size(); }

private:
    // A waiting entry without its key's first bytes (made again when it goes in): a long run of
    // stores then holds half the memory.
    struct Wachtend {
        quint32 positie = 0;
        quint32 sleutel = 0;
        quint32 rang = 0; // zoekPlek's rank: the blocks do not change while entries wait
        quint32 hash = 0;
    };
    // A waiting entry on its way in, whole again.
    struct Inkomend {
        Ingang ingang;
        quint32 rang = 0;
        quint32 hash = 0;
    };
    // An index into the waiting entries plus one (0 for an empty slot), with the key's hash. A slot
    // whose index lies beyond the waiting entries is stale: a search passes over it.
    struct Wachtslot {
        quint32 plusEen = 0;
        quint32 hash = 0;
    };
    static quint32 sleutelhash(const char *sleutel, qsizetype lengte);
    void zorgSamengevoegd() const {
        // The reading operations are const; taking the waiting entries in changes no rank they report.
        if (!m_wachtend.empty())
            const_cast<ClsTekstvolgorde *>(this)->voegWachtendeIn();
    }
    void voegWachtendeIn();
    void voegEenVoorEenIn(const std::vector<Inkomend> &inkomend);
    void voegSamenIn(const std::vector<Inkomend> &inkomend);
    void vulWachtslots();
    void plaatsWachtslot(quint32 index, quint32 hash);
    size_t ondergrensInBlokken(const char *sleutel, qsizetype lengte, const Voorvoegsel &voor) const;
    void voegInBlokken(size_t rang, const Ingang &ingang);
    // The key block in the order of the entries of the blocks, their offsets set to it.
    QByteArray geordendeSleutels(std::vector<std::vector<Ingang>> &blokken) const;
    static void beginEnLaatste(const std::vector<std::vector<Ingang>> &blokken, std::vector<size_t> &begin,
                               std::vector<Ingang> &laatste);

    static Voorvoegsel voorvoegselVan(const char *bytes, qsizetype lengte);
    int vergelijk(const char *sleutel, qsizetype lengte, const Voorvoegsel &voor, const Ingang &ingang) const;
    static Ingang voegSleutelToe(QByteArray &sleutels, quint32 positie, const char *sleutel, qsizetype lengte);
    int vergelijkIngangen(const Ingang &a, const Ingang &b) const;
    // The same for entries whose key offsets point into another block of keys.
    static int vergelijkIngangen(const char *sleutels, const Ingang &a, const Ingang &b);
    const char *sleutelbytes(quint32 offset, qsizetype &lengte) const;
    static const char *sleutelbytesIn(const char *sleutels, quint32 offset, qsizetype &lengte);
    const char *sleutelbytes(const Ingang &ingang, qsizetype &lengte) const { return sleutelbytes(ingang.sleutel, lengte); }
    static quint32 wenkVan(size_t blok, size_t plek) { return quint32(blok << wenkBits | plek); }
    static constexpr unsigned wenkBits = 9; // a block holds fewer than 512 entries between inserts
    // The block that holds the rank (the last block for the rank just past the end).
    size_t blokVan(size_t rang) const;
    void herberekenBegin(size_t vanafBlok);

    std::vector<std::vector<Ingang>> m_blokken;
    std::vector<size_t> m_begin;   // the rank of each block's first entry
    std::vector<Ingang> m_laatste; // each block's last entry: the first steps of a search stay in one array
    size_t m_grootte = 0; // entries in the blocks
    bool m_gelijkeSleutels = false;
    QByteArray m_sleutels;
    std::vector<Wachtend> m_wachtend;
    std::vector<Wachtslot> m_wachtslots; // a power of two, at most half full
};
