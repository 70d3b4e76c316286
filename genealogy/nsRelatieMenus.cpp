// The certainty, kind and witness menus of the main window, and the witness steps of a form change.
#include "genealogy/nsRelatieMenus.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsKoppelOpdrachtenHulp.h"

#include "database/ClsDatabase.h"

namespace {
using nsKoppelOpdrachtenHulp::omgeving;

// Returns a pointer into the caller's list, or null for a row outside it. It is valid only as long
// as that list is not changed, so the callers copy the link out before they hand it to the
// database.
const ClsPersoonKoppeling *op(const ClsPersoonKoppelingen &lijst, qint32 rij) {
    return rij >= 0 && size_t(rij) < lijst.size() ? &lijst[size_t(rij)] : nullptr;
}

void zetZekerheid(ClsDatabase &db, const ClsPersoonKoppeling &e, qint32 zekerheid) {
    ClsKoppelingRecord k = e.koppeling;
    k.zekerheid = zekerheid;
    db.wijzigKoppelingZekerheid(k);
}

// Certainty or link kind of a parent-child link; `ouderIsEigen` when the current person is the parent.
void ouderKind(qint32 rij, qint32 tag, bool ouderIsEigen) {
    auto o = omgeving();
    if (!o)
        return;
    const ClsPersoonKoppeling *e = op(ouderIsEigen ? o->model.kinderen : o->model.ouders, rij);
    if (!e)
        return;
    if (tag >= 0 && tag <= 3) {
        zetZekerheid(o->db, *e, tag);
    } else if (tag >= 4 && tag <= 8) {
        ClsKoppelingRecord k = e->koppeling;
        const quint32 eigen = o->model.persoonId;
        const quint32 ander = e->persoon.recordId();
        // The parent's id goes first and the child's second. The current person is the parent in
        // the children list and the child in the parents list, hence the mirrored choices.
        o->db.wijzigKoppelingsoortOuderKind(k, ouderIsEigen ? eigen : ander, ouderIsEigen ? ander : eigen, tag - 4);
    }
}

enum class eGetuigen { Relatie, Geboorte, Overlijden };

// Shared by the three witness menus; the first argument picks both the list and the database call.
// Certainty is handled alike for all, and only the kind differs per list.
void getuige(eGetuigen welke, qint32 rij, qint32 tag) {
    auto o = omgeving();
    if (!o)
        return;
    const ClsPersoonKoppelingen &lijst = welke == eGetuigen::Relatie    ? o->model.geselecteerdeGetuigen()
                                         : welke == eGetuigen::Geboorte ? o->model.geboortegetuigen
                                                                        : o->model.overlijdensgetuigen;
    const ClsPersoonKoppeling *e = op(lijst, rij);
    if (!e)
        return;
    if (tag >= 0 && tag <= 3) {
        zetZekerheid(o->db, *e, tag);
        return;
    }
    // Relation witnesses have kinds 0 to 2, the other two lists 0 and 1. Tag 6 therefore sets kind
    // 2 for a relation witness and is ignored for a birth or death witness.
    const qint32 soort = tag - 4;
    ClsKoppelingRecord k = e->koppeling;
    if (welke == eGetuigen::Relatie && soort >= 0 && soort <= 2)
        o->db.wijzigSoortHuwelijksgetuige(k, soort);
    else if (welke == eGetuigen::Geboorte && soort >= 0 && soort <= 1)
        o->db.wijzigSoortGeboortegetuige(k, soort);
    else if (welke == eGetuigen::Overlijden && soort >= 0 && soort <= 1)
        o->db.wijzigSoortOverlijdensgetuige(k, soort);
}
} // namespace

using nsKoppelOpdrachtenHulp::omgeving;

// Takes no row, unlike the other menus: it acts on the partner selected in the model. Only
// certainties 0 to 3 are accepted, and without a selected partner nothing happens.
void nsRelatieMenus::PartnerZekerClick(qint32 tag) {
    auto o = omgeving();
    if (!o || tag < 0 || tag > 3)
        return;
    const ClsPersoonHoofdvenster &m = o->model;
    if (const ClsPersoonKoppeling *e = op(m.partners, m.geselecteerdePartnerIndex))
        zetZekerheid(o->db, *e, tag);
}

void nsRelatieMenus::KindZekerClick(qint32 rij, qint32 tag) {
    ouderKind(rij, tag, true);
}

void nsRelatieMenus::OuderZekerClick(qint32 rij, qint32 tag) {
    ouderKind(rij, tag, false);
}

void nsRelatieMenus::Primairebron5Click(qint32 rij, qint32 tag) {
    getuige(eGetuigen::Relatie, rij, tag);
}

void nsRelatieMenus::Primairebron7Click(qint32 rij, qint32 tag) {
    getuige(eGetuigen::Geboorte, rij, tag);
}

void nsRelatieMenus::Primairebron8Click(qint32 rij, qint32 tag) {
    getuige(eGetuigen::Overlijden, rij, tag);
}

// The partner index is used here on the list of relations, so it is checked against that list's
// own size. The result is -1 without a model or a matching relation.
qint32 nsRelatieMenus::huidigeRelatievorm() {
    const ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (!m || m->geselecteerdePartnerIndex < 0 || size_t(m->geselecteerdePartnerIndex) >= m->relaties.size())
        return -1;
    return m->relaties[size_t(m->geselecteerdePartnerIndex)].relatie.relatievorm();
}

bool nsRelatieMenus::relatieHeeftGetuigen() {
    return huidigPersoonModel && !huidigPersoonModel->geselecteerdeGetuigen().empty();
}

// Loops over a copy of the witness list, so that the iteration stays valid even if removing a link
// changes the model's list.
void nsRelatieMenus::verwijderRelatiegetuigen() {
    if (auto o = omgeving())
        for (const ClsPersoonKoppeling &g : ClsPersoonKoppelingen(o->model.geselecteerdeGetuigen()))
            o->db.verwijderKoppeling(g.koppeling, true);
}

// Uses a copied list for the same reason as the removal. Without a current environment neither of
// the two does anything.
void nsRelatieMenus::zetRolRelatiegetuigen(qint16 rol) {
    if (auto o = omgeving())
        for (const ClsPersoonKoppeling &g : ClsPersoonKoppelingen(o->model.geselecteerdeGetuigen())) {
            // The loop variable is const, so the role is changed through a separate copy of the
            // link.
            ClsKoppelingRecord k = g.koppeling;
            o->db.wijzigKoppelingRol(k, rol);
        }
}
