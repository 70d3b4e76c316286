// The facts tab of the person display.
#include "mainwindow/ClsPersoonvensterFeiten.h"

#include "mainwindow/TFrmPersoon.h"

#include "foundation/ClsVertaaltabel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "windows/nsFeitenTab.h"
#include "windows/ui/ClsFeitenTabBediening.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>

namespace {
constexpr qint32 feitenPagina = 4;
} // namespace

ClsPersoonvensterFeiten::ClsPersoonvensterFeiten(TFrmPersoon &venster, ClsHtmlGrid &grid)
    : QObject(&venster), m_venster(venster), m_grid(grid) {
    setObjectName(QStringLiteral("Feitenweergave"));
    bediening = new ClsFeitenTabBediening(&venster, &grid);
    bediening->vulGrid = [this] { vulGrid(); };
    bediening->vulTab = [this] { vulTabFeiten(); };
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &punt) {
        // A right click makes the row under the pointer current first.
        if (const int rij = m_grid.indexAt(punt).row(); rij >= 0)
            m_grid.maakRijHuidig(rij);
        bediening->PupFeit->popup(m_grid.viewport()->mapToGlobal(punt));
    });
    bouwMenu();
    bediening->zetFeitKolommen();
}

QAction *ClsPersoonvensterFeiten::maakActie(QMenu *menu, const char *actie, const char *item, const QString &tekst,
                                          void (ClsFeitenTabBediening::*klik)()) {
    auto *a = new QAction(tekst, &m_venster);
    a->setObjectName(QString::fromLatin1(actie));
    m_venster.addAction(a);
    connect(a, &QAction::triggered, bediening, klik);
    // The menu item follows its action, as the menu state sets only the action.
    QAction *m = menu->addAction(tekst);
    m->setObjectName(QString::fromLatin1(item));
    connect(m, &QAction::triggered, a, &QAction::trigger);
    connect(a, &QAction::changed, m, [a, m] {
        m->setEnabled(a->isEnabled());
        m->setVisible(a->isVisible());
    });
    return a;
}

void ClsPersoonvensterFeiten::bouwMenu() {
    auto *persoon = m_venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"));
    if (!persoon)
        return;
    persoon->addSeparator();
    ActPersoonFeitNieuw = maakActie(persoon, "ActPersoonFeitNieuw", "MenuPersoonFeitToevoegen",
                                    QStringLiteral("Feit toevoegen..."), &ClsFeitenTabBediening::FeitToevoegenClick);
    ActPersoonFeitWijzig = maakActie(persoon, "ActPersoonFeitWijzig", "MenuPersoonFeitWijzigen",
                                     QStringLiteral("Feit wijzigen..."), &ClsFeitenTabBediening::FeitWijzigenClick);
    ActPersoonFeitVerwijder =
        maakActie(persoon, "ActPersoonFeitVerwijder", "MenuPersoonFeitVerwijderen",
                  QStringLiteral("Feit verwijderen..."), &ClsFeitenTabBediening::FeitVerwijderenClick);
}

void ClsPersoonvensterFeiten::vulGrid() {
    if (!huidigPersoonModel)
        return;
    ClsHtmlPersoonGrid adapter(m_grid);
    huidigPersoonModel->vulGrid(164, adapter);
}

void ClsPersoonvensterFeiten::vulTabFeiten() {
    QWidget *tab = m_venster.findChild<QWidget *>(QStringLiteral("TabFeit"));
    const ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (!tab || !m)
        return;
    const bool heeftFeiten = !m->feiten.empty();
    tab->setProperty("ImageIndex", nsFeitenTab::icoon(heeftFeiten));
    const int index = m_venster.PageMain->indexOf(tab);
    m_venster.PageMain->setTabText(index,
                                   nsFeitenTab::titel(qint32(m->feiten.size()), qint32(m->getuigeVan.size())));
    if (nsProgrammaSettings::MainScreen::TabCurrent != feitenPagina)
        return;
}
