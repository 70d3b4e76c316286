// The report catalogue window.
#include "reports/ui/TFrmRapporten.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsToetsstatus.h"
#include "platform/ui/IWebweergave.h"
#include "reports/nsRapportcatalogus.h"
#include "reports/nsVoorbeeldNavigatie.h"
#include "reports/ui/nsRapportmenus.h"
#include "settings/nsVensterindeling.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ReportScreen = nsProgrammaSettings::ReportScreen;
namespace c = nsRapportcatalogus;

namespace {
// These two data roles on column 0 hold what a catalogue entry has besides its title. voegToe
// writes them and keuzeVan reads them back, so a tree item needs no link to the node it was made
// from.
constexpr int kSoort = Qt::UserRole, kGewicht = Qt::UserRole + 1;

// Adds the node under ouder and then calls itself for the children, so the tree gets the
// catalogue's nesting and order. Constructing the item with its parent hands it to the tree, and
// clear() in vulBoom therefore frees the whole branch.
void voegToe(QTreeWidgetItem *ouder, const c::ClsRapportknoop &knoop) {
    auto *item = new QTreeWidgetItem(ouder, QStringList{knoop.titel});
    item->setData(0, kSoort, knoop.soort);
    item->setData(0, kGewicht, knoop.gewicht);
    for (const c::ClsRapportknoop &kind : knoop.kinderen)
        voegToe(item, kind);
}
} // namespace

// The tree stays empty here and is filled by FormShow, because vulBoom also makes the selection
// connection that bouwOp leaves out.
TFrmRapporten::TFrmRapporten(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmRapporten"));
    setWindowTitle(QStringLiteral("Overzicht rapporten"));
    setWindowFlag(Qt::Window);
    zetVenstersoort(eVenstersoort::Rapporten);
    ClsKwendelHelp::zetHelpContext(this, 30000000);
    // m_vensters owns the default way of starting a report, while m_start only borrows it.
    // zetRapportstart can point m_start elsewhere without ownership changing, so the replacement
    // has to outlive its use here.
    m_vensters = std::make_unique<nsRapportmenus::ClsRapportvensters>();
    m_start = m_vensters.get();
    bouwOp();
    opbouwGereed();
}

TFrmRapporten::~TFrmRapporten() = default;

void TFrmRapporten::bouwOp() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // Neither pane can be dragged shut, which keeps the left width away from 0, the value FormShow
    // takes to mean that no width was stored.
    Splitter1->setChildrenCollapsible(false);
    PnlLeft = new QWidget(Splitter1);
    PnlLeft->setObjectName(QStringLiteral("PnlLeft"));
    PnlLeft->setMinimumWidth(100);
    PnlLeftClient = new QWidget(PnlLeft);
    PnlLeftClient->setObjectName(QStringLiteral("PnlLeftClient"));
    TreeViewRapporten = new QTreeWidget(PnlLeftClient);
    TreeViewRapporten->setObjectName(QStringLiteral("TreeViewRapporten"));
    TreeViewRapporten->setHeaderHidden(true);
    TreeViewRapporten->setIndentation(19);
    TreeViewRapporten->setFrameShape(QFrame::NoFrame);
    TreeViewRapporten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeViewRapporten->setExpandsOnDoubleClick(true);
    ClsKwendelHelp::zetHelpContext(TreeViewRapporten, 30000000);
    // The chosen entry keeps the active colours while the tree lacks the focus.
    QPalette kleuren = TreeViewRapporten->palette();
    // The tree's background takes the button colour, so that it blends with the panel around it.
    kleuren.setColor(QPalette::Base, kleuren.color(QPalette::Button));
    for (QPalette::ColorRole rol : {QPalette::Highlight, QPalette::HighlightedText})
        kleuren.setColor(QPalette::Inactive, rol, kleuren.color(QPalette::Active, rol));
    TreeViewRapporten->setPalette(kleuren);
    auto *client = new QVBoxLayout(PnlLeftClient);
    client->setContentsMargins(0, 0, 0, 0);
    client->addWidget(TreeViewRapporten);

    PnlLeftBottom = new QWidget(PnlLeft);
    PnlLeftBottom->setObjectName(QStringLiteral("PnlLeftBottom"));
    PnlLeftBottom->setFixedHeight(63);
    ClsKwendelHelp::zetHelpContext(PnlLeftBottom, 30000000);
    ButRapport = new QPushButton(QStringLiteral("Toon rapport"), PnlLeftBottom);
    ButRapport->setObjectName(QStringLiteral("ButRapport"));
    // Placed by hand in a panel of fixed height: 30 + 25 = 55 of the 63 pixels, which leaves 8
    // below the button, the same as at its left.
    ButRapport->setGeometry(8, 30, 121, 25);
    ButRapport->setEnabled(false);
    auto *links = new QVBoxLayout(PnlLeft);
    links->setContentsMargins(0, 0, 0, 0);
    links->setSpacing(0);
    links->addWidget(PnlLeftClient, 1);
    links->addWidget(PnlLeftBottom);

    PnlRight = new QWidget(Splitter1);
    PnlRight->setObjectName(QStringLiteral("PnlRight"));
    ClsKwendelHelp::zetHelpContext(PnlRight, 30014000);
    Browser = IWebweergave::maak(PnlRight);
    Browser->setObjectName(QStringLiteral("Browser"));
    ClsKwendelHelp::zetHelpContext(Browser, 30014000);
    auto *rechts = new QVBoxLayout(PnlRight);
    rechts->setContentsMargins(0, 0, 0, 0);
    rechts->addWidget(Browser);
    // Only the right pane has a stretch factor, so extra window width goes to the info page and
    // the tree keeps its width.
    Splitter1->setStretchFactor(1, 1);

    auto *indeling = new QHBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(Splitter1);
    resize(737, 463);

    connect(ButRapport, &QPushButton::clicked, this, &TFrmRapporten::ButRapportClick);
    connect(TreeViewRapporten, &QTreeWidget::itemDoubleClicked, this, &TFrmRapporten::TreeViewRapportenDblClick);
    // The browser puts each navigation to this callback first; the answer false cancels it.
    Browser->zetControle([this](const QUrl &adres, bool geklikt) { return BrowserBeforeNavigate2(adres, geklikt); });
}

// Every show restores the stored place and rebuilds the tree, so a choice made before the window
// was hidden is gone. The splitter comes after the placement because its sizes are worked out from
// the final window width.
void TFrmRapporten::FormShow() {
    zetVensterplaats(this, QRect(ReportScreen::ScreenLeft, ReportScreen::ScreenTop, ReportScreen::ScreenWidth,
                                 ReportScreen::ScreenHeight));
    zetMinimaleGrootte(this);
    // A stored width of 0 means none was kept yet and gives 200. In a window 737 wide the panes
    // then ask for 200 and 537; a stored width beyond the window still leaves 1 for the right
    // pane.
    const int splitser = ReportScreen::SplitHorizontal == 0 ? 200 : ReportScreen::SplitHorizontal;
    Splitter1->setSizes({splitser, qMax(1, width() - splitser)});
    vulBoom();
    setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Overzicht rapporten"), true) + nsKwendel::titelToevoeging);
}

void TFrmRapporten::vulBoom() {
    // Building fires no selection.
    disconnect(TreeViewRapporten, &QTreeWidget::currentItemChanged, this, nullptr);
    // Clearing would otherwise report a changed current item for entries that are being deleted.
    // Disconnecting first also means that repeated shows leave one connection instead of one more
    // each time.
    TreeViewRapporten->clear();
    for (const c::ClsRapportknoop &knoop : c::bouwCatalogus())
        voegToe(TreeViewRapporten->invisibleRootItem(), knoop);
    // Nothing is chosen in the fresh tree, so the button waits for TreeViewRapportenChange to
    // judge an entry.
    ButRapport->setEnabled(false);
    connect(TreeViewRapporten, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *knoop) { TreeViewRapportenChange(knoop); });
}

// Stores the place in the settings that FormShow reads. Should the splitter report no sizes,
// value(0) yields 0 and the next show falls back to its default width.
void TFrmRapporten::bewaarPositie() {
    leesVensterplaats(this, ReportScreen::ScreenLeft, ReportScreen::ScreenTop, ReportScreen::ScreenWidth,
                      ReportScreen::ScreenHeight);
    ReportScreen::SplitHorizontal = Splitter1->sizes().value(0);
}

// Saves when the user goes to another window; once this window is hidden, FormHide has the task.
void TFrmRapporten::FormDeactivate() {
    if (isVisible())
        bewaarPositie();
}

void TFrmRapporten::FormHide() {
    bewaarPositie();
}

// Closing only hides the window, so the object and its widgets remain and a later FormShow can
// fill them again.
void TFrmRapporten::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Verberg;
}

// showNormal comes first, so that the position and size apply to a normal window and not to a
// maximised one.
void TFrmRapporten::zetStandaardformaat() {
    showNormal();
    move(90, 90);
    setClientGrootte(600, 600);
}

// Walks from the entry up to its root, so the titles are handed over innermost first: entry C in B
// in A gives C, B, A. A null entry gives an empty list.
QString TFrmRapporten::relatiefPad(const QTreeWidgetItem *knoop) const {
    std::vector<QString> titels;
    for (const QTreeWidgetItem *k = knoop; k; k = k->parent())
        titels.push_back(k->text(0));
    return c::relatiefPad(titels);
}

// The path is worked out from the titles in the tree, so changing an item's text would change
// which report it stands for.
c::ClsKeuze TFrmRapporten::keuzeVan(const QTreeWidgetItem *knoop) const {
    return c::kies(relatiefPad(knoop), knoop->data(0, kSoort).toInt(), knoop->data(0, kGewicht).toInt());
}

// The current item can also become null, in which case page, help context and button stay as they
// were.
void TFrmRapporten::TreeViewRapportenChange(QTreeWidgetItem *knoop) {
    if (!knoop)
        return;
    const c::ClsKeuze keuze = keuzeVan(knoop);
    ClsKwendelHelp::zetHelpContext(TreeViewRapporten, keuze.helpContext);
    toonPagina(keuze.adres);
    // kanStarten may throw, and an exception must not travel out of a slot into Qt's event loop,
    // so it ends here as a message.
    try {
        ButRapport->setEnabled(c::kanStarten(keuze.sjabloon, knoop->childCount() > 0));
    } catch (const std::exception &fout) {
        toonFout(QString::fromUtf8(fout.what()));
    }
}

// Takes three kinds of address: one without a leading slash is used as a URL, one with a slash is
// loaded as a local file, and a local file followed by a question mark has its query split off
// first.
void TFrmRapporten::toonPagina(const QString &adres) {
    if (!adres.startsWith(u'/')) {
        Browser->setUrl(QUrl(adres));
        return;
    }
    // For "/map/blad.html?a=1" the file is "/map/blad.html" and the query "a=1". Without the
    // split, fromLocalFile would take the question mark as part of the file name.
    const qsizetype vraag = adres.indexOf(u'?');
    if (vraag < 0) {
        Browser->laadBestand(adres);
        return;
    }
    // The fallback page learns from its query what kind of entry it stands for.
    QUrl url = QUrl::fromLocalFile(adres.left(vraag));
    url.setQuery(adres.mid(vraag + 1));
    // The page's folder is passed to the browser before the navigation starts, since that
    // navigation already needs it.
    Browser->staToe(QFileInfo(adres.left(vraag)).absolutePath());
    Browser->setUrl(url);
}

// The button, the double click and the links on the info page all end here. Exceptions from the
// start become a message, which matters because this also runs straight from the event loop.
void TFrmRapporten::start(const QString &sjabloon) {
    // With no tree open the report gets an empty person, as from the report menu.
    const ClsPersoon persoon = huidigPersoonModel ? huidigPersoonModel->persoon : ClsPersoon();
    // The keys are read at this moment and not when the click came in, so a start queued by a link
    // sees what is held down when it runs.
    const nsToetsstatus::Toetsen t = nsToetsstatus::nu();
    try {
        nsRapportHelper::startRapport(*m_start, persoon, sjabloon, nullptr, t.ctrl, t.shift, false, false);
    } catch (const std::exception &fout) {
        toonFout(QString::fromUtf8(fout.what()));
    }
}

void TFrmRapporten::toonRapport(const QTreeWidgetItem *knoop) {
    start(keuzeVan(knoop).sjabloon);
}

// The button was enabled by TreeViewRapportenChange after asking kanStarten, so only a missing
// entry or a folder is turned away here.
void TFrmRapporten::ButRapportClick() {
    const QTreeWidgetItem *knoop = TreeViewRapporten->currentItem();
    if (knoop && knoop->childCount() == 0)
        toonRapport(knoop);
}

// A double click does not pass through the button's enabled state and so asks kanStarten itself.
// An entry with children is left to the tree, which unfolds it.
void TFrmRapporten::TreeViewRapportenDblClick() {
    const QTreeWidgetItem *knoop = TreeViewRapporten->currentItem();
    if (!knoop || knoop->childCount() > 0)
        return;
    const c::ClsKeuze keuze = keuzeVan(knoop);
    if (c::kanStarten(keuze.sjabloon, false))
        start(keuze.sjabloon);
}

// Decides on each navigation: an outside address is cancelled and opened elsewhere if it was
// clicked, an ordinary page is followed, and a report link is cancelled and carried out later. The
// queued calls hold copies, since adres and link no longer exist when they run.
bool TFrmRapporten::BrowserBeforeNavigate2(const QUrl &adres, bool geklikt) {
    const c::ClsRapportlink link = c::leesRapportlink(adres, Browser->url(), geklikt);
    if (!link.isLink && nsVoorbeeldNavigatie::isBuitenadres(adres)) {
        // Addresses that leave the program open outside, when the user asked, never in here.
        if (geklikt)
            QMetaObject::invokeMethod(
                this, [doel = adres.toString(QUrl::FullyEncoded)] { openMetStandaardprogramma(doel); },
                Qt::QueuedConnection);
        return false;
    }
    if (!link.isLink)
        return true;
    // Outside the browser's own call: the start shows boxes and a modal run window.
    QMetaObject::invokeMethod(
        this,
        [this, link] {
            // A link that may start does so. One that names a template but may not start gives the
            // message that the report was not found, and one without a template does nothing.
            if (link.starten)
                start(link.sjabloon);
            else if (!link.sjabloon.isEmpty())
                toonFout(ClsVertaaltabel::vertaal(QStringLiteral("Rapport niet gevonden"), true) + QStringLiteral(": ") +
                         link.sjabloon);
        },
        Qt::QueuedConnection);
    return false;
}
