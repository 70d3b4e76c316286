// The groups of relatives of the fact dialog's choices.
#include "windows/ClsFeitVerwanten.h"

#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include <algorithm>
#include <span>

namespace {
// Sorts the current person's relatives into six groups and tells which of them the fact dialog can
// offer. The constructor fills the groups once from the model, so an object shows the relatives as
// they were then. gekozenPersonen merges the ticked groups into one list for the commands, while
// bepaalFeitKeuzes uses the group sizes and contents to enable the boxes. Groups, choices and
// boxes are all matched by position, so the enum and the arrays must keep the same order.
constexpr qint32 rolOuder = 2;

size_t index(eFeitVerwanten g) {
    return size_t(g);
}

// Compares record ids with all that is already in the result, so the first occurrence keeps its
// place and repeated calls build a union.
void voegUniekToe(ClsPersoonKoppelingen &uit, const ClsPersoonKoppelingen &groep) {
    for (const ClsPersoonKoppeling &k : groep) {
        const quint32 id = k.persoon.recordId();
        if (std::none_of(uit.begin(), uit.end(), [id](const ClsPersoonKoppeling &u) { return u.persoon.recordId() == id; }))
            uit.push_back(k);
    }
}
} // namespace

ClsFeitVerwanten::ClsFeitVerwanten(ClsDatabase &db, const ClsPersoonHoofdvenster &model) {
    using enum eFeitVerwanten;
    m_groepen[index(Ouders)] = model.ouders;
    // Counted before the person is filtered out: a person with one sister gives 2 here but one
    // entry in the group.
    m_metPersoon = qsizetype(model.broersEnZussen.size());
    for (const ClsPersoonKoppeling &k : model.broersEnZussen)
        if (k.persoon.recordId() != model.persoonId)
            m_groepen[index(Gezin)].push_back(k);
    // A relation without a second partner gives no person to copy a fact to.
    for (const ClsPersoonKoppeling &k : model.partners)
        if (k.persoon.recordId() != 0)
            m_groepen[index(AllePartners)].push_back(k);
    m_groepen[index(AlleKinderen)] = model.kinderen;
    // The list is tested for being empty before the selected partner is asked for. Returning here
    // leaves the partner group, the partner's children and the label empty.
    if (model.partners.empty() || model.geselecteerdePartner().persoon.recordId() == 0)
        return;
    const ClsPersoonKoppeling &partner = model.geselecteerdePartner();
    m_groepen[index(GeselecteerdePartner)].push_back(partner);
    m_partnerLabel = u'(' + maakPersoonOmschrijving(db, partner.persoon, false, false) + u')';
    const quint32 partnerId = partner.persoon.recordId();
    for (const ClsPersoonKoppeling &kind : model.kinderen) {
        ClsPersoonKoppelingen ouders;
        db.leesGekoppeldePersonen(kind.persoon.recordId(), rolOuder, 0, ouders);
        for (const ClsPersoonKoppeling &ouder : ouders)
            if (ouder.persoon.recordId() == partnerId)
                m_groepen[index(KinderenVanGeselecteerdePartner)].push_back(kind);
    }
}

ClsPersoonKoppelingen ClsFeitVerwanten::personen(eFeitVerwanten groep) const {
    ClsPersoonKoppelingen uit;
    voegUniekToe(uit, m_groepen[index(groep)]);
    return uit;
}

ClsPersoonKoppelingen ClsFeitVerwanten::gekozenPersonen(const ClsFeitDialoogRecord &r) const {
    using enum eFeitVerwanten;
    ClsPersoonKoppelingen uit;
    const auto neem = [&](bool keuze, eFeitVerwanten g) {
        if (keuze)
            voegUniekToe(uit, m_groepen[index(g)]);
    };
    neem(r.ookOuders, Ouders);
    neem(r.ookGezin, Gezin);
    // The narrower choice gives way to the wider one. For the children no one is lost by this,
    // since both groups are filled from model.kinderen.
    neem(r.ookGeselecteerdePartner && !r.ookAllePartners, GeselecteerdePartner);
    neem(r.ookKinderenVanGeselecteerdePartner && !r.ookAlleKinderen, KinderenVanGeselecteerdePartner);
    neem(r.ookAllePartners, AllePartners);
    neem(r.ookAlleKinderen, AlleKinderen);
    return uit;
}

ClsFeitKeuzestatus bepaalFeitKeuzes(const ClsFeitVerwanten &v, const ClsFeitDialoogRecord &r) {
    using enum eFeitVerwanten;
    ClsFeitKeuzestatus s;
    if (!r.heeftModus())
        return s;
    const auto groep = [&](eFeitVerwanten g) -> const ClsPersoonKoppelingen & { return v.groep(g); };
    // The last box needs children beyond those of the selected partner: with three children of
    // whom two are the partner's, 3 > 2 enables it; with all three the partner's it stays off.
    const std::array<bool, 6> omvang{
        !groep(Ouders).empty(),
        v.aantalBroersEnZussenMetPersoon() >= 2,
        v.heeftPartner(),
        !groep(KinderenVanGeselecteerdePartner).empty(),
        groep(AllePartners).size() >= 2,
        groep(AlleKinderen).size() > groep(KinderenVanGeselecteerdePartner).size(),
    };
    for (size_t i = 0; i < 6; ++i) {
        s.ingeschakeld[i] = omvang[i];
        // An empty group is never searched for the fact, and adding needs no search at all.
        if (omvang[i] && !r.toevoegen)
            s.ingeschakeld[i] = r.feit().komtVoorIn(std::span(groep(eFeitVerwanten(i))));
        s.labelToevoegenIngeschakeld = s.labelToevoegenIngeschakeld || s.ingeschakeld[i];
    }
    s.aangevinkt = r.keuzes();
    s.partnerLabelIngeschakeld = s.ingeschakeld[index(GeselecteerdePartner)];
    return s;
}
