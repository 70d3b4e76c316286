// The groups window: its build, the two grids, the set operations and the command states.
#include "selection/ui/TFrmGroep.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ui/nsGridAfbeeldingen.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsLijstHelper.h"
#include "foundation/nsStringTool.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "genealogy/ui/ISamenvattingBijMuis.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsHtmlStatusbalk.h"
#include "platform/ui/Schermfuncties.h"
#include "platform/ui/nsToetsstatus.h"
#include "selection/GroepConditiesTekst.h"
#include "selection/ui/nsGroepIconen.h"
#include "settings/nsInstellingen.h"
#include "settings/nsVensterindeling.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace nsGroepenvenster;
namespace R = nsProgrammaSettings::Group;

namespace {
// The literal is read as UTF-8 before the lookup, so accented characters in a key survive.
QString v(const char *tekst) {
    return vertaalAlsString(QString::fromUtf8(tekst));
}

// While a box is checked the boxes decide, so the row selection no longer shows.
void zetGroepSelectiekleur(ClsHtmlGrid *grid) {
    QPalette kleuren = grid->palette();
    // One checked box is enough to turn the highlight into the ordinary button colour; with none
    // checked the colour from the preferences returns. Every change of the boxes has to be
    // followed by a call here, as the palette does not follow them by itself.
    const QColor selectie = grid->aantalAangevinkt() > 0 ? QApplication::palette().color(QPalette::Button)
                                                         : alsKleur(nsInstellingen::PreferencesScreen::ColorSelection);
    kleuren.setColor(QPalette::Highlight, selectie);
    kleuren.setColor(QPalette::HighlightedText, leesbaarOp(selectie));
    grid->setPalette(kleuren);
    grid->viewport()->update();
}
} // namespace

// The widgets must exist before anything else runs, since the later steps look up buttons by name
// and fill the grids.
TFrmGroep::TFrmGroep(QWidget *eigenaar, ClsDatabase *vast)
    : ClsVensterbasis(eigenaar), m_vast(vast) {
    setObjectName(QStringLiteral("FrmGroep"));
    setWindowFlag(Qt::Window);
    zetVenstersoort(eVenstersoort::Groep);
    bouw();
    zetNeer(eBewerking::Vereniging);
    // With 0 the first group is selected and its member computation starts at once, under the
    // union set just above.
    leesGroepen(0);
    wisKeuzes();
    // wisKeuzes releases all four set buttons, so the union has to be put down a second time.
    zetNeer(eBewerking::Vereniging);
    werkKnoppenBij();
}

// The computation is stopped before the members go, because its completion callback holds this
// window.
TFrmGroep::~TFrmGroep() {
    groepThread.stop(false);
}

// Evaluated afresh at each call, so the result can differ between two calls when there is no fixed
// tree. leesGroepen and toonPersonen therefore fetch it once and keep working on that one pointer.
ClsDatabase *TFrmGroep::db() const {
    return m_vast ? m_vast : actieveDatabase.load();
}

// The action becomes a child of the window under the given object name, which is how knopVan finds
// it again. A null handler leaves it unconnected; the four set buttons use that and connect a
// lambda of their own.
QAction *TFrmGroep::knop(const char *naam, const QString &hint, void (TFrmGroep::*handler)()) {
    auto *a = new QAction(hint, this);
    a->setObjectName(QString::fromLatin1(naam));
    a->setToolTip(hint);
    if (handler)
        connect(a, &QAction::triggered, this, handler);
    return a;
}

// The search also goes through the children of children, so it finds the entries of PopGroep as
// well as the toolbar actions. An unknown name gives null, and the callers use the result
// unchecked: a name changed in bouw must also change in neer, zetNeer and werkKnoppenBij.
QAction *TFrmGroep::knopVan(const char *naam) const {
    return findChild<QAction *>(QString::fromLatin1(naam));
}

void TFrmGroep::bouw() {
    setWindowTitle(QStringLiteral("Groepen"));
    auto *kolom = new QVBoxLayout(this);
    kolom->setContentsMargins(0, 0, 0, 0);
    auto *balk = new QToolBar(this);
    balk->setObjectName(QStringLiteral("ToolBar"));
    kolom->addWidget(balk);
    balk->addAction(
        knop("ButLijstGroep", QStringLiteral("Overzicht groepen"), &TFrmGroep::ButLijstGroepClick));
    balk->addAction(
        knop("ButLijstPersonen", QStringLiteral("Overzicht personen"), &TFrmGroep::ButLijstPersonenClick));
    balk->addSeparator();
    balk->addAction(
        knop("ButSplitst", QStringLiteral("Bewaar als nieuw stamboombestand"), &TFrmGroep::ButSplitstClick));
    balk->addAction(
        knop("ButGedcom", QStringLiteral("Bewaar als nieuw GEDCOM-bestand"), &TFrmGroep::ButGedcomClick));
    balk->addSeparator();
    // The four set buttons: at most one down.
    setknoppen = new QActionGroup(this);
    // The optional form also allows no button down, which zetNeer needs for an empty choice. It
    // also lets a click release the pressed button, which the handler below undoes.
    setknoppen->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const auto &[naam, hint] :
         {std::pair{"ButVereniging", "Toon personen in geselecteerde groepen"},
          {"ButDoorsnede", "Toon personen die in alle geselecteerde groepen voorkomen"},
          {"ButSymmetrischVerschil",
           "Toon personen die slechts in één van de geselecteerde groepen voorkomen"},
          {"ButComplement", "Toon personen die in geen van de geselecteerde groepen voorkomen"}}) {
        QAction *a = knop(naam, QString::fromUtf8(hint), nullptr);
        a->setCheckable(true);
        setknoppen->addAction(a);
        balk->addAction(a);
        // Connected to triggered and not to toggled: setChecked from zetNeer then moves the
        // buttons without starting a computation, while a click on a button that is already down
        // computes again.
        connect(a, &QAction::triggered, this, [this, a] {
            // A click always leaves its own button down.
            a->setChecked(true);
            toonPersonen();
        });
    }
    balk->addSeparator();
    QAction *refresh = knop("ButRefresh", QStringLiteral("Vernieuwen"), &TFrmGroep::ButRefreshClick);
    QAction *nieuw = knop("ButNieuw", QStringLiteral("Groep toevoegen..."), &TFrmGroep::ButNieuwClick);
    QAction *wijzig = knop("ButWijzig", QStringLiteral("Groepeigenschappen..."), &TFrmGroep::ButWijzigClick);
    QAction *kopieer =
        knop("ButKopieer", QStringLiteral("Geselecteerde groepen kopiëren..."), &TFrmGroep::ButKopieerClick);
    QAction *verwijder =
        knop("ButVerwijder", QStringLiteral("Groep verwijderen..."), &TFrmGroep::ButVerwijderClick);
    for (QAction *a : {refresh, nieuw, wijzig, kopieer, verwijder})
        balk->addAction(a);
    nsGroepIconen::zetKnopIconen(this);

    Splitter = new QSplitter(this);
    Splitter->setObjectName(QStringLiteral("Splitter"));
    kolom->addWidget(Splitter, 1);
    PnlLeft = new QWidget(Splitter);
    PnlLeft->setObjectName(QStringLiteral("PnlLeft"));
    PnlRight = new QWidget(Splitter);
    PnlRight->setObjectName(QStringLiteral("PnlRight"));
    GrdGroep = new ClsHtmlGrid(PnlLeft);
    GrdGroep->setObjectName(QStringLiteral("GrdGroep"));
    GrdPersonen = new ClsHtmlGrid(PnlRight);
    GrdPersonen->setObjectName(QStringLiteral("GrdPersonen"));
    // Both grids hide Qt's own headers, because row 0 of each grid is the heading, supplied by
    // groepCel and persoonCel. Data therefore starts at row 1, and row n belongs to element n - 1
    // of the vector.
    for (auto [paneel, grid] : {std::pair{PnlLeft, GrdGroep}, {PnlRight, GrdPersonen}}) {
        auto *l = new QVBoxLayout(paneel);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(grid);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Sends the key events of both grids through eventFilter.
        grid->installEventFilter(this);
    }
    GrdGroep->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GrdPersonen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GrdGroep->zetVinkkolom(0, 1);
    GrdGroep->zetAfbeeldingen(nsGroepIconen::rasterAfbeeldingen(this));
    GrdPersonen->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
    // The grid asks for its text through this function, so a change in groepen or personen has to
    // be followed by a new size or a refresh of the grid. Column 0 holds the check boxes and gets
    // no text.
    GrdGroep->zetBron([this](int kolom, int rij) { return kolom == 1 ? groepCel(rij) : QString(); });
    GrdPersonen->zetBron([this](int kolom, int rij) { return kolom == 0 ? persoonCel(rij) : QString(); });
    connect(GrdGroep, &ClsHtmlGrid::vinkGeklikt, this, &TFrmGroep::vinkGeklikt);
    connect(GrdGroep->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // While a key is down in the group grid, a changed selection updates the buttons but
        // leaves the member list for the key release in eventFilter.
        if (!m_toetsIngedrukt && GrdGroep->signalsBlocked() == false)
            toonPersonen();
        werkKnoppenBij();
    });
    connect(GrdGroep, &QAbstractItemView::doubleClicked, this, [this] {
        // With boxes checked the selected row does not decide which groups take part, so a double
        // click then opens nothing.
        if (GrdGroep->aantalAangevinkt() == 0)
            ButWijzigClick();
    });
    // A double click on the heading passes row 0, which gaNaarPersoon rejects.
    connect(GrdPersonen, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { gaNaarPersoon(true, index.row()); });

    StatusBar = new ClsHtmlStatusbalk({300, 300}, this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    kolom->addWidget(StatusBar);

    PopGroep = new QMenu(this);
    PopGroep->setObjectName(QStringLiteral("PopGroep"));
    // Each menu entry forwards to a toolbar action, so a command has one handler for both. The
    // entry keeps its own name because werkKnoppenBij enables it separately from the button.
    const auto item = [this](const char *naam, const QString &tekst, QAction *doel) {
        QAction *a = PopGroep->addAction(tekst);
        a->setObjectName(QString::fromLatin1(naam));
        connect(a, &QAction::triggered, doel, &QAction::trigger);
        return a;
    };
    item("Nieuwegroep1", QStringLiteral("Nieuwe groep..."), nieuw);
    item("MitGroepKopieren", QStringLiteral("Groep kopiëren..."), kopieer);
    item("MitGroepVerwijderen", QStringLiteral("Groep verwijderen..."), verwijder);
    PopGroep->addSeparator();
    item("MitSplits", QStringLiteral("Bewaar als stamboombestand..."), knopVan("ButSplitst"));
    item("MitGEDCOM", QStringLiteral("Bewaar als GEDCOM..."), knopVan("ButGedcom"));
    PopGroep->addSeparator();
    item("MitLijstGroep", QStringLiteral("Overzicht groepen"), knopVan("ButLijstGroep"));
    item("MitLijstPersonen", QStringLiteral("Overzicht personen"), knopVan("ButLijstPersonen"));
    PopGroep->addSeparator();
    item("MitRefresh", QStringLiteral("Vernieuwen"), refresh)->setShortcut(Qt::Key_F5);
    PopGroep->addSeparator();
    item("MitGroepEigenschappen", QStringLiteral("Eigenschappen..."), wijzig);
    GrdGroep->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GrdGroep, &QWidget::customContextMenuRequested, this, [this](const QPoint &plek) {
        // The heading (row 0) and the empty space below the rows (-1) leave the selection as it
        // is, but the menu still opens. On a group, selectRow replaces a selection of several rows
        // by this one.
        if (const int rij = GrdGroep->rowAt(plek.y()); rij >= 1)
            GrdGroep->selectRow(rij);
        PopGroep->popup(GrdGroep->viewport()->mapToGlobal(plek));
    });
    // The entry belongs to a popup menu; adding it to the window as well lets F5 work while that
    // menu is closed.
    addAction(knopVan("MitRefresh"));
}

QString TFrmGroep::groepCel(int rij) {
    // Without groups even the heading stays blank, though the grid keeps two rows.
    if (groepen.empty() || !db())
        return {};
    if (rij == 0)
        return v("Groep");
    return rij <= int(groepen.size()) ? nsGroepenvenster::groepCel(*db(), groepen[size_t(rij - 1)]) : QString();
}

QString TFrmGroep::persoonCel(int rij) {
    // The heading comes before the readiness test, so it already names the chosen operation while
    // the members are still being computed.
    if (rij == 0)
        return koptekst(neer());
    // Until the computation has reported back the rows stay blank, since personen is still being
    // worked on. The upper bound covers the filler row: an empty list still has a row 1 in the
    // grid.
    if (!personenKlaar || !db() || rij > int(personen.size()))
        return {};
    const ClsPersoon &p = personen[size_t(rij - 1)];
    const nsLijstHelper::Persoon lijst = alsLijstPersoon(p);
    // The closing tag at the end matches the font tag put in front, so the colour covers both the
    // description and the icons.
    return nsLijstHelper::fontKleurPersoon(lijst) +
           nsStringTool::alsHtml(maakPersoonOmschrijving(*db(), p, true, false), 0, false, false) +
           nsLijstHelper::persoonsIconen(lijst, false) + QStringLiteral("</FONT>");
}

void TFrmGroep::verversStatusbalk() {
    const QString links = v("Groepen") + QStringLiteral(": ") + QString::number(groepen.size());
    // While the members are being computed the count reads 0 and not the number of a half-finished
    // list.
    const QString rechts =
        v("Personen") + QStringLiteral(": ") + QString::number(personenKlaar ? personen.size() : 0);
    // The empty text first, so that the HTML status bar repaints.
    StatusBar->zetPaneel(0, QString());
    StatusBar->zetPaneel(0, links);
    StatusBar->zetPaneel(1, QString());
    StatusBar->zetPaneel(1, rechts);
}

void TFrmGroep::pasInstellingenToe() {
    zetRasterkleuren({GrdGroep, GrdPersonen});
    zetGroepSelectiekleur(GrdGroep);
    GrdGroep->zetKolombreedte(0, 20);
    // Column 1 takes the panel less 25 pixels, which leaves room for the 20 of the box column: a
    // panel of 300 gives 275. The floor of 50 keeps the column visible in a very narrow panel.
    GrdGroep->zetKolombreedte(1, std::max(PnlLeft->width() - 25, 50));
    GrdPersonen->zetKolombreedte(0, std::max(PnlRight->width() - 5, 50));
    verversStatusbalk();
}

void TFrmGroep::zetStandaardformaat() {
    showNormal();
    move(40, 40);
    resize(600, 600);
    Splitter->setSizes({300, 300});
}

void TFrmGroep::FormShow() {
    zetNeer(eBewerking::Vereniging);
    // A stored width or height of 0 counts as no stored placement, and the window then opens at
    // the same place and size as in zetStandaardformaat.
    if (R::ScreenWidth > 0 && R::ScreenHeight > 0)
        zetVensterplaats(this, QRect(R::ScreenLeft, R::ScreenTop, R::ScreenWidth, R::ScreenHeight));
    else
        zetVensterplaats(this, QRect(40, 40, 600, 600));
    zetMinimaleGrootte(this);
    const int links = R::PanleLeftWidth > 0 ? R::PanleLeftWidth : 300;
    // The right panel gets what the left one leaves, with at least 50: a window of 600 with 250 on
    // the left gives 350, one of 280 gives 50 and not 30. The window must have its size before
    // this, as width() is read here.
    Splitter->setSizes({links, std::max(width() - links, 50)});
    pasInstellingenToe();
    // The hook may not be installed, so it is tested before the call; the title then has no
    // suffix.
    const QString achtervoegsel =
        nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(v("Groepen") + achtervoegsel);
}

void TFrmGroep::FormHide() {
}

void TFrmGroep::FormActivate() {
    maakZichtbaar();
    // The handler holds this window, and FormDeactivate takes it away again so that another window
    // can have the idle time.
    nsIdle::zetHandler([this](bool &klaar) { idle(klaar); }, this);
}

void TFrmGroep::FormDeactivate() {
    // The placement is stored at each deactivation, so the settings are up to date before the
    // window closes.
    leesVensterplaats(this, R::ScreenLeft, R::ScreenTop, R::ScreenWidth, R::ScreenHeight);
    R::PanleLeftWidth = PnlLeft->width();
    nsIdle::wisHandler();
}

void TFrmGroep::naOpdracht() {
    // The same steps as in FormActivate, for use after a command: a dialog that took the focus
    // made FormDeactivate clear the idle handler.
    maakZichtbaar();
    nsIdle::zetHandler([this](bool &klaar) { idle(klaar); }, this);
}

// --- Groups and members.

void TFrmGroep::leesGroepen(quint32 groepId) {
    ClsDatabase *boom = db();
    // No tree, or one that is not open, gives an empty list, which selecteerGroep handles below as
    // a case of its own.
    groepen = boom && boom->isOpen ? nsGroepenvenster::leesGroepen(*boom) : std::vector<ClsGroepRecord>{};
    // One row for the heading plus one for each group, with a minimum of two: 3 groups give 4
    // rows, no groups give the heading and one blank row. That blank row gets no check box.
    GrdGroep->zetAfmetingen(2, std::max(int(groepen.size()) + 1, 2));
    GrdGroep->zetVinkbaar(!groepen.empty());
    GrdGroep->ververs();
    verversStatusbalk();
    selecteerGroep(groepId);
}

void TFrmGroep::selecteerGroep(quint32 groepId) {
    // Without groups there is nothing to compute, so the list is emptied and declared complete at
    // once. The computation is stopped before personen is cleared, as it was started on that
    // vector.
    if (groepen.empty()) {
        groepThread.stop(false);
        personen.clear();
        toonLedenKlaar();
        return;
    }
    // An id that is not in the list falls through the loop and leaves selection and members
    // unchanged.
    const quint32 gezocht = groepId != 0 ? groepId : groepen.front().id;
    for (size_t i = 0; i < groepen.size(); ++i)
        if (groepen[i].id == gezocht) {
            // Clearing and selecting would each fire selectionChanged and start a computation.
            // With the signals blocked, the single call to toonPersonen below does the work once.
            const QSignalBlocker stil(GrdGroep->selectionModel());
            GrdGroep->clearSelection();
            GrdGroep->selectRow(int(i) + 1);
            GrdGroep->maakRijHuidig(int(i) + 1);
            toonPersonen();
            return;
        }
}

std::vector<int> TFrmGroep::geselecteerdeRijen() const {
    std::vector<int> uit;
    // The heading and the filler row of an empty list can be selected too; the range test drops
    // both.
    for (const QModelIndex &i : GrdGroep->selectionModel()->selectedRows())
        if (i.row() >= 1 && i.row() <= int(groepen.size()))
            uit.push_back(i.row());
    // Qt gives the selected rows in no fixed order; sorting restores the order of the grid.
    std::sort(uit.begin(), uit.end());
    return uit;
}

bool TFrmGroep::doetMee(int rij) const {
    if (rij < 1 || rij > int(groepen.size()))
        return false;
    // One checked box anywhere switches the rule for all rows: with row 2 checked and row 5
    // selected, row 2 takes part and row 5 does not.
    if (GrdGroep->aantalAangevinkt() > 0)
        return GrdGroep->isAangevinkt(rij);
    return GrdGroep->selectionModel()->isRowSelected(rij, {});
}

// Copies of the records in grid order, so they stay valid when groepen is loaded again.
std::vector<ClsGroepRecord> TFrmGroep::deelnemers() const {
    std::vector<ClsGroepRecord> uit;
    for (int rij = 1; rij <= int(groepen.size()); ++rij)
        if (doetMee(rij))
            uit.push_back(groepen[size_t(rij - 1)]);
    return uit;
}

void TFrmGroep::toonPersonen() {
    ClsDatabase *boom = db();
    // Without an open tree or without persons nothing is touched: the list, the grid and
    // personenKlaar stay as they were.
    if (!boom || !boom->isOpen || boom->personenlijst.aantal() == 0)
        return;
    // Stopping comes first, because the lines below clear and refill the vector that the previous
    // computation was started on.
    groepThread.stop(false);
    GrdPersonen->clearSelection();
    personen.clear();
    // From here until toonLedenKlaar the rows are blank, the count is 0 and gaNaarPersoon does
    // nothing. The grid shrinks to the heading and one blank row in the meantime.
    personenKlaar = false;
    GrdPersonen->zetAfmetingen(1, 2);
    GrdPersonen->ververs();
    std::vector<std::vector<quint32>> leden;
    for (const ClsGroepRecord &g : deelnemers())
        leden.push_back(nsGroepenvenster::leden(*boom, g.id));
    // The ids of the whole tree are gathered for the complement alone; the other three operations
    // need no more than the groups themselves, so they get an empty list.
    std::vector<quint32> alle;
    if (neer() == eBewerking::Complement) {
        const quint32 n = boom->personenlijst.aantal();
        alle.reserve(n);
        for (quint32 i = 0; i < n; ++i)
            alle.push_back(boom->personenlijst[i]->recordId());
        // The person list need not be in id order, so the ids are sorted before bepaal gets them.
        std::sort(alle.begin(), alle.end());
    }
    // With no set button down the union applies. As the tooltips describe it, groups {1, 2} and
    // {2, 3} in a tree of persons 1 to 4 give 1, 2, 3 for the union, 2 for the intersection, 1 and
    // 3 for the symmetric difference and 4 for the complement. An id without a person in the tree
    // is skipped.
    for (quint32 id : bepaal(neer().value_or(eBewerking::Vereniging), leden, alle))
        if (const ClsPersoon *p = boom->personenlijst.zoekOpId(id))
            personen.push_back(*p);
    // This call returns with personenKlaar still false; personenBepaald makes the list visible.
    // Until then personen must not be changed without stopping the computation first.
    groepThread.start(*boom, 0, personen, [this] { personenBepaald(); });
}

void TFrmGroep::personenBepaald() {
    // The normal end passes true, where the calls that abandon a computation pass false.
    groepThread.stop(true);
    toonLedenKlaar();
}

void TFrmGroep::toonLedenKlaar() {
    // Set before the grid and the status bar refresh, since persoonCel, the count and
    // werkKnoppenBij all read it.
    personenKlaar = true;
    GrdPersonen->zetAfmetingen(1, std::max(int(personen.size()) + 1, 2));
    GrdPersonen->ververs();
    verversStatusbalk();
    werkKnoppenBij();
}

// An empty result means that no set button is down, which is a valid state: toonPersonen then
// takes the union, and werkKnoppenBij passes it on as it is.
std::optional<eBewerking> TFrmGroep::neer() const {
    if (knopVan("ButComplement")->isChecked())
        return eBewerking::Complement;
    if (knopVan("ButDoorsnede")->isChecked())
        return eBewerking::Doorsnede;
    if (knopVan("ButSymmetrischVerschil")->isChecked())
        return eBewerking::SymmetrischVerschil;
    if (knopVan("ButVereniging")->isChecked())
        return eBewerking::Vereniging;
    return std::nullopt;
}

void TFrmGroep::zetNeer(std::optional<eBewerking> neer) {
    const std::pair<const char *, eBewerking> knoppen[] = {
        {"ButVereniging", eBewerking::Vereniging},
        {"ButDoorsnede", eBewerking::Doorsnede},
        {"ButSymmetrischVerschil", eBewerking::SymmetrischVerschil},
        {"ButComplement", eBewerking::Complement}};
    // An empty optional equals none of the four values, so it releases all the buttons. No
    // computation starts here; a caller that wants new members calls toonPersonen.
    for (const auto &[naam, bewerking] : knoppen)
        knopVan(naam)->setChecked(neer == bewerking);
}

void TFrmGroep::wisKeuzes() {
    // Starts at 1 to pass over the heading. The row selection is kept, so after this doetMee goes
    // by the selected rows again.
    for (int rij = 1; rij < GrdGroep->aantalRijen(); ++rij)
        GrdGroep->zetAangevinkt(rij, false);
    zetGroepSelectiekleur(GrdGroep);
    zetNeer(std::nullopt);
}

void TFrmGroep::werkKnoppenBij() {
    KnopInvoer in;
    in.groepen = qint32(groepen.size());
    in.aangevinkt = GrdGroep->aantalAangevinkt();
    in.geselecteerd = qint32(geselecteerdeRijen().size());
    // False while the members are being computed, so a command that needs members is not offered
    // on an unfinished list.
    in.personen = personenKlaar && !personen.empty();
    in.alleenLezen = alleenLezenModus;
    // One outdated group among those taking part is enough to set the flag.
    for (const ClsGroepRecord &g : deelnemers())
        in.verouderdDoetMee = in.verouderdDoetMee || g.isVerouderd();
    in.neer = neer();
    // The rules are worked out from the collected values alone; this method gathers them and
    // applies the outcome. The namespace is written out because the method of the same name would
    // otherwise hide the function.
    const KnopStaat s = nsGroepenvenster::werkKnoppenBij(in);
    // A button and its menu entry normally share one value; the properties and refresh commands
    // have a separate one for the menu. Each name here must exist in bouw, as the result of
    // knopVan is used unchecked.
    const std::pair<const char *, bool> staten[] = {{"ButNieuw", s.nieuw},
                                                    {"Nieuwegroep1", s.nieuw},
                                                    {"ButLijstGroep", s.lijstGroep},
                                                    {"ButWijzig", s.wijzig},
                                                    {"MitGroepEigenschappen", s.mitEigenschappen},
                                                    {"ButVerwijder", s.verwijder},
                                                    {"MitGroepVerwijderen", s.verwijder},
                                                    {"ButKopieer", s.kopieer},
                                                    {"MitGroepKopieren", s.kopieer},
                                                    {"ButVereniging", s.vereniging},
                                                    {"ButComplement", s.complement},
                                                    {"ButSymmetrischVerschil", s.symmetrischVerschil},
                                                    {"ButDoorsnede", s.doorsnede},
                                                    {"ButRefresh", s.refresh},
                                                    {"MitRefresh", s.mitRefresh},
                                                    {"ButLijstPersonen", s.ledenlijst},
                                                    {"ButSplitst", s.ledenlijst},
                                                    {"ButGedcom", s.ledenlijst},
                                                    {"MitSplits", s.ledenlijst},
                                                    {"MitGEDCOM", s.ledenlijst},
                                                    {"MitLijstGroep", s.ledenlijst},
                                                    {"MitLijstPersonen", s.ledenlijst}};
    for (const auto &[naam, aan] : staten)
        knopVan(naam)->setEnabled(aan);
    // The rules may choose another operation or none; the buttons follow without starting a
    // computation.
    if (s.neer != in.neer)
        zetNeer(s.neer);
    // The heading text depends on the set button that is down, so the grid is redrawn after
    // zetNeer and not before.
    if (s.kopVeranderd)
        GrdPersonen->ververs();
}

void TFrmGroep::vinkGeklikt(int rij, Qt::KeyboardModifiers toetsen) {
    if (toetsen & Qt::ShiftModifier) {
        // With Shift the state of the clicked box is copied to all groups, so one click checks or
        // clears the whole list. The members are computed once, after the loop.
        const bool aan = GrdGroep->isAangevinkt(rij);
        for (int r = 1; r <= int(groepen.size()); ++r)
            GrdGroep->zetAangevinkt(r, aan);
        zetGroepSelectiekleur(GrdGroep);
        werkKnoppenBij();
        toonPersonen();
        return;
    }
    zetGroepSelectiekleur(GrdGroep);
    // When the last box is cleared the row selection decides again, so no set operation stays
    // pressed. Without Shift this method does not compute the members itself; the set buttons do
    // that for the boxes chosen.
    if (GrdGroep->aantalAangevinkt() == 0)
        zetNeer(std::nullopt);
    werkKnoppenBij();
}

void TFrmGroep::gaNaarPersoon(bool tonen, int rij) {
    if (rij < 0)
        rij = GrdPersonen->currentIndex().row();
    // Also catches a grid without a current row: its index gives -1, which fails the lower bound
    // just like the heading.
    if (!personenKlaar || rij < 1 || rij > int(personen.size()))
        return;
    if (!nsGenealogieHaken::gaNaarPersoon)
        return;
    nsGenealogieHaken::gaNaarPersoon(personen[size_t(rij - 1)].recordId(), tonen);
    // Moving through the list leaves this window in front.
    if (!tonen) {
        raise();
        activateWindow();
    }
}

bool TFrmGroep::eventFilter(QObject *object, QEvent *gebeurtenis) {
    const auto soort = gebeurtenis->type();
    if (object == GrdGroep && (soort == QEvent::KeyPress || soort == QEvent::KeyRelease)) {
        auto *toets = static_cast<QKeyEvent *>(gebeurtenis);
        if (soort == QEvent::KeyPress) {
            // While a key is held the member list waits: it is computed once, at the release.
            m_toetsIngedrukt = true;
        } else if (!toets->isAutoRepeat()) {
            m_toetsIngedrukt = false;
            // The filter sees the release before the grid does; queueing lets the grid finish with
            // the key before the members are computed from its selection. As this window is the
            // receiver, the call is dropped if the window is gone by then.
            QMetaObject::invokeMethod(
                this, [this] { toonPersonen(); }, Qt::QueuedConnection);
        }
    }
    if (object == GrdPersonen && soort == QEvent::KeyRelease) {
        // Acting on the release means the grid has already moved its current row on the press, so
        // the main window follows to the new person. Holding an arrow key can send repeated
        // releases, and each of them is followed as well.
        switch (static_cast<QKeyEvent *>(gebeurtenis)->key()) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Up:
        case Qt::Key_Down:
            gaNaarPersoon(false);
            break;
        default:
            break;
        }
    }
    if (object == GrdPersonen && soort == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            gaNaarPersoon(true);
            // The event is consumed, so the grid does not handle Enter too. All other keys
            // continue to the base class.
            return true;
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

QString TFrmGroep::hintVoorRij(int rij) {
    // Takes the result of rowAt directly: -1 below the last row, 0 for the heading and the filler
    // row of an empty list all give an empty text.
    if (!db() || rij < 1 || rij > int(groepen.size()))
        return {};
    return groepConditiesTekst(*db(), groepen[size_t(rij - 1)]);
}

void TFrmGroep::idle(bool &) {
    if (db() && db()->isOpen && nsGenealogieHaken::startVolgendeMatchAanvraag)
        nsGenealogieHaken::startVolgendeMatchAanvraag();
    ISamenvattingBijMuis *samenvatting = ISamenvattingBijMuis::geinstalleerd();
    // Letting go of Ctrl hides both popups, except a summary that was pinned. Resetting muisCtrl
    // makes the next press show the popup again, even when the mouse has not moved.
    if (!nsToetsstatus::isCtrl()) {
        if (FrmHint && FrmHint->isVisible())
            FrmHint->hide();
        if (samenvatting && samenvatting->isZichtbaar() && !samenvatting->isVastGetoond())
            samenvatting->verberg();
        muisCtrl = 0;
        return;
    }
    const QPoint punt = QCursor::pos();
    // Idle runs over and over; work is done once for each mouse position while Ctrl stays down.
    if (muisCtrl && punt == QPoint(muisX, muisY))
        return;
    muisCtrl = 1;
    muisX = punt.x();
    muisY = punt.y();
    if (GrdGroep->viewport()->rect().contains(GrdGroep->viewport()->mapFromGlobal(punt))) {
        // The position is converted to the viewport, because rowAt counts from there. The hint
        // appears 10 pixels to the right and below, so it does not lie under the pointer.
        const QString tekst = hintVoorRij(GrdGroep->rowAt(GrdGroep->viewport()->mapFromGlobal(punt).y()));
        if (!tekst.isEmpty() && FrmHint)
            FrmHint->toon(punt.x() + 10, punt.y() + 10, tekst, nsIdle::huidige());
        return;
    }
    const int rij = GrdPersonen->rowAt(GrdPersonen->viewport()->mapFromGlobal(punt).y());
    // rowAt looks at the height alone, so a pointer beside the grid can still give a valid row;
    // the rectangle test rules that out. The persons must be complete before their ids are read.
    if (samenvatting && personenKlaar && rij >= 1 && rij <= int(personen.size()) &&
        GrdPersonen->viewport()->rect().contains(GrdPersonen->viewport()->mapFromGlobal(punt))) {
        const quint32 id = personen[size_t(rij - 1)].recordId();
        // Shift together with Ctrl opens the summary as a separate one belonging to this window;
        // Ctrl alone shows the passing one.
        if (nsToetsstatus::isShift())
            samenvatting->toonApart(id, punt + QPoint(10, 10), this);
        else
            samenvatting->toon(id, punt + QPoint(10, 10));
    }
}
