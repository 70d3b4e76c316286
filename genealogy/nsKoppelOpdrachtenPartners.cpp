// Partners of the current person: linking through the relation dialog with its refusals, removing
// a relation with its witnesses and media events, the user's partner order with its four moves,
// and the partner popups' state.
#include "genealogy/nsKoppelOpdrachten.h"

#include "database/nsKoppelHulp.h"
#include "foundation/Vragen.h"
#include "genealogy/IKoppelVenster.h"
#include "genealogy/nsKoppelOpdrachtenHulp.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"

#include <array>

namespace nsKoppelOpdrachten {

using namespace nsKoppelOpdrachtenHulp;
using nsKoppelHulp::v;

namespace {

constexpr qint32 paginaRelatie = 2;
constexpr qint32 soortPersoon = 1;
// verhangMateriaal writes this code together with the person's own id, which takes the media off
// the relation.
constexpr qint32 gebeurtenisPersoon = 81;
// The events of a relation that media can belong to: marriage, banns, church wedding, divorce.
constexpr std::array<qint32, 4> relatiegebeurtenissen = {123, 130, 277, 278};

const std::initializer_list<const char *> partnerZekerheid = {"PartnerZeker", "PartnerWaarschijnlijk",
                                                              "PartnerTwijfelachtig", "PartnerOnbetrouwbaar"};
const std::initializer_list<const char *> partnerVerplaatsen = {"MitPartnerBovenaan", "MitPartnerNaarboven",
                                                                "MitPartnerNaaronderen", "MitPartnerOnderaan"};

// Gives -1 only for an empty list; any other result is a valid index. A selection of -1 with three
// partners gives 0, so callers that have excluded -1 can index the partners directly.
qint32 geselecteerd(const ClsPersoonHoofdvenster &model) {
    return model.partners.empty() ? -1
                                  : std::clamp(model.geselecteerdePartnerIndex, 0, qint32(model.partners.size()) - 1);
}

// The media of the relation's events go to the person itself.
void verhangMateriaal(ClsDatabase &db, quint32 persoon, quint32 relatieId) {
    // The joins are collected first and then changed through a copy, so the search is finished
    // before any record is modified.
    std::vector<ClsMateriaalJoinRecord> joins;
    db.materiaalkoppelingen.zoekJoinrecords(persoon, soortPersoon, joins);
    for (ClsMateriaalJoinRecord k : joins) {
        const bool vanRelatie = std::find(relatiegebeurtenissen.begin(), relatiegebeurtenissen.end(),
                                          k.gebeurteniscode) != relatiegebeurtenissen.end();
        // Both the code and the id must match, since a person with two relations can have the same
        // event code under different relation ids. For person 5 and relation 17, a join with code
        // 130 and id 17 becomes code 81 with id 5; one with id 18 stays.
        if (!vanRelatie || quint32(k.gebeurtenisId) != relatieId)
            continue;
        k.gebeurteniscode = gebeurtenisPersoon;
        k.gebeurtenisId = qint32(persoon);
        db.materiaalkoppelingen.wijzigJoinrecord(k);
    }
}

// New sort positions for partner entries (index, position): into the model's entries and the
// person's own entries of the link index, which is written once.
void zetPosities(IKoppelVenster &venster, ClsDatabase &db, ClsPersoonHoofdvenster &model,
                 const std::vector<std::pair<std::size_t, qint32>> &posities) {
    // Unlike the move of a child, this changes one side of the link. The partner's own entry keeps
    // its position, because it belongs to the partner's list of partners.
    for (const auto &[i, positie] : posities) {
        ClsKoppelingRecord &k = model.partners[i].koppeling;
        k.sorteerpositie = positie;
        const qint32 plek = db.koppelingen.zoekPositie(k);
        // An entry that the index does not have is skipped; the model's own record has its new
        // position all the same.
        if (plek >= 0)
            db.koppelingen.geefRecord(quint32(plek))->sorteerpositie = positie;
    }
    db.koppelingen.schrijfIndex(false);
    venster.ververs();
}

// Adds the partner with its relation, selects it in the model, re-establishes the reference person
// and, with the automatic tab on, shows the relation tab unless the form is "Geen relatie".
void voegPartnerToe(IKoppelVenster &venster, ClsDatabase &db, ClsPersoonHoofdvenster &model,
                    const ClsPersoonNieuw &gelezen) {
    // Copied, as the id, sex and flag are still needed after the database and the model have been
    // changed.
    const ClsPersoonRecord ik = model.persoon.record;
    db.voegPartnerToe(gelezen, 0, ik.id, ik.geslacht, qint32(model.partners.size()));
    venster.herstelIdle();
    // The old selection is cleared before the list is read again, because its index need not fit
    // the new list. If the reading fails or the new partner is not found, no relation remains
    // selected here.
    model.geselecteerdePartnerIndex = -1;
    model.geselecteerdeRelatieId = 0;
    const bool handmatig = ik.heeftVlag(ePersoonVlag::PartnersHandmatig);
    if (db.leesGekoppeldePersonen(ik.id, 1, handmatig, model.partners) && !model.partners.empty()) {
        // The row is looked up by person and not assumed to be the last, since the list comes back
        // in its own sort order.
        const qint32 rij = rijVan(model.partners, gelezen.persoon.recordId());
        if (rij >= 0)
            model.selecteerRelatie(kLijstPartners, 0, rij);
    }
    venster.herberekenReferentiepersoon();
    // The current model is fetched again after the recalculation instead of using the parameter.
    // The test for an empty list must come before geselecteerd, whose -1 would otherwise be used
    // as an index.
    const ClsPersoonHoofdvenster *nu = huidigPersoonModel;
    if (nsInstellingen::PreferencesScreenMain::AutomaticTab && nu && !nu->partners.empty() &&
        nu->partners[std::size_t(geselecteerd(*nu))].relatievorm != 4) {
        venster.activeerPagina(paginaRelatie);
        nsProgrammaSettings::MainScreen::TabCurrent = paginaRelatie;
        venster.vulRelatietab();
    }
}

} // namespace

// Tells whether removing the selected relation would lose entered data; RelatieVerwijderenClick
// picks its question by it. Without a model, or with a selection outside the relations, the answer
// is false.
bool huidigeRelatieHeeftGegevens() {
    const ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!model || model->geselecteerdePartnerIndex < 0 ||
        model->geselecteerdePartnerIndex >= qint32(model->relaties.size()))
        return false;
    // The partner index also serves as index into the relations, so the two lists have to keep the
    // same order.
    const ClsRelatieMetGetuigen &r = model->relaties[std::size_t(model->geselecteerdePartnerIndex)];
    const ClsRelatieRecord &x = r.relatie;
    // A single filled date, place, source or note is enough, and so is one witness.
    const bool datums = !x.ondertrouwDatum.isLeeg() || !x.relatieDatum.isLeeg() || !x.kerkelijkDatum.isLeeg();
    const bool teksten = x.ondertrouwPlaats || x.ondertrouwBron || x.relatiePlaats || x.relatieBron ||
                         x.kerkelijkPlaats || x.kerkelijkBron || x.notitie;
    return !r.getuigen.empty() || datums || teksten || x.heeftGegevens();
}

void RelatieNieuwClick(IKoppelVenster &venster) {
    IRelatieDialoog *dialoog = IRelatieDialoog::geinstalleerd();
    auto o = omgeving();
    if (!dialoog || !o)
        return;
    ClsDatabase &db = o->db;
    // A copy, so that the check against linking someone to themselves and the final queueing keep
    // using the person for whom the command was started.
    const ClsPersoonRecord ik = o->model.persoon.record;
    const auto verzoek = [&] {
        ClsPersoonNieuw v;
        v.rol = 1;
        v.soort = 5; // "Onbekende relatievorm"
        // Proposes the opposite sex: 0 gives 1 and 1 gives 0. Any other value gives 2, which
        // proposes neither.
        v.persoon.record.geslacht = ik.geslacht == 0 ? 1 : ik.geslacht == 1 ? 0 : 2;
        return v;
    };
    // The loop does the asking and this callback decides. A refused person does not end the
    // series: after "Volgende koppelen" the dialog opens again.
    const qint32 resultaat = koppelLus(*dialoog, 11413000, verzoek, [&](const ClsPersoonNieuw &gelezen) {
        const bool zichzelf = gelezen.persoon.recordId() == ik.id;
        if (!zichzelf && !gelezen.persoon.record.heeftVlag(ePersoonVlag::Ongehuwd)) {
            // The model is fetched per pass, because an earlier partner in the same series has
            // already caused a recalculation.
            if (ClsPersoonHoofdvenster *model = huidigPersoonModel)
                voegPartnerToe(venster, db, *model, gelezen);
            return;
        }
        // When both refusals apply, the one about being one's own partner is shown.
        toonFout(zichzelf ? QStringLiteral("Persoon kan geen partner van zichzelf zijn")
                          : QStringLiteral("Partner is gekenmerkt als ongehuwd"));
        venster.herstelIdle();
    });
    // toonDialoog clears the idle routine in each pass. A cancelled dialog never reaches the
    // callback, so the routine has to be restored here as well.
    venster.herstelIdle();
    // `resultaat` belongs to the last pass, so this queueing takes place when the series ends with
    // OK.
    if (resultaat == nsRelatieDialoog::OK)
        db.plaatsInMatchWachtrijMetFamilie(ik.id, eMatchAanleiding::GewijzigdeGegevens, false);
}

void RelatieVerwijderenClick(IKoppelVenster &venster) {
    auto o = omgeving();
    if (!o || o->model.partners.empty())
        return;
    ClsDatabase &db = o->db;
    const qint32 s = geselecteerd(o->model);
    // Partner and link are copied, since the steps below remove the very records they come from
    // and still need the ids.
    const ClsPersoonKoppeling partner = o->model.partners[std::size_t(s)];
    const ClsKoppelingRecord koppeling = partner.koppeling;
    // A relation with children is refused before any question is asked; the children have to be
    // unlinked first.
    if (db.relatieHeeftKinderen(koppeling)) {
        toonInformatie(v("Er zijn kinderen aan deze relatie gekoppeld.") + QStringLiteral("\r\n") +
                       v("Ontkoppelen van deze partner is niet mogelijk."));
        return;
    }
    // Deleting the relation record loses its witnesses, dates, places, sources and note alike.
    QString vraagtekst;
    // The warning about losing data replaces the plain question with the partner's name, so the
    // user answers one question in either case.
    if (huidigeRelatieHeeftGegevens()) {
        vraagtekst = v("De informatie die u bij deze relatie hebt ingevoerd zal ook worden verwijderd.") +
                     QStringLiteral("\r\n") + v("Wilt u doorgaan?");
    } else {
        const ClsPersoon p = nsKoppelHulp::lees(db, partner.persoon.recordId());
        vraagtekst = v("Koppeling opheffen met partner") + u' ' + nsKoppelHulp::naam(db, p) + u' ' + u'?';
    }
    // Nothing has been changed up to here, so the answer Nee leaves the relation complete.
    if (vraag(vraagtekst) == nsAntwoord::Nee)
        return;
    // A copy of the witnesses, so the loop does not run over the model's list while the links are
    // being removed. A partner without a matching entry in the relations counts as having no
    // witnesses.
    const ClsPersoonKoppelingen getuigen =
        std::size_t(s) < o->model.relaties.size() ? o->model.relaties[std::size_t(s)].getuigen : ClsPersoonKoppelingen();
    for (const ClsPersoonKoppeling &g : getuigen)
        db.verwijderKoppeling(g.koppeling, false);
    // The partner link and the relation record are separate and both have to go. The ids come from
    // the copied link, which stays usable after the link itself has been deleted.
    db.verwijderKoppeling(koppeling, false);
    db.verwijderRelatie(koppeling.persoon, koppeling.anderePersoon, koppeling.relatieId);
    // Media joins are stored per person, so both partners are handled; each keeps the media, now
    // attached to the person instead of the relation.
    verhangMateriaal(db, koppeling.persoon, koppeling.relatieId);
    verhangMateriaal(db, koppeling.anderePersoon, koppeling.relatieId);
    db.plaatsInMatchWachtrijMetFamilie(koppeling.persoon, eMatchAanleiding::GewijzigdeGegevens, false);
    db.plaatsInMatchWachtrijMetFamilie(koppeling.anderePersoon, eMatchAanleiding::GewijzigdeGegevens, false);
    // Comes last, so that the window is rebuilt from the finished state.
    venster.herberekenReferentiepersoon();
}

void MitPartnerAutomatischClick(IKoppelVenster &venster) {
    if (auto o = omgeving()) {
        o->model.zetEigenschap(QStringLiteral("_RELASORT"), 0);
        venster.ververs();
    }
}

void MitPartnerHandmatigClick(IKoppelVenster &venster) {
    if (auto o = omgeving()) {
        o->model.startHandmatigeRelatiesortering();
        venster.ververs();
    }
}

void MitPartnerBovenaanClick(IKoppelVenster &venster) {
    auto o = omgeving();
    const qint32 s = o ? geselecteerd(o->model) : -1;
    // Covers a missing model, an empty list and a partner that is already at the top.
    if (s <= 0)
        return;
    // Renumbers the whole list: the selected partner gets 1 and the others count on from 2 in
    // their present order. With four partners and index 2 selected, indexes 2, 0, 1, 3 get
    // positions 1, 2, 3, 4.
    std::vector<std::pair<std::size_t, qint32>> posities{{std::size_t(s), 1}};
    qint32 volgende = 2;
    for (std::size_t i = 0; i < o->model.partners.size(); ++i)
        if (i != std::size_t(s))
            posities.emplace_back(i, volgende++);
    zetPosities(venster, o->db, o->model, posities);
}

void MitPartnerNaarbovenClick(IKoppelVenster &venster) {
    auto o = omgeving();
    const qint32 s = o ? geselecteerd(o->model) : -1;
    if (s <= 0)
        return;
    const qint32 pos = o->model.partners[std::size_t(s)].koppeling.sorteerpositie;
    // Trades places with the neighbour above by calculation: with the selected partner at position
    // 3, the neighbour gets 3 and the selected one 2. This relies on neighbouring positions being
    // consecutive.
    zetPosities(venster, o->db, o->model, {{std::size_t(s - 1), pos}, {std::size_t(s), pos - 1}});
}

void MitPartnerNaaronderenClick(IKoppelVenster &venster) {
    auto o = omgeving();
    const qint32 s = o ? geselecteerd(o->model) : -1;
    // The last partner has no neighbour below, so the index s + 1 used further on stays inside the
    // list.
    if (s < 0 || s >= qint32(o->model.partners.size()) - 1)
        return;
    const qint32 pos = o->model.partners[std::size_t(s)].koppeling.sorteerpositie;
    zetPosities(venster, o->db, o->model, {{std::size_t(s + 1), pos}, {std::size_t(s), pos + 1}});
}

void MitPartnerOnderaanClick(IKoppelVenster &venster) {
    auto o = omgeving();
    const qint32 s = o ? geselecteerd(o->model) : -1;
    if (s < 0)
        return;
    // Numbering starts at the selected partner's own position, so the partners above keep theirs.
    // With positions 1 to 4 and index 1 selected, indexes 2 and 3 get 2 and 3, and index 1 gets 4.
    // If it is already last, it receives the same position again.
    qint32 volgende = o->model.partners[std::size_t(s)].koppeling.sorteerpositie;
    std::vector<std::pair<std::size_t, qint32>> posities;
    for (std::size_t i = std::size_t(s) + 1; i < o->model.partners.size(); ++i)
        posities.emplace_back(i, volgende++);
    posities.emplace_back(std::size_t(s), volgende);
    zetPosities(venster, o->db, o->model, posities);
}

// Takes no row: the popup describes the partner selected in the model, the same one that the move
// and remove commands work on.
ClsPopupStaat PupPartnerPopup() {
    ClsPopupStaat staat;
    const ClsPersoonHoofdvenster *model = huidigPersoonModel;
    const qint32 n = model ? qint32(model->partners.size()) : 0;
    staat.zetAangevinkt(partnerZekerheid, false);
    staat.zetAangevinkt({"MitPartnerAutomatisch", "MitPartnerHandmatig"}, false);
    if (n == 0) {
        staat.zetZichtbaar(partnerZekerheid, false);
        staat.zetZichtbaar(partnerVerplaatsen, false);
        staat.zetZichtbaar({"RelatieVerwijderen", "MenuGezinVerwijderenPartner", "MitPartnerAutomatisch",
                            "MitPartnerHandmatig"},
                           false);
        staat.zetZichtbaar({"_RELALESS"}, true);
        return staat;
    }
    staat.zetZichtbaar(partnerZekerheid, true);
    staat.zetZichtbaar({"RelatieVerwijderen", "MenuGezinVerwijderenPartner"}, true);
    // Reached only with at least one partner, so the model exists and geselecteerd returns a valid
    // index.
    const bool handmatig = model->persoon.record.heeftVlag(ePersoonVlag::PartnersHandmatig);
    const qint32 s = geselecteerd(*model);
    // With a single partner neither order is ticked, in line with both items being hidden.
    staat.zetAangevinkt({"MitPartnerAutomatisch"}, n >= 2 && !handmatig);
    staat.zetAangevinkt({"MitPartnerHandmatig"}, n >= 2 && handmatig);
    staat.zetZichtbaar({"MitPartnerAutomatisch", "MitPartnerHandmatig"}, n >= 2);
    // Moves that would lead nowhere are disabled, unlike in the children's popup. For the first of
    // three partners the two upward moves are off and the two downward ones on, provided the order
    // is the user's own.
    staat.zetIngeschakeld({"MitPartnerBovenaan", "MitPartnerNaarboven"}, handmatig && s != 0);
    staat.zetIngeschakeld({"MitPartnerNaaronderen", "MitPartnerOnderaan"}, handmatig && s < n - 1);
    staat.zetZichtbaar(partnerVerplaatsen, handmatig && n >= 2);
    staat.zetZichtbaar({"MenuItem12", "_RELALESS"}, false);
    staat.vinkAan(partnerZekerheid, model->partners[std::size_t(s)].koppeling.zekerheid);
    return staat;
}

} // namespace nsKoppelOpdrachten
