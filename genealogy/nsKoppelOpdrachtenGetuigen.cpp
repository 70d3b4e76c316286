// Witnesses of birth, relation and death: linking through the relation dialog, unlinking, the
// popup states and the double clicks in the four witness grids.
#include "genealogy/nsKoppelOpdrachten.h"

#include "database/nsKoppelHulp.h"
#include "foundation/Vragen.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/nsKoppelOpdrachtenHulp.h"
#include "settings/nsVensterindeling.h"

namespace nsKoppelOpdrachten {

using namespace nsKoppelOpdrachtenHulp;

namespace {

// These values go into KoppelingRol of a new witness link. Birth and death each have one role; a
// relation's witnesses get 7 when its form is a marriage and 8 for any other form, and
// PupHuwGetuigenPopup tells the two apart by that number.
constexpr qint16 rolGeboorte = 9, rolHuwelijk = 7, rolPartnerschap = 8, rolOverlijden = 10;
// Page numbers as activeerPagina takes them; the same number is kept in TabCurrent, so the two
// have to change together.
constexpr qint32 paginaGeboorte = 1, paginaRelatie = 2, paginaOverlijden = 3, paginaFeiten = 4;

// Shared by the three remove commands. A row outside the list ends it without a question, and the
// answer Nee leaves the link in place; any other answer removes it and refreshes the window.
void ontkoppel(IKoppelVenster &venster, ClsDatabase &db, const ClsPersoonKoppelingen &lijst, qint32 rij) {
    const ClsPersoonKoppeling *getuige = opRij(lijst, rij);
    if (!getuige)
        return;
    // The link record is copied before the question, so the removal uses the record that was at
    // the row when the command started.
    const ClsKoppelingRecord koppeling = getuige->koppeling;
    const ClsPersoon p = nsKoppelHulp::lees(db, getuige->persoon.recordId());
    const QString tekst = nsKoppelHulp::v("Koppeling opheffen met getuige") + u' ' + nsKoppelHulp::naam(db, p) + u' ' + u'?';
    if (vraag(tekst) == nsAntwoord::Nee)
        return;
    db.verwijderKoppeling(koppeling, false);
    venster.ververs();
}

// The birth and death popups: certainty and the two kinds of the witness at the row.
ClsPopupStaat gebeurtenisPopup(const ClsPersoonKoppelingen &lijst, qint32 rij,
                               std::initializer_list<const char *> zekerheid, const char *verwijderen,
                               const char *aangifte, const char *tweede) {
    // An empty list, which also stands for a missing model, gives a popup with its items disabled
    // and unticked. Otherwise everything is enabled, old ticks are cleared first, and the ticks of
    // one witness are set.
    ClsPopupStaat staat;
    const bool leeg = lijst.empty();
    staat.zetIngeschakeld(zekerheid, !leeg);
    staat.zetIngeschakeld({verwijderen, aangifte, tweede}, !leeg);
    staat.zetAangevinkt(zekerheid, false);
    staat.zetAangevinkt({aangifte, tweede}, false);
    if (leeg)
        return staat;
    // A row outside the list is pulled to the nearest entry instead of refused: with three
    // witnesses, row -1 becomes 0 and row 7 becomes 2. The empty list must have returned before
    // this, because std::clamp needs an upper bound that is not below the lower one.
    const ClsPersoonKoppeling &g = lijst[std::size_t(std::clamp(rij, 0, qint32(lijst.size()) - 1))];
    // Kind 0 ticks the first item and any other value the second, so exactly one of the two is
    // ticked.
    staat[QString::fromUtf8(g.koppeling.Koppelingsoort != 0 ? tweede : aangifte)].aangevinkt = true;
    staat.vinkAan(zekerheid, g.koppeling.zekerheid);
    return staat;
}

// The witness at the row becomes current with "Feiten" showing and its witnessed event selected.
void naarGetuige(IKoppelVenster &venster, const ClsPersoonKoppelingen &lijst, qint32 rij) {
    const ClsPersoonKoppeling *getuige = opRij(lijst, rij);
    if (!getuige || !huidigPersoonModel)
        return;
    // The id has to be read before the navigation, since afterwards the model describes the
    // witness. Going from person 12 to witness 40, the row searched for is the one in the
    // getuigeVan list of 40 that names 12.
    const quint32 vorige = huidigPersoonModel->persoonId;
    venster.gaNaarPersoon(getuige->persoon.recordId());
    venster.activeerPagina(paginaFeiten);
    nsProgrammaSettings::MainScreen::TabCurrent = paginaFeiten;
    // The global model is tested again because the navigation may have changed it. When the
    // previous person occurs more than once in the list, rijVan selects the first occurrence.
    if (huidigPersoonModel) {
        const qint32 r = rijVan(huidigPersoonModel->getuigeVan, vorige);
        if (r >= 0)
            venster.selecteerRij(QStringLiteral("GrdWasGetuige"), r);
    }
    venster.vulTabbladen();
}

} // namespace

// Shared by the three commands for a new witness. The caller supplies the owner of the link, the
// relation id (0 for birth and death) and the role. A null `onthouden` means that the kind starts
// at 0 and is not remembered.
void koppelGetuige(IKoppelVenster &venster, quint32 relatieId, quint32 eigenaar, qint32 *onthouden, qint16 rol) {
    IRelatieDialoog *dialoog = IRelatieDialoog::geinstalleerd();
    auto o = omgeving();
    if (!dialoog || !o)
        return;
    const qint32 help = rol == rolGeboorte ? 12211000 : rol == rolOverlijden ? 12411000 : 12311000;
    // koppelLus calls this anew for each pass, so after "Volgende koppelen" the dialog opens with
    // the kind accepted in the previous pass, which has by then been stored through `onthouden`.
    const auto verzoek = [&] {
        ClsPersoonNieuw v;
        v.rol = rol;
        v.soort = onthouden ? *onthouden : 0;
        // Sex 2 is neither 0 (woman) nor 1 (man), so the request does not suggest either for the
        // witness.
        v.persoon.record.geslacht = 2;
        return v;
    };
    koppelLus(*dialoog, help, verzoek, [&](const ClsPersoonNieuw &gelezen) {
        // The link runs from the owner to the witness. The owner and relation id were passed by
        // value, so a whole series of witnesses goes to the same event even though the window is
        // refreshed in between.
        ClsKoppelingRecord k;
        k.persoon = eigenaar;
        k.anderePersoon = gelezen.persoon.recordId();
        k.relatieId = relatieId;
        k.KoppelingRol = rol;
        k.Koppelingsoort = gelezen.soort;
        // An equal link is refused by the index and leaves everything as it was.
        o->db.voegKoppelingToe(k, false, true, true);
        if (onthouden)
            *onthouden = gelezen.soort;
        // The refresh runs inside the loop, so it happens before the dialog opens for a next
        // witness, and also after a refused link.
        venster.ververs();
    });
}

void GetuigeGNieuwClick(IKoppelVenster &venster) {
    if (auto o = omgeving())
        koppelGetuige(venster, 0, o->model.persoonId, &laatsteGeboortegetuigesoort, rolGeboorte);
}

void GetuigeHNieuwClick(IKoppelVenster &venster) {
    auto o = omgeving();
    if (!o)
        return;
    // The owner of the link is persoon1 of the relation, not necessarily the current person, so
    // the witnesses hang on the same side whichever partner is being shown.
    const ClsRelatieRecord relatie = o->model.geselecteerdeRelatie();
    const bool huwelijk = relatie.relatievorm() == quint16(eRelatievorm::Huwelijk);
    koppelGetuige(venster, relatie.relatieId, relatie.persoon1, huwelijk ? &laatsteHuwelijksgetuigesoort : nullptr,
                  huwelijk ? rolHuwelijk : rolPartnerschap);
}

void GetuigeOvlNieuwClick(IKoppelVenster &venster) {
    if (auto o = omgeving())
        koppelGetuige(venster, 0, o->model.persoonId, &laatsteOverlijdensgetuigesoort, rolOverlijden);
}

void GetuigeGVerwijderenClick(IKoppelVenster &venster, qint32 rij) {
    // ontkoppel gets a copy of the list, as in the other two remove commands, so its pointer to
    // the entry does not depend on the model's own list.
    if (auto o = omgeving())
        ontkoppel(venster, o->db, ClsPersoonKoppelingen(o->model.geboortegetuigen), rij);
}

void GetuigeHVerwijderenClick(IKoppelVenster &venster, qint32 rij) {
    if (auto o = omgeving())
        ontkoppel(venster, o->db, ClsPersoonKoppelingen(o->model.geselecteerdeGetuigen()), rij);
}

void GetuigeOvlVerwijderenClick(IKoppelVenster &venster, qint32 rij) {
    if (auto o = omgeving())
        ontkoppel(venster, o->db, ClsPersoonKoppelingen(o->model.overlijdensgetuigen), rij);
}

ClsPopupStaat PupGebGetuigenPopup(qint32 rij) {
    // Stands in for the list when there is no current model, which leads to the disabled popup
    // without a separate branch.
    const ClsPersoonKoppelingen leeg;
    return gebeurtenisPopup(huidigPersoonModel ? huidigPersoonModel->geboortegetuigen : leeg, rij,
                            {"Primairebron7", "Secundairebron7", "Twijfelachtig7", "Onbetrouwbaar7"},
                            "GetuigeGVerwijderen", "GetuigeGAangifte", "GetuigeGDoop");
}

ClsPopupStaat PupOvlGetuigenPopup(qint32 rij) {
    const ClsPersoonKoppelingen leeg;
    return gebeurtenisPopup(huidigPersoonModel ? huidigPersoonModel->overlijdensgetuigen : leeg, rij,
                            {"Primairebron8", "Secundairebron8", "Twijfelachtig8", "Onbetrouwbaar8"},
                            "OvlGVerwijderen", "OvlGAangifte", "OvlGBegrafenis");
}

// Differs from the other two witness popups in that the kinds apply to marriage witnesses alone.
// For a witness of another relation form they stay disabled and unticked, while certainty and
// removal remain available.
ClsPopupStaat PupHuwGetuigenPopup(qint32 rij) {
    const std::initializer_list<const char *> zekerheid = {"Primairebron5", "Secundairebron5", "Twijfelachtig5",
                                                           "Onbetrouwbaar5"};
    const std::initializer_list<const char *> soorten = {"GetuigeHBurgerlijk", "GetuigeHKerkelijk",
                                                         "GetuigeHOndertrouw"};
    ClsPopupStaat staat;
    const ClsPersoonKoppelingen leeg;
    const ClsPersoonKoppelingen &lijst = huidigPersoonModel ? huidigPersoonModel->geselecteerdeGetuigen() : leeg;
    staat.zetAangevinkt(zekerheid, false);
    staat.zetAangevinkt(soorten, false);
    if (lijst.empty()) {
        staat.zetIngeschakeld(zekerheid, false);
        staat.zetIngeschakeld(soorten, false);
        staat.zetIngeschakeld({"GetuigeHVerwijderen"}, false);
        return staat;
    }
    const ClsPersoonKoppeling &g = lijst[std::size_t(std::clamp(rij, 0, qint32(lijst.size()) - 1))];
    const bool huwelijk = g.koppeling.KoppelingRol == rolHuwelijk;
    staat.zetIngeschakeld({"GetuigeHVerwijderen"}, true);
    staat.zetIngeschakeld(zekerheid, true);
    staat.zetIngeschakeld(soorten, huwelijk);
    // The stored kind is limited to the three items of the list: a stored 5 would tick the last
    // one, index 2.
    if (huwelijk)
        staat.vinkAan(soorten, std::clamp(g.koppeling.Koppelingsoort, 0, 2));
    staat.vinkAan(zekerheid, g.koppeling.zekerheid);
    return staat;
}

void GrdGetuigenDblClick(IKoppelVenster &venster, qint32 rij) {
    // The list is copied because naarGetuige moves to another person, and the model's own list
    // belongs to the person being left.
    if (huidigPersoonModel)
        naarGetuige(venster, ClsPersoonKoppelingen(huidigPersoonModel->geboortegetuigen), rij);
}

void GrdHuwGetuigenDblClick(IKoppelVenster &venster, qint32 rij) {
    if (huidigPersoonModel)
        naarGetuige(venster, ClsPersoonKoppelingen(huidigPersoonModel->geselecteerdeGetuigen()), rij);
}

void GrdOvlGetuigenDblClick(IKoppelVenster &venster, qint32 rij) {
    if (huidigPersoonModel)
        naarGetuige(venster, ClsPersoonKoppelingen(huidigPersoonModel->overlijdensgetuigen), rij);
}

// The way back from naarGetuige: from a witness to the person whose event was witnessed, ending on
// the page and row where the witness is listed.
void GrdWasGetuigeDblClick(IKoppelVenster &venster, qint32 rij) {
    if (!huidigPersoonModel)
        return;
    const ClsPersoonKoppeling *getuigenis = opRij(huidigPersoonModel->getuigeVan, rij);
    if (!getuigenis)
        return;
    // Role, relation id and previous person are copied before the navigation, because `getuigenis`
    // points into the list of the model that is about to change. The model pointer is fetched
    // again afterwards for the same reason.
    const qint16 rol = getuigenis->koppeling.KoppelingRol;
    const quint32 relatieId = getuigenis->koppeling.relatieId;
    const quint32 vorige = huidigPersoonModel->persoonId;
    venster.gaNaarPersoon(getuigenis->persoon.recordId());
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!model)
        return;
    // The relation must be selected before the witness list is read: geselecteerdeGetuigen follows
    // the selected relation, and a person with several partners would otherwise show the witnesses
    // of another one.
    for (std::size_t i = 0; i < model->partners.size(); ++i)
        if (model->partners[i].koppeling.relatieId == relatieId) {
            model->selecteerRelatie(kLijstPartners, 0, qint32(i));
            venster.selecteerRij(QStringLiteral("GrdPartner"), qint32(i));
            break;
        }
    // Activates the page before selecting the row. If the previous person is not in the list, the
    // page still opens and no row is selected.
    const auto kies = [&](qint32 pagina, const ClsPersoonKoppelingen &lijst, const char *grid) {
        venster.activeerPagina(pagina);
        const qint32 r = rijVan(lijst, vorige);
        if (r >= 0)
            venster.selecteerRij(QString::fromUtf8(grid), r);
    };
    // The role is compared with other numbers than the constants above, because these entries are
    // seen from the witness: 13 leads to the relation page, 15 and 17 to birth, 16 and 18 to
    // death.
    if (rol == 13)
        kies(paginaRelatie, model->geselecteerdeGetuigen(), "GrdHuwGetuigen");
    else if (rol == 15 || rol == 17)
        kies(paginaGeboorte, model->geboortegetuigen, "GrdGetuigen");
    else if (rol == 16 || rol == 18)
        kies(paginaOverlijden, model->overlijdensgetuigen, "GrdOvlGetuigen");
    // The page is asked from the window instead of derived from the role, as a role outside the
    // branches above leaves the page as it was.
    nsProgrammaSettings::MainScreen::TabCurrent = venster.actievePagina();
    venster.vulTabbladen();
}

} // namespace nsKoppelOpdrachten
