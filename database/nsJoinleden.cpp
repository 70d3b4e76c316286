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

// The entries of `van` that belong to `naarSoort` and not to `eigenSoort`, as entries of the member
// `naar`, which lacks them (a stop between adding and taking out left the others there already).
template <typename Naar, typename Van>
std::vector<Naar> vanAnder(const ClsBestandMetJoinrecords<Van> &van, qint32 eigenSoort,
                           const ClsBestandMetJoinrecords<Naar> &naar, qint32 naarSoort) {
    std::vector<Naar> uit = van.leesRecords([&](std::span<const Van> r) {
        std::vector<Naar> kandidaten;
        for (const Van &j : r)
            if (!hoortBij(j, eigenSoort) && hoortBij(j, naarSoort))
                kandidaten.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
        return kandidaten;
    });
    naar.leesRecords([&](std::span<const Naar> r) {
        std::erase_if(uit, [&](const Naar &j) { return std::binary_search(r.begin(), r.end(), j, ClsJoinRecordVergelijk{}); });
    });
    return uit;
}

// Takes out of the member the entries that belong to no kind of its own but, with `ander`, to the
// other kind (any other kind when `ander` is 0); written when one went. The number taken out.
template <typename T> quint32 neemUit(ClsBestandMetJoinrecords<T> &lid, qint32 soort, qint32 ander) {
    const quint32 weg = lid.wijzigRecords([&](std::vector<T> &r) {
        return quint32(std::erase_if(r, [&](const T &j) { return !hoortBij(j, soort) && (ander == 0 || hoortBij(j, ander)); }));
    });
    if (weg != 0)
        lid.schrijfIndex(false);
    return weg;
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
    const auto naarFeiten = vanAnder(db.groepkoppelingen, groep, db.feitenkoppelingen, feit);
    const auto naarGroepen = vanAnder(db.feitenkoppelingen, feit, db.groepkoppelingen, groep);
    quint32 n = 0;
    if (naarFeiten.empty() || db.feitenkoppelingen.voegReeksToe(naarFeiten))
        n += neemUit(db.groepkoppelingen, groep, feit);
    if (naarGroepen.empty() || db.groepkoppelingen.voegReeksToe(naarGroepen))
        n += neemUit(db.feitenkoppelingen, feit, groep);
    return n;
}

quint32 nsJoinleden::verwijderVreemde(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    return neemUit(db.feitenkoppelingen, feit, 0) + neemUit(db.groepkoppelingen, groep, 0) +
           neemUit(db.materiaalkoppelingen, materiaal, 0);
}
