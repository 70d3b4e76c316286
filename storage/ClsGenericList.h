// The locked in-memory list of one record kind (persons, facts, media) with its order by record id.
#pragma once

#include "storage/nsPositietoets.h"

#include <QRecursiveMutex>
#include <QtEndian>
#include <algorithm>
#include <concepts>
#include <functional>
#include <mutex>
#include <vector>

namespace nsGenericList {
// The record id of an element: the first 32-bit word of its record, read little endian, or what
// the element's own recordId() says when it has one.
template <typename T> quint32 recordIdVan(const T &element) {
    if constexpr (requires {
                      { element.recordId() } -> std::convertible_to<quint32>;
                  })
        return element.recordId();
    else
        return qFromLittleEndian<quint32>(element.bytes.data());
}
} // namespace nsGenericList

// Two arrays of the same element pointers: the list order, in which windows, reports and whole-tree
// passes walk the elements by position (the order of addition until the owner sorts it), and the id
// order, ascending by record id (unsigned), in which single elements are found. A new element goes
// before the elements with an equal id that are there already. Beside the id order lie the ids
// themselves, so that a search reads one compact array instead of an element at every step; an
// element's id therefore must not change while it is listed (a changed record is listed anew).
//
// The list owns its elements: they are deleted when it is emptied with deletion, or destroyed.
// Worker threads read the lists while the main thread changes them, so every operation holds the
// list's lock. A pointer handed out stays valid until its element is removed or the list emptied.
template <typename T> class ClsGenericList {
public:
    ClsGenericList() = default;
    ClsGenericList(const ClsGenericList &) = delete;
    ClsGenericList &operator=(const ClsGenericList &) = delete;
    ~ClsGenericList() { maakLeeg(true); }

    quint32 aantal() const {
        std::lock_guard slot(m_slot);
        return static_cast<quint32>(m_lijst.size());
    }

    // The element at the position of the list order; "Onjuiste positie in ClsGenericList[]" at or
    // beyond the count.
    T *operator[](quint32 positie) const {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        nsPositietoets::toetsLijstpositie(positie, static_cast<quint32>(m_lijst.size()));
        return m_lijst[positie];
    }

    // Room for n elements in the list order, so that a fill allocates once.
    void reserveer(quint32 n) {
        std::lock_guard slot(m_slot);
        m_lijst.reserve(n);
    }

    // Appends to the list order (which is not sorted again) and inserts by id; no test for an equal id.
    void voegToe(T *element) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        m_lijst.push_back(element);
        voegInOpId(element);
    }

    // Inserts at the element's place in a list order sorted by `kleiner` (a strict weak order of
    // elements) and by id; the caller guarantees that the id is new.
    template <typename Kleiner> void voegToeGesorteerd(T *element, Kleiner kleiner) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        const auto plaats = std::lower_bound(m_lijst.begin(), m_lijst.end(), element,
                                             [&](const T *a, const T *b) { return kleiner(*a, *b); });
        m_lijst.insert(plaats, element);
        voegInOpId(element);
    }

    // Sorts the list order by `kleiner`; the id order is not touched. Equal elements keep no order.
    template <typename Kleiner> void sorteer(Kleiner kleiner) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        std::sort(m_lijst.begin(), m_lijst.end(), [&](const T *a, const T *b) { return kleiner(*a, *b); });
    }

    // The first position of the list order (sorted by `kleiner`) whose element does not sort before
    // the given one; the count when every element does.
    template <typename Kleiner> quint32 ondergrens(const T &element, Kleiner kleiner) const {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        const auto plaats = std::lower_bound(m_lijst.begin(), m_lijst.end(), &element,
                                             [&](const T *a, const T *b) { return kleiner(*a, *b); });
        return quint32(plaats - m_lijst.begin());
    }

    // f(std::vector<T *> &) may put the list order in another order of the same elements; the id
    // order is not touched. For a sort that computes each element's keys once.
    template <typename F> void herorden(F f) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        f(m_lijst);
    }

    // The same, done at the first call that reads or changes the list order rather than now: a
    // list nobody walks until the user asks for it costs its sort only then. The list's own calls
    // hold its lock, so whichever thread comes first does it for all. f must stay valid till then.
    void herordenBijGebruik(std::function<void(std::vector<T *> &)> f) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        m_uitgesteld = std::move(f);
    }

    // Removes the listed element with the element's id (the first of equal ids) from both arrays and
    // deletes it when asked; `kleiner` is the order of the list, used to find it quickly. False when
    // no element with that id is listed.
    template <typename Kleiner> bool verwijder(const T &element, Kleiner kleiner, bool verwijderElement) {
        std::lock_guard slot(m_slot);
        zorgVolgorde();
        const auto opId = ondergrensId(nsGenericList::recordIdVan(element));
        if (opId == m_opId.end() || nsGenericList::recordIdVan(**opId) != nsGenericList::recordIdVan(element))
            return false;
        T *gevonden = *opId;
        wisOpId(opId);
        // The listed element sits among those that sort equal to the given one, unless it changed
        // since it was sorted in; then it is looked for everywhere.
        auto plaats = std::lower_bound(m_lijst.begin(), m_lijst.end(), &element,
                                       [&](const T *a, const T *b) { return kleiner(*a, *b); });
        while (plaats != m_lijst.end() && *plaats != gevonden && !kleiner(element, **plaats))
            ++plaats;
        if (plaats == m_lijst.end() || *plaats != gevonden)
            plaats = std::find(m_lijst.begin(), m_lijst.end(), gevonden);
        if (plaats != m_lijst.end())
            m_lijst.erase(plaats);
        if (verwijderElement)
            delete gevonden;
        return true;
    }

    // Removes exactly this element (also one of several with its id) from both arrays, deleting it
    // when asked; false when it is not listed.
    bool verwijderElement(T *element, bool verwijderElement) {
        std::lock_guard slot(m_slot);
        if (!haalUitOpId(element))
            return false;
        std::erase(m_lijst, element);
        if (verwijderElement)
            delete element;
        return true;
    }

    // Lets `wijzig` (T &) change the id of exactly this listed element (also one of several with its
    // id): it is filed anew in the id order, its place in the list order stays. False when it is not
    // listed.
    template <typename F> bool wijzigId(T *element, F wijzig) {
        std::lock_guard slot(m_slot);
        if (!haalUitOpId(element))
            return false;
        wijzig(*element);
        voegInOpId(element);
        return true;
    }

    // Empties both arrays, deleting every element first when asked, and releases their storage.
    void maakLeeg(bool verwijderElementen) {
        std::lock_guard slot(m_slot);
        m_uitgesteld = nullptr;
        if (verwijderElementen)
            for (T *element : m_opId)
                delete element;
        std::vector<T *>().swap(m_lijst);
        std::vector<T *>().swap(m_opId);
        std::vector<quint32>().swap(m_ids);
    }

    // Exchanges the elements of the two lists in one step under both locks: a list rebuilt aside
    // replaces this one without a reader ever seeing it half filled.
    void wissel(ClsGenericList &ander) {
        std::scoped_lock slot(m_slot, ander.m_slot);
        zorgVolgorde();
        ander.zorgVolgorde();
        m_lijst.swap(ander.m_lijst);
        m_opId.swap(ander.m_opId);
        m_ids.swap(ander.m_ids);
    }

    // The element with the id (the first of equal ids), or null.
    T *zoekOpId(quint32 id) const {
        std::lock_guard slot(m_slot);
        const auto plaats = ondergrensId(id);
        return plaats != m_opId.end() && nsGenericList::recordIdVan(**plaats) == id ? *plaats : nullptr;
    }

    bool bevatId(quint32 id) const { return zoekOpId(id) != nullptr; }

    // f(const T &) for every element in the id order, under the lock: a walk whose result does not
    // depend on the list order, which leaves an order waiting as it is.
    template <typename F> void voorElkOpId(F f) const {
        std::lock_guard slot(m_slot);
        for (const T *element : m_opId)
            f(*element);
    }

    // True while an order given to herordenBijGebruik has not been put in yet.
    bool wachtOpVolgorde() const {
        std::lock_guard slot(m_slot);
        return bool(m_uitgesteld);
    }

    // The highest record id in the list, 0 when it is empty.
    quint32 hoogsteId() const {
        std::lock_guard slot(m_slot);
        return m_opId.empty() ? 0 : nsGenericList::recordIdVan(*m_opId.back());
    }
    // The highest record id below `grens`, 0 when there is none: the base of a new id.
    quint32 hoogsteIdOnder(quint32 grens) const {
        std::lock_guard slot(m_slot);
        const auto plaats = std::lower_bound(m_ids.begin(), m_ids.end(), grens);
        return plaats == m_ids.begin() ? 0 : *(plaats - 1);
    }

    // The list's lock, for a caller that needs several operations as one.
    QRecursiveMutex &vergrendeling() const { return m_slot; }

private:
    // Puts in the order waiting since herordenBijGebruik; under the lock.
    void zorgVolgorde() const {
        if (m_uitgesteld) {
            const auto f = std::move(m_uitgesteld);
            m_uitgesteld = nullptr;
            f(m_lijst);
        }
    }

    typename std::vector<T *>::const_iterator ondergrensId(quint32 id) const {
        // Ids are mostly given one after the other from the first: the place the id would have in
        // such a list is tried first, and kept when it holds the first entry of the id.
        if (!m_ids.empty() && id >= m_ids.front()) {
            const std::size_t gok = id - m_ids.front();
            if (gok < m_ids.size() && m_ids[gok] == id && (gok == 0 || m_ids[gok - 1] < id))
                return m_opId.begin() + std::ptrdiff_t(gok);
        }
        return m_opId.begin() + (std::lower_bound(m_ids.begin(), m_ids.end(), id) - m_ids.begin());
    }
    // The place of exactly this element in the id order, or the end when it is not listed.
    typename std::vector<T *>::const_iterator plekOpId(const T *element) const {
        const quint32 id = nsGenericList::recordIdVan(*element);
        auto opId = ondergrensId(id);
        while (opId != m_opId.end() && *opId != element && nsGenericList::recordIdVan(**opId) == id)
            ++opId;
        return opId != m_opId.end() && *opId == element ? opId : m_opId.end();
    }
    void voegInOpId(T *element) {
        const quint32 id = nsGenericList::recordIdVan(*element);
        const auto plaats = std::lower_bound(m_ids.begin(), m_ids.end(), id) - m_ids.begin();
        m_opId.insert(m_opId.begin() + plaats, element);
        m_ids.insert(m_ids.begin() + plaats, id);
    }
    void wisOpId(typename std::vector<T *>::const_iterator plaats) {
        m_ids.erase(m_ids.begin() + (plaats - m_opId.cbegin()));
        m_opId.erase(plaats);
    }
    // Takes exactly this element out of the id order, a waiting list order put in place first;
    // false when it is not listed. The caller holds the lock.
    bool haalUitOpId(T *element) {
        zorgVolgorde();
        const auto opId = plekOpId(element);
        if (opId == m_opId.end())
            return false;
        wisOpId(opId);
        return true;
    }

    mutable QRecursiveMutex m_slot;
    mutable std::vector<T *> m_lijst; // put in its waiting order by a reading call too
    mutable std::function<void(std::vector<T *> &)> m_uitgesteld;
    std::vector<T *> m_opId;
    std::vector<quint32> m_ids; // the ids of m_opId, position for position
};
