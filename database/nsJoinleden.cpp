#include "database/nsJoinleden.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>
#include <vector>

namespace {
constexpr qint32 feit = qint32(eObjectsoort::Feit), materiaal = qint32(eObjectsoort::Materiaal),
                 groep = qint32(eObjectsoort::Groep);

bool hoortBij(const ClsJoinRecord &j, qint32 soort) { return j.soort1 == soort || j.soort2 == soort; }

template <typename T> bool heeftVreemde(const ClsBestandMetJoinrecords<T> &lid, qint32 soort) {
    return lid.leesRecords([&](std::span<const T> r) {
        return std::any_of(r.begin(), r.end(), [&](const T &j) { return !hoortBij(j, soort); });
    });
}

// Whether an end names a record the tree holds; an end of another kind is taken as it stands.
bool bestaat(const ClsDatabase &db, quint32 id, qint32 soort) {
    if (id == 0)
        return false;
    switch (soort) {
    case qint32(eObjectsoort::Persoon):
        return db.personenlijst.bevatId(id);
    case feit:
        return db.feitenlijst.bevatId(id);
    case groep:
        return db.bestaatGroep(id);
    default:
        return true;
    }
}

// The kinds that a join joins: persons, facts, media and groups.
bool bekend(qint32 soort) {
    return soort == qint32(eObjectsoort::Persoon) || soort == feit || soort == materiaal || soort == groep;
}

// The entries of `van` that belong to `naarSoort` and not to `eigenSoort`, with two different kinds
// and both ends records the tree holds, in the member's order; none when they are pieces of some
// longer record that happen to name that kind. Every join is stored in both directions: the
// other member's own entries mostly stand beside their reverse (all but what a cut took), pieces
// hardly ever. A piece moved over would join a record to what it never belonged to.
template <typename Van>
std::vector<Van> heleVreemde(const ClsDatabase &db, const ClsBestandMetJoinrecords<Van> &van, qint32 eigenSoort,
                             qint32 naarSoort) {
    return van.leesRecords([&](std::span<const Van> r) {
        std::vector<Van> uit;
        std::size_t paren = 0;
        for (const Van &j : r) {
            if (hoortBij(j, eigenSoort) || !hoortBij(j, naarSoort) || j.soort1 == j.soort2 ||
                !bestaat(db, j.id1, j.soort1) || !bestaat(db, j.id2, j.soort2))
                continue;
            uit.push_back(j);
            Van terug = j;
            terug.draaiOm();
            paren += std::binary_search(r.begin(), r.end(), terug, ClsJoinRecordVergelijk{}) ? 1 : 0;
        }
        // A member all of whose entries join two records of the tree holds whole entries, whatever
        // a cut took of their reverses; pieces of longer records hardly ever look so throughout.
        const bool alleHeel = std::all_of(r.begin(), r.end(), [&](const Van &j) {
            return j.soort1 != j.soort2 && bekend(j.soort1) && bekend(j.soort2) && bestaat(db, j.id1, j.soort1) &&
                   bestaat(db, j.id2, j.soort2);
        });
        if (2 * paren < uit.size() && !alleHeel)
            uit.clear();
        return uit;
    });
}

// Those entries and their reverses (a cut member may have lost one; both ends exist) as entries of
// the member `naar`, without the ones it holds already (a stop between adding and taking out left
// them there).
template <typename Naar, typename Van>
std::vector<Naar> ontbrekendIn(const ClsBestandMetJoinrecords<Naar> &naar, const std::vector<Van> &hele) {
    std::vector<Naar> uit;
    for (const Van &j : hele) {
        uit.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
        uit.emplace_back(j.id2, j.soort2, j.id1, j.soort1);
    }
    std::sort(uit.begin(), uit.end(), ClsJoinRecordVergelijk{});
    uit.erase(std::unique(uit.begin(), uit.end(),
                          [](const Naar &a, const Naar &b) {
                              return !ClsJoinRecordVergelijk{}(a, b) && !ClsJoinRecordVergelijk{}(b, a);
                          }),
              uit.end());
    naar.leesRecords([&](std::span<const Naar> r) {
        std::erase_if(uit, [&](const Naar &j) { return std::binary_search(r.begin(), r.end(), j, ClsJoinRecordVergelijk{}); });
    });
    return uit;
}

// Takes out of the member the entries that `weg` says (sorted as the member is); written when one
// went. The number taken out.
template <typename T, typename F> quint32 neemUit(ClsBestandMetJoinrecords<T> &lid, F &&weg) {
    const quint32 n = lid.wijzigRecords([&](std::vector<T> &r) { return quint32(std::erase_if(r, weg)); });
    if (n != 0)
        lid.schrijfIndex(false);
    return n;
}
template <typename T> quint32 neemVreemdeUit(ClsBestandMetJoinrecords<T> &lid, qint32 soort) {
    return neemUit(lid, [&](const T &j) { return !hoortBij(j, soort); });
}
template <typename T> quint32 neemUit(ClsBestandMetJoinrecords<T> &lid, const std::vector<T> &hele) {
    return neemUit(lid, [&](const T &j) { return std::binary_search(hele.begin(), hele.end(), j, ClsJoinRecordVergelijk{}); });
}
} // namespace

QStringList nsJoinleden::vreemd(const ClsDatabase &db) {
    QStringList uit;
    if (heeftVreemde(db.feitenkoppelingen, feit))
        uit << db.feitenkoppelingen.alias;
    if (heeftVreemde(db.groepkoppelingen, groep))
        uit << db.groepkoppelingen.alias;
    if (heeftVreemde(db.materiaalkoppelingen, materiaal))
        uit << db.materiaalkoppelingen.alias;
    return uit;
}

quint32 nsJoinleden::herplaats(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    // Added first, then taken out: a stop between the two leaves an entry twice, never nowhere.
    // Only whole entries move; the pieces stay where they are, foreign, to be dropped.
    const auto feitenInGroepen = heleVreemde(db, db.groepkoppelingen, groep, feit);
    const auto groepenInFeiten = heleVreemde(db, db.feitenkoppelingen, feit, groep);
    const auto naarFeiten = ontbrekendIn(db.feitenkoppelingen, feitenInGroepen);
    const auto naarGroepen = ontbrekendIn(db.groepkoppelingen, groepenInFeiten);
    quint32 n = 0;
    if (naarFeiten.empty() || db.feitenkoppelingen.voegReeksToe(naarFeiten))
        n += neemUit(db.groepkoppelingen, feitenInGroepen);
    if (naarGroepen.empty() || db.groepkoppelingen.voegReeksToe(naarGroepen))
        n += neemUit(db.feitenkoppelingen, groepenInFeiten);
    return n;
}

quint32 nsJoinleden::verwijderVreemde(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    return neemVreemdeUit(db.feitenkoppelingen, feit) + neemVreemdeUit(db.groepkoppelingen, groep) +
           neemVreemdeUit(db.materiaalkoppelingen, materiaal);
}
