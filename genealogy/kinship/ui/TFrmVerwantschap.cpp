// The relationship window: its controls, and showing and hiding with the settings.
#include "genealogy/kinship/ui/TFrmVerwantschap.h"

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/kinship/ui/TGeneratiesInvoer.h"
#include "genealogy/kinship/nsVerwantschapsRapport.h"
#include "genealogy/nsGenealogieHaken.h"

#include "foundation/ui/nsGridAfbeeldingen.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsProgrammaSettings.h"
#include "settings/nsVensterindeling.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
namespace R = nsProgrammaSettings::Relationship;
// Height in pixels passed to both grids as the standard row height; kKolom0 below is the starting
// width of their first column.
constexpr int kRijhoogte = 18;
constexpr int kKolom0 = 64;

QWidget *paneel(const char *naam, QWidget *ouder) {
    auto *p = new QWidget(ouder);
    p->setObjectName(QString::fromLatin1(naam));
    return p;
}
QSplitter *splitter(const char *naam, Qt::Orientation richting, QWidget *ouder) {
    auto *s = new QSplitter(richting, ouder);
    s->setObjectName(QString::fromLatin1(naam));
    // A drag cannot fold a pane away to zero. That matters because FormShow takes a stored size of
    // 0 as not stored, and FormResize does nothing while the left share is 0.
    s->setChildrenCollapsible(false);
    return s;
}
// Gives both grids the same look and a start of two columns by two rows. Qt's own headers are
// hidden, and the handlers count lines from row 1, so row 0 is not a line.
ClsHtmlGrid *grid(const char *naam, QWidget *ouder) {
    auto *g = new ClsHtmlGrid(ouder);
    g->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
    g->setObjectName(QString::fromLatin1(naam));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    // volgKolom gives the last column whatever width the others leave, so the columns are fitted
    // to the view instead of scrolled.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->zetStandaardRijhoogte(kRijhoogte);
    g->zetAfmetingen(2, 2);
    g->setColumnWidth(0, kKolom0);
    return g;
}
// A splitter of two panes of which the first keeps its size when the splitter grows.
QSplitter *tweeluik(const char *naam, Qt::Orientation richting, QWidget *ouder, QWidget *&eerste,
                    const char *naamEerste, QWidget *&tweede, const char *naamTweede) {
    QSplitter *s = splitter(naam, richting, ouder);
    eerste = paneel(naamEerste, s);
    tweede = paneel(naamTweede, s);
    // The order of adding fixes the order of the panes. The layout code depends on it: it reads
    // and sets the first pane as index 0 of sizes().
    s->addWidget(eerste);
    s->addWidget(tweede);
    s->setStretchFactor(0, 0);
    s->setStretchFactor(1, 1);
    return s;
}
QToolButton *knop(const char *naam, const char *hint, QWidget *ouder) {
    auto *k = new QToolButton(ouder);
    k->setObjectName(QString::fromLatin1(naam));
    k->setToolTip(QString::fromUtf8(hint));
    k->setText(QString::fromUtf8(hint));
    // These buttons stand in no layout. schikBesturingselementen places them and their neighbours
    // from this width.
    k->resize(48, 25);
    return k;
}
} // namespace

// Builds the upper half, the lower half and the menu, and only then arranges them, because
// schikBesturingselementen reads controls of both halves. Apart from the two person lists, the
// control pointers have no initial value in the header, so nothing may read one before its build
// method has set it.
TFrmVerwantschap::TFrmVerwantschap(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmVerwantschap"));
    setWindowTitle(QStringLiteral("Verwantschap"));
    zetVenstersoort(eVenstersoort::Verwantschap);
    ClsKwendelHelp::zetHelpContext(this, 60000000);
    // If this resize already reaches FormResize, that method returns at once because
    // breedteLinksProcent is still 0; the controls it would lay out do not exist yet.
    setClientGrootte(809, 623);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    splTop = splitter("splTop", Qt::Vertical, this);
    indeling->addWidget(splTop);
    // The upper half must be built first: its pane becomes index 0 of splTop, the one whose height
    // zetHoogteBoven sets.
    bouwBoven();
    bouwOnder();
    bouwMenu();
    splTop->setStretchFactor(0, 0);
    splTop->setStretchFactor(1, 1);
    connect(splTop, &QSplitter::splitterMoved, this, [this] { splTopMoved(); });

    lblVerwantschap->clear();
    cmbVerwantschap->setEnabled(false);
    // Filled after bouwOnder has made the grids; zetRasterkleuren gets this list when the window
    // is activated and when the colours are applied anew.
    rasters = {GrdLinks, GrdRechts};
    schikBesturingselementen();
    opbouwGereed();
}

TFrmVerwantschap::~TFrmVerwantschap() {
    // The lists go after this object's members; their last selection changes reach nobody.
    for (IVerwantschapPersonenlijst *lijst : {lijstProband, lijstVerwant})
        if (lijst)
            lijst->selectieGewijzigd = nullptr;
}

// Fills the upper half: the two person lists side by side and, under them, a strip with the names
// and the calculation controls.
void TFrmVerwantschap::bouwBoven() {
    pnlTop = paneel("pnlTop", splTop);
    splTop->addWidget(pnlTop);
    auto *boven = new QVBoxLayout(pnlTop);
    boven->setContentsMargins(0, 0, 0, 0);
    boven->setSpacing(0);
    splTopLeft = tweeluik("splTopLeft", Qt::Horizontal, pnlTop, pnlLeftTop, "pnlLeftTop", pnlRightTop, "pnlRightTop");
    boven->addWidget(splTopLeft, 1);
    // splitterMoved reports a drag of the handle, not a call of setSizes. So splTopLeft and
    // splBottomLeft can set each other's sizes without calling back and forth.
    connect(splTopLeft, &QSplitter::splitterMoved, this, [this] { splTopLeftMoved(); });

    // Without a factory, or when it returns null, the pane stays empty and the list pointer is
    // null. Code that uses the lists tests for this and takes 0 as the chosen person.
    const IVerwantschapPersonenlijst::Fabriek &fabriek = IVerwantschapPersonenlijst::fabriek();
    // The pairs hold the addresses of the two members, so the assignment in the loop fills
    // lijstProband and then lijstVerwant. Both lists get the same selection handler, since a
    // change on either side asks for a new calculation of the pair.
    for (auto [lijst, houder] : {std::pair{&lijstProband, pnlLeftTop}, std::pair{&lijstVerwant, pnlRightTop}}) {
        *lijst = fabriek ? fabriek(houder) : nullptr;
        auto *vul = new QVBoxLayout(houder);
        vul->setContentsMargins(0, 0, 0, 0);
        if (!*lijst)
            continue;
        vul->addWidget((*lijst)->widget());
        (*lijst)->verbergBalken();
        (*lijst)->selectieGewijzigd = [this] { lstLeftGrdPersonenSelectionChanged(); };
    }

    pnlTopBottomBottom = paneel("pnlTopBottomBottom", pnlTop);
    // The strip has no layout. Its controls get their y and height here and their x from
    // schikBesturingselementen, except lblNaamLinks, which keeps x 4 and only changes width. The
    // button reaches lowest, to 30 + 25 = 55, which fits in 64.
    pnlTopBottomBottom->setFixedHeight(64);
    boven->addWidget(pnlTopBottomBottom);
    lblNaamLinks = new QLabel(QStringLiteral("Kwartieren Proband - Voorouder"), pnlTopBottomBottom);
    lblNaamLinks->setObjectName(QStringLiteral("lblNaamLinks"));
    lblNaamLinks->setGeometry(4, 4, 300, 18);
    lblNaamRechts = new QLabel(QStringLiteral("Kwartieren Verwant - Voorouder"), pnlTopBottomBottom);
    lblNaamRechts->setObjectName(QStringLiteral("lblNaamRechts"));
    lblNaamRechts->setGeometry(0, 4, 400, 18);
    butBereken = new QPushButton(QStringLiteral("Bereken verwantschap"), pnlTopBottomBottom);
    butBereken->setObjectName(QStringLiteral("butBereken"));
    butBereken->setGeometry(0, 30, 150, 25);
    chkAutomatisch = new QCheckBox(QStringLiteral("Automatisch berekenen"), pnlTopBottomBottom);
    chkAutomatisch->setObjectName(QStringLiteral("chkAutomatisch"));
    chkAutomatisch->setGeometry(0, 32, 160, 21);
    connect(butBereken, &QPushButton::clicked, this, [this] { butBerekenClick(); });
    // clicked follows the user and not setChecked, so FormShow can restore the tick without
    // running this. Ticking only rearranges the controls; a calculation starts with the next
    // change of person or generations.
    connect(chkAutomatisch, &QCheckBox::clicked, this, [this] { schikBesturingselementen(); });
}

// Fills the lower half: a strip with the report button, the choice of line, the view buttons and
// the generations, and under it the two grids. The grids must exist before their sources and
// signals are connected at the end.
void TFrmVerwantschap::bouwOnder() {
    pnlBottom = paneel("pnlBottom", splTop);
    splTop->addWidget(pnlBottom);
    auto *onder = new QVBoxLayout(pnlBottom);
    onder->setContentsMargins(0, 0, 0, 0);
    onder->setSpacing(0);
    pnlBottomTop = paneel("pnlBottomTop", pnlBottom);
    pnlBottomTop->setFixedHeight(57);
    onder->addWidget(pnlBottomTop);
    butUitvoer = knop("butUitvoer", "Rapport", pnlBottomTop);
    butUitvoer->move(3, 16);
    cmbVerwantschap = new QComboBox(pnlBottomTop);
    cmbVerwantschap->setObjectName(QStringLiteral("cmbVerwantschap"));
    cmbVerwantschap->setGeometry(0, 18, 100, 22);
    cmbVerwantschap->hide();
    butTotaal = knop("butTotaal", "Totaal", pnlBottomTop);
    butDetail = knop("butDetail", "Detail", pnlBottomTop);
    // The two buttons are in no exclusive group, so a click flips only its own tick.
    // schikBesturingselementen sets both ticks again from totaalWeergave. The x of 0 is
    // provisional and comes from there too.
    for (QToolButton *k : {butTotaal, butDetail}) {
        k->setCheckable(true);
        k->move(0, 16);
    }
    // Agrees with totaalWeergave, which starts as true.
    butTotaal->setChecked(true);
    lblGeneraties = new QLabel(QStringLiteral("Generaties"), pnlBottomTop);
    lblGeneraties->setObjectName(QStringLiteral("lblGeneraties"));
    edtGeneraties = new TGeneratiesInvoer(pnlBottomTop);
    edtGeneraties->setObjectName(QStringLiteral("edtGeneraties"));
    edtGeneraties->setGeometry(0, 20, 60, 22);
    lblGeneraties->setGeometry(0, 2, 80, 16);
    connect(butUitvoer, &QToolButton::clicked, this, [this] { butUitvoerClick(); });
    connect(butTotaal, &QToolButton::clicked, this, [this] { butTotaalClick(); });
    connect(butDetail, &QToolButton::clicked, this, [this] { butDetailClick(); });
    // Clearing, filling and setting the combo box can emit this signal as well. The code raises
    // m_comboStil around such changes, so that the handler runs for the user's choice and toonLijn
    // is not started halfway through an update.
    connect(cmbVerwantschap, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_comboStil)
            cmbVerwantschapChange(i);
    });
    // The change handler joins when the window is shown.
    connect(edtGeneraties->tekstveld(), &QLineEdit::textChanged, this, [this] {
        // FormShow and zetGeneratiesStil lower this flag to put a number in the field without
        // starting a calculation or switching the button on.
        if (m_generatiesGekoppeld)
            edtGeneratiesChange();
    });

    splBottomLeft = tweeluik("splBottomLeft", Qt::Horizontal, pnlBottom, pnlLeftBottom, "pnlLeftBottom",
                             pnlRightBottom, "pnlRightBottom");
    onder->addWidget(splBottomLeft, 1);
    connect(splBottomLeft, &QSplitter::splitterMoved, this, [this] { splBottomLeftMoved(); });
    auto *links = new QVBoxLayout(pnlLeftBottom);
    links->setContentsMargins(0, 0, 0, 0);
    GrdLinks = grid("GrdLinks", pnlLeftBottom);
    links->addWidget(GrdLinks, 1);
    lblVerwantschap = new QLabel(pnlLeftBottom);
    lblVerwantschap->setObjectName(QStringLiteral("lblVerwantschap"));
    links->addWidget(lblVerwantschap);
    auto *rechts = new QVBoxLayout(pnlRightBottom);
    rechts->setContentsMargins(0, 0, 0, 0);
    GrdRechts = grid("GrdRechts", pnlRightBottom);
    rechts->addWidget(GrdRechts, 1);
    // Keeps free under the right grid what lblVerwantschap asks for under the left one, so that
    // the lower edges of the grids stay level.
    rechts->addSpacing(lblVerwantschap->sizeHint().height());

    // The cell contents come from overzicht through these two callbacks, with totaalWeergave as it
    // is when a cell is asked for. Code that changes either one therefore has to bring the grid
    // sizes up to date and call ververs.
    GrdLinks->zetBron([this](int k, int r) { return overzicht.celLinks(k, r, totaalWeergave); });
    GrdRechts->zetBron([this](int k, int r) { return overzicht.celRechts(k, r, totaalWeergave); });
    connect(GrdLinks, &ClsHtmlGrid::celGekozen, this, [this](int, int r) { GrdLinksSelectCell(r); });
    // One click can raise both celGekozen and clicked. When the first has already set the chosen
    // line, GrdLinksClickCell sees the same line and returns, so toonLijn does not run twice.
    connect(GrdLinks, &QAbstractItemView::clicked, this, [this](const QModelIndex &i) { GrdLinksClickCell(i.row()); });
    connect(GrdLinks, &QAbstractItemView::doubleClicked, this, [this] { GrdLinksDblClick(); });
    connect(GrdRechts, &QAbstractItemView::doubleClicked, this, [this] { GrdRechtsDblClick(); });
    // GridEndColumnSize: after the user sized a column the last one fills the grid.
    for (ClsHtmlGrid *g : {GrdLinks, GrdRechts})
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this, [this, g](int kolom) {
            // volgKolom itself resizes the last column, which raises sectionResized again; leaving
            // that column out ends the chain. With three columns, 0 and 1 lead to volgKolom and 2
            // does not.
            if (kolom != g->aantalKolommen() - 1)
                volgKolom(g);
        });
}

void TFrmVerwantschap::bouwMenu() {
    PopupMenuRapport = new QMenu(this);
    PopupMenuRapport->setObjectName(QStringLiteral("PopupMenuRapport"));
    const auto item = [this](const char *naam, const char *tekst, nsVerwantschapsRapport::eRapport soort) {
        QAction *a = PopupMenuRapport->addAction(QString::fromUtf8(tekst));
        a->setObjectName(QString::fromLatin1(naam));
        // The kind of report is captured by value, because the argument of this helper is gone by
        // the time the action is triggered.
        connect(a, &QAction::triggered, this, [this, soort] { MitRapportClick(qint32(soort)); });
        return a;
    };
    using nsVerwantschapsRapport::eRapport;
    MitTotaaloverzicht = item("MitTotaaloverzicht", "Totaaloverzicht", eRapport::Totaal);
    MitDetailoverzicht = item("MitDetailoverzicht", "Detailoverzicht", eRapport::Detail);
    MitTotaalEnDetailoverzicht = item("MitTotaalEnDetailoverzicht", "Totaal- en detailoverzicht", eRapport::TotaalEnDetail);
    PopupMenuRapport->addSeparator();
    MitVerwantschapsbenamingen = item("MitVerwantschapsbenamingen", "Verwantschapsbenamingen", eRapport::Benamingen);
    // Without a report to show them in, the items are off.
    connect(PopupMenuRapport, &QMenu::aboutToShow, this, [this] {
        // Asked again at each opening of the menu, so the items follow the state of that moment.
        for (QAction *a : PopupMenuRapport->actions())
            a->setEnabled(nsVerwantschapsRapport::kanRapporteren());
    });
}

void TFrmVerwantschap::zetStandaardformaat() {
    // Comes first, because a maximised window has to be back in its normal state before it can
    // take the place and size below.
    showNormal();
    move(70, 70);
    setClientGrootte(600, 600);
    // The splitters come after the window size, since zetEerste works out the second pane from the
    // present size. These 325 and 300 are also what FormShow uses when nothing is stored.
    zetBreedteLinks(325);
    zetHoogteBoven(300);
}

void TFrmVerwantschap::pasRasterkleurenToe() {
    zetRasterkleuren(rasters);
}

// --- Showing, activating, hiding.

void TFrmVerwantschap::FormShow() {
    // A stored width or height of 0 or less counts as no stored place, and the window then stays
    // where it is.
    if (R::ScreenWidth > 0 && R::ScreenHeight > 0) {
        zetVensterplaats(this, QRect(R::ScreenLeft, R::ScreenTop, R::ScreenWidth, R::ScreenHeight));
    }
    zetMinimaleGrootte(this);
    zetBreedteLinks(R::SplitHorizontal > 0 ? R::SplitHorizontal : 325);
    zetHoogteBoven(R::SplitVertical > 0 ? R::SplitVertical : 300);
    chkAutomatisch->setChecked(R::AutomaticCalculation);
    // Called by hand because setting the sizes in code gives no splitterMoved. It copies the left
    // width to the lower splitter and sets breedteLinksProcent, without which FormResize would go
    // on returning early.
    splTopLeftMoved();
    // The same share splTopMoved works out after a drag. An upper half of 300 in a window of 600
    // gives 50, and at a height of 800 FormResize makes it 400.
    hoogteBovenProcent = pnlTop->height() / (height() / 100.0);
    overzicht.probandId = lijstProband ? lijstProband->gekozenPersoon() : 0;
    overzicht.verwantId = lijstVerwant ? lijstVerwant->gekozenPersoon() : 0;
    // With the flag up, setting the text would run edtGeneratiesChange, and with automatic
    // calculation on the work would be done here and once more below.
    m_generatiesGekoppeld = false;
    edtGeneraties->tekstveld()->setText(QString::number(nsEigenschappen::maxGeneratiesVerwantschap));
    m_generatiesGekoppeld = true;
    if (chkAutomatisch->isChecked()) {
        butBereken->setEnabled(false);
        berekenVerwantschap();
        // Needed even when no lines were found: berekenVerwantschap keeps the number of columns,
        // and zetWeergave gives the left grid three for the total view or two for the detail view.
        zetWeergave(totaalWeergave);
        schikBesturingselementen();
    }
    GrdLinks->setFocus();
    const QString achtervoegsel = nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(vertaalAlsString(QStringLiteral("Verwantschap")) + achtervoegsel);
}

void TFrmVerwantschap::FormActivate() {
    maakZichtbaar();
    butBereken->setEnabled(true);
    nsIdle::zetHandler([this](bool &) { toonMuisSamenvatting(); }, this);
    splTopLeftMoved();
    zetRasterkleuren(rasters);
}

void TFrmVerwantschap::FormHide() {
    leesVensterplaats(this, R::ScreenLeft, R::ScreenTop, R::ScreenWidth, R::ScreenHeight);
    // The splitters are stored in pixels, as FormShow reads them; the shares are worked out again
    // there and are not stored.
    R::SplitHorizontal = breedteLinks();
    R::SplitVertical = pnlTop->height();
    R::AutomaticCalculation = chkAutomatisch->isChecked();
    // Written only when the number differs from the setting. generaties() stays within 1 to 63, so
    // an empty field is stored as 1.
    if (const qint32 g = edtGeneraties->generaties(); g != nsEigenschappen::maxGeneratiesVerwantschap)
        nsEigenschappen::maxGeneratiesVerwantschap = g;
    // Comes last, after the values above have been set, so that they are part of what is saved.
    nsProgrammaSettings::bewaar();
}
