// The current person in memory: the person with its birth, death, facts, groups, media, partners
// with their relations, children, parents, siblings, witnesses and match data, all as value copies.
#pragma once

#include "genealogy/ClsLevensloop.h"

#include "database/ClsMateriaalHoofdvenster.h"
#include "database/ClsPersoon.h"
#include "database/ClsPersoonKoppeling.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsGeboorteRecord.h"
#include "storage/ClsGroepRecord.h"
#include "storage/Joinrecords.h"
#include "storage/ClsMyHeritageMatchRecord.h"
#include "storage/ClsMyHeritageValueAddRecord.h"
#include "storage/ClsOverlijdenRecord.h"
#include "storage/ClsRelatieRecord.h"

#include <memory>
#include <vector>

class IPersoonGrid;

// A partner's relation record with its witnesses (role 8 for a registered partnership, role 7 for a
// marriage, none for other forms).
struct ClsRelatieMetGetuigen {
    ClsRelatieRecord relatie;
    ClsPersoonKoppelingen getuigen;
};

// Template keyword ids of the grids that select a relation.
inline constexpr qint32 kLijstKinderen = 49; // _CHIL
inline constexpr qint32 kLijstPartners = 86; // _RELA

class ClsPersoonHoofdvenster {
public:
    // Loads at once when the id is not 0 and a tree is open.
    ClsPersoonHoofdvenster(quint32 persoonId, bool levensloopWissen);

    // Reads everything again from the open tree. A failing reader leaves every member as it was and
    // passes its exception on.
    void laad(bool levensloopWissen);
    // Only the media rows; the caller sets the media selection.
    void herlaadMateriaal();
    // Only the children with their other parents; selects the matching row of the main window's
    // children grid when this is the current model.
    void laadKinderen();
    // Only the match record and its value-adds.
    void laadMatchgegevens();

    // A click in the partners grid (86) or the children grid (49): false for a partners row outside
    // the list; every other request is accepted (true), with or without a change.
    bool selecteerRelatie(qint32 lijstcode, qint32 ongebruikt, qint32 rij);
    // The caption of the selected relation ("Huwelijk 12 mei 1900 Leiden (tot ...) (Kinderloos)").
    QString relatieTekst() const;

    // The selected relation: the entries at the selected index, or the empty ones without a selection.
    const ClsPersoonKoppeling &geselecteerdePartner() const;
    const ClsRelatieRecord &geselecteerdeRelatie() const;
    const ClsPersoonKoppelingen &geselecteerdeGetuigen() const;

    ClsMateriaalHoofdvenster legeMateriaalRij{0};
    std::vector<ClsFeitRecord> feiten;
    std::vector<qint32> fotoGebeurtenisIds;
    ClsGeboorteRecord geboorte;
    ClsPersoonKoppelingen getuigeVan;
    ClsPersoonKoppelingen geboortegetuigen;
    ClsPersoonKoppelingen overlijdensgetuigen;
    ClsPersoonKoppelingen broersEnZussen; // the person itself among them
    std::vector<ClsGroepRecord> groepen;
    qint32 geselecteerdePartnerIndex = -1;
    ClsRelatieRecord legeRelatie{0};
    quint32 persoonId = 0;
    ClsPersoonKoppelingen kinderen;
    std::vector<std::unique_ptr<ClsLevensloop>> levensloop;
    ClsMyHeritageMatchRecord match;
    std::vector<ClsMateriaalHoofdvenster> materiaal;
    std::vector<qint32> fotoGebeurtenisCodes;
    std::vector<ClsMyHeritageValueAddRecord> recordMatchValueAdds;
    ClsPersoonKoppelingen ouders;
    ClsOverlijdenRecord overlijden;
    ClsPersoonKoppelingen partners;
    ClsPersoonKoppeling legePartner;
    ClsPersoon persoon;
    ClsPersoonKoppelingen legeGetuigen;
    ClsPersoon bewaardePersoon;
    std::vector<quint32> groepsleden;
    qint32 geselecteerdMateriaalIndex = -1;
    quint32 geselecteerdeRelatieId = 0;
    std::vector<ClsRelatieMetGetuigen> relaties;
    std::vector<ClsMyHeritageValueAddRecord> smartMatchValueAdds;
    // The children-grid row the last load of the current model selected (-1 before any).
    qint32 geselecteerdeKinderenRij = -1;

    // --- Fields, flags and kinds by their tags, and the media rows (ClsPersoonHoofdvensterVelden.cpp,
    // ClsPersoonHoofdvensterEigenschappen.cpp, ClsPersoonHoofdvensterMateriaal.cpp). A tag is a
    // template keyword name, also with one extra last character ("_BAPTDATE2"); an unknown tag gives
    // an empty text, 0 or false. With `zetten` non-zero the value is stored and its record written at
    // once (relation fields only with `zetten` exactly 1 and a partner selected); the result is what
    // is stored afterwards. The zet... forms then take the working copy as the saved copy. A weight,
    // length or _MHVLAD that is no whole number raises EKwendelFout before anything is stored.
    QString veldwaarde(quint8 zetten, const QString &tag, const QString &waarde);
    QString zetVeldwaarde(const QString &tag, const QString &waarde);
    qint32 keuzewaarde(quint8 zetten, const QString &tag, qint32 waarde);
    qint32 zetKeuzewaarde(const QString &tag, qint32 waarde);
    bool eigenschap(quint8 zetten, const QString &tag, quint8 waarde);
    bool zetEigenschap(const QString &tag, quint8 waarde);
    // The row at the index, the selected row; legeMateriaalRij outside the list or without a selection.
    ClsMateriaalHoofdvenster &geefMateriaalRij(qint32 index);
    ClsMateriaalHoofdvenster &geselecteerdMateriaal();
    // Selects the index clamped into the rows and returns it; without rows the old index, unchanged.
    qint32 selecteerMateriaal(qint32 index);
    // The media id of the selected row; 0 without one.
    quint32 geselecteerdMateriaalId() const;
    // Set by the load: the working copy is the publication test's hidden form of the person, and
    // (parallel to `relaties`) the relation read lost fields because a partner is withheld. Writing
    // either back would overwrite the full stored record, so the setters then store nothing.
    bool persoonVerborgen = false;
    std::vector<bool> relatieIngekort;

private:
    static std::vector<bool> ingekorteRelaties(ClsDatabase &db, const ClsPersoonKoppelingen &partners,
                                               const std::vector<ClsRelatieMetGetuigen> &relaties);
    bool relatieSchrijfbaar(quint8 zetten) const;
    ClsMateriaalJoinRecord materiaalKoppeling(const ClsMateriaalHoofdvenster &rij, quint32 eigenaar) const;
    const ClsMateriaalJoinRecord *opgeslagenKoppeling(const ClsMateriaalHoofdvenster &rij) const;
    QString materiaalTitel(quint8 zetten, const QString &waarde);
    bool eigenschapRelatie(quint8 zetten, qint32 id, quint8 waarde);
    bool eigenschapMateriaal(quint8 zetten, quint8 waarde);
    // --- end of the fields by tag

private:
    // Selects the children-grid row of the selected partner's first child (current model only).
    void kiesKinderenRij();

    // --- Manual order of children and partners (ClsPersoonHoofdvensterVolgorde.cpp) and the person
    // grids (ClsPersoonHoofdvensterGrids.cpp, ClsPersoonHoofdvensterGetuigen.cpp).
public:
    // Switch the person to the user's order: children numbered by their ids, partners 1, 2, 3 ... as
    // listed now; each child's other parent gets the same positions and the user's child order.
    void startHandmatigeKindsortering();
    void startHandmatigeRelatiesortering();
    // Moves child row `index` one place up (-1) or down (+1) in both parents' orders and reloads the
    // children; the first row up, the last down or a row outside the list changes nothing.
    void verplaatsKind(qint32 index, qint32 richting);
    // The other parent of child row `index`: its link to the child gets the row's position, and the
    // user's child order is switched on. Nothing without another parent.
    void zetKindVolgordeAndereOuder(qint32 index);
    // Sets (1) or clears (0) the user's child order of the other parent of child row `index`.
    void zetKindsorteringAndereOuder(qint32 index, quint8 waarde);
    // Whether the partners and children grids can go without partner numbers before the children.
    bool kinderenZonderRelatienummer() const;

    // Fills the grid of the list with that keyword id (100 parents, 86 partners, 49 children, 80
    // siblings, 265 birth, 287 relation and 269 death witnesses, 40 witnessed events, 164 facts, 466
    // groups); any other code only clears cell (0, 0). No selection reaches the window meanwhile.
    // Changes only the selected partner index, repaired as the partners grid needs it.
    void vulGrid(qint32 code, IPersoonGrid &grid);
    // The witnessed event of a witness-of entry: the person's name, the partner of a marriage or
    // partnership, the event's date; the translated "Onbekend" for a withheld person.
    QString getuigenisTekst(const ClsPersoonKoppeling &getuigenis) const;

private:
    // The other parent of child row `index` (0 when none), found with the record layer.
    quint32 andereOuderVanKind(qint32 index) const;
    // Sets the sort flag of the listed person and of the working and saved copies.
    void zetEigenSorteervlag(ePersoonVlag vlag);
    void vulOudersGrid(IPersoonGrid &grid);
    void vulPartnersGrid(IPersoonGrid &grid);
    void vulKinderenGrid(IPersoonGrid &grid);
    void vulBroersEnZussenGrid(IPersoonGrid &grid);
    void vulGroepenGrid(IPersoonGrid &grid);
    void vulFeitenGrid(IPersoonGrid &grid);
    void vulGeboorteOfOverlijdensgetuigenGrid(IPersoonGrid &grid, bool geboorte);
    void vulRelatiegetuigenGrid(IPersoonGrid &grid);
    void vulGetuigeVanGrid(IPersoonGrid &grid);
    // Repairs the selected partner index for the grids: with partners, -1 or past the end gives 0.
    void herstelPartnerIndexVoorGrid();
    // The person cell of a family or witness row: link icons and the cell of nsLijstHelper.
    QString persoonCel(const ClsPersoonKoppeling &e, quint16 rol, const QString &voorvoegsel) const;
};

// The person the main window shows; only the main window sets it (and tests).
inline ClsPersoonHoofdvenster *huidigPersoonModel = nullptr;
