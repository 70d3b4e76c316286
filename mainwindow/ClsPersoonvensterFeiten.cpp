// The facts tab of the person display.
#include "mainwindow/ClsPersoonvensterFeiten.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "database/nsMateriaalPad.h"
#include "foundation/nsBestand.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/ui/ClsHtmlPersoonGrid.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/TCmpThumbnailList.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsFeitenTab.h"
#include "windows/ui/ClsFeitenTabBediening.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QMenu>
#include <QTabWidget>

namespace {
// vulTabFeiten compares this with the current tab to decide whether the picture strip is filled.
constexpr qint32 feitenPagina = 4;
constexpr qint32 soortPersoon = 1;
constexpr qint32 gebeurtenisFeit = 164; // _FACT
// Fixed height of the strip in pixels; the thumbnails get 10 less, so 110.
constexpr int stripHoogte = 120;
} // namespace

// The handler object comes first, since the menus, the actions and the column set-up all use it.
// Its two callbacks lead back here, so that it can have the grid or the whole tab filled again.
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
        // One menu serves both the rows and the captions and keeps its last property value, so
        // each route must set "kop" before it opens the menu. A right click below the last row
        // leaves the current row as it was.
        bediening->PupFeit->setProperty("kop", false);
        bediening->PupFeit->popup(m_grid.viewport()->mapToGlobal(punt));
    });
    // The captions stand in the header: a right click there opens the same menu, with the columns.
    QHeaderView *kop = grid.horizontalHeader();
    kop->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(kop, &QWidget::customContextMenuRequested, this,
            [this, kop](const QPoint &punt) {
                bediening->PupFeit->setProperty("kop", true);
                bediening->PupFeit->popup(kop->mapToGlobal(punt));
            });
    bouwMenu();
    bediening->zetFeitKolommen();
    maakStrip();
}

// Without the panel or a box layout in it no strip is made; vulTabFeiten tests the pointer before
// using it.
void ClsPersoonvensterFeiten::maakStrip() {
    auto *paneel = m_venster.findChild<QWidget *>(QStringLiteral("pnlFeitFeit"));
    auto *layout = paneel ? qobject_cast<QBoxLayout *>(paneel->layout()) : nullptr;
    if (!layout)
        return;
    ThumbnailListFeit = new TCmpThumbnailList(paneel);
    ThumbnailListFeit->setObjectName(QStringLiteral("ThumbnailListFeit"));
    ThumbnailListFeit->setFixedHeight(stripHoogte);
    ThumbnailListFeit->hide();
    // Above the grid: shown, it pushes the grid down and takes its height from it.
    layout->insertWidget(0, ThumbnailListFeit);
    connect(ThumbnailListFeit, &TCmpThumbnailList::enkelklik, &m_venster, &TFrmPersoon::ThumbnailListEnkelklik);
    connect(ThumbnailListFeit, &TCmpThumbnailList::dubbelklik, &m_venster, &TFrmPersoon::ThumbnailListDubbelklik);
}

// Makes a pair: a named action on the window that runs the handler, and a menu item that only
// triggers that action. The handler thus runs once, whether the action or the item is used.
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
    // Copies the enabled and visible state alone; a later change of the action's text does not
    // reach the item. Changing the item does not signal the action, so this cannot loop.
    connect(a, &QAction::changed, m, [a, m] {
        m->setEnabled(a->isEnabled());
        m->setVisible(a->isVisible());
    });
    return a;
}

// Without the menu "MenuPersoon" none of the three fact actions is made.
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
    // The adapter is needed only while the model writes its rows, so it lives no longer than this
    // call.
    ClsHtmlPersoonGrid adapter(m_grid);
    huidigPersoonModel->vulGrid(164, adapter);
}

void ClsPersoonvensterFeiten::onthoudKolombreedtes() {
    bediening->onthoudFeitKolombreedtes();
}

// The icon and title are updated whichever page is open, but pictures are read from disk only
// while the facts page is current.
void ClsPersoonvensterFeiten::vulTabFeiten() {
    QWidget *tab = m_venster.findChild<QWidget *>(QStringLiteral("TabFeit"));
    const ClsPersoonHoofdvenster *m = huidigPersoonModel;
    if (!tab || !m)
        return;
    const bool heeftFeiten = !m->feiten.empty();
    tab->setProperty("ImageIndex", nsFeitenTab::icoon(heeftFeiten));
    const int index = m_venster.PageMain->indexOf(tab);
    // The title gets both counts, the icon looks at the person's own facts only: someone with no
    // facts who witnessed two events has the icon for none and a title made from 0 and 2.
    m_venster.PageMain->setTabText(index,
                                   nsFeitenTab::titel(qint32(m->feiten.size()), qint32(m->getuigeVan.size())));
    if (nsProgrammaSettings::MainScreen::TabCurrent != feitenPagina || !ThumbnailListFeit)
        return;
    // Emptied before the setting is looked at, so that pictures of the previous person or fact
    // also vanish when nothing new is added.
    ThumbnailListFeit->hide();
    ThumbnailListFeit->wis();
    if (heeftFeiten && nsInstellingen::PreferencesScreenMain::ShowThumbnail)
        vulMiniaturen();
    if (ThumbnailListFeit->aantal() > 0) {
        ThumbnailListFeit->zetMiniatuurgrootte(ThumbnailListFeit->height() - 10);
        ThumbnailListFeit->show();
    }
}

// Relies on vulTabFeiten having tested the model for null.
void ClsPersoonvensterFeiten::vulMiniaturen() {
    ClsDatabase *db = m_venster.stamboom();
    const ClsPersoonHoofdvenster &m = *huidigPersoonModel;
    const int rij = m_grid.currentIndex().row();
    // Row 0 holds the captions, so row 1 belongs to feiten[0]. With three facts rows 1 to 3 pass;
    // -1 (no current row), 0 and 4 give no pictures. The rows must therefore keep the order of the
    // list.
    if (!db || rij < 1 || size_t(rij) > m.feiten.size())
        return;
    const quint32 feitId = m.feiten[size_t(rij - 1)].id;
    std::vector<ClsMateriaalHoofdvenster> rijen;
    // This fetches the material of the whole person; the loop picks out what belongs to the
    // selected fact.
    db->leesMateriaalVanEigenaar(m.persoonId, soortPersoon, rijen);
    for (const ClsMateriaalHoofdvenster &r : rijen) {
        // Only pictures (media kind 0) of this fact, whose file is there and can be read.
        if (r.gebeurtenis != gebeurtenisFeit || r.gebeurtenisId != feitId || r.soort != 0)
            continue;
        const QString pad = nsMateriaalPad::opSchijf(db->materiaalteksten.geefTekst(r.pad));
        if (!nsBestand::isLaadbareAfbeelding(pad) || !nsMateriaalPad::isGewoonBestand(pad))
            continue;
        QImageReader lezer(pad);
        const QImage plaatje = lezer.read();
        // A file can pass the tests above and still fail to decode. Skipping it keeps the count
        // right, on which vulTabFeiten decides whether to show the strip.
        if (plaatje.isNull())
            continue;
        // The thumbnail carries the number of the path text, not the path itself.
        ThumbnailListFeit->voegToe(plaatje, db->materiaalteksten.geefTekst(r.omschrijving), qint32(r.pad));
    }
}
