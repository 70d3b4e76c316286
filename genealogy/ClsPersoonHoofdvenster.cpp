// Loading the current person: every member read afresh into new lists, put in place only on success.
#include "genealogy/ClsPersoonHoofdvenster.h"

#include "genealogy/nsGenealogieHaken.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <algorithm>

namespace {

// Reads all data of one person through the open database in an order that matters: the partners
// feed the children, the relations and the shortened-relation flags, and the parents feed the
// siblings. laad collects the results in a local Geladen and replaces the members at the end,
// while the smaller reload methods replace only their own part. The entries of partners and
// relaties lie in the same order, so the selected partner index addresses both. The selected
// relation id is kept beside that index to find the same relation again when the order has
// changed.
constexpr qint16 kRolPartner = 1;
constexpr qint16 kRolOuder = 2;
constexpr qint16 kRolKind = 3;
constexpr qint16 kRolHuwelijksgetuige = 7;
constexpr qint16 kRolPartnerschapsgetuige = 8;
constexpr qint16 kRolGeboortegetuige = 9;
constexpr qint16 kRolOverlijdensgetuige = 10;
constexpr qint32 kAlleGetuigeVanRollen = 1000;

// Turns a sort flag of the person into the 1 or 0 that the linked-person reads take as their order
// argument.
qint16 handmatig(const ClsPersoon &p, ePersoonVlag vlag) {
    return p.record.heeftVlag(vlag) ? 1 : 0;
}

// n = 0 gives -1; -1 gives 0; past the end gives the last; a valid index stays.
qint32 hersteldeIndex(qint32 i, std::size_t n) {
    // The empty list is tested first: otherwise index -1 would become 0 and point at a row that is
    // not there.
    if (n == 0)
        return -1;
    if (i < 0)
        return 0;
    // Index 5 with 3 rows gives 2; index 1 with 3 rows stays 1.
    return i >= qint32(n) ? qint32(n) - 1 : i;
}

// A relation of which this person is the only partner follows the linked partners, with an empty
// partner: it holds the relation's events and note, which the relation tab shows and edits.
void voegRelatiesZonderPartnerToe(ClsDatabase &db, quint32 persoonId, ClsPersoonKoppelingen &partners) {
    for (ClsPersoonKoppeling &k : db.geefRelatiesZonderPartner(persoonId)) {
        const quint32 relatieId = k.koppeling.relatieId;
        // Compared by relation id, because these entries have no partner to compare. A relation
        // that is already listed is not added a second time.
        if (std::none_of(partners.begin(), partners.end(), [relatieId](const ClsPersoonKoppeling &p) {
                return p.koppeling.relatieId == relatieId;
            }))
            partners.push_back(std::move(k));
    }
}

// The person's children, each given the last partner (in partner order) who is its parent too.
ClsPersoonKoppelingen leesKinderen(ClsDatabase &db, quint32 persoonId, qint16 handmatigeVolgorde,
                                   const ClsPersoonKoppelingen &partners) {
    // This read fixes which children are listed and in what order; the loops below only fill in
    // the other parent.
    ClsPersoonKoppelingen kinderen = db.geefGekoppeldePersonen(persoonId, kRolKind, handmatigeVolgorde);
    if (kinderen.empty())
        return kinderen;
    for (const ClsPersoonKoppeling &partner : partners) {
        const quint32 partnerId = partner.persoon.recordId();
        if (partnerId == 0)
            continue; // a relation without a second partner
        // The partner's own children are read and matched by person id. A child of the partner
        // that is not a child of this person finds no match and is skipped.
        for (const ClsPersoonKoppeling &kind : db.geefGekoppeldePersonen(partnerId, kRolKind, handmatigeVolgorde)) {
            for (ClsPersoonKoppeling &k : kinderen) {
                if (k.persoon.recordId() == kind.persoon.recordId()) {
                    // A later partner overwrites an earlier one, since the break leaves only the
                    // innermost loop. A child found with partners 5 and then 8 ends with
                    // andereOuder 8 and the kind of its link to 8, not of its link to this person.
                    k.andereOuder = partnerId;
                    k.koppelingsoortAndereOuder = kind.koppeling.Koppelingsoort;
                    break;
                }
            }
        }
    }
    return kinderen;
}

// The children-grid row that goes with the selected partner: the first child of that partner, or
// one past the last child when none is.
qint32 kinderenRij(const ClsPersoonKoppelingen &kinderen, const ClsPersoonKoppelingen &partners, qint32 index) {
    // Validity is kept apart from the id, because 0 is also the id of an empty partner: without a
    // valid index no child may match.
    const bool geldig = index >= 0 && index < qint32(partners.size());
    const quint32 partnerId = geldig ? partners[std::size_t(index)].persoon.recordId() : 0;
    qint32 rij = 0;
    for (const ClsPersoonKoppeling &k : kinderen) {
        if (geldig && k.andereOuder == partnerId)
            break;
        ++rij;
    }
    // With other parents 5, 8, 8 and partner 8 selected the result is 1; with partner 9 selected
    // it is 3, the number of children.
    return rij;
}

// Adds exactly one entry for each partner, also for an empty one, so that an index into the
// partners is valid here too.
std::vector<ClsRelatieMetGetuigen> leesRelaties(ClsDatabase &db, quint32 persoonId,
                                                const ClsPersoonKoppelingen &partners) {
    std::vector<ClsRelatieMetGetuigen> relaties;
    relaties.reserve(partners.size());
    for (const ClsPersoonKoppeling &partner : partners) {
        ClsRelatieMetGetuigen r{ClsRelatieRecord(0), {}};
        // Both persons are filled in before the read, which gets the record by name; the witnesses
        // are then read with the person and relation id that the record holds afterwards.
        r.relatie.persoon1 = persoonId;
        r.relatie.persoon2 = partner.persoon.recordId();
        db.leesRelatie(partner.koppeling.relatieId, r.relatie, true);
        // The form is the low 16 bits of the type word; higher bits do not count. A type word of
        // 0x20001 gives form 1 and so role 8, and form 2 leaves the witness list empty.
        const quint16 vorm = quint16(r.relatie.typewoord & 0xFFFFu);
        if (vorm == 1 || vorm == 0)
            r.getuigen = db.geefGekoppeldePersonenBijRelatie(
                r.relatie.persoon1, vorm == 1 ? kRolPartnerschapsgetuige : kRolHuwelijksgetuige, r.relatie.relatieId);
        relaties.push_back(std::move(r));
    }
    return relaties;
}

// The match comes first because both value-add reads take it as their key. The results go straight
// into the arguments: the local Geladen for laad, the members for laadMatchgegevens.
void leesMatch(ClsDatabase &db, quint32 persoonId, ClsMyHeritageMatchRecord &match,
               std::vector<ClsMyHeritageValueAddRecord> &record, std::vector<ClsMyHeritageValueAddRecord> &smart) {
    match = db.geefMyHeritageMatch(persoonId, 1);
    record = db.geefMyHeritageValueAdds(match, 1);
    smart = db.geefMyHeritageValueAdds(match, 2);
}

// Everything a load reads, filled aside so that a failing reader changes nothing of the model.
struct Geladen {
    ClsPersoon persoon;
    ClsGeboorteRecord geboorte;
    ClsOverlijdenRecord overlijden;
    std::vector<ClsMateriaalHoofdvenster> materiaal;
    std::vector<ClsGroepRecord> groepen;
    std::vector<ClsFeitRecord> feiten;
    ClsPersoonKoppelingen partners, ouders, kinderen, broersEnZussen, geboortegetuigen, overlijdensgetuigen,
        getuigeVan;
    std::vector<ClsRelatieMetGetuigen> relaties;
    ClsMyHeritageMatchRecord match;
    std::vector<ClsMyHeritageValueAddRecord> recordMatchValueAdds, smartMatchValueAdds;
};

} // namespace

ClsPersoonHoofdvenster::ClsPersoonHoofdvenster(quint32 id, bool levensloopWissen) : persoonId(id) {
    if (id != 0 && actieveDatabase.load() != nullptr)
        laad(levensloopWissen);
}

// An open tree is a precondition, since the pointer is used without a test; the constructor checks
// it before calling.
void ClsPersoonHoofdvenster::laad(bool levensloopWissen) {
    ClsDatabase &db = *actieveDatabase.load();
    Geladen n;
    n.persoon = db.geefPersoon(persoonId);
    // Copied before the publication test, which may change the person; comparing the two records
    // later shows whether it did.
    const ClsPersoonRecord ongefilterd = n.persoon.record;
    db.magPubliceren(n.persoon, true);
    // Taken after the publication test, so it can differ from persoonId. Birth, death and media go
    // by this id; groups, facts and relations go by persoonId.
    const quint32 eigenId = n.persoon.recordId();

    db.leesGeboorte(n.persoon, n.geboorte);
    // The unsigned cast makes a negative value huge, so one comparison drops both kinds: 1000
    // stays, while 1001 and -5 become 0. The weight below works the same way with 30000.
    if (quint32(n.geboorte.lengte) > 1000)
        n.geboorte.lengte = 0;
    if (quint32(n.geboorte.gewicht) > 30000)
        n.geboorte.gewicht = 0;
    n.geboorte.persoonId = eigenId;
    db.leesOverlijden(n.persoon, n.overlijden);
    n.overlijden.persoonId = eigenId;

    db.leesMateriaalVanEigenaar(eigenId, 1, n.materiaal);
    // Kept in a local until all reads are done, so that a failure does not move the selection.
    // Index 4 with 2 media left becomes 1.
    const qint32 materiaalIndex = hersteldeIndex(geselecteerdMateriaalIndex, n.materiaal.size());
    db.leesGroepenVanPersoon(persoonId, n.groepen);
    db.leesFeiten(persoonId, 1, n.feiten, -1, true);

    n.partners = db.geefGekoppeldePersonen(persoonId, kRolPartner, handmatig(n.persoon, ePersoonVlag::PartnersHandmatig));
    // Must come before the selection is worked out and the relations are read, because both count
    // these added entries.
    voegRelatiesZonderPartnerToe(db, persoonId, n.partners);
    qint32 index = geselecteerdePartnerIndex;
    quint32 relatieId = geselecteerdeRelatieId;
    const std::size_t aantal = n.partners.size();
    if (aantal == 0) {
        index = -1;
        relatieId = 0;
    } else {
        // An index outside the list is repaired, and the relation id then follows the index.
        if (index < 0 || index >= qint32(aantal)) {
            index = hersteldeIndex(index, aantal);
            relatieId = n.partners[std::size_t(index)].koppeling.relatieId;
        }
        // A valid index may now point at another relation, and here the index follows the id. With
        // index 0, id 7 and relations 9, 7 the index becomes 1. An id that is not listed leaves
        // both values as they are.
        if (aantal >= 2 && n.partners[std::size_t(index)].koppeling.relatieId != relatieId)
            for (std::size_t i = 0; i < aantal; ++i)
                if (n.partners[i].koppeling.relatieId == relatieId) {
                    index = qint32(i);
                    break;
                }
    }

    n.ouders = db.geefGekoppeldePersonen(persoonId, kRolOuder, 0);
    n.kinderen = leesKinderen(db, persoonId, handmatig(n.persoon, ePersoonVlag::KinderenHandmatig), n.partners);
    // The order of the siblings is a setting of the parents, taken from the first one listed.
    const qint16 gezinHandmatig =
        n.ouders.empty() ? 0 : handmatig(n.ouders.front().persoon, ePersoonVlag::KinderenHandmatig);
    if (!n.ouders.empty())
        n.broersEnZussen = geefKinderenVanPersonen(db, n.ouders, gezinHandmatig);
    n.geboortegetuigen = db.geefGekoppeldePersonenBijRelatie(persoonId, kRolGeboortegetuige, 0);
    n.overlijdensgetuigen = db.geefGekoppeldePersonenBijRelatie(persoonId, kRolOverlijdensgetuige, 0);
    n.getuigeVan = db.geefGekoppeldePersonenMetRol(persoonId, kAlleGetuigeVanRollen);
    n.relaties = leesRelaties(db, persoonId, n.partners);
    std::vector<bool> ingekort = ingekorteRelaties(db, n.partners, n.relaties);
    leesMatch(db, persoonId, n.match, n.recordMatchValueAdds, n.smartMatchValueAdds);

    // Every read succeeded: the new contents take the place of the old ones.
    groepsleden.clear();
    // Without this request the existing life-course entries survive the reload.
    if (levensloopWissen)
        levensloop.clear();
    persoon = n.persoon;
    // Saved and working copy start out equal; schrijfPersoon later gets both.
    bewaardePersoon = persoon;
    persoonVerborgen = !persoonRecordsGelijk(ongefilterd, persoon.record);
    geboorte = n.geboorte;
    overlijden = n.overlijden;
    materiaal = std::move(n.materiaal);
    geselecteerdMateriaalIndex = materiaalIndex;
    groepen = std::move(n.groepen);
    feiten = std::move(n.feiten);
    partners = std::move(n.partners);
    // Index and id were worked out against the new partner list, so they are replaced together
    // with it.
    geselecteerdePartnerIndex = index;
    geselecteerdeRelatieId = relatieId;
    ouders = std::move(n.ouders);
    kinderen = std::move(n.kinderen);
    broersEnZussen = std::move(n.broersEnZussen);
    geboortegetuigen = std::move(n.geboortegetuigen);
    overlijdensgetuigen = std::move(n.overlijdensgetuigen);
    getuigeVan = std::move(n.getuigeVan);
    relaties = std::move(n.relaties);
    relatieIngekort = std::move(ingekort);
    match = n.match;
    recordMatchValueAdds = std::move(n.recordMatchValueAdds);
    smartMatchValueAdds = std::move(n.smartMatchValueAdds);
    // Comes last, as it works on the children, partners and index members just put in place.
    kiesKinderenRij();
}

void ClsPersoonHoofdvenster::herlaadMateriaal() {
    // Read into a local list first, so an exception leaves the old rows standing.
    std::vector<ClsMateriaalHoofdvenster> rijen;
    actieveDatabase.load()->leesMateriaalVanEigenaar(persoon.recordId(), 1, rijen);
    materiaal = std::move(rijen);
}

void ClsPersoonHoofdvenster::laadKinderen() {
    // Uses the partners and the sort flag already in the model, so a flag just changed in the
    // working copy counts at once.
    kinderen = leesKinderen(*actieveDatabase.load(), persoonId,
                            handmatig(persoon, ePersoonVlag::KinderenHandmatig), partners);
    kiesKinderenRij();
}

void ClsPersoonHoofdvenster::kiesKinderenRij() {
    // Without children, or for a model that is not the current one, the stored row and the
    // window's grid both stay untouched.
    if (kinderen.empty() || this != huidigPersoonModel)
        return;
    geselecteerdeKinderenRij = kinderenRij(kinderen, partners, geselecteerdePartnerIndex);
    // The hook may be unset; then only the member records the row.
    if (nsGenealogieHaken::selecteerKinderenRij)
        nsGenealogieHaken::selecteerKinderenRij(geselecteerdeKinderenRij);
}

void ClsPersoonHoofdvenster::laadMatchgegevens() {
    leesMatch(*actieveDatabase.load(), persoonId, match, recordMatchValueAdds, smartMatchValueAdds);
}
