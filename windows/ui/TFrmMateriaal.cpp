// The media window: its controls, layout, splitters, default layout, showing, activation, hiding
// and closing, and the command that opens it.
#include "windows/ui/TFrmMateriaal.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ui/nsGridAfbeeldingen.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/nsStyle.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsKeuzelijstCel.h"
#include "platform/ui/ClsSleepbalk.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/TCmpMateriaallijst.h"
#include "windows/ui/TCmpNietGekoppeldMateriaallijst.h"
#include "windows/ui/nsMateriaalAfbeelding.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace Material = nsProgrammaSettings::Material;

namespace {
QFrame *paneel(const char *naam, QWidget *ouder) {
    auto *p = new QFrame(ouder);
    p->setObjectName(QString::fromLatin1(naam));
    return p;
}
// The font-size factor the window's sizes are scaled with; 1 before the preference is read.
double schaal() {
    const double s = nsStyle::schaalFactor();
    return s > 0 ? s : 1.0;
}
// Returns the same pointer with its own type, so a control can be created, named and assigned in
// one expression.
template <typename W> W *genoemd(W *w, const char *naam) {
    w->setObjectName(QString::fromLatin1(naam));
    return w;
}
} // namespace

// The order matters: the tab widget must exist before the pages are added to it, and both lists
// and GrdPersonen before rasters collects their grids.
TFrmMateriaal::TFrmMateriaal(QWidget *eigenaar) : ClsVensterbasis(eigenaar) {
    setObjectName(QStringLiteral("FrmMateriaal"));
    setWindowTitle(QStringLiteral("Materiaal"));
    setClientGrootte(600, 600);
    zetVenstersoort(eVenstersoort::Materiaal);
    ClsKwendelHelp::zetHelpContext(this, 90000000);
    Hoofdpanel = paneel("Hoofdpanel", this);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(Hoofdpanel);
    auto *hoofd = new QVBoxLayout(Hoofdpanel);
    hoofd->setContentsMargins(0, 0, 0, 0);
    PageControl1 = genoemd(new QTabWidget(Hoofdpanel), "PageControl1");
    hoofd->addWidget(PageControl1);
    bouwGekoppeld();
    bouwNietGekoppeld();
    bouwActies();
    rasters = {lijstNietGekoppeld->Grid, lijstGekoppeld->Grid, GrdPersonen};
    // Connected only after the pages are added, because QTabWidget emits currentChanged when its
    // first tab arrives.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    opbouwGereed();
}

// The idle handler captures this window, so it must be gone before the window is. A handler that
// belongs to another window is left in place.
TFrmMateriaal::~TFrmMateriaal() {
    if (auto *eigen = nsIdle::huidige().eigenaar.data(); eigen == this)
        nsIdle::wisHandler();
}

// Builds the page with the linked files. Only PnlLeft and PnlRightBottom have a Qt layout; the
// other panels and their controls get their places from schaalBesturingselementen, so a control
// added to those panels needs a line there too.
void TFrmMateriaal::bouwGekoppeld() {
    TabSheetGekoppeldeBestanden = genoemd(new QWidget, "TabSheetGekoppeldeBestanden");
    PageControl1->addTab(TabSheetGekoppeldeBestanden, QStringLiteral("Gekoppelde bestanden"));
    PnlMain = paneel("PnlMain", TabSheetGekoppeldeBestanden);
    PnlLeft = paneel("PnlLeft", PnlMain);
    lijstGekoppeld = new TCmpMateriaallijst(PnlLeft, false);
    auto *links = new QVBoxLayout(PnlLeft);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(lijstGekoppeld);
    Splitter1 = genoemd(new ClsSleepbalk(Qt::Vertical, PnlMain), "Splitter1");
    PnlRight = paneel("PnlRight", PnlMain);
    PnlRightTop = paneel("PnlRightTop", PnlRight);
    PnlRightTopTop = paneel("PnlRightTopTop", PnlRightTop);
    LblFotonaam = genoemd(new QLabel(QStringLiteral("Fotonaam"), PnlRightTopTop), "LblFotonaam");
    Foto = genoemd(new QLabel(PnlRightTopTop), "Foto");
    Foto->setAlignment(Qt::AlignCenter);
    Foto->installEventFilter(this);
    _MATPRIV = genoemd(new QCheckBox(QStringLiteral("Publiceren"), PnlRightTopTop), "_MATPRIV");
    connect(_MATPRIV, &QCheckBox::clicked, this, [this] { _MATPRIVClick(); });
    Splitter3 = genoemd(new ClsSleepbalk(Qt::Horizontal, PnlRightTop), "Splitter3");
    PnlRightTopBottom = paneel("PnlRightTopBottom", PnlRightTop);
    Omschrijving = genoemd(new QPlainTextEdit(PnlRightTopBottom), "Omschrijving");
    Omschrijving->setFrameShape(QFrame::NoFrame);
    Omschrijving->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Omschrijving->installEventFilter(this);
    Splitter2 = genoemd(new ClsSleepbalk(Qt::Horizontal, PnlRight), "Splitter2");
    PnlRightBottom = paneel("PnlRightBottom", PnlRight);
    GrdPersonen = genoemd(new ClsHtmlGrid(PnlRightBottom), "GrdPersonen");
    auto *onder = new QVBoxLayout(PnlRightBottom);
    onder->setContentsMargins(0, 0, 0, 0);
    onder->addWidget(GrdPersonen);
    GrdPersonen->zetAfmetingen(3, 1);
    GrdPersonen->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
    GrdPersonen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdPersonen->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cast drops the fraction: a factor of 1.25 gives 25 pixels, 1.33 gives 26.
    GrdPersonen->zetStandaardRijhoogte(qint32(schaal() * 20.0));
    GrdPersonen->setMouseTracking(true);
    // The grid counts data rows from 0 and asks for its header separately, while the GrdPersonen
    // handlers count the header as row 0. Hence the + 1 here and in the callbacks below: data row
    // 0 is asked for as row 1.
    GrdPersonen->zetBron([this](int kolom, int rij) { return GrdPersonenGetDisplText(kolom, rij + 1); });
    GrdPersonen->zetKopBron([this](int kolom) { return GrdPersonenGetDisplText(kolom, 0); });
    GrdPersonenKeuze = new ClsKeuzelijstCel(GrdPersonen, 2);
    GrdPersonenKeuze->vul = [this](int rij, int &huidig) { return GrdPersonenGetEditorProp(rij + 1, huidig); };
    // GrdPersonenComboChange takes the chosen index first and the row second, the reverse of the
    // callback's own order.
    GrdPersonenKeuze->gekozen = [this](int rij, int index) { GrdPersonenComboChange(index, rij + 1); };
    connect(GrdPersonen, &ClsHtmlGrid::celGekozen, this, [this](int, int rij) { GrdPersonenSelectCell(rij + 1); });
    connect(GrdPersonen, &QAbstractItemView::doubleClicked, this, [this] { GrdPersonenDblClick(); });
    // Dragging a bar resizes its panel; letting go applies the bar's rule.
    connect(Splitter1, &ClsSleepbalk::versleept, this, [this](int d) {
        // The panel's own size is where the bar position is kept; the layout pass reads it back,
        // limits it to the page and moves the bar along.
        PnlLeft->resize(std::max(0, PnlLeft->width() + d), PnlLeft->height());
        schaalBesturingselementen();
    });
    connect(Splitter2, &ClsSleepbalk::versleept, this, [this](int d) {
        PnlRightTop->resize(PnlRightTop->width(), std::max(0, PnlRightTop->height() + d));
        schaalBesturingselementen();
    });
    connect(Splitter3, &ClsSleepbalk::versleept, this, [this](int d) {
        PnlRightTopTop->resize(PnlRightTopTop->width(), std::max(0, PnlRightTopTop->height() + d));
        schaalBesturingselementen();
    });
    // The minimum heights apply only on release, so during a drag a panel can be smaller for a
    // while.
    connect(Splitter1, &ClsSleepbalk::losgelaten, this, [this] { Splitter1Moved(); });
    connect(Splitter2, &ClsSleepbalk::losgelaten, this, [this] { Splitter2Moved(); });
    connect(Splitter3, &ClsSleepbalk::losgelaten, this, [this] { Splitter3Moved(); });
    // Only the dimension that a bar controls counts here; the zeros are replaced by the first
    // layout pass. The values are the same as in zetStandaardformaat.
    PnlLeft->resize(300, 0);
    PnlRightTop->resize(0, 290);
    PnlRightTopTop->resize(0, 203);
    TabSheetGekoppeldeBestanden->installEventFilter(this);
}

// Builds the page with the files that are not linked. Unlike the first page it uses a real
// QSplitter and Qt layouts; only the two buttons at the bottom are placed by
// schaalBesturingselementen.
void TFrmMateriaal::bouwNietGekoppeld() {
    TabSheetNietGekoppeldeBestanden = genoemd(new QWidget, "TabSheetNietGekoppeldeBestanden");
    PageControl1->addTab(TabSheetNietGekoppeldeBestanden, QStringLiteral("Niet-gekoppelde bestanden"));
    auto *pagina = new QVBoxLayout(TabSheetNietGekoppeldeBestanden);
    pagina->setContentsMargins(0, 0, 0, 0);
    HoofdPanelNietGekoppeldeBestanden = paneel("HoofdPanelNietGekoppeldeBestanden", TabSheetNietGekoppeldeBestanden);
    pagina->addWidget(HoofdPanelNietGekoppeldeBestanden);
    auto *hoofd = new QVBoxLayout(HoofdPanelNietGekoppeldeBestanden);
    hoofd->setContentsMargins(0, 0, 0, 0);
    PanelNietGekoppeldTop = paneel("PanelNietGekoppeldTop", HoofdPanelNietGekoppeldeBestanden);
    hoofd->addWidget(PanelNietGekoppeldTop, 1);
    auto *boven = new QHBoxLayout(PanelNietGekoppeldTop);
    boven->setContentsMargins(0, 0, 0, 0);
    Splitter5 = genoemd(new QSplitter(Qt::Horizontal, PanelNietGekoppeldTop), "Splitter5");
    boven->addWidget(Splitter5);
    PanelNietGekoppeldTopLeft = paneel("PanelNietGekoppeldTopLeft", Splitter5);
    lijstNietGekoppeld = new TCmpNietGekoppeldMateriaallijst(PanelNietGekoppeldTopLeft, false);
    auto *links = new QVBoxLayout(PanelNietGekoppeldTopLeft);
    links->setContentsMargins(0, 0, 0, 0);
    links->addWidget(lijstNietGekoppeld);
    PanelNietGekoppeldTopRight = paneel("PanelNietGekoppeldTopRight", Splitter5);
    // Fixes the order in the splitter, list at index 0 and picture at index 1, on which the
    // stretch factor and each setSizes call rely.
    Splitter5->addWidget(PanelNietGekoppeldTopLeft);
    Splitter5->addWidget(PanelNietGekoppeldTopRight);
    // Extra width goes to the picture while the list keeps its width.
    Splitter5->setStretchFactor(1, 1);
    auto *rechts = new QVBoxLayout(PanelNietGekoppeldTopRight);
    FotoNietGekoppeld = genoemd(new QLabel(PanelNietGekoppeldTopRight), "FotoNietGekoppeld");
    FotoNietGekoppeld->setAlignment(Qt::AlignCenter);
    // A QLabel with a pixmap asks for at least the pixmap's size; this explicit minimum lets the
    // user still make the picture area smaller.
    FotoNietGekoppeld->setMinimumSize(1, 1);
    FotoNietGekoppeld->installEventFilter(this);
    rechts->addWidget(FotoNietGekoppeld);
    PanelNietGekoppeldBottom = paneel("PanelNietGekoppeldBottom", HoofdPanelNietGekoppeldeBestanden);
    PanelNietGekoppeldBottom->setFixedHeight(75);
    hoofd->addWidget(PanelNietGekoppeldBottom);
    Inlezen = genoemd(new QPushButton(QStringLiteral("Lijst opnieuw inlezen"), PanelNietGekoppeldBottom), "Inlezen");
    BtnKoppelen = genoemd(new QPushButton(QStringLiteral("Bestand koppelen"), PanelNietGekoppeldBottom), "BtnKoppelen");
    connect(Inlezen, &QPushButton::clicked, this, [this] { InlezenClick(); });
    connect(BtnKoppelen, &QPushButton::clicked, this, [this] { BtnKoppelenClick(); });
}

// Creates the editing actions from one table, so a new action is one more row plus its member and
// handler.
void TFrmMateriaal::bouwActies() {
    struct Actie {
        // A reference to the window's member, so that the loop can store the new action through a
        // const row.
        QAction *&actie;
        const char *naam, *tekst, *hint;
        QKeySequence toets;
        void (TFrmMateriaal::*handler)();
    };
    const Actie acties[] = {
        {EditCut1, "EditCut1", "Knippen", "Knip tekst", QKeySequence::Cut, &TFrmMateriaal::BewerkenKnip},
        {EditCopy1, "EditCopy1", "Kopiëren", "Kopieer tekst", QKeySequence::Copy, &TFrmMateriaal::BewerkenKopieer},
        {EditPaste1, "EditPaste1", "Plakken", "Plak tekst", QKeySequence::Paste, &TFrmMateriaal::BewerkenPlak},
        {EditSelectAll1, "EditSelectAll1", "Alles selecteren", "Alles selecteren", QKeySequence::SelectAll,
         &TFrmMateriaal::BewerkenAllesSelecteren},
        {EditUndo1, "EditUndo1", "Ongedaan maken", "Ongedaan maken", QKeySequence::Undo,
         &TFrmMateriaal::BewerkenOngedaanMaken},
        {EditDelete1, "EditDelete1", "Verwijderen", "Verwijder tekst", QKeySequence(Qt::Key_Delete),
         &TFrmMateriaal::BewerkenVerwijder},
    };
    for (const Actie &a : acties) {
        a.actie = new QAction(QString::fromUtf8(a.tekst), this);
        a.actie->setObjectName(QString::fromLatin1(a.naam));
        a.actie->setToolTip(QString::fromUtf8(a.hint));
        a.actie->setShortcut(a.toets);
        a.actie->setProperty("categorie", QStringLiteral("Edit"));
        connect(a.actie, &QAction::triggered, this, a.handler);
        // A shortcut works only once its action belongs to a widget; adding it to the window makes
        // the keys work without a menu.
        addAction(a.actie);
    }
}

// --- Opening

TFrmMateriaal *TFrmMateriaal::toonMateriaalvenster(QWidget *hoofdvenster) {
    // The window opens when the open database has media or when a media folder is set; with
    // neither, the caller gets null and nothing is shown.
    const ClsDatabase *db = actieveDatabase.load();
    const bool heeftMateriaal = db && db->isOpen && db->materiaallijst.aantal() > 0;
    if (!heeftMateriaal && nsEigenschappen::materiaalmap.isEmpty())
        return nullptr;
    constexpr qint32 soort = qint32(eVenstersoort::Materiaal);
    // One media window at a time; the tree's tear-down destroys it with the other tool windows.
    static QPointer<TFrmMateriaal> enige;
    // The cast also yields null when no window is registered under this kind, which leads to the
    // creation below.
    auto *venster = qobject_cast<TFrmMateriaal *>(nsKwendel::openVensters.zoek(soort));
    if (!venster) {
        // The QPointer turns null when the window is destroyed, so a window that still exists is
        // registered again and a second one is made only after the first is gone.
        venster = enige ? enige.data() : new TFrmMateriaal(hoofdvenster);
        // The callback holds a guarded pointer instead of the window itself, so a refresh that
        // comes after the window's destruction does nothing.
        nsKwendel::openVensters.registreer(soort, venster, [v = QPointer<TFrmMateriaal>(venster)] {
            if (v)
                v->ververs();
        });
    }
    enige = venster;
    venster->show();
    venster->raise();
    venster->activateWindow();
    venster->toonHuidigMateriaal();
    return venster;
}

void TFrmMateriaal::toonHuidigMateriaal() {
    lijstGekoppeld->selecteerHuidigMateriaal();
}

// Refreshes the whole window whatever the argument is, and reports true in every case.
bool TFrmMateriaal::volgHuidigePersoon(bool) {
    ververs();
    return true;
}

void TFrmMateriaal::werkKleurenBij() {
    zetRasterkleuren(rasters);
}

// --- Layout

void TFrmMateriaal::schaalBesturingselementen() {
    // Resizing can ask for a layout before the panels are built; the constructor already sets the
    // client size before that.
    if (!PnlMain)
        return;
    const double s = schaal();
    // Fractions are dropped: a factor of 1 gives 3, 15 and 20 pixels, a factor of 1.25 gives 3, 18
    // and 25.
    const qint32 m = qint32(3.0 * s), lh = qint32(15.0 * s), ch = qint32(20.0 * s);
    // The page is the client area the panels share.
    const qint32 W = TabSheetGekoppeldeBestanden->width(), H = TabSheetGekoppeldeBestanden->height();
    // At least 30 pixels stay free to the right of the list. With W = 600 and a panel of 300, L is
    // 300 and R becomes 294 at m = 3. The limited width is written back to PnlLeft below, so after
    // a narrow window the panel does not grow back by itself.
    const qint32 L = std::max(0, std::min(W - 30, PnlLeft->width()));
    // T and U are taken from the panels as they stand; the caller sets these heights first and
    // then asks for the layout.
    const qint32 T = PnlRightTop->height(), U = PnlRightTopTop->height();
    const qint32 R = std::max(0, W - L - 2 * m); // the right panel's width
    // The order is left, top, height, width, so height comes before width, unlike in
    // QWidget::setGeometry. Negative sizes become 0, for example T - U - 3 when U is larger than
    // T.
    const auto grens = [](QWidget *w, qint32 links, qint32 boven, qint32 hoogte, qint32 breedte) {
        nsStyle::zetGrenzen(w, links, boven, std::max(0, hoogte), std::max(0, breedte));
    };
    grens(PnlMain, 0, 0, H, W);
    grens(PnlLeft, 0, 0, H, L);
    grens(Splitter1, L, 0, H, 2 * m);
    grens(PnlRight, L + 2 * m, 0, H, R);
    grens(PnlRightTop, 0, 0, T, R - m);
    grens(PnlRightTopTop, 0, 0, U, R - 2 * m);
    grens(Splitter3, 0, U, 3, R - 2 * m);
    grens(LblFotonaam, m, m, lh, R - 3 * m);
    // The picture fills what the name above and the check box below leave over. With U = 203 at
    // factor 1 it starts at 27 and is 147 high, so it ends at 174, exactly where the check box
    // begins.
    grens(Foto, m, lh + 4 * m, U - 7 * m - ch - lh, R - 3 * m);
    grens(_MATPRIV, m, U - 3 * m - ch, ch, R - 3 * m);
    // Starts under the 3-pixel bar and runs to the bottom of PnlRightTop: with T = 290 and U = 203
    // that is from 206, 84 high.
    grens(PnlRightTopBottom, 0, U + 3, T - U - 3, R - 2 * m);
    grens(Omschrijving, m, m, T - U - 3 - 2 * m, R - 3 * m);
    grens(Splitter2, 0, T, 3, R - m);
    grens(PnlRightBottom, 0, T + 3, H - 2 * m - T - 3, R - m);
    lijstGekoppeld->pasStijlToe();
    const qint32 bh = qint32(25.0 * s), bw = qint32(140.0 * s);
    // Centres the buttons in the bottom panel: at factor 1, (75 - 25) / 2 puts them at 25. The
    // second button starts at 140 + 40 = 180, which leaves 20 pixels after the first.
    const qint32 top = (PanelNietGekoppeldBottom->height() - bh) / 2;
    grens(Inlezen, 20, top, bh, bw);
    grens(BtnKoppelen, bw + 40, top, bh, bw);
    // A picture follows its area when that changed.
    if (const QString pad = Foto->property("pad").toString(); !pad.isEmpty() && Foto->property("grootte") != Foto->size()) {
        // The size is remembered with the label, so later layout passes at the same size do not
        // draw the picture again.
        Foto->setProperty("grootte", Foto->size());
        nsMateriaalAfbeelding::toon(Foto, pad);
    }
}

void TFrmMateriaal::Splitter1Moved() {
    schaalBesturingselementen();
}

// The upper right part stays at least 100 high and the picture gets three quarters of it, whatever
// Splitter3 was set to: 290 gives 217, and a bar released at 80 gives 100 and 75.
void TFrmMateriaal::Splitter2Moved() {
    PnlRightTop->resize(PnlRightTop->width(), std::max(PnlRightTop->height(), 100));
    PnlRightTopTop->resize(PnlRightTopTop->width(), qint32(0.75 * PnlRightTop->height()));
    schaalBesturingselementen();
}

// Keeps at least 100 pixels for the picture part; the description gets the rest of the unchanged
// PnlRightTop.
void TFrmMateriaal::Splitter3Moved() {
    PnlRightTopTop->resize(PnlRightTopTop->width(), std::max(PnlRightTopTop->height(), 100));
    schaalBesturingselementen();
}

void TFrmMateriaal::zetStandaardformaat() {
    // The window leaves a maximised or minimised state first, so that the position and size below
    // apply to the normal window.
    setWindowState(Qt::WindowNoState);
    move(30, 30);
    setClientGrootte(600, 600);
    PnlRightTop->resize(PnlRightTop->width(), 290);
    PnlRightTopTop->resize(PnlRightTopTop->width(), 203);
    PnlLeft->resize(300, PnlLeft->height());
    GrdPersonen->setColumnWidth(1, 300);
    GrdPersonen->setColumnWidth(2, 300);
    Splitter5->setSizes({300, std::max(1, Splitter5->width() - 300)});
    lijstGekoppeld->herstelStandaardKolommen();
    lijstGekoppeld->pasKolombreedtesToe();
    lijstNietGekoppeld->herstelStandaardKolommen();
    lijstNietGekoppeld->pasKolombreedtesToe();
    // Comes last, because it derives all other positions from the panel sizes set above.
    schaalBesturingselementen();
}

// Copies the current layout into the preferences. FormShow reads the same values back, so a new
// one has to be added in both places.
void TFrmMateriaal::bewaarIndeling() {
    leesVensterplaats(this, Material::ScreenLeft, Material::ScreenTop, Material::ScreenWidth, Material::ScreenHeight);
    Material::PanelRT = PnlRightTop->height();
    Material::PanelRTT = PnlRightTopTop->height();
    Material::PanelLeftWidth = PnlLeft->width();
    Material::GrdPersonenColumnWidth1 = GrdPersonen->columnWidth(1);
    Material::GrdPersonenColumnWidth2 = GrdPersonen->columnWidth(2);
    Material::PanelNietGekoppeldTopLeftWidth = PanelNietGekoppeldTopLeft->width();
}

// --- Showing, activation, hiding and closing

void TFrmMateriaal::FormShow() {
    lijstGekoppeld->pasStijlToe();
    // The window gets its place before the panels get their sizes, because a resize runs the
    // layout, which would limit the list's width to the old window.
    zetVensterplaats(this, QRect(Material::ScreenLeft, Material::ScreenTop, Material::ScreenWidth, Material::ScreenHeight));
    zetMinimaleGrootte(this);
    PnlRightTop->resize(PnlRightTop->width(), Material::PanelRT);
    PnlRightTopTop->resize(PnlRightTopTop->width(), Material::PanelRTT);
    PnlLeft->resize(Material::PanelLeftWidth, PnlLeft->height());
    // The first column has a fixed width and is not among the saved ones.
    GrdPersonen->setColumnWidth(0, 20);
    GrdPersonen->setColumnWidth(1, Material::GrdPersonenColumnWidth1);
    GrdPersonen->setColumnWidth(2, Material::GrdPersonenColumnWidth2);
    // The right part gets the remaining width but never less than 1, even when the saved left
    // width exceeds the window.
    Splitter5->setSizes({Material::PanelNietGekoppeldTopLeftWidth,
                         std::max(1, width() - Material::PanelNietGekoppeldTopLeftWidth)});
    wordtGesloten = false;
    // The hook for the title suffix may be unset; the title then stands alone. Only the word
    // itself is translated, not the suffix.
    const QString achtervoegsel = nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(ClsVertaaltabel::vertaal(QStringLiteral("Materiaal"), true) + achtervoegsel);
    schaalBesturingselementen();
}

void TFrmMateriaal::FormActivate() {
    maakZichtbaar();
    wordtGesloten = false;
    // Idle work is claimed on activation with this window as owner; FormDeactivate and the
    // destructor use that owner to decide whether to release it.
    nsIdle::zetHandler([this](bool &) { verwerkIdle(); }, this);
    zetRasterkleuren(rasters);
    // Remembered before the files are read again, since the reading can replace the rows; the
    // block is put back by row number at the end.
    const ClsSelectieblok blok = onthoudSelectie(lijstNietGekoppeld);
    // Index 1 is the page with files that are not linked, as it is added second; the folder is
    // read again only while that page is in front.
    if (PageControl1->currentIndex() == 1) {
        lijstNietGekoppeld->leesBestandenIn();
        zetKoppelknop();
    }
    const QStringList &bestanden = lijstNietGekoppeld->bestanden();
    // Row 0 is the header, so row n belongs to file n - 1. The list may have become shorter: a
    // block starting at row 3 needs at least three files and then shows bestanden[2].
    if (blok.aantal > 0 && blok.eerste <= bestanden.size())
        toonVoorbeeld(bestanden[blok.eerste - 1]);
    herstelSelectie(lijstNietGekoppeld, blok);
}

// Both selections are taken before the description is left and the view is shown again, and put
// back after that, so that switching to another window does not lose them.
void TFrmMateriaal::FormDeactivate() {
    bewaarIndeling();
    m_gekoppeldBlok = onthoudSelectie(lijstGekoppeld);
    m_nietGekoppeldBlok = onthoudSelectie(lijstNietGekoppeld);
    OmschrijvingExit();
    toonOpnieuw();
    // Another window may already have claimed idle work by now; its handler must stay.
    if (nsIdle::huidige().eigenaar.data() == this)
        nsIdle::wisHandler();
    GrdPersonenKeuze->sluit();
    herstelSelectie(lijstGekoppeld, m_gekoppeldBlok);
    herstelSelectie(lijstNietGekoppeld, m_nietGekoppeldBlok);
}

void TFrmMateriaal::FormHide() {
    wisDetails();
}

void TFrmMateriaal::FormClose(eSluitActie &actie) {
    OmschrijvingExit();
    // Stays true while the window is hidden; FormShow and FormActivate set it back to false.
    wordtGesloten = true;
    // The window stays for the next "Materiaal...": closing hides it.
    actie = eSluitActie::Verberg;
}

void TFrmMateriaal::FormResize() {
    lijstGekoppeld->pasStijlToe();
    schaalBesturingselementen();
}

// Finds the first unbroken block of selected rows, skipping the header at row 0. With rows 2, 3
// and 5 selected the result is eerste 2 and aantal 2; row 5 is not remembered. Without a selection
// aantal stays 0.
TFrmMateriaal::ClsSelectieblok TFrmMateriaal::onthoudSelectie(TCmpGeneriekeTekstenLijst *lijst) const {
    ClsSelectieblok blok;
    for (int rij = 1; rij < lijst->aantalRijen(); ++rij) {
        if (lijst->isGeselecteerd(rij)) {
            if (blok.aantal == 0)
                blok.eerste = rij;
            ++blok.aantal;
        } else if (blok.aantal > 0) {
            // The first unselected row after the block ends the search.
            break;
        }
    }
    return blok;
}

// Selects by position, not by file, and replaces any selection made meanwhile. Rows beyond the end
// are skipped: a block of 3 from row 4 in a list of 6 rows, header included, selects rows 4 and 5.
// An empty block only clears.
void TFrmMateriaal::herstelSelectie(TCmpGeneriekeTekstenLijst *lijst, const ClsSelectieblok &blok) {
    lijst->wisSelectie();
    for (int rij = blok.eerste; rij < blok.eerste + blok.aantal && rij < lijst->aantalRijen(); ++rij)
        lijst->zetGeselecteerd(rij, true);
}
