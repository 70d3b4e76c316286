#include "database/nsJoinleden.h"

#include "database/ClsDatabase.h"
#include "storage/AlleenLezenModus.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {
constexpr qint32 persoon = qint32(eObjectsoort::Persoon), feit = qint32(eObjectsoort::Feit),
                 materiaal = qint32(eObjectsoort::Materiaal), groep = qint32(eObjectsoort::Groep);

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
    case persoon:
        return db.personenlijst.bevatId(id);
    case feit:
        return db.feitenlijst.bevatId(id);
    case materiaal:
        return db.materiaallijst.bevatId(id);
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

// The joins and their reverses (a cut member may have lost one; both ends exist; other fields go
// along), without the ones the member `naar` holds already (a stop between adding and taking out
// left them there), each once. The member need not be in order.
template <typename Naar> std::vector<Naar> ontbrekend(const ClsBestandMetJoinrecords<Naar> &naar, std::vector<Naar> hele) {
    const std::size_t n = hele.size();
    for (std::size_t i = 0; i < n; ++i) {
        Naar terug = hele[i];
        terug.draaiOm();
        hele.push_back(terug);
    }
    std::sort(hele.begin(), hele.end(), ClsJoinRecordVergelijk{});
    hele.erase(std::unique(hele.begin(), hele.end(),
                           [](const Naar &a, const Naar &b) {
                               return !ClsJoinRecordVergelijk{}(a, b) && !ClsJoinRecordVergelijk{}(b, a);
                           }),
               hele.end());
    naar.leesRecords([&](std::span<const Naar> r) {
        std::vector<Naar> er(r.begin(), r.end());
        std::sort(er.begin(), er.end(), ClsJoinRecordVergelijk{});
        std::erase_if(hele, [&](const Naar &j) { return std::binary_search(er.begin(), er.end(), j, ClsJoinRecordVergelijk{}); });
    });
    return hele;
}
template <typename Naar, typename Van>
std::vector<Naar> ontbrekendIn(const ClsBestandMetJoinrecords<Naar> &naar, const std::vector<Van> &hele) {
    std::vector<Naar> als;
    for (const Van &j : hele)
        als.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
    return ontbrekend(naar, std::move(als));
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
// --- A member holding the records of a member of another record size.

// The bytes as records of T: the whole ones, in file order; a trailing fragment is no record.
template <typename T> std::vector<T> alsRecords(const QByteArray &inhoud) {
    std::vector<T> uit;
    const auto *p = reinterpret_cast<const quint8 *>(inhoud.constData());
    for (qsizetype pos = 0; pos + qsizetype(T::grootte) <= inhoud.size(); pos += T::grootte) {
        T r;
        r.leesVan(std::span<const quint8, T::grootte>(p + pos, T::grootte));
        uit.push_back(r);
    }
    return uit;
}

template <typename T> QByteArray bytesVan(const T &r) {
    QByteArray b(T::grootte, Qt::Uninitialized);
    r.schrijfNaar(std::span<quint8, T::grootte>(reinterpret_cast<quint8 *>(b.data()), T::grootte));
    return b;
}

// A whole join of a member of one of the kinds: a person at one end, a record of that kind at the
// other, both records the tree holds.
bool heelVan(const ClsDatabase &db, const ClsJoinRecord &j, std::initializer_list<qint32> soorten) {
    const auto een = [&](qint32 soort) {
        return ((j.soort1 == persoon && j.soort2 == soort) || (j.soort2 == persoon && j.soort1 == soort)) &&
               bestaat(db, j.id1, j.soort1) && bestaat(db, j.id2, j.soort2);
    };
    return std::any_of(soorten.begin(), soorten.end(), een);
}

template <typename T> double deelHeel(const ClsDatabase &db, const std::vector<T> &r, std::initializer_list<qint32> soorten) {
    if (r.empty())
        return 0;
    return double(std::count_if(r.begin(), r.end(), [&](const T &j) { return heelVan(db, j, soorten); })) / double(r.size());
}

// What the member's bytes as loaded hold when they are the records of another size (Ander) of the
// kinds `andere`: the entries the load read from them (pieces, all of them) and the whole records.
template <typename Eigen, typename Ander> struct AndereGrootte {
    std::vector<Eigen> stukken;
    std::vector<Ander> hele;
};
template <typename Eigen, typename Ander>
std::optional<AndereGrootte<Eigen, Ander>> leesAlsAndereGrootte(const ClsDatabase &db, const ClsBestandMetJoinrecords<Eigen> &lid,
                                                                qint32 eigenSoort, std::initializer_list<qint32> andere) {
    const QByteArray &inhoud = lid.inhoudBijLaden();
    AndereGrootte<Eigen, Ander> uit{alsRecords<Eigen>(inhoud), alsRecords<Ander>(inhoud)};
    // Garbage hardly ever reads as joins of records the tree holds; a member's own entries do.
    const double alsAnder = deelHeel(db, uit.hele, andere), alsEigen = deelHeel(db, uit.stukken, {eigenSoort});
    if (uit.hele.empty() || 2 * alsAnder <= 1 || alsAnder <= alsEigen)
        return std::nullopt;
    std::erase_if(uit.hele, [&](const Ander &j) { return !heelVan(db, j, andere); });
    return uit;
}

// Takes the pieces out of the member, each as often as the load read it (an entry added since
// stays); the number taken out.
template <typename T> quint32 neemStukkenUit(ClsBestandMetJoinrecords<T> &lid, const std::vector<T> &stukken) {
    std::map<QByteArray, int> nog;
    for (const T &s : stukken)
        ++nog[bytesVan(s)];
    return lid.wijzigRecords([&](std::vector<T> &r) {
        return quint32(std::erase_if(r, [&](const T &j) {
            const auto n = nog.find(bytesVan(j));
            return n != nog.end() && n->second-- > 0;
        }));
    });
}

template <typename T> void sorteerEnSchrijf(ClsBestandMetJoinrecords<T> &lid) {
    lid.sorteer();
    lid.schrijfIndex(false);
}

template <typename T> bool voegToe(ClsBestandMetJoinrecords<T> &lid, const std::vector<T> &records, quint32 &n) {
    if (records.empty())
        return true;
    n += quint32(records.size());
    return lid.voegReeksToe(records);
}

// False when records could not be added: their pieces then stay, to be judged again.
bool herplaatsAndereGrootte(ClsDatabase &db, nsJoinleden::ClsHerplaatsing &uit) {
    auto feiten = leesAlsAndereGrootte<ClsFeitJoinRecord, ClsMateriaalJoinRecord>(db, db.feitenkoppelingen, feit, {materiaal});
    auto groepen = leesAlsAndereGrootte<ClsGroepJoinRecord, ClsMateriaalJoinRecord>(db, db.groepkoppelingen, groep, {materiaal});
    auto media = leesAlsAndereGrootte<ClsMateriaalJoinRecord, ClsFeitJoinRecord>(db, db.materiaalkoppelingen, materiaal, {feit, groep});
    if (!feiten && !groepen && !media)
        return true;
    std::vector<ClsMateriaalJoinRecord> naarMedia;
    if (feiten)
        naarMedia.insert(naarMedia.end(), feiten->hele.begin(), feiten->hele.end());
    if (groepen)
        naarMedia.insert(naarMedia.end(), groepen->hele.begin(), groepen->hele.end());
    std::vector<ClsFeitJoinRecord> naarFeiten;
    std::vector<ClsGroepJoinRecord> naarGroepen;
    if (media)
        for (const ClsFeitJoinRecord &j : media->hele) {
            if (hoortBij(j, feit))
                naarFeiten.push_back(j);
            else
                naarGroepen.emplace_back(j.id1, j.soort1, j.id2, j.soort2);
        }
    // Added first, then the pieces taken out: a stop between the two leaves an entry twice, never nowhere.
    const bool toegevoegd = voegToe(db.materiaalkoppelingen, ontbrekend(db.materiaalkoppelingen, naarMedia), uit.verplaatst) &&
                            voegToe(db.feitenkoppelingen, ontbrekend(db.feitenkoppelingen, naarFeiten), uit.verplaatst) &&
                            voegToe(db.groepkoppelingen, ontbrekend(db.groepkoppelingen, naarGroepen), uit.verplaatst);
    if (!toegevoegd)
        return false;
    if (feiten)
        uit.stukken += neemStukkenUit(db.feitenkoppelingen, feiten->stukken);
    if (groepen)
        uit.stukken += neemStukkenUit(db.groepkoppelingen, groepen->stukken);
    if (media)
        uit.stukken += neemStukkenUit(db.materiaalkoppelingen, media->stukken);
    // In the member's order again: the pieces stood in file order, the new entries among them.
    sorteerEnSchrijf(db.feitenkoppelingen);
    sorteerEnSchrijf(db.groepkoppelingen);
    sorteerEnSchrijf(db.materiaalkoppelingen);
    return true;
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

void nsJoinleden::onthoudInhoud(ClsDatabase &db, const QStringList &vreemd) {
    for (ClsIndexbestand *lid : std::initializer_list<ClsIndexbestand *>{&db.feitenkoppelingen, &db.groepkoppelingen,
                                                                          &db.materiaalkoppelingen})
        if (vreemd.contains(lid->alias))
            lid->onthoudInhoud();
}

nsJoinleden::ClsHerplaatsing nsJoinleden::herplaats(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return {};
    ClsHerplaatsing uit;
    // The bytes as loaded are judged once: what stands in the members then is what later runs see.
    if (herplaatsAndereGrootte(db, uit))
        for (ClsIndexbestand *lid : std::initializer_list<ClsIndexbestand *>{&db.feitenkoppelingen, &db.groepkoppelingen,
                                                                              &db.materiaalkoppelingen})
            lid->vergeetInhoud();
    // Only whole entries move; the pieces stay where they are, foreign, to be dropped.
    const auto feitenInGroepen = heleVreemde(db, db.groepkoppelingen, groep, feit);
    const auto groepenInFeiten = heleVreemde(db, db.feitenkoppelingen, feit, groep);
    const auto naarFeiten = ontbrekendIn(db.feitenkoppelingen, feitenInGroepen);
    const auto naarGroepen = ontbrekendIn(db.groepkoppelingen, groepenInFeiten);
    if (naarFeiten.empty() || db.feitenkoppelingen.voegReeksToe(naarFeiten))
        uit.verplaatst += neemUit(db.groepkoppelingen, feitenInGroepen);
    if (naarGroepen.empty() || db.groepkoppelingen.voegReeksToe(naarGroepen))
        uit.verplaatst += neemUit(db.feitenkoppelingen, groepenInFeiten);
    return uit;
}

quint32 nsJoinleden::verwijderVreemde(ClsDatabase &db) {
    if (nsAlleenLezen::weigertHuidigeThread())
        return 0;
    return neemVreemdeUit(db.feitenkoppelingen, feit) + neemVreemdeUit(db.groepkoppelingen, groep) +
           neemVreemdeUit(db.materiaalkoppelingen, materiaal);
}
