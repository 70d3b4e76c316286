// The flat cross-reference table: open addressing with linear probes over a power-of-two slot array.
#include "gedcom/ClsGedcomVerwijzingtabel.h"

#include <QHashFunctions>

namespace {
// Both uses of the hash rely on these same 32 bits: the low ones choose the slot where a probe
// starts, and the whole value is kept in the slot for comparing and for growing.
quint32 spreidingVan(QStringView sleutel) {
    return quint32(qHash(sleutel));
}
} // namespace

// Needs a slot array that is not empty and has a free slot: with no slots the mask wraps around,
// and with no free slot an unknown key would be probed for ever. The callers see to the first, the
// half-full limit in voegIn to the second. The extra one in the negative result keeps a free slot
// 0 (-1) apart from a found slot 0.
qint64 ClsGedcomVerwijzingtabel::zoekVak(QStringView sleutel, quint32 spreiding) const {
    // The found slot as is, an empty one as -(slot + 1).
    const size_t masker = m_vakken.size() - 1;
    for (size_t v = spreiding & masker;; v = (v + 1) & masker) {
        const Vak &vak = m_vakken[v];
        if (vak.ingang == leeg)
            return -qint64(v) - 1;
        if (vak.spreiding == spreiding && sleutelVan(m_ingangen[vak.ingang]) == sleutel)
            return qint64(v);
    }
}

// `vakken` must be a power of two, since the mask replaces a modulo. Only the slots are dealt out
// anew, by their stored hash; the entries and their key text stay where they are.
void ClsGedcomVerwijzingtabel::groei(size_t vakken) {
    std::vector<Vak> nieuw(vakken);
    const size_t masker = vakken - 1;
    for (const Vak &vak : m_vakken) {
        if (vak.ingang == leeg)
            continue;
        size_t v = vak.spreiding & masker;
        // The keys are already distinct, so the first free slot will do without comparing text.
        while (nieuw[v].ingang != leeg)
            v = (v + 1) & masker;
        nieuw[v] = vak;
    }
    m_vakken.swap(nieuw);
}

void ClsGedcomVerwijzingtabel::reserve(size_t aantal) {
    m_ingangen.reserve(aantal);
    size_t vakken = 16;
    // For 100 entries this runs 16, 32, 64, 128, 256 and stops at the first power of two that is
    // at least 200.
    while (vakken < 2 * aantal)
        vakken *= 2;
    if (vakken > m_vakken.size())
        groei(vakken);
}

ClsGedcomXreference *ClsGedcomVerwijzingtabel::find(QStringView sleutel) {
    if (m_ingangen.empty())
        return nullptr;
    const qint64 vak = zoekVak(sleutel, spreidingVan(sleutel));
    return vak >= 0 ? &m_ingangen[m_vakken[size_t(vak)].ingang].waarde : nullptr;
}

size_t ClsGedcomVerwijzingtabel::count(QStringView sleutel) const {
    return !m_ingangen.empty() && zoekVak(sleutel, spreidingVan(sleutel)) >= 0 ? 1 : 0;
}

std::pair<ClsGedcomXreference *, bool> ClsGedcomVerwijzingtabel::voegIn(QStringView sleutel) {
    // Growing comes before the probe, because the slot number found below holds only for the
    // present array. With 16 slots the eighth entry still fits (2 * 8 = 16); a ninth makes 32
    // slots.
    if (2 * (m_ingangen.size() + 1) > m_vakken.size())
        groei(std::max<size_t>(16, 2 * m_vakken.size()));
    const quint32 spreiding = spreidingVan(sleutel);
    const qint64 vak = zoekVak(sleutel, spreiding);
    if (vak >= 0)
        return {&m_ingangen[m_vakken[size_t(vak)].ingang].waarde, false};
    Ingang ingang;
    // An offset, not a pointer: m_sleutels may move when it grows.
    ingang.begin = quint32(m_sleutels.size());
    ingang.lengte = quint32(sleutel.size());
    m_sleutels.insert(m_sleutels.end(), sleutel.utf16(), sleutel.utf16() + sleutel.size());
    // Turns the result back into its slot, so -6 gives slot 5. The size before the push_back is
    // the new entry's index.
    m_vakken[size_t(-vak - 1)] = {quint32(m_ingangen.size()), spreiding};
    m_ingangen.push_back(ingang);
    return {&m_ingangen.back().waarde, true};
}

void ClsGedcomVerwijzingtabel::clear() {
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Ingang>().swap(m_ingangen);
    std::vector<char16_t>().swap(m_sleutels);
    std::vector<Vak>().swap(m_vakken);
}
