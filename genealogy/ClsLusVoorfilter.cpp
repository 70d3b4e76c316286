// The pedigree-loop check's whole-tree filter: parents numbered before their children.
#include "genealogy/ClsLusVoorfilter.h"

#include "genealogy/nsControleBronnen.h"

#include "database/eKoppelingRol.h"

#include <algorithm>
#include <mutex>

namespace {
// Works out in the constructor which persons need the loop check, so that afterwards kanLusHebben
// only looks up a flag. The ids are sorted first, because each link is stored as a pair of
// positions in that list. Parent links give the numbering, and child links are then tested against
// it. The child links come from the Kind records themselves, not from turning the parent links
// round.
constexpr quint32 kGeenNummer = 0xFFFFFFFFu;

// Edges by their first end: the second ends of position i are naar[van[i] .. van[i + 1]).
struct Lijsten {
    std::vector<quint32> van, naar;
    Lijsten(std::size_t n, const std::vector<std::pair<quint32, quint32>> &paren) : van(n + 1, 0) {
        for (const auto &[a, b] : paren)
            ++van[a + 1];
        // The counts were put one place further on, so the running sum turns them into start
        // positions. With n = 3 and the pairs (0,1), (2,1), (0,2), van goes from 0,2,0,1 to
        // 0,2,2,3: position 1 has an empty range.
        for (std::size_t i = 0; i < n; ++i)
            van[i + 1] += van[i];
        naar.resize(paren.size());
        // A separate write cursor per position, so that van keeps its starts while naar is filled.
        std::vector<quint32> vrij(van.begin(), van.end() - 1);
        for (const auto &[a, b] : paren)
            naar[vrij[a]++] = b;
    }
};
} // namespace

qint64 ClsLusVoorfilter::positie(quint32 id) const {
    // The binary search needs m_ids sorted, so this may only be called once the constructor has
    // sorted it.
    const auto plaats = std::lower_bound(m_ids.begin(), m_ids.end(), id);
    return plaats != m_ids.end() && *plaats == id ? plaats - m_ids.begin() : -1;
}

ClsLusVoorfilter::ClsLusVoorfilter(ClsDatabase &db) {
    {
        // The lock is held only while the ids are copied; the person reads further down run
        // without it.
        std::lock_guard slot(db.personenlijst.vergrendeling());
        const quint32 n = db.personenlijst.aantal();
        m_ids.reserve(n);
        for (quint32 i = 0; i < n; ++i)
            m_ids.push_back(db.personenlijst[i]->recordId());
    }
    std::sort(m_ids.begin(), m_ids.end());
    m_ids.erase(std::unique(m_ids.begin(), m_ids.end()), m_ids.end());
    const std::size_t n = m_ids.size();
    // The persons the check's walk may enter: those the publication test keeps.
    std::vector<bool> loopbaar(n);
    for (std::size_t i = 0; i < n; ++i)
        loopbaar[i] = nsControleBronnen::neemPersoon(db, m_ids[i]).recordId() != 0;
    std::vector<std::pair<quint32, quint32>> ouders, kinderen; // (person, parent), (person, child)
    db.koppelingen.leesRecords([&](std::span<const ClsKoppelingRecord> alle) {
        for (const ClsKoppelingRecord &k : alle) {
            // A parent link counts only with Koppelingsoort 0, a child link with any.
            const bool ouder = k.KoppelingRol == qint16(eKoppelingRol::Ouder) && k.Koppelingsoort == 0;
            if (!ouder && k.KoppelingRol != qint16(eKoppelingRol::Kind))
                continue;
            const qint64 a = positie(k.persoon), b = positie(k.anderePersoon);
            if (a < 0 || b < 0 || !loopbaar[std::size_t(a)] || !loopbaar[std::size_t(b)])
                continue;
            (ouder ? ouders : kinderen).emplace_back(quint32(a), quint32(b));
        }
    });
    // Parents first: a person is numbered once all its parents are.
    std::vector<quint32> openOuders(n, 0);
    std::vector<std::pair<quint32, quint32>> omgekeerd; // (parent, person)
    omgekeerd.reserve(ouders.size());
    // A parent linked twice is counted twice here and also stands twice in omgekeerd, so the count
    // still comes down to zero.
    for (const auto &[p, o] : ouders) {
        ++openOuders[p];
        omgekeerd.emplace_back(o, p);
    }
    const Lijsten kinderenVan(n, omgekeerd);
    std::vector<quint32> nummer(n, kGeenNummer), rij;
    rij.reserve(n);
    for (quint32 i = 0; i < n; ++i)
        if (loopbaar[i] && openOuders[i] == 0)
            rij.push_back(i);
    // The list grows while it is walked, hence the index, which is also the person's number.
    for (std::size_t k = 0; k < rij.size(); ++k) {
        const quint32 o = rij[k];
        nummer[o] = quint32(k);
        for (quint32 e = kinderenVan.van[o]; e < kinderenVan.van[o + 1]; ++e)
            if (--openOuders[kinderenVan.naar[e]] == 0)
                rij.push_back(kinderenVan.naar[e]);
    }
    const Lijsten kinderenVanPersoon(n, kinderen);
    m_mogelijk.assign(n, false);
    for (quint32 p = 0; p < n; ++p) {
        if (!loopbaar[p])
            continue;
        // Without a number the order proves nothing, so the person stays a candidate.
        if (nummer[p] == kGeenNummer) {
            m_mogelijk[p] = true;
            continue;
        }
        for (quint32 e = kinderenVanPersoon.van[p]; e < kinderenVanPersoon.van[p + 1]; ++e) {
            const quint32 kind = kinderenVanPersoon.naar[e];
            // A child numbered 2 under a person numbered 4 comes earlier and might be an ancestor;
            // the full check has to decide.
            if (kind == p || nummer[kind] < nummer[p]) {
                m_mogelijk[p] = true;
                break;
            }
        }
    }
}

bool ClsLusVoorfilter::kanLusHebben(quint32 id) const {
    const qint64 p = positie(id);
    return p >= 0 && m_mogelijk[std::size_t(p)];
}
