// The check results window: the grid of findings, its place, the keys, the overview and the
// exclusion.
#include "genealogy/ui/TFrmControle.h"

#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleLijst.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPrivacyteksten.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVensterindeling.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
namespace Check = nsProgrammaSettings::Check;
} // namespace

// Shows the findings of a check run in a one-column grid and ties keys, menu and button to them.
// zetMeldingen takes the list over in m_meldingen, and the grid fetches its row texts from there
// through a callback, so a row number is also an index into that vector. The key handling and the
// overview report rely on this match. Double-click and exclusion instead start from the mouse
// pointer, through persoonOnderMuis. Report, navigation and title suffix go through optional
// hooks, tested before each call. The window's place lives in the Check settings, read at show and
// written at close.
TFrmControle::TFrmControle(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmControle"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Controle"));
    zetVenstersoort(eVenstersoort::Controle);
    ClsKwendelHelp::zetHelpContext(this, 11513200);
    setClientGrootte(600, 600);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    ButInstelling = new QToolButton(this);
    ButInstelling->setObjectName(QStringLiteral("ButInstelling"));
    ButInstelling->setToolTip(QStringLiteral("Overzicht..."));
    ButInstelling->setText(QStringLiteral("Overzicht..."));
    indeling->addWidget(ButInstelling);
    List = new ClsHtmlGrid(this);
    List->setObjectName(QStringLiteral("List"));
    List->horizontalHeader()->hide();
    List->setShowGrid(true);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setSelectionBehavior(QAbstractItemView::SelectRows);
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List->zetStandaardRijhoogte(kRegelhoogte);
    // Key events go to the grid while it has the focus, so the window sees them only through this
    // filter.
    List->installEventFilter(this);
    indeling->addWidget(List, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusPaneel0 = new QLabel(StatusBar1);
    StatusPaneel0->setMinimumWidth(100);
    StatusBar1->addWidget(StatusPaneel0);
    auto *paneel1 = new QLabel(StatusBar1);
    paneel1->setMinimumWidth(50);
    StatusBar1->addWidget(paneel1);
    indeling->addWidget(StatusBar1);
    popActie = new QMenu(this);
    popActie->setObjectName(QStringLiteral("popActie"));
    mitUitsluiten = popActie->addAction(QStringLiteral("Persoon uitsluiten van controle"));
    mitUitsluiten->setObjectName(QStringLiteral("mitUitsluiten"));
    List->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(List, &QWidget::customContextMenuRequested, this, [this](const QPoint &plek) {
        // The item's enabled state is settled first, because the menu opens with whatever state it
        // has at that moment.
        popActiePopup();
        popActie->popup(List->viewport()->mapToGlobal(plek));
    });
    connect(mitUitsluiten, &QAction::triggered, this, &TFrmControle::mitUitsluitenClick);
    connect(ButInstelling, &QToolButton::clicked, this, &TFrmControle::ButInstellingClick);
    // The clicked index is dropped: one row covers several lines that can name different persons,
    // so ListClickCell works from the pointer's position.
    connect(List, &QAbstractItemView::doubleClicked, this, [this] { ListClickCell(); });
    opbouwGereed();
}

void TFrmControle::zetMeldingen(std::vector<ClsControleMelding> lijst) {
    // The findings are stored before the grid gets its size and source, because the callback below
    // reads m_meldingen.
    m_meldingen = std::move(lijst);
    List->zetAfmetingen(1, int(m_meldingen.size()));
    // The callback captures the window, not a copy of the list, so a changed gekozenPersoon is in
    // the finding the next time the row is asked for. A row outside the list gives an empty text.
    List->zetBron([this](int, int rij) {
        return rij >= 0 && rij < int(m_meldingen.size()) ? nsControleLijst::rijHtml(m_meldingen[std::size_t(rij)])
                                                         : QString();
    });
    std::vector<int> hoogtes;
    hoogtes.reserve(m_meldingen.size());
    for (const ClsControleMelding &m : m_meldingen)
        hoogtes.push_back(nsControleLijst::rijHoogte(m, kRegelhoogte));
    List->zetRijhoogtes(hoogtes);
    StatusPaneel0->setText(QString::number(List->aantalRijen()));
    FormResize();
    // Without a report to show it in there is no overview.
    ButInstelling->setEnabled(bool(nsGenealogieHaken::toonInternRapport));
}

void TFrmControle::FormShow() {
    // Without a positive stored height and width no place is restored, and the window keeps the
    // size it already has, 600 by 600 from the constructor.
    if (Check::ScreenHeight > 0 && Check::ScreenWidth > 0) {
        zetVensterplaats(this, QRect(Check::ScreenLeft, Check::ScreenTop, Check::ScreenWidth, Check::ScreenHeight));
    }
    zetMinimaleGrootte(this);
    FormResize();
    neemIdleOver();
    // The title is built anew from the bare word at each show, so the suffix does not pile up;
    // without the hook it is empty.
    const QString achtervoegsel = nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(vertaalAlsString(QStringLiteral("Controle")) + achtervoegsel);
}

void TFrmControle::FormActivate() {
    neemIdleOver();
}

void TFrmControle::neemIdleOver() {
    // Registered at show and again at each activation. The handler's bool argument is left as the
    // caller set it.
    nsIdle::zetHandler([this](bool &) { IdleHandler(); }, this);
}

void TFrmControle::FormClose(eSluitActie &actie) {
    leesVensterplaats(this, Check::ScreenLeft, Check::ScreenTop, Check::ScreenWidth, Check::ScreenHeight);
    actie = eSluitActie::Verberg; // freed through WA_DeleteOnClose
}

void TFrmControle::FormResize() {
    // The horizontal scroll bar is off, so the only column has to fill the viewport exactly: text
    // in a wider one would have no bar to reach it.
    List->setColumnWidth(0, List->viewport()->width());
    List->viewport()->update();
}

void TFrmControle::zetStandaardformaat() {
    // Back to the normal state first, so that the move and the size apply to the restored window
    // and not to a maximised one.
    showNormal();
    move(100, 100);
    setClientGrootte(600, 600);
}

bool TFrmControle::eventFilter(QObject *object, QEvent *gebeurtenis) {
    // End, Home, Up and Down follow the current row in the main window; the page keys do not.
    if (object == List && gebeurtenis->type() == QEvent::KeyRelease) {
        // On the release the grid has already moved its current row on the press, so currentIndex
        // gives the new row. It is -1 without a current row, which the range test below stops.
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        const int rij = List->currentIndex().row();
        if ((toets == Qt::Key_End || toets == Qt::Key_Home || toets == Qt::Key_Up || toets == Qt::Key_Down) &&
            rij >= 0 && rij < int(m_meldingen.size())) {
            ClsControleMelding &m = m_meldingen[std::size_t(rij)];
            // A choice made earlier with the mouse does not hold for a row reached by key; the
            // repaint below shows the row without it.
            m.gekozenPersoon = 0;
            // The main window follows without coming to the front: the keys stay with the list.
            if (m.persoon1 && nsGenealogieHaken::gaNaarPersoon)
                nsGenealogieHaken::gaNaarPersoon(m.persoon1, false);
            List->viewport()->update();
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TFrmControle::mitUitsluitenClick() {
    ClsDatabase *db = controleStamboom();
    if (const quint32 p = persoonOnderMuis(); db && p)
        nsControleLijst::sluitUit(*db, p);
}

void TFrmControle::popActiePopup() {
    ClsDatabase *db = controleStamboom();
    // persoonOnderMuis runs before db is tested, so anderePersoon and the row's gekozenPersoon are
    // renewed even without an open tree.
    if (const quint32 p = persoonOnderMuis(); db && p)
        mitUitsluiten->setEnabled(!db->geefPersoon(p).record.heeftVlag(ePersoonVlag::UitsluitenControle));
}

void TFrmControle::ButInstellingClick() {
    ClsDatabase *db = controleStamboom();
    if (!db || m_meldingen.empty() || !nsGenealogieHaken::toonInternRapport)
        return;
    // An answer of true ends the click without a report; without the hook the report is made at
    // once.
    if (nsGenealogieHaken::vraagPrivacyfilter &&
        nsGenealogieHaken::vraagPrivacyfilter(nsPrivacyteksten::rapport, 1))
        return;
    std::vector<int> rijen;
    for (const QModelIndex &i : List->selectionModel()->selectedRows())
        rijen.push_back(i.row());
    // The selection model does not promise rows in grid order; sorted, a selection of 7, 2 and 5
    // is reported as 2, 5, 7.
    std::sort(rijen.begin(), rijen.end());
    // A plain click already selects one row, so one row counts as no choice: with 40 findings, one
    // selected row gives rows 0 to 39, two selected rows give just those two.
    if (rijen.size() <= 1) {
        rijen.clear();
        for (int i = 0; i < int(m_meldingen.size()); ++i)
            rijen.push_back(i);
    }
    const QString titel = vertaalAlsString("Controlelijst");
    nsGenealogieHaken::toonInternRapport(titel, 22, nsControleLijst::overzicht(*db, m_meldingen, rijen));
}
