// The fill routines of the relative and witness loops.
#include "templates/nsSjabloonVerwanten.h"

#include "database/ClsDatabase.h"
#include "storage/ClsRelatieRecord.h"
#include "templates/ClsSjabloonBlokContext.h"
#include "templates/ClsSjabloonSetPersonen.h"

#include <algorithm>
#include <array>

namespace nsSjabloonParserHelper {
namespace {
constexpr qint16 kPartner = 1, kOuder = 2, kKind = 3;

// The keyword id of each stored value, the value as index.
constexpr qint32 kOuderKindTokens[] = {122, 120, 121, 417, 418};
// The position is the stored value, so these numbers must not be sorted: value 4 gives 128 and
// value 5 gives 127.
constexpr qint32 kRelatievormTokens[] = {123, 124, 125, 126, 128, 127};
constexpr qint32 kHuwelijksgebeurtenisTokens[] = {167, 166, 130};

// A value outside the table gives 0, which therefore means "no keyword" in the elements.
template <size_t N> qint32 tokenVan(const qint32 (&tokens)[N], qint32 waarde) {
    return waarde >= 0 && waarde < qint32(N) ? tokens[waarde] : 0;
}
// The way back: 120 in the parent and child table gives 1. An unknown token gives -1, which the
// fill routines with an optional filter take as "all".
template <size_t N> qint32 waardeVan(const qint32 (&tokens)[N], qint32 token) {
    const qint32 *t = std::find(std::begin(tokens), std::end(tokens), token);
    return t == std::end(tokens) ? -1 : qint32(t - std::begin(tokens));
}

// The flag as 0 or 1, in the form in which lees() takes the order and compares it with earlier
// reads.
qint16 handmatig(const ClsPersoon &p, ePersoonVlag vlag) {
    return p.record.heeftVlag(vlag) ? 1 : 0;
}

using Lijst = std::shared_ptr<const ClsPersoonKoppelingen>;

// Never returns null: a failed read gives an empty list, with anything read halfway thrown away,
// so callers can use the result without a test.
Lijst leesUitBoom(ClsDatabase &db, quint32 persoon, qint16 rol, qint16 handmatigeOrde) {
    auto lijst = std::make_shared<ClsPersoonKoppelingen>();
    if (!db.leesGekoppeldePersonen(persoon, rol, handmatigeOrde, *lijst))
        lijst->clear();
    return lijst;
}
} // namespace

struct ClsKoppelingengeheugen::Inhoud {
    // One read with everything that determines its outcome. A null `lijst` marks a slot that has
    // not been used yet; an empty list is a valid, remembered answer.
    struct Lezing {
        const ClsDatabase *db = nullptr;
        quint32 persoon = 0;
        qint16 rol = 0, orde = 0;
        Lijst lijst;
    };
    std::array<Lezing, 8> lezingen; // the last reads, the oldest replaced first
    size_t volgende = 0;
};

namespace {
// Both pointers are per thread, so a memory serves only the thread that made it and needs no lock.
// They change together: this one is what lees() searches, the owner is what a nested memory puts
// back.
thread_local ClsKoppelingengeheugen::Inhoud *actiefGeheugen = nullptr;
thread_local ClsKoppelingengeheugen *actieveEigenaar = nullptr;

// The linked persons in the role; a list the caller holds stays valid whatever is read after it.
Lijst lees(ClsDatabase &db, quint32 persoon, qint16 rol, qint16 handmatigeOrde) {
    ClsKoppelingengeheugen::Inhoud *g = actiefGeheugen;
    if (!g)
        return leesUitBoom(db, persoon, rol, handmatigeOrde);
    // All four keys must match; the same person read in manual order is a different list. A hit
    // does not renew the slot, and the list is not read again while it stays there, so a change in
    // the tree made meanwhile is not seen.
    for (const auto &l : g->lezingen)
        if (l.lijst && l.db == &db && l.persoon == persoon && l.rol == rol && l.orde == handmatigeOrde)
            return l.lijst;
    auto &plek = g->lezingen[g->volgende];
    // The slots are used in a circle: after slot 7 comes slot 0. Replacing a slot only drops the
    // memory's share of the old list, so a caller still looping over it keeps it alive.
    g->volgende = (g->volgende + 1) % g->lezingen.size();
    plek = {&db, persoon, rol, handmatigeOrde, leesUitBoom(db, persoon, rol, handmatigeOrde)};
    return plek.lijst;
}

// Adds the element and keeps the first answer that was not Toegevoegd; false only when memory ran out.
bool voegToe(ClsSjabloonSetPersonen &set, ClsSjabloonPersoonData &&el, eSetResultaat &antwoord) {
    // Duplicates or other refusals do not stop the filling; the callers go on with the next person
    // and report the first such answer at the end.
    const eSetResultaat r = set.voegToe(std::move(el));
    if (r != eSetResultaat::Toegevoegd && antwoord == eSetResultaat::Toegevoegd)
        antwoord = r;
    return r != eSetResultaat::GeheugenFout;
}

// Copies the person and the link; the keyword ids that depend on the kind of loop are left to the
// caller.
ClsSjabloonPersoonData element(const ClsPersoonKoppeling &k) {
    ClsSjabloonPersoonData el(k.persoon);
    el.koppeling = k.koppeling;
    return el;
}

// Parents or children of the link kind (-1 all) and, for parents, of the sex (-1 any).
eSetResultaat voegOudersOfKinderenToe(ClsSjabloonSetPersonen &set, const ClsPersoonKoppelingen &lijst,
                                      qint32 koppelingsoort, qint32 geslacht) {
    eSetResultaat antwoord = eSetResultaat::Toegevoegd;
    for (const ClsPersoonKoppeling &k : lijst) {
        // The two filters are independent and both must pass; a person whose sex is neither 0 nor
        // 1 drops out as soon as a sex is asked for.
        if ((koppelingsoort != -1 && k.koppeling.Koppelingsoort != koppelingsoort) ||
            (geslacht != -1 && k.persoon.record.geslacht != geslacht))
            continue;
        ClsSjabloonPersoonData el = element(k);
        el.ouderKindToken = ouderKindToken(k.koppeling.Koppelingsoort);
        if (!voegToe(set, std::move(el), antwoord))
            break;
    }
    return antwoord;
}

// The person is fetched again by id and the decision is made on that full record. A person who
// cannot be found has id 0 and counts as not publishable.
bool magGetuigePubliceren(ClsDatabase &db, const ClsPersoonKoppeling &k) {
    ClsPersoon p = db.geefPersoon(k.persoon.recordId());
    return p.recordId() != 0 && db.magPubliceren(p, false);
}

// The children the couple shares, as each parent's link has them, in the order of the first parent.
struct Kindparen {
    // Parallel lists: a[i] and b[i] are the same child, seen from the first and from the second
    // parent.
    ClsPersoonKoppelingen a, b;
};
// With children 5, 7, 9 for the first parent and 9, 5 for the second, the pairs are 5 and 9, in
// that order. A child linked twice to a parent is taken once, with its first link.
Kindparen gedeeldeKinderen(ClsDatabase &db, const ClsRelatieRecord &relatie, qint16 handmatigeOrde) {
    Kindparen paren;
    const Lijst b = lees(db, relatie.persoon2, kKind, handmatigeOrde);
    const Lijst a = lees(db, relatie.persoon1, kKind, handmatigeOrde);
    for (const ClsPersoonKoppeling &k : *a) {
        const auto tweede = std::find_if(b->begin(), b->end(), [&](const ClsPersoonKoppeling &x) {
            return x.persoon.recordId() == k.persoon.recordId();
        });
        const bool al = std::any_of(paren.a.begin(), paren.a.end(), [&](const ClsPersoonKoppeling &x) {
            return x.persoon.recordId() == k.persoon.recordId();
        });
        if (tweede != b->end() && !al) {
            paren.a.push_back(k);
            paren.b.push_back(*tweede);
        }
    }
    return paren;
}

// A child whose link names another relation of the couple belongs to this one only when it is not
// a biological child of both and the couple's first partner link carries this relation.
bool hoortBijRelatie(ClsDatabase &db, const ClsRelatieRecord &relatie, const ClsPersoonKoppeling &a,
                     const ClsPersoonKoppeling &b) {
    // Only the first parent's link is asked for its relation; an id of 0 names no relation, so the
    // child fits any relation of the couple.
    const quint32 id = a.koppeling.relatieId;
    if (id == 0 || id == relatie.relatieId)
        return true;
    if (a.koppeling.Koppelingsoort == 0 && b.koppeling.Koppelingsoort == 0)
        return false;
    const Lijst partners = lees(db, relatie.persoon1, kPartner, 0);
    // The first link to the partner decides and the loop ends there. If the couple has relations
    // 10 and then 12, a child that is not biological to both and whose link names 11 is placed
    // under 10 and not under 12.
    for (const ClsPersoonKoppeling &p : *partners)
        if (p.persoon.recordId() == relatie.persoon2)
            return p.koppeling.relatieId == relatie.relatieId;
    return false;
}
} // namespace

// The previous owner is stored before the body replaces it. A nested memory starts empty and hides
// the outer one until it ends.
ClsKoppelingengeheugen::ClsKoppelingengeheugen()
    : inhoud(std::make_unique<Inhoud>()), vorige(actieveEigenaar) {
    actieveEigenaar = this;
    actiefGeheugen = inhoud.get();
}

// The pointers are moved back before the member with the contents is freed. This works only if
// memories end in the reverse order of their making, on the same thread, as local objects do.
ClsKoppelingengeheugen::~ClsKoppelingengeheugen() {
    actieveEigenaar = vorige;
    actiefGeheugen = vorige ? vorige->inhoud.get() : nullptr;
}

// These six translate between stored values and keyword ids through the same tables, so both
// directions stay in step: 3 gives 417 and 417 gives 3.
qint32 ouderKindToken(qint32 koppelingsoort) { return tokenVan(kOuderKindTokens, koppelingsoort); }
qint32 relatievormToken(qint32 relatievorm) { return tokenVan(kRelatievormTokens, relatievorm); }
qint32 huwelijksgebeurtenisToken(qint32 koppelingsoort) { return tokenVan(kHuwelijksgebeurtenisTokens, koppelingsoort); }
qint32 koppelingsoortVanToken(qint32 token) { return waardeVan(kOuderKindTokens, token); }
qint32 relatievormVanToken(qint32 token) { return waardeVan(kRelatievormTokens, token); }
qint32 huwelijksgebeurtenisVanToken(qint32 token) { return waardeVan(kHuwelijksgebeurtenisTokens, token); }

// Roles 15 and 17 share their keywords, as do 16 and 18. Role 14 ignores the link kind, and an
// unknown role gives 0.
qint32 getuigeToken(qint32 rol, qint32 koppelingsoort) {
    switch (rol) {
    case 13: return koppelingsoort == 0 ? 29 : koppelingsoort == 1 ? 30 : 487;
    case 14: return 31;
    case 15:
    case 17: return koppelingsoort == 0 ? 27 : 28;
    case 16:
    case 18: return koppelingsoort == 0 ? 32 : 33;
    default: return 0;
    }
}

// Without a relation these are all children by the person's own links. With one, they are the
// children shared by its two partners, and the link kind is judged by the link of the relation's
// first partner, even when `persoon` is the second.
eSetResultaat vulKinderen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                          const ClsRelatieRecord &relatie, qint32 koppelingsoort) {
    const qint16 orde = handmatig(persoon, ePersoonVlag::KinderenHandmatig);
    // All children: the list read is taken as it is, not copied first.
    if (relatie.relatieId == 0)
        return voegOudersOfKinderenToe(set, *lees(db, persoon.recordId(), kKind, orde), koppelingsoort, -1);
    ClsPersoonKoppelingen kinderen;
    const Kindparen paren = gedeeldeKinderen(db, relatie, orde);
    for (size_t i = 0; i < paren.a.size(); ++i)
        if (hoortBijRelatie(db, relatie, paren.a[i], paren.b[i]))
            kinderen.push_back(paren.a[i]);
    return voegOudersOfKinderenToe(set, kinderen, koppelingsoort, -1);
}

eSetResultaat vulMoeders(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                         qint32 koppelingsoort) {
    // The temporary list pointer lives until the call has returned, so passing the list by
    // reference is enough. Mothers and fathers use the same read, so with an active memory the
    // second can be answered from the first.
    return voegOudersOfKinderenToe(set, *lees(db, persoon.recordId(), kOuder, 0), koppelingsoort, 0);
}

eSetResultaat vulVaders(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                        qint32 koppelingsoort) {
    return voegOudersOfKinderenToe(set, *lees(db, persoon.recordId(), kOuder, 0), koppelingsoort, 1);
}

eSetResultaat vulPartners(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set, qint32 vorm) {
    eSetResultaat antwoord = eSetResultaat::Toegevoegd;
    // The person's own flag decides whether the partners come in manual order.
    const Lijst partners = lees(db, persoon.recordId(), kPartner, handmatig(persoon, ePersoonVlag::PartnersHandmatig));
    for (const ClsPersoonKoppeling &k : *partners) {
        if (vorm != -1 && k.relatievorm != vorm)
            continue;
        ClsSjabloonPersoonData el = element(k);
        el.relatievormToken = relatievormToken(k.relatievorm);
        // A start known only from the church wedding or the banns is no relation start.
        const qint32 gebeurtenis = k.koppeling.Koppelingsoort;
        // Only the start is held back this way; the end date is passed on whatever the link kind.
        el.relatieBegin = gebeurtenis == 1 || gebeurtenis == 2 ? 0 : k.begindatum.waarde();
        el.relatieEinde = k.einddatum.waarde();
        if (!voegToe(set, std::move(el), antwoord))
            break;
    }
    return antwoord;
}

eSetResultaat vulGetuigeVan(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                            qint32 gebeurtenis) {
    eSetResultaat antwoord = eSetResultaat::Toegevoegd;
    // Read directly from the database, past the memory of recent reads. The links come with
    // different roles, so the keyword is worked out for each one.
    for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonenMetRol(persoon.recordId(), 1000)) {
        const qint32 token = getuigeToken(k.rol(), k.koppeling.Koppelingsoort);
        // With 0 there is no filter, and only then can links without a keyword of their own get
        // into the set.
        if (gebeurtenis != 0 && token != gebeurtenis)
            continue;
        ClsSjabloonPersoonData el = element(k);
        el.getuigeToken = token;
        if (!voegToe(set, std::move(el), antwoord))
            break;
    }
    return antwoord;
}

eSetResultaat vulGebeurtenisgetuigen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                                     qint32 rol, qint32 koppelingsoort) {
    eSetResultaat antwoord = eSetResultaat::Toegevoegd;
    const Lijst getuigen = lees(db, persoon.recordId(), qint16(rol), 0);
    for (const ClsPersoonKoppeling &k : *getuigen) {
        // The kind must match exactly; -1 does not mean "all" here, unlike in the other routines.
        // It is compared first because the publication test reads the person from the database.
        if (k.koppeling.Koppelingsoort != koppelingsoort || !magGetuigePubliceren(db, k))
            continue;
        ClsSjabloonPersoonData el = element(k);
        el.relatievormToken = relatievormToken(k.relatievorm);
        if (!voegToe(set, std::move(el), antwoord))
            break;
    }
    return antwoord;
}

eSetResultaat vulRelatiegetuigen(ClsDatabase &db, const ClsPersoon &persoon, ClsSjabloonSetPersonen &set,
                                 const ClsRelatieRecord &relatie, qint32 rol, qint32 koppelingsoort,
                                 const ClsSjabloonBlokContext &context) {
    eSetResultaat antwoord = eSetResultaat::Toegevoegd;
    // Outside a loop with a real person, or without a relation, there is nothing to fill; the
    // answer is then Toegevoegd with the set unchanged.
    if (!context.lusEigenaar || context.lusEigenaar->persoon.recordId() == 0 || relatie.relatieId == 0)
        return antwoord;
    const Lijst partners = lees(db, persoon.recordId(), kPartner, handmatig(persoon, ePersoonVlag::PartnersHandmatig));
    for (const ClsPersoonKoppeling &p : *partners) {
        // Only the partner link that carries the relation of the current block counts, so the
        // witnesses of the person's other relations stay out.
        if (qint32(p.koppeling.relatieId) != context.relatieId)
            continue;
        for (const ClsPersoonKoppeling &k : db.geefGekoppeldePersonenBijRelatie(relatie.persoon1, rol, p.koppeling.relatieId)) {
            if ((koppelingsoort != -1 && k.koppeling.Koppelingsoort != koppelingsoort) || !magGetuigePubliceren(db, k))
                continue;
            ClsSjabloonPersoonData el = element(k);
            el.huwelijksgebeurtenisToken = huwelijksgebeurtenisToken(k.koppeling.Koppelingsoort);
            // Out of memory ends both loops at once; a break would go on with the next partner
            // link.
            if (!voegToe(set, std::move(el), antwoord))
                return antwoord;
        }
    }
    return antwoord;
}
} // namespace nsSjabloonParserHelper
