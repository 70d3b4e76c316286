// The facts tab's grid, popup and commands.
#include "windows/ui/ClsFeitenTabBediening.h"

#include "windows/ClsFeitOpdrachten.h"
#include "windows/ui/TDlgFeit.h"

#include "database/ActieveDatabase.h"
#include "foundation/Shellfuncties.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/nsToetsstatus.h"

#include <QAction>
#include <QMenu>

namespace {
// Builds the popup menu of the facts grid and carries out its commands, column switches and clicks
// on a fact. The column widths live in the settings and in the grid: showing the tab's layout
// copies them from settings to grid, while a switch changes the grid first and then stores what
// the grid has. The three fact commands share one template that makes the command object for the
// current person and puts the row selection back afterwards. The grid may be null, and then the
// steps on it are skipped.
QAction *item(QMenu *menu, const char *naam, const char *tekst, bool aanvinkbaar = false) {
    QAction *a = menu->addAction(QString::fromUtf8(tekst));
    a->setObjectName(QString::fromLatin1(naam));
    a->setCheckable(aanvinkbaar);
    return a;
}
} // namespace

ClsFeitenTabBediening::ClsFeitenTabBediening(QWidget *venster, ClsHtmlGrid *grid)
    : QObject(venster), m_venster(venster), m_grid(grid) {
    // The window is the Qt parent of this object and of the menu, and so frees both.
    PupFeit = new QMenu(venster);
    PupFeit->setObjectName(QStringLiteral("PupFeit"));
    FeitToevoegen = item(PupFeit, "FeitToevoegen", "Toevoegen...");
    FeitWijzigen = item(PupFeit, "FeitWijzigen", "Wijzigen...");
    FeitVerwijderen = item(PupFeit, "FeitVerwijderen", "Verwijderen");
    PupFeit->addSeparator();
    FeitKolomFeit = item(PupFeit, "FeitKolomFeit", "Feit", true);
    FeitKolomPeriode = item(PupFeit, "FeitKolomPeriode", "Periode", true);
    FeitKolomBron = item(PupFeit, "FeitKolomBron", "Bron", true);
    FeitKolomInhoud = item(PupFeit, "FeitKolomInhoud", "Inhoud", true);
    FeitKolomNotitie = item(PupFeit, "FeitKolomNotitie", "Notitie", true);
    // The first column cannot be switched off: its tick only follows the setting.
    FeitKolomFeit->setEnabled(false);
    connect(FeitToevoegen, &QAction::triggered, this, &ClsFeitenTabBediening::FeitToevoegenClick);
    connect(FeitWijzigen, &QAction::triggered, this, &ClsFeitenTabBediening::FeitWijzigenClick);
    connect(FeitVerwijderen, &QAction::triggered, this, &ClsFeitenTabBediening::FeitVerwijderenClick);
    // Column 0 is left out because its item is disabled; the numbers are the indexes used for the
    // stored widths.
    const std::pair<QAction *, qint32> kolommen[] = {
        {FeitKolomPeriode, 1}, {FeitKolomBron, 2}, {FeitKolomInhoud, 3}, {FeitKolomNotitie, 4}};
    // The pair is copied into each lambda, as the loop variables are gone by the time an item is
    // triggered.
    for (auto [a, kolom] : kolommen)
        connect(a, &QAction::triggered, this, [this, a = a, kolom = kolom] { kolomKlik(a, kolom); });
    if (m_grid) {
        connect(m_grid, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { FeitClick(i.row()); });
        connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { FeitWijzigenClick(); });
    }
}

void ClsFeitenTabBediening::zetFeitKolommen() {
    const nsFeitenTab::Kolombreedtes b = nsFeitenTab::kolombreedtes();
    QAction *const items[] = {FeitKolomFeit, FeitKolomPeriode, FeitKolomBron, FeitKolomInhoud, FeitKolomNotitie};
    // A width of 0 stands for a switched-off column, so tick and width come from one value. The
    // items must stay in the order of the columns.
    for (size_t k = 0; k < b.size(); ++k) {
        items[k]->setChecked(b[k] != 0);
        if (m_grid)
            m_grid->zetKolombreedte(int(k), b[k]);
    }
}

void ClsFeitenTabBediening::onthoudFeitKolombreedtes() {
    if (!m_grid)
        return;
    nsFeitenTab::Kolombreedtes b{};
    for (size_t k = 0; k < b.size(); ++k)
        b[k] = m_grid->columnWidth(int(k));
    nsFeitenTab::bewaarKolombreedtes(b);
    if (huidigPersoonModel && vulGrid)
        vulGrid();
}

void ClsFeitenTabBediening::kolomKlik(QAction *item, qint32 kolom) {
    // The triggered signal has flipped the tick already.
    if (m_grid)
        m_grid->zetKolombreedte(kolom, item->isChecked() ? nsFeitenTab::breedteAan(kolom) : 0);
    // Reads all widths back from the grid, so the new width has to be set there first; without a
    // grid nothing is stored.
    onthoudFeitKolombreedtes();
}

// Row 1 is the first fact in the list: with three facts, rows 1 to 3 are accepted, and row 0 or 4
// does nothing.
void ClsFeitenTabBediening::FeitClick(int rij) {
    if (!huidigPersoonModel || rij < 1 || size_t(rij) > huidigPersoonModel->feiten.size())
        return;
    // A copy, so the place searched below does not depend on what vulTab does to the person's
    // list.
    const ClsFeitRecord feit = huidigPersoonModel->feiten[size_t(rij - 1)];
    if (vulTab)
        vulTab();
    if (nsToetsstatus::isCtrl())
        toonPlaatsOpKaart(nsFeitenTab::plaatstekst(feit));
}

// The row travels in and out through geselecteerdeRij: it starts as the grid's current row, or 0
// without one, the command may change it, and a value above 0 is selected again at the end.
// Without an open database or a current person the command does not run.
template <typename Opdracht> void ClsFeitenTabBediening::voerUit(Opdracht opdracht) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !huidigPersoonModel)
        return;
    // The dialog is handed over as a factory, so none is built here.
    ClsFeitOpdrachten opdrachten(*db, *huidigPersoonModel,
                                 [this] { return std::make_unique<TDlgFeit>(m_venster); });
    opdrachten.geselecteerdeRij = m_grid && m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : 0;
    opdracht(opdrachten);
    // The refresh after the command refilled the grid through the person window.
    if (m_grid && opdrachten.geselecteerdeRij > 0)
        m_grid->selectRow(opdrachten.geselecteerdeRij);
}

void ClsFeitenTabBediening::FeitToevoegenClick() {
    voerUit([](ClsFeitOpdrachten &o) { o.voegToe(); });
}

void ClsFeitenTabBediening::FeitWijzigenClick() {
    voerUit([](ClsFeitOpdrachten &o) { o.wijzig(); });
}

void ClsFeitenTabBediening::FeitVerwijderenClick() {
    voerUit([](ClsFeitOpdrachten &o) { o.verwijder(); });
}
