// The page fillers' own controls (captions, sample labels, the end panel of a relation), their
// signals and the tab icons.
#include "mainwindow/ClsTabvullers.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {
// A caption label placed in the layout of `ouder` before `voor` (or first).
QLabel *kop(QWidget *ouder, const char *naam, QWidget *voor = nullptr) {
    // The parent's layout is cast without a check, so `ouder` must already have a box layout, such
    // as a QVBoxLayout. The label is a child of `ouder` and is deleted with it.
    auto *l = new QLabel(ouder);
    l->setObjectName(QString::fromLatin1(naam));
    auto *indeling = static_cast<QBoxLayout *>(ouder->layout());
    // `indexOf` gives the place that `voor` holds now, so the caption lands right in front of it.
    // For a widget outside this layout it gives -1, and `insertWidget` then appends the caption at
    // the end.
    indeling->insertWidget(voor ? indeling->indexOf(voor) : 0, l);
    return l;
}
} // namespace

ClsHtmlGrid *ClsTabvullers::grid(const char *naam) const { return m_weergave.grid(naam); }

// The controls are built before the signals are connected, because the connected slots write to
// captions such as m_lijnKop without testing them for null.
ClsTabvullers::ClsTabvullers(ClsPersoonvenster &weergave, TFrmPersoon &venster)
    : m_weergave(weergave), m_venster(venster) {
    setObjectName(QStringLiteral("Tabvullers"));
    bouwBesturingen();
    verbind();
}

// Stopping here, in the body, comes before the members are destroyed and while the overrides of
// IVerwantenVenster still resolve to this class, so a last progress call finds a whole object.
ClsTabvullers::~ClsTabvullers() { m_berekening.houder.stop(false); }

// Runs once, from the constructor. The panels are looked up by object name and mostly used without
// a null test, so renaming one in the window breaks this at start-up.
void ClsTabvullers::bouwBesturingen() {
    QWidget *verwanten = besturing("TabSheet1");
    m_verwantenKop = kop(verwanten, "PnlVerwantschapKop");
    m_lijnKop = kop(verwanten, "PnlVerwantschapslijnKop", besturing("PnlVerwantschap"));
    m_groepKop = kop(besturing("pnlGroep"), "pnlGroepKop");
    m_groepledenKop = kop(besturing("pnlGroepPersonen"), "pnlGroepPersonenKop");
    m_relatieKop = kop(besturing("PnlTabHuwelijk"), "lblHuwelijk");
    // Both status-bar widgets belong to the window and are held as QPointers, which turn null when
    // the window deletes them first. Their users test for that.
    m_voortgangspaneel = m_venster.StatusBar->findChild<QLabel *>(QStringLiteral("Progress"));
    m_voortgang = new QProgressBar(m_venster.StatusBar);
    m_voortgang->setObjectName(QStringLiteral("ProgressBalk"));
    m_voortgang->setMaximumWidth(120);
    m_voortgang->setTextVisible(false);
    m_venster.StatusBar->addWidget(m_voortgang);
    // Hidden until startVoortgangInStatusbalk shows it in place of the panel; toonVerwanten swaps
    // the two back.
    m_voortgang->hide();
    m_stripGeboorte = maakStrip("ThumbnailListGeboorte", "pnlGeboorteTop");
    // The strip goes in at index 0 of the panel that got m_relatieKop above, so the pictures end
    // up above that caption.
    m_stripRelatie = maakStrip("ThumbnailListRelatie", "PnlTabHuwelijk");
    m_stripOverlijden = maakStrip("ThumbnailListOverlijden", "pnlOverlijdenTop");

    auto *diversen = besturing<QWidget>("FrmDiversen");
    auto *div = static_cast<QFormLayout *>(diversen->layout());
    m_uitzoeken = new QLabel(QStringLiteral("Uitzoeken"), diversen);
    m_uitzoeken->setObjectName(QStringLiteral("LblUitzoeken"));
    int rij = -1;
    QFormLayout::ItemRole rol;
    div->getWidgetPosition(besturing("_INQUBIRT"), &rij, &rol);
    // The label takes over the row of _INQUBIRT and pushes that control down. A control that is
    // not in this form gives row -1, which is raised to 0 because `insertRow` would append for a
    // negative row.
    div->insertRow(qMax(rij, 0), m_uitzoeken);
    m_presentatie = new QLabel(QStringLiteral("Voorbeeld"), diversen);
    m_presentatie->setObjectName(QStringLiteral("LblPresentatie"));
    div->getWidgetPosition(besturing("ButKleur"), &rij, &rol);
    // The position of ButKleur is read after the insertion above, so it already counts the extra
    // row: with the button on row 9 the sample comes on row 10.
    div->insertRow(rij + 1, m_presentatie);
    if (QWidget *notitie = div->labelForField(besturing("_PERMNOTE")))
        notitie->setObjectName(QStringLiteral("LblMemoToestemming"));

    // The two kinds of end of a marriage share one panel above the divorce data.
    auto *einde = besturing<QWidget>("FrmBeeindiging");
    auto *eindForm = static_cast<QFormLayout *>(einde->layout());
    m_beeindiging = new QWidget(einde);
    m_beeindiging->setObjectName(QStringLiteral("pnlBeeindiging"));
    auto *rijtje = new QHBoxLayout(m_beeindiging);
    rijtje->setContentsMargins(0, 0, 0, 0);
    for (const char *naam : {"_DIVSPOK", "_DIVREG"}) {
        QWidget *keuze = besturing(naam);
        // `takeRow` takes the control out of the form without deleting it, where `removeRow` would
        // destroy it. That lets it move to the shared panel, which relatieSubpaginas shows or
        // hides as a whole.
        eindForm->takeRow(keuze);
        rijtje->addWidget(keuze);
    }
    rijtje->addStretch();
    eindForm->insertRow(0, m_beeindiging);
}

void ClsTabvullers::verbind() {
    ClsHtmlGrid *verwanten = grid("GrdVerwanten");
    // The clicked cell is not passed on: toonVerwantschapslijn asks geselecteerdeVerwant for the
    // current row itself.
    connect(verwanten, &ClsHtmlGrid::celGekozen, this, [this] { toonVerwantschapslijn(); });
    ClsHtmlGrid *groepen = grid("GrdGroep");
    connect(groepen->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &huidig) {
                const int rij = huidig.row();
                // The conditional yields a temporary copy of the groups, kept alive by the
                // reference, so the lookup does not depend on the model staying as it is.
                const auto &lijst = huidigPersoonModel ? huidigPersoonModel->groepen : std::vector<ClsGroepRecord>();
                // Rows map straight onto the groups here, without a heading row to subtract. No
                // current row (-1) or a row past the end asks for group 0.
                toonGroepsleden(rij >= 0 && rij < int(lijst.size()) ? lijst[size_t(rij)].id : 0);
            });
    // The user's own choice of page ends the wait for the relation tab's return.
    connect(m_venster.PageMain->tabBar(), &QTabBar::tabBarClicked, this, [this] { m_relatietabWasActief = false; });
    // The sub-page the user chooses is remembered per relation form.
    auto *sub = besturing<QTabWidget>("PageHuwelijk");
    // `tabBarClicked` comes from the mouse only, so the page changes made by relatieSubpaginas do
    // not overwrite the remembered choice. A click beside the tabs gives -1 and is ignored, as are
    // forms other than 0, 1 and 2.
    connect(sub->tabBar(), &QTabBar::tabBarClicked, this, [](int pagina) {
        namespace ms = nsProgrammaSettings::MainScreen;
        const qint32 vorm = huidigPersoonModel ? huidigPersoonModel->geselecteerdeRelatie().relatievorm() : -1;
        if (pagina < 0 || vorm < 0 || vorm > 2)
            return;
        (vorm == 0 ? ms::TabMarriage : vorm == 1 ? ms::TabRegistration : ms::TabLivingTogether) = pagina;
    });
    if (auto *splitter = besturing<QSplitter>("SplitterVerwantschap"))
        connect(splitter, &QSplitter::splitterMoved, this, [this] {
            for (const char *naam : {"GrdVerwantenLeft", "GrdVerwantenRight"}) {
                ClsHtmlGrid *g = grid(naam);
                // The second column takes the width the first leaves: a viewport of 300 with a
                // first column of 80 gives 220. The lower limit of 1 covers a pane dragged
                // narrower than its first column.
                g->zetKolombreedte(1, qMax(1, g->viewport()->width() - g->columnWidth(0)));
            }
        });
}

void ClsTabvullers::zetTabPictogram(int pagina, qint32 index) {
    QTabBar *tabs = m_venster.PageMain->tabBar();
    // The index is kept as tab data because it cannot be read back from a QIcon; tabPictogram
    // returns it from there. An index without a picture, such as -1, is stored too and clears the
    // icon.
    tabs->setTabData(pagina, index);
    // The pictures behind the indexes: a note, the research flags, privacy, permission, a group
    // out of date.
    static const QHash<qint32, QStyle::StandardPixmap> beelden = {{1, QStyle::SP_FileDialogContentsView},
                                                                  {5, QStyle::SP_MessageBoxInformation},
                                                                  {21, QStyle::SP_MessageBoxCritical},
                                                                  {22, QStyle::SP_DialogApplyButton},
                                                                  {23, QStyle::SP_BrowserReload}};
    const auto beeld = beelden.find(index);
    m_venster.PageMain->setTabIcon(pagina, beeld == beelden.end() ? QIcon()
                                                                  : QApplication::style()->standardIcon(*beeld));
}

qint32 ClsTabvullers::tabPictogram(int pagina) const {
    const QVariant data = m_venster.PageMain->tabBar()->tabData(pagina);
    return data.isValid() ? data.toInt() : -1;
}

// The person display's side of the fillers.
ClsPersoonvenster::~ClsPersoonvenster() = default;

void ClsPersoonvenster::vulTabbladen() { vulTabbladen(false, 1); }

void ClsPersoonvenster::startVerwantenBerekening() { m_tabvullers->vulTabVerwanten(true); }

quint32 ClsPersoonvenster::geselecteerdeVerwant() const { return m_tabvullers->geselecteerdeVerwant(); }
