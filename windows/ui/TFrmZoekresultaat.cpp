// The search-result window: its grid, keys, hover, anchors, overview and saving as a group.
#include "windows/ui/TFrmZoekresultaat.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/Kleurfuncties.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/ui/nsSamenvattingOnderMuis.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/Schermfuncties.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/nsZoekresultaat.h"
#include "foundation/ui/nsGridAfbeeldingen.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kRijhoogte = 18;

// Gives the tree only while it is open, otherwise null. This window can outlive the tree it
// searched, so its methods ask again at each use and do nothing on null, instead of keeping a
// pointer. The pointer is loaded once, so the test and the result concern the same database.
ClsDatabase *stamboom() {
    ClsDatabase *db = actieveDatabase.load();
    return db && db->isOpen ? db : nullptr;
}

QToolButton *knop(QToolBar *balk, const char *naam, const char *hint) {
    auto *k = new QToolButton(balk);
    k->setObjectName(QString::fromLatin1(naam));
    k->setToolTip(QString::fromUtf8(hint));
    k->setText(QString::fromUtf8(hint));
    balk->addWidget(k);
    return k;
}
} // namespace

// The window works on its own copies: zetRegel and zetPersonen must run before it is shown,
// because FormShow writes the count in the status bar. The grid holds no texts but asks the source
// below for each cell. Hooks of nsGenealogieHaken lead to the main window and the browser, and
// since a hook can be empty, each is tested before it is called.
TFrmZoekresultaat::TFrmZoekresultaat(QWidget *eigenaar, const QString &titel)
    : ClsVensterbasis(eigenaar), m_titel(titel) {
    setObjectName(QStringLiteral("FrmZoekresultaat"));
    // A QWidget with an owner is otherwise drawn inside that owner; the flag makes this a window
    // of its own that the owner still deletes.
    setWindowFlag(Qt::Window);
    // A closed result is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(titel);
    zetVenstersoort(eVenstersoort::Zoekresultaat);
    ClsKwendelHelp::zetHelpContext(this, 40021000);
    setClientGrootte(473, 602);
    auto *indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    auto *balk = new QToolBar(this);
    balk->setObjectName(QStringLiteral("ToolBar1"));
    ButLijst = knop(balk, "ButLijst", "Overzicht...");
    balk->addSeparator();
    ButGroep = knop(balk, "ButGroep", "Bewaar als nieuwe groep...");
    indeling->addWidget(balk);
    GrdPersonen = new ClsHtmlGrid(this);
    GrdPersonen->setObjectName(QStringLiteral("GrdPersonen"));
    GrdPersonen->horizontalHeader()->hide();
    GrdPersonen->setSelectionBehavior(QAbstractItemView::SelectRows);
    GrdPersonen->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GrdPersonen->zetStandaardRijhoogte(kRijhoogte);
    GrdPersonen->zetAfbeeldingen(nsGridAfbeeldingen::persoonscellen());
    // Without tracking, Qt reports mouse moves only while a button is down, and hovering over an
    // anchor would go unnoticed.
    GrdPersonen->viewport()->setMouseTracking(true);
    GrdPersonen->zetAfmetingen(1, 1);
    // The range check also serves the one row that remains when there are no persons: it gets an
    // empty text. Once the tree is closed, cells come back empty too.
    GrdPersonen->zetBron([this](int kolom, int rij) {
        ClsDatabase *db = stamboom();
        if (kolom != 0 || !db || rij < 0 || rij >= int(m_personen.size()))
            return QString();
        return nsZoekresultaat::celTekst(*db, m_personen[size_t(rij)]);
    });
    GrdPersonen->installEventFilter(this);
    indeling->addWidget(GrdPersonen, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    StatusPaneel0 = new QLabel(StatusBar);
    StatusBar->addWidget(StatusPaneel0, 1);
    indeling->addWidget(StatusBar);

    connect(ButLijst, &QToolButton::clicked, this, &TFrmZoekresultaat::ButLijstClick);
    connect(ButGroep, &QToolButton::clicked, this, &TFrmZoekresultaat::ButGroepClick);
    connect(GrdPersonen, &QAbstractItemView::doubleClicked, this, [this] { gaNaarHuidigeRij(true); });
    connect(GrdPersonen, &ClsHtmlGrid::ankerBinnen, this,
            [this](int, int, const QString &anker, const QPoint &muis) { ankerBinnen(anker, muis); });
    connect(GrdPersonen, &ClsHtmlGrid::ankerBuiten, this, [] {
        if (FrmHint)
            FrmHint->hide();
    });
    connect(GrdPersonen, &ClsHtmlGrid::ankerGeklikt, this, [](int, int, const QString &anker) {
        // An anchor that yields 0 names no person and is ignored.
        if (const quint32 id = ClsHtmlGrid::ankerAlsGetal(anker); id != 0 && nsGenealogieHaken::toonMatchesInBrowser)
            nsGenealogieHaken::toonMatchesInBrowser(id);
    });
    opbouwGereed();
}

// The test skips the copy when the window's own rule, as given by regel(), is passed back in.
void TFrmZoekresultaat::zetRegel(const ClsConditieRegel &regel) {
    if (&regel != &m_regel)
        m_regel = regel;
}

void TFrmZoekresultaat::zetPersonen(const std::vector<ClsPersoon> &personen) {
    m_personen = personen;
    // The grid keeps at least one row, so row numbers must be checked against m_personen and not
    // against the grid: with no persons, row 0 exists but has nobody behind it.
    GrdPersonen->zetAfmetingen(1, std::max(1, int(m_personen.size())));
    GrdPersonen->ververs();
}

// m_titel stays untranslated and is translated at each request, so the title follows the language
// table in use at that moment.
QString TFrmZoekresultaat::eigenTitel() const {
    return ClsVertaaltabel::vertaal(m_titel, true);
}

void TFrmZoekresultaat::FormShow() {
    QPalette kleuren = GrdPersonen->palette();
    // Read at each show, so a changed preference is picked up the next time the window appears.
    kleuren.setColor(QPalette::Highlight, alsKleur(nsInstellingen::PreferencesScreen::ColorSelection));
    GrdPersonen->setPalette(kleuren);
    StatusPaneel0->setText(ClsVertaaltabel::vertaal(QStringLiteral("Aantal personen:"), true) + u' ' +
                           QString::number(m_personen.size()));
    zetMinimaleGrootte(this);
    FormResize();
    const QString achtervoegsel =
        nsGenealogieHaken::titelAchtervoegsel ? nsGenealogieHaken::titelAchtervoegsel() : QString();
    setWindowTitle(eigenTitel() + achtervoegsel);
}

void TFrmZoekresultaat::FormResize() {
    // The viewport's width leaves out the vertical scroll bar, so the single column fills the
    // visible area without sliding under it.
    GrdPersonen->setColumnWidth(0, GrdPersonen->viewport()->width());
}

void TFrmZoekresultaat::FormActivate() {
    maakZichtbaar();
    // The handler captures this window, so it is registered with it and taken away again in
    // FormDeactivate; idle work runs only for the active result window.
    nsIdle::zetHandler([this](bool &) { verwerkIdle(); }, this);
}

void TFrmZoekresultaat::FormDeactivate() {
    nsIdle::wisHandler();
}

void TFrmZoekresultaat::FormClose(eSluitActie &actie) {
    actie = eSluitActie::Verberg; // released through WA_DeleteOnClose
}

void TFrmZoekresultaat::gaNaarHuidigeRij(bool naarVoren) {
    // The row is -1 when the grid has no current cell.
    const int rij = GrdPersonen->currentIndex().row();
    ClsDatabase *db = stamboom();
    if (!db || rij < 0 || rij >= int(m_personen.size()) || !nsGenealogieHaken::gaNaarPersoon)
        return;
    // The id comes from the copy made at the search, which is why the list of the open tree is
    // asked whether it still exists.
    const quint32 id = m_personen[size_t(rij)].recordId();
    if (db->personenlijst.bevatId(id)) // deleted since the search: nothing to go to
        nsGenealogieHaken::gaNaarPersoon(id, naarVoren);
}

// Enter is handled on the press and swallowed, so the grid does not act on it as well. Row keys
// are handled on the release, when the grid has already moved its current row; on the press the
// old person would be shown. The release is still passed on.
bool TFrmZoekresultaat::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (object == GrdPersonen && gebeurtenis->type() == QEvent::KeyPress) {
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        if (toets == Qt::Key_Return || toets == Qt::Key_Enter) {
            gaNaarHuidigeRij(true);
            return true;
        }
    } else if (object == GrdPersonen && gebeurtenis->type() == QEvent::KeyRelease &&
               ClsHtmlGrid::isRijtoets(static_cast<QKeyEvent *>(gebeurtenis)->key())) {
        gaNaarHuidigeRij(false); // the row the key moved to; this window stays the active one
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

void TFrmZoekresultaat::verwerkIdle() {
    nsSamenvattingBijMuis::ClsMuisInvoer invoer;
    invoer.actief = true;
    // The position is taken once and captured by value, so the person is looked up for this spot
    // even if the mouse has moved on by then.
    const QPoint plek = nsSamenvattingOnderMuis::cursor();
    invoer.persoon = [this, plek]() -> quint32 {
        QWidget *vlak = GrdPersonen->viewport();
        const QPoint punt = vlak->mapFromGlobal(plek);
        if (!GrdPersonen->isVisible() || !vlak->rect().contains(punt))
            return 0;
        // rowAt wants viewport coordinates and gives -1 below the last row. The answer 0 means
        // that no person is under the mouse.
        const int rij = GrdPersonen->rowAt(punt.y());
        return rij >= 0 && rij < int(m_personen.size()) ? m_personen[size_t(rij)].recordId() : 0;
    };
    nsSamenvattingOnderMuis::verwerk(*this, std::move(invoer));
}

void TFrmZoekresultaat::ankerBinnen(const QString &anker, const QPoint &muis) {
    ClsDatabase *db = stamboom();
    const quint32 id = ClsHtmlGrid::ankerAlsGetal(anker);
    if (!db || id == 0 || !isActiveWindow() || !FrmHint || !nsGenealogieHaken::onlineZoekresultaatTekst)
        return;
    // Fetched from the tree by id, so the match count is the current one and not that of the
    // search. The result of magPubliceren is not used; the test after it looks at persoon as that
    // call left it.
    ClsPersoon persoon = db->geefPersoon(id);
    db->magPubliceren(persoon, true);
    if (persoon.recordId() != 0 && persoon.record.aantalMatches != 0)
        FrmHint->toon(muis.x() + 15, muis.y() + 15, nsGenealogieHaken::onlineZoekresultaatTekst(id),
                      nsIdle::huidige());
}

void TFrmZoekresultaat::ButLijstClick() {
    if (ClsDatabase *db = stamboom())
        nsZoekresultaat::toonOverzicht(*db, m_regel, m_personen);
}

// The order matters: the group is stored first, then the main window is refreshed, then the groups
// window opens on the new id, and this window closes last. An id of 0 means the store failed, and
// nothing after it runs.
void TFrmZoekresultaat::ButGroepClick() {
    ClsDatabase *db = stamboom();
    if (!db)
        return;
    nsZoekresultaat::ClsGroepOpslag opslag(*db);
    const quint32 groep = opslag.bewaar(m_regel, m_personen);
    if (groep == 0) {
        toonFout(QStringLiteral("De groep kan niet worden opgeslagen."));
        return;
    }
    if (nsGenealogieHaken::verversHoofdvenster)
        nsGenealogieHaken::verversHoofdvenster(false, 1, true);
    // The groups window belongs to the main window: this one closes at once.
    if (IGroepSelectie *groepen = IGroepSelectie::geinstalleerd())
        groepen->toonGroepenvenster(parentWidget(), groep);
    // Must stay the last step, since closing releases this window and its members.
    close();
}
