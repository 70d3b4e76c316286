// The template sets: named collections that a template fills, orders, cuts and walks. The base
// holds the order model; ClsSjabloonSetVan holds the elements of one type.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"
#include "templates/ClsSjabloonRunbudget.h"

#include <QString>
#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <new>
#include <numeric>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

enum class eSetResultaat : qint32 {
    Dubbel = 0,
    NietGevonden = 1,
    BuitenBereik = 2,
    Toegevoegd = 3,
    Vervangen = 6,
    NietVervangen = 7,
    Verwijderd = 8,
    GeheugenFout = 9,
};

class ClsSjabloonSetBasis {
public:
    // Set kinds.
    static constexpr qint32 kDialoogitems = 3, kTabbladen = 4, kEvents = 5, kPersonen = 6;
    // Orders: identity, stale (no keyword has this id), insertion order; other values are keys.
    static constexpr qint32 kIdentiteit = 0, kOngesorteerd = 214, kSorteerOrde = 245;

    ClsSjabloonSetBasis(qint32 soort, bool uniek) : m_soort(soort), m_uniek(uniek) {}
    virtual ~ClsSjabloonSetBasis() = default;

    qint32 soort() const { return m_soort; }
    bool uniek() const { return m_uniek; }
    qint32 ordening() const { return m_ordening; }
    qint32 sleutel1() const { return m_sleutel1; }
    qint32 sleutel2() const { return m_sleutel2; }
    qint32 sleutel3() const { return m_sleutel3; }
    qint16 omgekeerd() const { return m_omgekeerd; }

    void zetSleutel1(qint32 id) { m_sleutel1 = id, m_ordening = kOngesorteerd; }
    void zetSleutel2(qint32 id) { m_sleutel2 = id, m_ordening = kOngesorteerd; }
    void zetSleutel3(qint32 id) { m_sleutel3 = id, m_ordening = kOngesorteerd; }
    void zetOmgekeerd(qint16 masker) { m_omgekeerd = masker, m_ordening = kOngesorteerd; }

    virtual quint32 aantal() const = 0;
    virtual void wis() = 0;
    // Sorts by key 1 (keys 2 and 3 break ties) unless already in that order or asked again.
    virtual void sorteerOpSleutels(bool opnieuw = false) = 0;
    // A copy of the same class, kind, flag, order and elements: what a walk runs over.
    virtual std::unique_ptr<ClsSjabloonSetBasis> kopie() const = 0;

    // The cancel flag of the run on this thread (null for none): sorting a large set takes long
    // enough that a cancel must not wait for it.
    static void zetAfbreekvlag(const std::atomic<bool> *vlag) { s_afbreekvlag = vlag; }
    static const std::atomic<bool> *afbreekvlag() { return s_afbreekvlag; }

protected:
    // Thrown out of a sort whose run was cancelled; the sort then leaves the elements as they were.
    struct Afgebroken {};
    // Every 1,024th call, throws Afgebroken once the flag is set; a null flag never stops.
    static void peilAfbreken(const std::atomic<bool> *vlag, quint32 &teller) {
        if (vlag && (++teller & 0x3FFu) == 0 && vlag->load(std::memory_order_relaxed))
            throw Afgebroken{};
    }

    // One key's value of one element, read once per element and sort.
    struct Waarde {
        QString tekst;
        ClsDatum datum;
        ClsTijd tijd;
        qint64 getal = 0;
        bool leeg = false;
        bool gerangschikt = false; // getal holds the text's rank among the texts of one sort
    };
    bool omlaag(qint32 sleutelnummer) const { return (m_omgekeerd >> (sleutelnummer - 1)) & 1; }

    qint32 m_soort;
    bool m_uniek;
    qint32 m_ordening = kIdentiteit;
    qint16 m_omgekeerd = 0;
    qint32 m_sleutel1 = kSorteerOrde;
    qint32 m_sleutel2 = 0;
    qint32 m_sleutel3 = 0;
    // The budget of the run that made the set (null outside a run): its elements count in it.
    std::shared_ptr<ClsSjabloonRunbudget> m_budget = ClsSjabloonRunbudget::huidig();

private:
    static inline thread_local const std::atomic<bool> *s_afbreekvlag = nullptr;
};

// Each element is an object of its own, held in one vector with its insertion number beside it, so
// that sorting and growing move pointers rather than persons. A unique set keeps
// an index of its members for the equality test, so that adding does not shift the vector; the
// identity order is then restored in one sort when the order is next read.
template <class E> class ClsSjabloonSetVan : public ClsSjabloonSetBasis {
public:
    struct Plaats {
        std::unique_ptr<E> element;
        quint32 volgnummer;
        quint32 gewicht = 0; // what the element counts in the run's budget
    };
    using ClsSjabloonSetBasis::ClsSjabloonSetBasis;
    ClsSjabloonSetVan(const ClsSjabloonSetVan &) = delete;
    ~ClsSjabloonSetVan() override { geefTerug(m_gewicht); }

    quint32 aantal() const override { return quint32(m_plaatsen.size()); }
    void wis() override {
        geefTerug(m_gewicht);
        m_plaatsen.clear();
        m_index.clear();
        m_sleutelIndex.clear();
        m_identiteitOpen = false;
        m_sleutelsGeldig = false;
    }

    // Assignment from a set of the same kind; the target keeps its own unique flag.
    ClsSjabloonSetVan &operator=(const ClsSjabloonSetVan &ander) {
        if (&ander == this || ander.m_soort != m_soort)
            return *this;
        wis();
        // Taken at once for the whole copy (a walk copies its set); past the bound the run stops,
        // and the copy stays empty.
        if (!neem(ander.m_gewicht))
            return *this;
        m_plaatsen.reserve(ander.m_plaatsen.size());
        for (const Plaats &p : ander.m_plaatsen)
            m_plaatsen.push_back({std::make_unique<E>(*p.element), p.volgnummer, p.gewicht});
        m_sleutel1 = ander.m_sleutel1, m_sleutel2 = ander.m_sleutel2, m_sleutel3 = ander.m_sleutel3;
        m_omgekeerd = ander.m_omgekeerd;
        m_ordening = ander.m_ordening;
        m_identiteitOpen = ander.m_identiteitOpen;
        m_indexGeldig = false;
        m_sleutelsGeldig = false;
        return *this;
    }

    eSetResultaat voegToe(const E &e) { return voegToeVan(e); }
    // The element moved in: a relative read for one keyword is not copied once more.
    eSetResultaat voegToe(E &&e) { return voegToeVan(std::move(e)); }

private:
    template <class T> eSetResultaat voegToeVan(T &&e) {
        m_sleutelsGeldig = false;
        try {
            if (!m_uniek || !heeftIdentiteit()) {
                if (!zetAchteraan(std::forward<T>(e)))
                    return eSetResultaat::GeheugenFout;
                if (!m_uniek)
                    m_ordening = kOngesorteerd;
                m_indexGeldig = false;
                m_identiteitOpen = false;
                return eSetResultaat::Toegevoegd;
            }
            naarIdentiteit();
            const quint32 sleutel = identiteitIsSleutel() ? identiteitssleutel(e) : 0;
            if (zonderIndex()) {
                if (plaatsVanSleutel(sleutel) >= 0)
                    return eSetResultaat::Dubbel;
                if (!zetAchteraan(std::forward<T>(e)))
                    return eSetResultaat::GeheugenFout;
                m_identiteitOpen = m_plaatsen.size() > 1;
                return eSetResultaat::Toegevoegd;
            }
            bouwIndex();
            if (identiteitIsSleutel() ? m_sleutelIndex.count(sleutel) != 0 : m_index.find(&e) != m_index.end())
                return eSetResultaat::Dubbel;
            if (!zetAchteraan(std::forward<T>(e)))
                return eSetResultaat::GeheugenFout;
            try {
                if (identiteitIsSleutel())
                    m_sleutelIndex.emplace(sleutel, quint32(m_plaatsen.size() - 1));
                else
                    m_index.insert(quint32(m_plaatsen.size() - 1));
            } catch (const std::bad_alloc &) {
                haalWeg(m_plaatsen.size() - 1, m_plaatsen.size());
                throw;
            }
            m_identiteitOpen = m_plaatsen.size() > 1;
            return eSetResultaat::Toegevoegd;
        } catch (const std::bad_alloc &) {
            return eSetResultaat::GeheugenFout;
        }
    }
    // Appends the element when the run's budget has room for it; false, with nothing added, when not.
    template <class T> bool zetAchteraan(T &&e) {
        const quint32 w = gewichtVan(e);
        if (!neem(w))
            return false;
        try {
            m_plaatsen.push_back({std::make_unique<E>(std::forward<T>(e)), quint32(m_plaatsen.size() + 1), w});
        } catch (const std::bad_alloc &) {
            geefTerug(w);
            throw;
        }
        return true;
    }
    // Removes the places [van, tot) and gives their budget back.
    void haalWeg(size_t van, size_t tot) {
        qint64 w = 0;
        for (size_t i = van; i < tot; ++i)
            w += m_plaatsen[i].gewicht;
        m_plaatsen.erase(m_plaatsen.begin() + qint64(van), m_plaatsen.begin() + qint64(tot));
        geefTerug(w);
    }
    // What an element counts in the run's budget: its object, its place and index entry, its texts.
    quint32 gewichtVan(const E &e) const {
        constexpr qint64 kVast = qint64(sizeof(E) + sizeof(Plaats)) + 16 + 64;
        return quint32(qMin<qint64>(kVast + tekstgewicht(e), std::numeric_limits<quint32>::max()));
    }
    bool neem(qint64 w) {
        if (m_budget && !m_budget->neemGeheugen(w))
            return false;
        m_gewicht += w;
        return true;
    }
    void geefTerug(qint64 w) {
        m_gewicht -= w;
        if (m_budget && w)
            m_budget->geefGeheugenTerug(w);
    }

public:
    // Removes every element equal to e.
    eSetResultaat verwijder(const E &e) {
        naarIdentiteit();
        leg();
        qint32 i = zoekEerste(e);
        if (i < 0)
            return eSetResultaat::NietGevonden;
        qint32 tot = i;
        while (tot < qint32(m_plaatsen.size()) && vergelijk(*m_plaatsen[size_t(tot)].element, e) == 0)
            ++tot;
        haalWeg(size_t(i), size_t(tot));
        m_indexGeldig = false;
        m_sleutelsGeldig = false;
        return eSetResultaat::Verwijderd;
    }

    quint32 afkappenNa(const E &e) {
        leg();
        size_t i = 0;
        for (; i < m_plaatsen.size(); ++i) {
            const int c = vergelijk(*m_plaatsen[i].element, e);
            if (m_ordening == kSorteerOrde ? c == 0 : c > 0)
                break;
        }
        if (i == m_plaatsen.size())
            return 0;
        if (m_ordening == kSorteerOrde)
            ++i;
        const quint32 weg = quint32(m_plaatsen.size() - i);
        haalWeg(i, m_plaatsen.size());
        m_indexGeldig = false;
        m_sleutelsGeldig = false;
        return weg;
    }

    quint32 afkappenVoor(const E &e) {
        leg();
        size_t i = 0;
        for (; i < m_plaatsen.size(); ++i) {
            const int c = vergelijk(*m_plaatsen[i].element, e);
            if (m_ordening == kSorteerOrde ? c == 0 : c >= 0)
                break;
        }
        haalWeg(0, i);
        m_indexGeldig = false;
        m_sleutelsGeldig = false;
        return quint32(i);
    }

    // The element at a 0-based position of the current order; null outside the set.
    E *element(qint32 i) {
        if (i < 0 || i >= qint32(m_plaatsen.size()))
            return nullptr;
        leg();
        return m_plaatsen[size_t(i)].element.get();
    }
    quint32 volgnummer(qint32 i) {
        leg();
        return i < 0 || i >= qint32(m_plaatsen.size()) ? 0 : m_plaatsen[size_t(i)].volgnummer;
    }

    qint32 zoekIndex(const E &e) {
        naarIdentiteit();
        leg();
        if (identiteitIsSleutel() && heeftIdentiteit())
            return zoekOpSleutel(identiteitssleutel(e));
        return zoekEerste(e);
    }
    quint32 zoekVolgnummer(const E &e) {
        if (m_uniek && heeftIdentiteit()) {
            // The index answers without sorting the vector, so asking after every addition stays cheap.
            naarIdentiteit();
            if (zonderIndex()) {
                const qint32 i = plaatsVanSleutel(identiteitssleutel(e));
                return i < 0 ? 0 : m_plaatsen[size_t(i)].volgnummer;
            }
            bouwIndex();
            if (identiteitIsSleutel()) {
                const auto it = m_sleutelIndex.find(identiteitssleutel(e));
                return it == m_sleutelIndex.end() ? 0 : m_plaatsen[it->second].volgnummer;
            }
            const auto it = m_index.find(&e);
            return it == m_index.end() ? 0 : m_plaatsen[*it].volgnummer;
        }
        const qint32 i = zoekIndex(e);
        return i < 0 ? 0 : m_plaatsen[size_t(i)].volgnummer;
    }
    // 1-based place in the order of key 1, the insertion number under insertion order; 0 when absent.
    quint32 positie(const E &e) {
        if (m_sleutel1 == kSorteerOrde)
            return zoekVolgnummer(e);
        if (m_ordening != m_sleutel1) {
            m_ordening = m_sleutel1;
            sorteer();
        }
        leg();
        const qint32 i = zoekEerste(e);
        return i < 0 ? 0 : quint32(i + 1);
    }

    void sorteerOpSleutels(bool opnieuw = false) override {
        if (m_ordening != m_sleutel1) {
            m_ordening = m_sleutel1;
            sorteer();
        } else if (opnieuw) {
            sorteer();
        }
    }

    // Replaces the element at a 0-based position in the order of key 1.
    eSetResultaat vervang(qint32 i, const E *e) {
        if (i < 0 || i >= qint32(m_plaatsen.size()))
            return eSetResultaat::BuitenBereik;
        if (!e)
            return eSetResultaat::NietVervangen;
        if (m_uniek) {
            const quint32 p = positie(*e);
            if (p != 0 && qint32(p) - 1 != i)
                return eSetResultaat::NietVervangen;
        }
        const quint32 w = gewichtVan(*e);
        if (!neem(w))
            return eSetResultaat::NietVervangen;
        m_ordening = m_sleutel1;
        sorteer();
        geefTerug(std::exchange(m_plaatsen[size_t(i)].gewicht, w));
        *m_plaatsen[size_t(i)].element = *e;
        m_sleutelsGeldig = false;
        sorteer();
        return eSetResultaat::Vervangen;
    }

protected:
    // The three-way comparison of two elements under the current order.
    int vergelijk(const E &a, const E &b) const {
        if (m_ordening == kIdentiteit)
            return vergelijkIdentiteit(a, b);
        if (identiteitEerst() && eindbeslissing(a, b) == 0)
            return 0;
        int r = vergelijkWaarden(waarde(a, m_ordening), waarde(b, m_ordening), m_ordening, 1);
        if (r == 0 && m_ordening == m_sleutel1 && m_sleutel2) {
            r = vergelijkWaarden(waarde(a, m_sleutel2), waarde(b, m_sleutel2), m_sleutel2, 2);
            if (r == 0 && m_sleutel3)
                r = vergelijkWaarden(waarde(a, m_sleutel3), waarde(b, m_sleutel3), m_sleutel3, 3);
        }
        return r != 0 ? r : eindbeslissing(a, b);
    }
    // The comparison in identity order; a class may answer it without reading key values.
    virtual int vergelijkIdentiteit(const E &a, const E &b) const {
        if (identiteitEerst() && eindbeslissing(a, b) == 0)
            return 0;
        const int r = vergelijkWaarden(waarde(a, kIdentiteit), waarde(b, kIdentiteit), kIdentiteit, 1);
        return r != 0 ? r : eindbeslissing(a, b);
    }
    // May replace the values of one sort by ranks, so that a comparison reads a number.
    virtual void rangschik(std::vector<Waarde> &, qint32) const {}
    virtual Waarde waarde(const E &e, qint32 sleutel) const = 0;
    virtual int vergelijkWaarden(const Waarde &a, const Waarde &b, qint32 sleutel, qint32 nummer) const = 0;
    // The bytes of the element's own texts, for the run's budget.
    virtual qint64 tekstgewicht(const E &) const { return 0; }
    // The last tie-break (persons by id); 0 where there is none.
    virtual int eindbeslissing(const E &, const E &) const { return 0; }
    // The number that eindbeslissing compares (0 where it has none).
    virtual quint32 identiteitssleutel(const E &) const { return 0; }
    // Persons: the same person is equal whatever the key.
    virtual bool identiteitEerst() const { return false; }
    // True where the identity order is the order of identiteitssleutel alone, so that a search in
    // it may read the numbers instead of the elements.
    virtual bool identiteitIsSleutel() const { return false; }
    // Dialog sets never find an equal element.
    virtual bool heeftIdentiteit() const { return true; }

    void kopieerNaar(ClsSjabloonSetVan &doel) const { doel = *this; }

private:
    void naarIdentiteit() {
        if (m_ordening != kIdentiteit) {
            m_ordening = kIdentiteit;
            m_identiteitOpen = m_plaatsen.size() > 1;
        }
    }
    // Puts the vector into the order the model says it is in.
    void leg() {
        if (m_identiteitOpen) {
            m_identiteitOpen = false;
            sorteer();
        }
    }
    // The first place of the key in the identity order. A report asks this for every relative it
    // writes, in a set of many thousands: the keys are read from the elements once, into one
    // array, until the set or its order changes.
    qint32 zoekOpSleutel(quint32 sleutel) {
        if (!m_sleutelsGeldig) {
            m_sleutels.resize(m_plaatsen.size());
            for (size_t i = 0; i < m_plaatsen.size(); ++i)
                m_sleutels[i] = identiteitssleutel(*m_plaatsen[i].element);
            m_sleutelsGeldig = true;
        }
        const auto it = std::lower_bound(m_sleutels.begin(), m_sleutels.end(), sleutel);
        return it != m_sleutels.end() && *it == sleutel ? qint32(it - m_sleutels.begin()) : -1;
    }
    qint32 zoekEerste(const E &e) const {
        if (!heeftIdentiteit())
            return -1;
        const auto it = std::lower_bound(m_plaatsen.begin(), m_plaatsen.end(), e,
                                         [this](const Plaats &p, const E &x) { return vergelijk(*p.element, x) < 0; });
        return it != m_plaatsen.end() && vergelijk(*it->element, e) == 0 ? qint32(it - m_plaatsen.begin()) : -1;
    }

    // Sorts by m_ordening, each sort with its own comparator over values read once per element. A
    // cancelled run stops it: the elements keep their place and the order is marked stale.
    void sorteer() {
        m_identiteitOpen = false;
        m_indexGeldig = false;
        m_sleutelsGeldig = false;
        const size_t n = m_plaatsen.size();
        if (n < 2 || !heeftIdentiteit())
            return;
        if (m_ordening == kSorteerOrde) {
            std::sort(m_plaatsen.begin(), m_plaatsen.end(),
                      [](const Plaats &a, const Plaats &b) { return a.volgnummer < b.volgnummer; });
            return;
        }
        try {
            sorteerOpWaarden(n);
        } catch (const Afgebroken &) {
            m_ordening = kOngesorteerd;
        }
    }
    void sorteerOpWaarden(size_t n) {
        const std::atomic<bool> *vlag = afbreekvlag();
        quint32 teller = 0;
        const qint32 orde = m_ordening;
        const qint32 k2 = orde == m_sleutel1 ? m_sleutel2 : 0;
        const qint32 k3 = k2 ? m_sleutel3 : 0;
        std::vector<Waarde> w1(n), w2(k2 ? n : 0), w3(k3 ? n : 0);
        for (size_t i = 0; i < n; ++i) {
            peilAfbreken(vlag, teller);
            w1[i] = waarde(*m_plaatsen[i].element, orde);
            if (k2)
                w2[i] = waarde(*m_plaatsen[i].element, k2);
            if (k3)
                w3[i] = waarde(*m_plaatsen[i].element, k3);
        }
        rangschik(w1, orde);
        if (k2)
            rangschik(w2, k2);
        if (k3)
            rangschik(w3, k3);
        std::vector<quint32> id(n);
        for (size_t i = 0; i < n; ++i)
            id[i] = identiteitssleutel(*m_plaatsen[i].element);
        const bool eerst = identiteitEerst();
        std::vector<quint32> volgorde(n);
        std::iota(volgorde.begin(), volgorde.end(), 0u);
        // Only the copy of the order is sorted: a cancel in the middle leaves the elements alone.
        std::sort(volgorde.begin(), volgorde.end(), [&](quint32 a, quint32 b) {
            peilAfbreken(vlag, teller);
            if (eerst && id[a] == id[b])
                return false;
            int r = vergelijkWaarden(w1[a], w1[b], orde, 1);
            if (r == 0 && k2) {
                r = vergelijkWaarden(w2[a], w2[b], k2, 2);
                if (r == 0 && k3)
                    r = vergelijkWaarden(w3[a], w3[b], k3, 3);
            }
            return r != 0 ? r < 0 : id[a] < id[b];
        });
        std::vector<Plaats> nieuw;
        nieuw.reserve(n);
        for (quint32 i : volgorde)
            nieuw.push_back(std::move(m_plaatsen[i]));
        m_plaatsen = std::move(nieuw);
    }

    // The members of a unique set in identity order, by their place in the vector.
    struct IndexVergelijk {
        using is_transparent = void;
        const ClsSjabloonSetVan *set;
        const E &el(quint32 i) const { return *set->m_plaatsen[i].element; }
        const E &el(const E *e) const { return *e; }
        template <class A, class B> bool operator()(const A &a, const B &b) const {
            return set->vergelijkIdentiteit(el(a), el(b)) < 0;
        }
    };
    // A small set of numbered members (the children or parents of a person, read for every person
    // a report writes) is searched through: a hash made for a few members costs more than it saves.
    static constexpr size_t kKleineSet = 16;
    bool zonderIndex() const { return identiteitIsSleutel() && !m_indexGeldig && m_plaatsen.size() < kKleineSet; }
    // The first place of the identity number in the vector, or -1.
    qint32 plaatsVanSleutel(quint32 sleutel) const {
        for (size_t i = 0; i < m_plaatsen.size(); ++i)
            if (identiteitssleutel(*m_plaatsen[i].element) == sleutel)
                return qint32(i);
        return -1;
    }
    // Where the identity is a number, the index is a hash of the numbers (the first place of each),
    // so that filling a set of many thousands compares no elements.
    void bouwIndex() {
        if (m_indexGeldig)
            return;
        m_index.clear();
        m_sleutelIndex.clear();
        if (identiteitIsSleutel()) {
            m_sleutelIndex.reserve(m_plaatsen.size());
            for (quint32 i = 0; i < m_plaatsen.size(); ++i)
                m_sleutelIndex.emplace(identiteitssleutel(*m_plaatsen[i].element), i);
        } else {
            for (quint32 i = 0; i < m_plaatsen.size(); ++i)
                m_index.insert(i);
        }
        m_indexGeldig = true;
    }

    std::vector<Plaats> m_plaatsen;
    qint64 m_gewicht = 0; // of all elements, in the run's budget
    std::multiset<quint32, IndexVergelijk> m_index{IndexVergelijk{this}};
    std::unordered_map<quint32, quint32> m_sleutelIndex; // identity number -> place, for number identities
    bool m_indexGeldig = false;
    std::vector<quint32> m_sleutels; // identity keys in the vector's order, while m_sleutelsGeldig
    bool m_sleutelsGeldig = false;
    bool m_identiteitOpen = false; // identity order, but the vector still stands in arrival order
};
