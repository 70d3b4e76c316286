// A sorted index file: all its entries in memory as one array in the file's order, rewritten whole.
#pragma once

#include "storage/AlleenLezenModus.h"
#include "storage/ClsIndexbestand.h"
#include "storage/Indexrecord.h"
#include "storage/nsPositietoets.h"
#include "storage/nsZetTerug.h"

#include "platform/EKwendelFout.h"

#include <QByteArray>
#include <QReadWriteLock>
#include <algorithm>
#include <span>
#include <vector>

// T is the entry, Cmp the file's order. New entries go to the lower bound of their key in the search
// order (ClsZoekvolgorde: Cmp, or a finer order that refines it), before any equivalent entry, so the
// array stays in order without a sort; zoekPositie finds the first equivalent entry there.
//
// Access mode 1 (direct) rewrites the file after every change, mode 0 (memory) at bewaar. While the
// read-only mode is on, every operation that changes the entries or writes the file refuses every
// thread but the permitted one (-1, 0 or false) and changes nothing.
//
// Worker threads read the array while the main thread changes it, so the array has a reader-writer
// lock: every member takes it. Callbacks of leesRecords and wijzigRecords run under it and must call
// no other member of the file. geefRecord takes no lock: a pointer from it is for a thread that no
// change can meet, or for use inside such a callback.
template <Indexrecord T, typename Cmp> class ClsBestandMetIndexrecords : public ClsIndexbestand {
public:
    using Record = T;
    using Zoekvolgorde = typename ClsZoekvolgorde<T, Cmp>::type;
    // The most entries whose bytes fit in 32 bits.
    static constexpr quint32 maximumAantal = 0xFFFFFFFFu / T::grootte;

    ClsBestandMetIndexrecords(const QString &alias, qint32 bestandsnummer, qint32 modus)
        : ClsIndexbestand(alias, bestandsnummer, modus, T::grootte) {}
    ~ClsBestandMetIndexrecords() { sluit(); }

    // Only when a stream is still held (never between operations): releases it and empties the array.
    void sluit() override {
        QWriteLocker slot(&m_slot);
        if (sluitStroom())
            m_records.clear();
    }
    void bewaar() override { schrijfIndex(true); }

    // Rewrites the whole file from the array. True without writing in memory mode when not forced, and
    // while persons are deleted (then the rewrite is made when that ends); false when refused, or when
    // the new file cannot be made or swapped in (logged); raises EKwendelFout when the writing fails.
    // In every failure the file keeps its previous content and the array its changes.
    bool schrijfIndex(bool geforceerd) override {
        QReadLocker slot(&m_slot);
        return schrijfOnder(geforceerd);
    }

    // Appends the entries, sorts the whole array once and rewrites (not forced); false when refused.
    // Raises EKwendelFout "vector<T> too long", with nothing appended, past the maximum count.
    virtual bool voegRecordsToe(std::span<const T> records) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        QWriteLocker slot(&m_slot);
        toetsRuimte(records.size());
        if (m_records.capacity() < m_records.size() + records.size())
            m_records.reserve(m_records.size() + records.size());
        m_records.insert(m_records.end(), records.begin(), records.end());
        std::sort(m_records.begin(), m_records.end(), Zoekvolgorde{});
        return schrijfOnder(false);
    }

    // Replaces the array with the file's entries, in file order and unsorted; true. Raises EKwendelFout
    // when the file cannot be read; the array is then empty.
    bool leesIndex() {
        QWriteLocker slot(&m_slot);
        m_records.clear();
        this->vergeetInhoud();
        const quint32 aantal = aantalInBestand();
        if (aantal == 0)
            return true;
        std::vector<T> gelezen;
        gelezen.reserve(aantal);
        leesBestand(aantal, [&](std::span<const quint8> blok) {
            for (size_t i = 0; i < blok.size(); i += T::grootte) {
                T record;
                record.leesVan(std::span<const quint8, T::grootte>(blok.data() + i, T::grootte));
                gelezen.push_back(record);
            }
        });
        m_records = std::move(gelezen);
        return true;
    }

    // Inserts the entry at the lower bound of its key and rewrites (not forced): its position, or -1
    // when refused or when the rewrite fails. A failed rewrite takes the entry out again (also when it
    // raises), so that the array never holds an entry the file and its callers do not know.
    qint32 voegToe(const T &record) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return -1;
        QWriteLocker slot(&m_slot);
        toetsRuimte(1);
        const size_t positie = voegInOnder(record);
        return schrijfOfNeemTerug([&] { m_records.erase(m_records.begin() + positie); }) ? qint32(positie) : -1;
    }

    // Inserts the entries as voegToe one after another would (each at the lower bound of its key,
    // so before the equivalent entries given earlier), in one merge and one rewrite (not forced):
    // true, or false with none of them kept when refused or when the rewrite fails (also when it
    // raises).
    bool voegReeksToe(std::span<const T> records) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        QWriteLocker slot(&m_slot);
        toetsRuimte(records.size());
        const std::vector<size_t> posities = mengInOnder(records);
        return schrijfOfNeemTerug([&] { haalPositiesWeg(posities); });
    }

    // Removes [eerste, tweede) (empty when both are equal) and inserts the entries as voegReeksToe
    // then would, with one rewrite (not forced): a reply that replaces a person's run rewrites the
    // file once, not twice. True; false with nothing changed when refused, for positions outside the
    // array, or when the rewrite fails (also when it raises).
    bool vervangReeks(qint32 eerste, qint32 tweede, std::span<const T> records) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        QWriteLocker slot(&m_slot);
        if (eerste < 0 || tweede < eerste || size_t(tweede) > m_records.size())
            return false;
        toetsRuimte(records.size() > size_t(tweede - eerste) ? records.size() - size_t(tweede - eerste) : 0);
        const auto van = m_records.begin() + eerste;
        const std::vector<T> weg(van, m_records.begin() + tweede);
        m_records.erase(van, m_records.begin() + tweede);
        const std::vector<size_t> posities = mengInOnder(records);
        return schrijfOfNeemTerug([&] {
            haalPositiesWeg(posities);
            m_records.insert(m_records.begin() + eerste, weg.begin(), weg.end());
        });
    }

    // Inserts both entries (a link and its reverse) at their lower bounds and rewrites once (not
    // forced), so that the file never holds one without the other: true, or false with both taken
    // out again when refused or when the rewrite fails (also when it raises).
    bool voegPaarToe(const T &eerste, const T &tweede) {
        if (nsAlleenLezen::weigertHuidigeThread())
            return false;
        QWriteLocker slot(&m_slot);
        toetsRuimte(2);
        // Undone by position, not from a copy of the array: a copy per link made a large import
        // quadratic. The second entry goes out first, which puts the first back at its position.
        const size_t eerstePositie = voegInOnder(eerste);
        const size_t tweedePositie = voegInOnder(tweede);
        const auto neemTerug = [&] {
            m_records.erase(m_records.begin() + tweedePositie);
            m_records.erase(m_records.begin() + eerstePositie);
        };
        return schrijfOfNeemTerug(neemTerug);
    }

    // Removes the entry at `eerste` when both are equal, else [eerste, tweede); then, with `schrijven`,
    // rewrites (not forced, its answer unused). 1, or 0 with nothing changed when refused or for
    // positions outside the array.
    qint32 verwijderPosities(qint32 eerste, qint32 tweede, bool schrijven) {
        if (eerste < 0 || nsAlleenLezen::weigertHuidigeThread())
            return 0;
        QWriteLocker slot(&m_slot);
        if (!verwijderOnder(eerste, tweede))
            return 0;
        if (schrijven)
            schrijfOnder(false);
        return 1;
    }

    // The position of the first entry equivalent to the key in the search order, or -1.
    qint32 zoekPositie(const T &sleutel) const {
        QReadLocker slot(&m_slot);
        return zoekOnder(sleutel);
    }
    // The first entry not before the key under `vergelijk` (a coarser order that the array is also in,
    // Cmp by default) when it is equivalent to the key there: its position, or -1.
    template <typename V = Cmp> qint32 zoekEerste(const T &sleutel, V vergelijk = {}) const {
        QReadLocker slot(&m_slot);
        const auto plek = std::lower_bound(m_records.begin(), m_records.end(), sleutel, vergelijk);
        return plek != m_records.end() && !vergelijk(sleutel, *plek) ? qint32(plek - m_records.begin()) : -1;
    }
    // Copies of all entries equivalent to the key under `vergelijk`, in array order.
    template <typename V = Cmp> std::vector<T> geefReeks(const T &sleutel, V vergelijk = {}) const {
        QReadLocker slot(&m_slot);
        const auto [van, tot] = std::equal_range(m_records.begin(), m_records.end(), sleutel, vergelijk);
        return std::vector<T>(van, tot);
    }

    // Puts the whole array in the search order (not stable).
    void sorteer() {
        QWriteLocker slot(&m_slot);
        std::sort(m_records.begin(), m_records.end(), Zoekvolgorde{});
    }

    quint32 aantal() const {
        QReadLocker slot(&m_slot);
        return quint32(m_records.size());
    }

    // The entry itself, open to change in place (then schrijfIndex); raises EKwendelFout "Onjuiste
    // indexpositie in: " and the alias at or beyond the count. Valid until the array next changes.
    T *geefRecord(quint32 positie) { return nsPositietoets::indexrecord(m_records, positie, alias); }
    const T *geefRecord(quint32 positie) const {
        return nsPositietoets::indexrecord(m_records, positie, alias);
    }

    // f(std::span<const T>) under the read lock: walks and searches that must see one state.
    template <typename F> decltype(auto) leesRecords(F &&f) const {
        QReadLocker slot(&m_slot);
        return f(std::span<const T>(m_records));
    }
    // f(std::vector<T> &) under the write lock: filling in place, appending, rebuilding. The caller
    // leaves the array in the search order and rewrites afterwards.
    template <typename F> decltype(auto) wijzigRecords(F &&f) {
        QWriteLocker slot(&m_slot);
        return f(m_records);
    }

protected:
    // The members below expect the caller to hold m_slot.
    bool schrijfOnder(bool geforceerd) {
        switch (besluitSchrijven(geforceerd)) {
        case eSchrijfbesluit::Geweigerd:
            return false;
        case eSchrijfbesluit::Klaar:
            return true;
        case eSchrijfbesluit::Schrijven:
            break;
        }
        QByteArray bytes(qsizetype(m_records.size()) * T::grootte, Qt::Uninitialized);
        auto *p = reinterpret_cast<quint8 *>(bytes.data());
        for (const T &record : m_records) {
            record.schrijfNaar(std::span<quint8, T::grootte>(p, T::grootte));
            p += T::grootte;
        }
        return schrijfBestand(std::span<const quint8>(reinterpret_cast<const quint8 *>(bytes.constData()),
                                                      size_t(bytes.size())));
    }
    // Rewrites (not forced); when that is refused, fails or raises, neemTerug undoes the change first.
    template <typename F> bool schrijfOfNeemTerug(F &&neemTerug) {
        return nsZetTerug::schrijfOfZetTerug([this] { return schrijfOnder(false); }, neemTerug);
    }
    // Inserts the entry at the lower bound of its key; its position.
    size_t voegInOnder(const T &record) {
        const auto plek = std::lower_bound(m_records.begin(), m_records.end(), record, Zoekvolgorde{});
        const size_t positie = size_t(plek - m_records.begin());
        m_records.insert(plek, record);
        return positie;
    }
    // Merges the entries in from the back, each before the equivalent entries already there and
    // those given earlier (as voegToe one by one); their positions afterwards, ascending.
    std::vector<size_t> mengInOnder(std::span<const T> records) {
        std::vector<T> nieuw(records.rbegin(), records.rend());
        std::stable_sort(nieuw.begin(), nieuw.end(), Zoekvolgorde{});
        const Zoekvolgorde volgorde;
        std::vector<size_t> posities(nieuw.size());
        size_t oud = m_records.size();
        size_t j = nieuw.size();
        m_records.resize(oud + nieuw.size());
        for (size_t w = m_records.size(); j > 0;) {
            --w;
            if (oud > 0 && !volgorde(m_records[oud - 1], nieuw[j - 1])) {
                m_records[w] = m_records[--oud];
            } else {
                m_records[w] = nieuw[--j];
                posities[j] = w;
            }
        }
        return posities;
    }
    // Takes out the entries at these ascending positions in one pass.
    void haalPositiesWeg(const std::vector<size_t> &posities) {
        size_t volgende = 0, doel = 0;
        for (size_t i = 0; i < m_records.size(); ++i) {
            if (volgende < posities.size() && posities[volgende] == i)
                ++volgende;
            else
                m_records[doel++] = m_records[i];
        }
        m_records.resize(doel);
    }
    qint32 zoekOnder(const T &sleutel) const {
        const Zoekvolgorde volgorde;
        const auto plek = std::lower_bound(m_records.begin(), m_records.end(), sleutel, volgorde);
        return plek != m_records.end() && !volgorde(sleutel, *plek) ? qint32(plek - m_records.begin()) : -1;
    }
    bool verwijderOnder(qint32 eerste, qint32 tweede) {
        const auto aantal = qint64(m_records.size());
        if (eerste < 0 || tweede > aantal || tweede < eerste || (eerste == tweede && eerste >= aantal))
            return false;
        const auto van = m_records.begin() + eerste;
        m_records.erase(van, eerste == tweede ? van + 1 : m_records.begin() + tweede);
        return true;
    }
    void toetsRuimte(size_t erbij) const {
        if (erbij > maximumAantal - m_records.size())
            throw EKwendelFout(QStringLiteral("vector<T> too long"));
    }

    mutable QReadWriteLock m_slot;
    std::vector<T> m_records;
};
