// Children and parents of the current person: linking through the relation dialog, unlinking,
// the user's child order with its moves, and the two popups' states.
#include "genealogy/nsKoppelOpdrachten.h"

#include "database/eKoppelingRol.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/nsKoppelOpdrachtenHulp.h"

namespace nsKoppelOpdrachten {

using namespace nsKoppelOpdrachtenHulp;

namespace {

const QString grdKind = QStringLiteral("GrdKind");
// vinkAan receives a list like this with the stored number, so the order of the names ties a
// number to its menu item. Reordering them would change which item is ticked.
const std::initializer_list<const char *> kindZekerheid = {"KindZeker", "KindWaarschijnlijk", "KindTwijfelachtig",
                                                           "KindOnbetrouwbaar"};
const std::initializer_list<const char *> kindSoorten = {"KindNatuurlijk", "KindAdoptie", "KindPleeg", "KindStief",
                                                         "KindWettig"};
const std::initializer_list<const char *> kindVerplaatsen = {"MitKindBovenaan", "MitKindNaarboven",
                                                             "MitKindNaaronderen", "MitKindOnderaan"};
const std::initializer_list<const char *> ouderZekerheid = {"OuderZeker", "OuderWaarschijnlijk",
                                                            "OuderTwijfelachtig", "OuderOnbetrouwbaar"};
const std::initializer_list<const char *> ouderSoorten = {"OuderEigen", "OuderAdoptie", "OuderPleeg", "OuderStief",
                                                          "OuderWettig"};

// Moves run on the model's children; afterwards the window is rebuilt and the row selected
// without reselecting a relation.
void naVerplaatsen(IKoppelVenster &venster, qint32 rij) {
    // The refresh comes first, because the row has to be selected in the rebuilt grid.
    venster.ververs();
    venster.selecteerRij(grdKind, rij);
}

// The position into both entries of the link, in place; the caller writes the index.
void zetPositie(ClsDatabase &db, ClsKoppelingRecord k, qint32 positie) {
    // A link has an entry seen from each side. The first pass finds the entry as given; the second
    // swaps the persons and reverses the role to find the opposite one. For parent 10 and child 25
    // that is 10 to 25 with role 3, then 25 to 10 with keerOm(3). `k` is passed by value, so the
    // caller's record keeps its direction.
    for (int richting = 0; richting < 2; ++richting) {
        // A negative place means that this side has no entry; it is skipped and the other side is
        // still handled.
        const qint32 plek = db.koppelingen.zoekPositie(k);
        if (plek >= 0)
            db.koppelingen.geefRecord(quint32(plek))->sorteerpositie = positie;
        std::swap(k.persoon, k.anderePersoon);
        k.KoppelingRol = nsKoppelingRol::keerOm(k.KoppelingRol);
    }
}

// Moves the child at row `van` to row `naar` as that many neighbour swaps would, but writes the
// link index once: the rows in between shift by one place; every changed child's link and the link
// of its other parent take the new position, and that parent gets the user's child order.
void verplaatsKindNaar(ClsDatabase &db, ClsPersoonHoofdvenster &model, qint32 van, qint32 naar) {
    // A row outside the list, or a move to the same row, returns before anything is changed or
    // written.
    const qint32 n = qint32(model.kinderen.size());
    if (van < 0 || van >= n || naar < 0 || naar >= n || van == naar)
        return;
    const auto pos = [&](qint32 rij) { return model.kinderen[std::size_t(rij)].koppeling.sorteerpositie; };
    // `stap` points from the target row back to the old one. Moving up, the rows in between take
    // the position of the row below them; moving down, that of the row above.
    const qint32 stap = naar < van ? 1 : -1;
    // The new positions are collected before any is stored, since pos reads the same fields that
    // the next loop overwrites. With positions 1, 2, 3, 4 and a move from row 3 to row 0, the
    // pairs are (3,1), (0,2), (1,3), (2,4). Existing positions are handed round and not
    // renumbered, so gaps between them survive.
    std::vector<std::pair<qint32, qint32>> nieuw{{van, pos(naar)}};
    for (qint32 rij = naar; rij != van; rij += stap)
        nieuw.emplace_back(rij, pos(rij + stap));
    // The other parent is of the opposite sex: a woman for a man, otherwise a man.
    const quint8 geslacht = model.persoon.record.geslacht == 1 ? 0 : 1;
    // The other parent is looked up per child, because the children in this list can come from
    // different partners.
    for (const auto &[rij, positie] : nieuw) {
        ClsPersoonKoppeling &kind = model.kinderen[std::size_t(rij)];
        kind.koppeling.sorteerpositie = positie;
        zetPositie(db, kind.koppeling, positie);
        const quint32 ander = db.zoekOuder(kind.persoon.recordId(), kind.koppeling.Koppelingsoort, geslacht, 0);
        // Record id 0 means that no other parent was found. The child's link to the current person
        // already has its new position by then, so skipping the rest loses nothing.
        const ClsPersoon opgeslagen = db.geefPersoon(ander);
        if (opgeslagen.recordId() == 0)
            continue;
        // The person is written only when the flag is still off, so a parent shared by several
        // moved children is not rewritten for each of them. schrijfPersoon gets both the old and
        // the new record, hence the copy.
        if (!opgeslagen.record.heeftVlag(ePersoonVlag::KinderenHandmatig)) {
            ClsPersoon metVlag = opgeslagen;
            metVlag.record.zetVlag(ePersoonVlag::KinderenHandmatig, true);
            db.schrijfPersoon(opgeslagen, metVlag, true);
        }
        // Role 3 is the link from parent to child, the same role that KindNieuwClick requests. A
        // returned record with persoon 0 means there is no such link.
        const ClsKoppelingRecord vanAnder = db.geefKoppeling(ander, kind.persoon.recordId(), 3);
        if (vanAnder.persoon != 0)
            zetPositie(db, vanAnder, positie);
    }
    // zetPositie changed the entries in memory only; this one write stores them together. The
    // children are reloaded afterwards, so that the model's row order follows the new positions.
    db.koppelingen.schrijfIndex(false);
    model.laadKinderen();
}

} // namespace

void KindNieuwClick(IKoppelVenster &venster, qint32 geslacht) {
    IRelatieDialoog *dialoog = IRelatieDialoog::geinstalleerd();
    auto o = omgeving();
    if (!dialoog || !o)
        return;
    // The partner and second parent are taken once: every pass links to the same family.
    const ClsPersoonHoofdvenster &model = o->model;
    const quint32 ouder = model.persoonId;
    // Without partners the index is -1; otherwise it is forced into the list, so a selection of -1
    // counts as the first partner and 5 of 2 partners as the last.
    const qint32 partnerIndex =
        model.partners.empty() ? -1 : std::clamp(model.geselecteerdePartnerIndex, 0, qint32(model.partners.size()) - 1);
    const ClsPersoon partner = partnerIndex >= 0 ? model.partners[std::size_t(partnerIndex)].persoon : ClsPersoon();
    // A partner flagged Kinderloos is not made a parent: the second parent is then 0, as it is
    // when there is no partner.
    const quint32 tweedeOuder =
        partnerIndex >= 0 && !partner.record.heeftVlag(ePersoonVlag::Kinderloos) ? partner.recordId() : 0;
    const ClsPersoonRecord &ik = model.persoon.record;
    // Chooses whose surname is proposed for the child. A man, or anyone without a partner, gives
    // his or her own; a woman with a male partner gives the partner's; other combinations propose
    // none. Sex 0 with a partner of sex 1 therefore takes the partner's name, and 0 with 0 leaves
    // the name blank.
    const ClsPersoonRecord *naamVan = ik.geslacht == 1 || partnerIndex < 0                   ? &ik
                                      : ik.geslacht == 0 && partner.record.geslacht == 1 ? &partner.record
                                                                                         : nullptr;
    const auto verzoek = [&] {
        ClsPersoonNieuw v;
        v.rol = 3;
        v.persoon.record.geslacht = quint8(geslacht);
        if (naamVan) {
            v.persoon.record.achternaam = naamVan->achternaam;
            v.persoon.record.tussenvoegsel = naamVan->tussenvoegsel;
        }
        return v;
    };
    koppelLus(*dialoog, 11414000, verzoek, [&](const ClsPersoonNieuw &gelezen) {
        // Runs once for each accepted child. The ids were taken before the loop, so recalculating
        // the reference person between passes does not move later children to another family.
        o->db.koppelKindAanOuderMetPartner(ouder, tweedeOuder, partnerIndex, gelezen.persoon.recordId(), gelezen.soort, 0);
        venster.herberekenReferentiepersoon();
    });
}

void KindVerwijderenClick(IKoppelVenster &venster, qint32 rij) {
    auto o = omgeving();
    const ClsPersoonKoppeling *kind = o ? opRij(o->model.kinderen, rij) : nullptr;
    if (!kind)
        return;
    // The entry and the person's id are copied because `kind` points into the model's children,
    // which must not be relied on while the link is being removed.
    const ClsPersoonKoppeling entry = *kind;
    const quint32 ik = o->model.persoonId;
    // The parent comes first and the child third. The 1 goes with a removal started from the
    // parent; Ouderverwijderen1Click passes -1 for one started from the child.
    o->db.ontkoppelOuderEnKind(ik, 1, entry.persoon.recordId(), entry, 0, ik);
    venster.herberekenReferentiepersoon();
}

void MitKindAutomatischClick(IKoppelVenster &venster) {
    auto o = omgeving();
    if (!o)
        return;
    o->model.zetEigenschap(QStringLiteral("_CHILSORT"), 0);
    // Resetting the current person alone is not enough: the other parent keeps a child order too,
    // and it may be a different person for each child, so every row is visited.
    for (std::size_t i = 0; i < o->model.kinderen.size(); ++i)
        o->model.zetKindsorteringAndereOuder(qint32(i), 0);
    venster.ververs();
}

void MitKindHandmatigClick(IKoppelVenster &venster) {
    if (auto o = omgeving()) {
        o->model.startHandmatigeKindsortering();
        venster.ververs();
    }
}

void MitKindBovenaanClick(IKoppelVenster &venster, qint32 rij) {
    auto o = omgeving();
    if (!o)
        return;
    // A move that verplaatsKindNaar refuses still leads to the refresh and to row 0 being
    // selected.
    verplaatsKindNaar(o->db, o->model, rij, 0);
    naVerplaatsen(venster, 0);
}

void MitKindNaarbovenClick(IKoppelVenster &venster, qint32 rij) {
    if (auto o = omgeving()) {
        // A single step is left to the model. The row to select is asked from the window after the
        // refresh, whereas the moves to the top and bottom know their target row in advance.
        o->model.verplaatsKind(rij, -1);
        venster.ververs();
        venster.selecteerRij(grdKind, venster.huidigeRij(grdKind));
    }
}

void MitKindNaaronderenClick(IKoppelVenster &venster, qint32 rij) {
    if (auto o = omgeving()) {
        o->model.verplaatsKind(rij, 1);
        venster.ververs();
        venster.selecteerRij(grdKind, venster.huidigeRij(grdKind));
    }
}

void MitKindOnderaanClick(IKoppelVenster &venster, qint32 rij) {
    auto o = omgeving();
    if (!o)
        return;
    // The count is taken before the move and serves for both the target and the selection: with 4
    // children that is row 3.
    const qint32 aantal = qint32(o->model.kinderen.size());
    verplaatsKindNaar(o->db, o->model, rij, aantal - 1);
    naVerplaatsen(venster, aantal - 1);
}

// Works with visibility rather than with enabling. Ticks are cleared first for both branches;
// without children the child items disappear and "MenuItem8" and "_CHILLESS" take their place.
ClsPopupStaat PupKindPopup(qint32 rij) {
    ClsPopupStaat staat;
    const ClsPersoonKoppelingen leeg;
    const ClsPersoonKoppelingen &kinderen = huidigPersoonModel ? huidigPersoonModel->kinderen : leeg;
    const qint32 n = qint32(kinderen.size());
    staat.zetAangevinkt(kindZekerheid, false);
    staat.zetAangevinkt(kindSoorten, false);
    staat.zetAangevinkt({"MitKindAutomatisch", "MitKindHandmatig"}, false);
    if (n == 0) {
        staat.zetZichtbaar(kindZekerheid, false);
        staat.zetZichtbaar(kindSoorten, false);
        staat.zetZichtbaar(kindVerplaatsen, false);
        staat.zetZichtbaar({"KindVerwijderen", "MitKindAutomatisch", "MitKindHandmatig", "N6",
                            "MenuGezinVerwijderenKind"},
                           false);
        staat.zetZichtbaar({"MenuItem8", "_CHILLESS"}, true);
        return staat;
    }
    staat.zetZichtbaar(kindZekerheid, true);
    staat.zetZichtbaar(kindSoorten, true);
    staat.zetZichtbaar({"KindVerwijderen", "MenuGezinVerwijderenKind"}, true);
    staat.zetZichtbaar({"MenuItem8", "_CHILLESS"}, false);
    // The model can be used without a test here, because a missing model gives n = 0 and has
    // already returned.
    const bool handmatig = huidigPersoonModel->persoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig);
    staat.zetAangevinkt({"MitKindAutomatisch"}, !handmatig);
    staat.zetAangevinkt({"MitKindHandmatig"}, handmatig);
    // Choosing between the two orders makes sense from two children on, so with a single child
    // these items are hidden.
    staat.zetZichtbaar({"MitKindAutomatisch", "MitKindHandmatig"}, n >= 2);
    // The moves are offered in the user's order only, and not disabled at the ends.
    staat.zetZichtbaar(kindVerplaatsen, handmatig && n >= 2);
    staat.zetZichtbaar({"N6"}, handmatig && n >= 2);
    const ClsKoppelingRecord &k = kinderen[std::size_t(std::clamp(rij, 0, n - 1))].koppeling;
    staat.vinkAan(kindSoorten, k.Koppelingsoort);
    staat.vinkAan(kindZekerheid, k.zekerheid);
    return staat;
}

void Oudertoevoegen1Click(IKoppelVenster &venster, qint32 tag) {
    IRelatieDialoog *dialoog = IRelatieDialoog::geinstalleerd();
    auto o = omgeving();
    if (!dialoog || !o)
        return;
    // Taken once, so a series of parents is linked to the same child even though the window is
    // recalculated after each one.
    const quint32 kind = o->model.persoonId;
    // Tag 4 ("Ouder koppelen...") matches no sex button: the sex must be chosen in the dialog.
    const quint8 geslacht = quint8(tag & 0xFF);
    // A copy of the record and not a reference, because the request is built again after earlier
    // passes have recalculated the reference person.
    const ClsPersoonRecord ik = o->model.persoon.record;
    const auto verzoek = [&] {
        ClsPersoonNieuw v;
        v.rol = 2;
        v.persoon.record.geslacht = geslacht;
        // The child's surname is proposed for a father only; for a mother or an open sex the name
        // stays blank.
        if (geslacht == 1) {
            v.persoon.record.achternaam = ik.achternaam;
            v.persoon.record.tussenvoegsel = ik.tussenvoegsel;
        }
        return v;
    };
    koppelLus(*dialoog, 11412000, verzoek, [&](const ClsPersoonNieuw &gelezen) {
        o->db.koppelKindAanOuder(gelezen.persoon.recordId(), kind, gelezen.soort, 0);
        venster.herberekenReferentiepersoon();
    });
}

void Ouderverwijderen1Click(IKoppelVenster &venster, qint32 rij) {
    auto o = omgeving();
    const ClsPersoonKoppeling *ouder = o ? opRij(o->model.ouders, rij) : nullptr;
    if (!ouder)
        return;
    const ClsPersoonKoppeling entry = *ouder;
    const quint32 ik = o->model.persoonId;
    // The parent is first here too, so the entry's person and the current person trade places
    // compared with KindVerwijderenClick, and the direction is -1.
    o->db.ontkoppelOuderEnKind(entry.persoon.recordId(), -1, ik, entry, 0, ik);
    venster.herberekenReferentiepersoon();
}

ClsPopupStaat pupOuderPopup(qint32 rij) {
    ClsPopupStaat staat;
    const ClsPersoonKoppelingen leeg;
    const ClsPersoonKoppelingen &ouders = huidigPersoonModel ? huidigPersoonModel->ouders : leeg;
    const bool aanwezig = !ouders.empty();
    // Certainty and removal are shown only when there are parents. For the kinds this function
    // sets ticks alone and leaves their visibility untouched.
    staat.zetZichtbaar(ouderZekerheid, aanwezig);
    staat.zetZichtbaar({"Ouderverwijderen1", "MenuGezinVerwijderenOuder"}, aanwezig);
    staat.zetAangevinkt(ouderZekerheid, false);
    staat.zetAangevinkt(ouderSoorten, false);
    if (!aanwezig)
        return staat;
    // The row is forced into the list; the return for an empty list above guarantees a valid upper
    // bound.
    const ClsKoppelingRecord &k = ouders[std::size_t(std::clamp(rij, 0, qint32(ouders.size()) - 1))].koppeling;
    staat.vinkAan(ouderSoorten, k.Koppelingsoort);
    staat.vinkAan(ouderZekerheid, k.zekerheid);
    return staat;
}

} // namespace nsKoppelOpdrachten
