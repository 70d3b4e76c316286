// The relatives tab: the computation started for the current person, its result shown with the
// life course built from the same collection, the kinship line of the selected relative, and the
// status-bar progress meanwhile.
#include "mainwindow/ClsTabvullers.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/kinship/nsGezinBijVerwanten.h"
#include "genealogy/nsLevensloop.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVoorkeurenScherm.h"

#include <QLabel>
#include <QProgressBar>

void ClsTabvullers::zetRijen(ClsHtmlGrid *grid, int rijen, bool hints) {
    grid->zetAfmetingen(grid->aantalKolommen(), rijen);
    grid->setProperty("ShowHint", hints);
    grid->ververs();
}

void ClsTabvullers::vulTabVerwanten(bool herbereken) {
    if (herbereken && huidigPersoonModel)
        m_berekening.startVerwantenBerekening(huidigPersoonModel->persoon);
}

void ClsTabvullers::toonVerwanten() {
    if (!m_berekening.houder.isGestopt())
        return;
    ClsDatabase *db = m_venster.stamboom();
    ClsVerwantenverzameling &verwanten = m_berekening.verwanten;
    if (huidigPersoonModel && db) {
        ClsPersoonHoofdvenster &model = *huidigPersoonModel;
        voegGezinToeAanVerwanten(model.persoon, verwanten);
        nsLevensloop::bouwSorteerEnVoegSamen(*db, model.persoon, verwanten, model.levensloop);
        const int n = int(model.levensloop.size());
        zetRijen(grid("GrdLevensloop"), n > 0 ? n + 1 : 2, n > 0);
    }
    const qsizetype n = ordenVerwanten(verwanten);
    zetVerwantschapTitel(ClsVertaaltabel::vertaal(QStringLiteral("Verwanten"), true) + QStringLiteral(" (") +
                         QString::number(n) + u')');
    zetRijen(grid("GrdVerwanten"), n > 0 ? int(n) + 1 : 2, n > 0);
    toonVerwantschapslijn();
    if (m_voortgang)
        m_voortgang->hide();
    if (m_voortgangspaneel)
        m_voortgangspaneel->show();
}

quint32 ClsTabvullers::geselecteerdeVerwant() const {
    const std::vector<quint32> &ids = m_berekening.verwanten.ids;
    const int positie = grid("GrdVerwanten")->currentIndex().row() - 1;
    return positie >= 0 && positie < int(ids.size()) ? ids[size_t(positie)] : 0;
}

void ClsTabvullers::toonVerwantschapslijn() {
    m_lijnKop->setText(ClsVertaaltabel::vertaal(QStringLiteral("Verwantschapslijn"), true));
    const ClsVerwantenverzameling &verwanten = m_berekening.verwanten;
    if (verwanten.ids.empty())
        return;
    const ClsPersoon &r = verwanten.geef(geselecteerdeVerwant());
    const quint32 huidige = huidigPersoonModel ? huidigPersoonModel->persoon.recordId() : 0;
    m_berekening.lijn1 = ClsAfstammingsLijst(huidige, r.kincode.A);
    m_berekening.lijn2 = ClsAfstammingsLijst(r.recordId(), r.kincode.B);
    const QString beschrijving =
        r.verwantschapAlsTekst(false, nsInstellingen::PreferencesScreenMain::ShowRelationshipWithoutDescription, 1)
            .trimmed();
    if (!beschrijving.isEmpty())
        m_lijnKop->setText(m_lijnKop->text() + QStringLiteral(": ") + beschrijving);
    for (const auto &[naam, lijn] : {std::pair{"GrdVerwantenLeft", &m_berekening.lijn1},
                                     std::pair{"GrdVerwantenRight", &m_berekening.lijn2}}) {
        ClsHtmlGrid *g = grid(naam);
        const int n = int(lijn->personen.size());
        zetRijen(g, n > 0 ? n + 1 : 2, true);
        g->maakRijHuidig(1);
    }
}

void ClsTabvullers::wisLevensloopRooster() { zetRijen(grid("GrdLevensloop"), 2, false); }

void ClsTabvullers::zetVerwantschapTitel(const QString &titel) { m_verwantenKop->setText(titel); }

void ClsTabvullers::wisVerwantenRooster() { zetRijen(grid("GrdVerwanten"), 2, false); }

void ClsTabvullers::wisLijnRoosters() {
    zetRijen(grid("GrdVerwantenLeft"), 2, false);
    zetRijen(grid("GrdVerwantenRight"), 2, false);
}

void ClsTabvullers::startVoortgangInStatusbalk() {
    if (!m_voortgang)
        return;
    if (m_voortgangspaneel)
        m_voortgangspaneel->hide();
    // A new range repaints the bar at once, and with it all of the window that the build has
    // changed so far; switched off, the bar is drawn with the rest of the window instead.
    m_voortgang->setUpdatesEnabled(false);
    m_voortgang->setRange(0, 0);
    m_voortgang->setUpdatesEnabled(true);
    m_voortgang->show();
}

void ClsTabvullers::zetVoortgang(qint32 maximum, qint32 positie) {
    // Also reached while a stopped thread is waited for as the window goes: the bar may be gone.
    if (m_voortgang) {
        // As above: drawn with the window's next paint, not on its own at once.
        m_voortgang->setUpdatesEnabled(false);
        m_voortgang->setRange(0, qMax(maximum, 1));
        m_voortgang->setValue(qBound(0, positie, qMax(maximum, 1)));
        m_voortgang->setUpdatesEnabled(true);
    }
}
