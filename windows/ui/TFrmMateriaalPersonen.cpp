// The media window's grid of the persons a file is linked to: rows, cell texts, the "Hoort bij"
// drop-down and its store, selection, going to a person and the summary under the mouse.
#include "windows/ui/TFrmMateriaal.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "foundation/ui/Kleurfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsKeuzelijstCel.h"
#include "settings/nsLijstkolommen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/TCmpMateriaallijst.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPlainTextEdit>

namespace M = nsMateriaalvenster;

namespace {
// The kinds that go with the two ids in a link's key: the person's id with 1 and the file's id
// with 5. Another value would look up a different link.
constexpr qint32 soortPersoon = 1, soortMateriaal = 5;

ClsDatabase *stamboom() {
    ClsDatabase *db = actieveDatabase.load();
    return db && db->isOpen ? db : nullptr;
}
QString vt(const char *t) { return ClsVertaaltabel::vertaal(QString::fromUtf8(t), true); }
QString html(const QString &t) { return nsStringTool::alsHtml(t, 0, false, false); }
} // namespace

// Loads the persons of the record in materiaal, so that member must be set first. It then selects
// the main window's current person if that is among them, and otherwise the first row.
void TFrmMateriaal::vulGekoppeldePersonen() {
    namespace scherm = nsInstellingen::PreferencesScreen;
    QPalette kleuren = GrdPersonen->palette();
    kleuren.setColor(QPalette::Highlight, alsKleur(scherm::ColorSelection));
    kleuren.setColor(QPalette::Base, scherm::ColorIncludeLists ? alsKleur(scherm::ColorSecondary)
                                                               : palette().color(QPalette::Button));
    GrdPersonen->setPalette(kleuren);
    // An open drop-down would refer to a row of the old list, so it closes before the rows are
    // replaced.
    GrdPersonenKeuze->sluit();
    ClsDatabase *db = stamboom();
    gekoppeldePersonen = db && materiaal.id != 0 ? M::gekoppeldePersonen(*db, materiaal.id)
                                                 : std::vector<ClsMateriaalPersoonRij>{};
    const int n = int(gekoppeldePersonen.size());
    // The grid keeps one row even without persons, so the selection below always has a row 0 to go
    // to. That row gets no text.
    GrdPersonen->zetAfmetingen(3, std::max(n, 1));
    GrdPersonen->ververs();
    GrdPersonen->koppenVervers();
    int rij = 1;
    const quint32 huidige = huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
    // The current person is looked for only when the hook reports media. Found at i = 2, it gives
    // rij 3 and so model row 2. The search stops at the first match.
    if (n > 0 && nsMateriaalHaken::aantalMateriaal && nsMateriaalHaken::aantalMateriaal() != 0)
        for (int i = 0; i < n; ++i)
            if (gekoppeldePersonen[size_t(i)].persoonId == huidige) {
                rij = i + 1;
                break;
            }
    // Selection messages are off while the row is set from code. The value returned here is put
    // back afterwards instead of a fixed true, so a caller that had already switched them off
    // keeps them off.
    const bool stil = GrdPersonen->zetSelectieMeldingen(false);
    GrdPersonen->maakRijHuidig(rij - 1);
    GrdPersonen->selectionModel()->select(GrdPersonen->model()->index(rij - 1, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    GrdPersonen->zetSelectieMeldingen(stil);
}

// Row 0 is the header and rows 1 to n are the persons, so row 3 reads gekoppeldePersonen[2].
// Column 0 holds the publish tick, column 1 the person and column 2 the event the file belongs to.
// Texts from the data pass through html(), because the result itself carries markup.
QString TFrmMateriaal::GrdPersonenGetDisplText(int kolom, int rij) const {
    const int n = int(gekoppeldePersonen.size());
    ClsDatabase *db = stamboom();
    // Without rows the grid shows nothing at all, the header included.
    if (!db || n == 0 || rij > n || rij < 0)
        return {};
    if (rij == 0)
        return kolom == 1 ? QStringLiteral("<b>") + vt("Gekoppelde personen") + QStringLiteral("</b>")
               : kolom == 2 ? QStringLiteral("<b>") + vt("Hoort bij") + QStringLiteral("</b>")
                            : QString();
    const ClsMateriaalPersoonRij &r = gekoppeldePersonen[size_t(rij - 1)];
    ClsPersoon p = db->geefPersoon(r.persoonId);
    db->magPubliceren(p, false);
    const nsLijstHelper::Persoon lijstpersoon = alsLijstPersoon(p);
    const QString f = nsLijstHelper::fontKleurPersoon(lijstpersoon);
    const QString sluit = QStringLiteral("</FONT>");
    switch (kolom) {
    case 0: return r.koppeling.publiceren ? f + QStringLiteral("✓") + sluit : QString();
    case 1:
        return f + html(maakPersoonOmschrijving(*db, p, false, false)) + nsLijstHelper::persoonsIconen(lijstpersoon, true) +
               sluit;
    case 2: {
        // The stored link decides, not the copy of the rows: another window may have changed it.
        const ClsMateriaalJoinRecord sleutel(r.persoonId, soortPersoon, materiaal.id, soortMateriaal);
        // Without a stored link both stay 0, and gebeurtenistekst gets those zeros.
        qint32 code = 0, id = 0;
        if (const qint32 plek = db->materiaalkoppelingen.zoekPositie(sleutel); plek >= 0) {
            const ClsMateriaalJoinRecord *k = db->materiaalkoppelingen.geefRecord(quint32(plek));
            code = k->gebeurteniscode;
            id = k->gebeurtenisId;
        }
        const QString tekst = M::gebeurtenistekst(*db, r.persoonId, code, id);
        return tekst.isEmpty() ? f : f + html(tekst) + sluit;
    }
    default: return {};
    }
}

// Fills the drop-down for one row and remembers the code and id of each choice at the same index
// as its text. GrdPersonenComboChange relies on that match, so the three lists must grow together.
QStringList TFrmMateriaal::GrdPersonenGetEditorProp(int rij, int &huidig) {
    // Cleared before the checks, so that after an invalid row no index is accepted from an earlier
    // drop-down.
    keuzeCodes.clear();
    keuzeIds.clear();
    ClsDatabase *db = stamboom();
    if (!db || rij < 1 || rij > int(gekoppeldePersonen.size()))
        return {};
    const ClsMateriaalPersoonRij &r = gekoppeldePersonen[size_t(rij - 1)];
    QStringList items;
    // Stays -1 when no choice equals the link. If the second choice has the link's code and id, it
    // becomes 1.
    huidig = -1;
    for (const ClsMateriaalKeuze &k : M::keuzes(*db, r.persoonId)) {
        // The link keeps its event id signed and the choice unsigned, hence the cast. The test on
        // huidig keeps the first of several equal choices.
        if (k.code == r.koppeling.gebeurteniscode && qint32(k.id) == r.koppeling.gebeurtenisId && huidig < 0)
            huidig = int(items.size());
        items.append(k.tekst);
        keuzeCodes.push_back(k.code);
        keuzeIds.push_back(k.id);
    }
    return items;
}

void TFrmMateriaal::GrdPersonenComboChange(int index, int rij) {
    ClsDatabase *db = stamboom();
    // The index must fall within the choices made by the last GrdPersonenGetEditorProp, and the
    // row within the persons now loaded.
    if (!db || rij < 1 || rij > int(gekoppeldePersonen.size()) || index < 0 || size_t(index) >= keuzeCodes.size())
        return;
    ClsMateriaalPersoonRij &r = gekoppeldePersonen[size_t(rij - 1)];
    // The row's copy follows only when the store reports success, since it decides which choice is
    // marked the next time the drop-down opens. The cell text reads the stored link itself.
    if (M::kiesGebeurtenis(*db, materiaal.id, r.persoonId, keuzeCodes[size_t(index)], keuzeIds[size_t(index)])) {
        r.koppeling.gebeurteniscode = keuzeCodes[size_t(index)];
        r.koppeling.gebeurtenisId = qint32(keuzeIds[size_t(index)]);
    }
    GrdPersonen->ververs();
    // The main window shows the link's event with its file: it follows, also when nothing changed.
    const bool zelfdePersoon = huidigPersoonModel && huidigPersoonModel->persoonId == r.persoonId;
    const bool zelfdeBestand = nsMateriaalHaken::huidigMateriaal && nsMateriaalHaken::huidigMateriaal() == materiaal.id;
    if (zelfdePersoon && zelfdeBestand && nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
}

void TFrmMateriaal::GrdPersonenSelectCell(int rij) {
    ClsDatabase *db = stamboom();
    const int n = int(gekoppeldePersonen.size());
    if (db && rij >= 1 && rij <= n)
        Omschrijving->setPlainText(M::omschrijving(*db, materiaal));
    // With no persons, row 1 is still accepted, because the grid then has its one empty row.
    if (rij < 1 || rij > std::max(n, 1))
        return;
    // Selecting from code would report a selection again, so the messages are off here and then
    // return to their earlier setting.
    const bool stil = GrdPersonen->zetSelectieMeldingen(false);
    GrdPersonen->selectionModel()->select(GrdPersonen->model()->index(rij - 1, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    GrdPersonen->zetSelectieMeldingen(stil);
    GrdPersonen->viewport()->update();
}

void TFrmMateriaal::GrdPersonenDblClick() {
    // Without a current cell the index has row -1, which becomes 0 and is refused.
    const int rij = GrdPersonen->currentIndex().row() + 1;
    if (rij < 1 || rij > int(gekoppeldePersonen.size()))
        return;
    // Kept in a local, because the main window's reaction may make this window show another
    // record. The last line then returns to the file that was double-clicked.
    const quint32 id = materiaal.id;
    if (nsGenealogieHaken::toonMateriaalVanPersoon)
        nsGenealogieHaken::toonMateriaalVanPersoon(gekoppeldePersonen[size_t(rij - 1)].persoonId, id);
    toonMateriaal(id);
}

void TFrmMateriaal::verwerkIdle() {
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    invoer.actief = true;
    // The position is read once, so that the tests on the list, its header and the persons grid
    // all concern the same point.
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    // Without Ctrl: the hint of a header that cannot be searched in the linked-media list.
    QTableView *lijst = lijstGekoppeld->Grid;
    invoer.overRaster = lijst->isVisible() && lijst->rect().contains(lijst->mapFromGlobal(plek));
    if (const QHeaderView *kop = lijst->horizontalHeader(); invoer.overRaster && kop->isVisible()) {
        const QPoint opKop = kop->mapFromGlobal(plek);
        // -1 stands for a point beside the header or past its last column. A valid index is looked
        // up in ColumnOrder, as isDoorzoekbaar expects the column's entry there and not its place
        // on screen.
        const int positie = kop->rect().contains(opKop) ? kop->logicalIndexAt(opKop.x()) : -1;
        const auto &volgorde = nsProgrammaSettings::MaterialList::ColumnOrder;
        invoer.kopNietDoorzoekbaar = positie >= 0 && positie < qint32(volgorde.size()) &&
                                     !lijstGekoppeld->isDoorzoekbaar(volgorde[size_t(positie)]);
    }
    // Finds the person only when called, with the position captured above. It returns 0 when the
    // mouse is not over the grid's rows. The comparison with the number of persons also excludes
    // the empty row of a grid without persons.
    invoer.persoon = [this, plek]() -> quint32 {
        QWidget *vlak = GrdPersonen->viewport();
        const QPoint punt = vlak->mapFromGlobal(plek);
        if (!GrdPersonen->isVisible() || !vlak->rect().contains(punt))
            return 0;
        const int rij = GrdPersonen->rowAt(punt.y());
        return rij >= 0 && rij < int(gekoppeldePersonen.size()) ? gekoppeldePersonen[size_t(rij)].persoonId : 0;
    };
    const nsSamenvattingBijMuis::ClsMuisUitkomst u = nsSamenvattingOnderMuis::verwerk(*this, std::move(invoer));
    // The tooltip changes only when the outcome asks for it. Otherwise the present text stays.
    if (u.zetHint)
        lijst->setToolTip(u.hint);
}
