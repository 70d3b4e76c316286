// The overviews of the maintenance window, over the selected rows (or everything for one row).
#include "windows/ui/TFrmOnderhoud.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ClsVoortgangsstappen.h"
#include "foundation/IVoortgang.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ClsRapportIntern.h"
#include "windows/nsTekstOverzichten.h"
#include "windows/nsTekstTabellen.h"
#include "windows/ui/ClsBalkVoortgang.h"

#include <QItemSelectionModel>
#include <QProgressBar>

namespace {
// Turns the row selection of a grid into positions and writes a report about them. GrdLijst feeds
// two of the reports through geselecteerdePosities, and grdResultaat feeds the third with the
// found results. The three click handlers share one order: check for a table and a database, read
// the selection, add the heading, then pass nsTekstOverzichten a lambda that writes the body with
// progress.
QString vertaal(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

// The first and last selected rows (the current row twice without a selection).
std::pair<qint32, qint32> selectie(const ClsHtmlGrid &grid) {
    // The current row takes part in the range: with current row 4 and rows 2 and 3 selected the
    // answer is {2, 4}. With neither a current row nor a selection it stays {-1, -1}.
    qint32 boven = grid.currentIndex().row(), onder = boven;
    const QModelIndexList rijen = grid.selectionModel()->selectedIndexes();
    for (const QModelIndex &i : rijen) {
        // A row of -1 would win every minimum, so the first selected row replaces it; the maximum
        // below needs no such test.
        boven = qMin(boven < 0 ? i.row() : boven, i.row());
        onder = qMax(onder, i.row());
    }
    return {boven, onder};
}

} // namespace

// Dereferences huidigeTabel unchecked, so callers must test it first, as both handlers below do.
std::vector<quint32> TFrmOnderhoud::geselecteerdePosities() const {
    const auto [boven, onder] = selectie(*GrdLijst);
    return nsTekstOverzichten::bereik(boven, onder, vasteRijen(), huidigeTabel->aantalTeksten());
}

void TFrmOnderhoud::ToolButton2Click() {
    if (!huidigeTabel || !db())
        return;
    const auto posities = geselecteerdePosities();
    ClsRapportIntern rapport(vertaal("Teksten"));
    rapport.tekst += nsTekstOverzichten::kop(windowTitle(), db()->naamVanStamboom());
    ClsBalkVoortgang balk(pbStatus);
    nsTekstOverzichten::toon(rapport, [&] {
        nsTekstOverzichten::schrijfOverzicht(rapport, *huidigeTabel, posities,
                                             nsTekstTabellen::metSorteerkolom(laatsteTabelkeuze), &balk);
    });
}

void TFrmOnderhoud::ToolButton1Click() {
    if (!huidigeTabel || !db())
        return;
    const auto posities = geselecteerdePosities();
    ClsRapportIntern rapport(vertaal("Teksten"));
    rapport.tekst += nsTekstOverzichten::kop(windowTitle(), db()->naamVanStamboom());
    // Declared outside the lambda but filled inside it: the bar starts when the writing starts and
    // lives until the handler returns.
    std::optional<ClsBalkVoortgang> balk;
    nsTekstOverzichten::metPrivacy(rapport, [&] {
        balk.emplace(pbStatus);
        nsTekstOverzichten::schrijfTotaaloverzicht(rapport, *db(), *huidigeTabel, posities, geselecteerdeTekstId,
                                                   &*balk);
    });
}

void TFrmOnderhoud::butRapportClick() {
    if (!huidigeTabel || !db())
        return;
    const auto [boven, onder] = selectie(*grdResultaat);
    const auto rijen = nsTekstOverzichten::bereik(boven, onder, 1, quint32(resultaten.size()));
    ClsRapportIntern rapport(vertaal("Teksten"));
    QString gekozen = huidigeTabel->geefTekst(geselecteerdeTekstId);
    if (gekozen.isNull())
        gekozen = QStringLiteral(""); // the line break stands without a text
    rapport.tekst += nsTekstOverzichten::kop(windowTitle(), db()->naamVanStamboom(), gekozen);
    nsTekstOverzichten::metPrivacy(rapport, [&] {
        // Must stay in scope during the writing, as its step count is the number of chosen rows.
        const ClsVoortgangsstappen venster(vertaal("Gevonden teksten"), QString(), qint32(rijen.size()));
        nsTekstOverzichten::schrijfGevonden(rapport, *db(), resultaten, rijen, IVoortgang::geinstalleerd());
    });
}
