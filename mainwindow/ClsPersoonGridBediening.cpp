// The person grids' cell texts, double-clicks, column widths, group handlers, hints and anchors.
#include "mainwindow/ClsPersoonGridBediening.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Shellfuncties.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmHint.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/kinship/ClsAfstammingsLijst.h"
#include "genealogy/kinship/nsVerwantenCellen.h"
#include "genealogy/ClsVerwantenverzameling.h"
#include "genealogy/nsGenealogieHaken.h"
#include "genealogy/nsPersoonGridTeksten.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "settings/nsVensterindeling.h"
#include "settings/nsVoorkeurenScherm.h"
#include "windows/ui/ClsFeitenTabBediening.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

namespace {
// The grids that get anchor handling and the event filter on their viewport. Each name must exist
// in the window, since verbindAnkers uses the grid without a test.
constexpr const char *kGrids[] = {"GrdOuder",    "GrdPartner",     "GrdKind",          "GrdGezin",
                                  "GrdLevensloop", "GrdGetuigen",  "GrdHuwGetuigen",   "GrdOvlGetuigen",
                                  "GrdWasGetuige", "GrdFeit",      "GrdVerwanten",     "GrdVerwantenLeft",
                                  "GrdVerwantenRight", "GrdGroep", "GrdGroepPersonen"};
// Off while a person anchor's hint popup shows: the grid then gives no cell hints.
constexpr const char *kCelHints = "kwendelCelHints";
// One shared empty list, so that a cell function that takes a reference has something to read
// while no line is set.
const ClsAfstammingsLijst &legeLijn() {
    static const ClsAfstammingsLijst leeg;
    return leeg;
}
} // namespace

// The window's grids must exist before this object is made: the steps below look them up by name
// and connect to them at once.
ClsPersoonGridBediening::ClsPersoonGridBediening(ClsPersoonvenster &weergave, TFrmPersoon &venster)
    : QObject(&weergave), m_weergave(weergave), m_venster(venster), m_grids(venster, ClsPersoonvenster::gridnamen()) {
    setObjectName(QStringLiteral("PersoonGridBediening"));
    verbindCellen();
    verbindDubbelklikken();
    verbindKolombreedtes();
    verbindGroepen();
    zetHints();
    verbindAnkers();
    maakMenuitems();
    verbindRelatievormen();
}

ClsHtmlGrid *ClsPersoonGridBediening::grid(const char *naam) const {
    return m_grids(QString::fromLatin1(naam));
}

// Gives -1 both for a missing grid and for a grid without a current row, so callers need only test
// for r >= 0.
qint32 ClsPersoonGridBediening::rij(const char *naam) const {
    const ClsHtmlGrid *g = grid(naam);
    return g ? g->currentIndex().row() : -1;
}

// ID 0 means no person and is ignored here, so the double-click handlers can pass on the outcome
// of a row lookup without testing it.
void ClsPersoonGridBediening::gaNaar(quint32 id, qint32 geschiedenis) {
    if (id != 0)
        m_venster.gaNaarPersoon(id, geschiedenis, true);
}

// Keeps the pointers and copies nothing: the caller must keep the four objects alive until it
// passes others or null. Null stands for empty. After a change in their contents this must be
// called again, because the grids are refreshed here.
void ClsPersoonGridBediening::zetVerwanten(const std::vector<quint32> *rijen, const ClsVerwantenverzameling *verzameling,
                                           const ClsAfstammingsLijst *links, const ClsAfstammingsLijst *rechts) {
    m_rijen = rijen;
    m_verzameling = verzameling;
    m_links = links;
    m_rechts = rechts;
    for (const char *naam : {"GrdVerwanten", "GrdVerwantenLeft", "GrdVerwantenRight"})
        grid(naam)->ververs();
}

void ClsPersoonGridBediening::verbindCellen() {
    // The database is asked for at each cell, not once at connecting, so the source stays right
    // when another one is opened; with none open every cell is empty.
    const auto bron = [this](ClsHtmlGrid *g, auto tekst) {
        g->zetBron([this, tekst](int kolom, int rij) {
            ClsDatabase *db = m_venster.stamboom();
            return db ? tekst(*db, kolom, rij) : QString();
        });
    };
    // Reads m_rijen and m_verzameling at the moment a cell is asked for, so zetVerwanten needs no
    // new source. The two static empties let both arms of the choice be references, which avoids
    // copying the whole list for each cell.
    bron(grid("GrdVerwanten"), [this](ClsDatabase &db, int k, int r) {
        static const std::vector<quint32> geen;
        static const ClsVerwantenverzameling leeg;
        return nsVerwantenCellen::verwantenCel(db, k, r, {}, m_rijen ? *m_rijen : geen,
                                               m_verzameling ? *m_verzameling : leeg);
    });
    bron(grid("GrdVerwantenLeft"), [this](ClsDatabase &db, int k, int r) {
        return nsVerwantenCellen::lijnCel(db, k, r, {}, m_links ? *m_links : legeLijn());
    });
    bron(grid("GrdVerwantenRight"), [this](ClsDatabase &db, int k, int r) {
        return nsVerwantenCellen::lijnCel(db, k, r, {}, m_rechts ? *m_rechts : legeLijn());
    });
    // The current person is likewise read per cell, so a change of person needs no new connection,
    // only a refresh of the grid.
    bron(grid("GrdLevensloop"), [](ClsDatabase &db, int k, int r) {
        return nsPersoonGridTeksten::levensloopCel(db, huidigPersoonModel, k, r, {});
    });
    bron(grid("GrdGroepPersonen"), [](ClsDatabase &db, int k, int r) {
        return nsPersoonGridTeksten::groepslidCel(db, huidigPersoonModel, k, r, {});
    });
    // Gives a grid with fewer than two rows a start size of two by two: one with no rows becomes 2
    // x 2, one that already has five keeps them.
    for (const char *naam : {"GrdVerwanten", "GrdVerwantenLeft", "GrdVerwantenRight", "GrdLevensloop"})
        if (grid(naam)->aantalRijen() < 2)
            grid(naam)->zetAfmetingen(2, 2);
}

void ClsPersoonGridBediening::verbindDubbelklikken() {
    // Every double click acts on the grid's current row, not on the cell under the pointer.
    ClsHtmlGrid *verwanten = grid("GrdVerwanten");
    connect(verwanten, &QAbstractItemView::doubleClicked, this, [this, verwanten] {
        // A row can be turned into a person only with both the row list and the collection, so
        // either one missing ends the click.
        if (!m_rijen || m_rijen->empty() || !m_verzameling)
            return;
        // The second argument is the history mode: 1 when there is a person to leave, 0 when none
        // is current yet.
        gaNaar(nsVerwantenCellen::verwantVanRij(verwanten->currentIndex().row(), *m_rijen, *m_verzameling),
               huidigPersoonModel ? 1 : 0);
    });
    for (const auto &[naam, links] : {std::pair{"GrdVerwantenLeft", true}, std::pair{"GrdVerwantenRight", false}}) {
        ClsHtmlGrid *g = grid(naam);
        // The side is copied into the lambda by name, as a structured binding cannot be captured
        // directly in C++17. Which list belongs to it is looked up at the click, so the newest one
        // from zetVerwanten is used.
        connect(g, &QAbstractItemView::doubleClicked, this, [this, g, links = links] {
            const ClsAfstammingsLijst *lijn = links ? m_links : m_rechts;
            if (lijn)
                gaNaar(nsVerwantenCellen::lijnpersoonVanRij(g->currentIndex().row(), *lijn),
                       huidigPersoonModel ? 1 : 0);
        });
    }
}

void ClsPersoonGridBediening::verbindKolombreedtes() {
    namespace ms = nsProgrammaSettings::MainScreen;
    // Couples each two-column grid to the setting that keeps its first column's width. The lambdas
    // below copy the pointer to the setting, not the table entry, which is gone when this function
    // returns.
    const struct {
        const char *grid;
        qint32 *instelling;
    } grids[] = {{"GrdVerwanten", &ms::RelationshipWidth},
                 {"GrdVerwantenLeft", &ms::RelationshipLeftColumnWidth},
                 {"GrdVerwantenRight", &ms::RelationshipRightColumnWidth},
                 {"GrdLevensloop", &ms::ChronologyColumnWidth}};
    for (const auto &k : grids) {
        ClsHtmlGrid *g = grid(k.grid);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        connect(g->horizontalHeader(), &QHeaderView::sectionResized, this,
                [g, instelling = k.instelling](int kolom, int, int breedte) {
                    // Only the first column is the user's to set; the second follows from it, so
                    // its own changes are ignored.
                    if (kolom != 0)
                        return;
                    // The life-course column widened to its header keeps the user's width stored.
                    const bool verbreed = instelling == &ms::ChronologyColumnWidth && breedte > *instelling &&
                                          breedte == ClsPersoonvenster::levensloopKolombreedte(g);
                    // Say 120 is stored and the header needs 160: a resize to exactly 160 is taken
                    // as the widening and 120 stays stored. A drag to 200 or to 90 is stored as it
                    // is.
                    if (!verbreed)
                        *instelling = breedte;
                    // The two columns fill the grid exactly.
                    const QSignalBlocker stil(g->horizontalHeader());
                    // In a viewport of 400 a first column of 150 leaves 250 for the second; at 450
                    // the outcome would be negative, so it stops at 0.
                    g->setColumnWidth(1, qMax(0, g->viewport()->width() - breedte));
                });
    }
    // The facts grid's widths go to the facts tab, which keeps all five.
    ClsHtmlGrid *feiten = grid("GrdFeit");
    // The tab is looked up at each resize, as it need not exist yet when this is connected.
    // Resizes during filling come from the program, not the user, and are not stored.
    connect(feiten->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        auto *tab = m_venster.findChild<ClsFeitenTabBediening *>();
        if (!tab || m_feitkolommenBezig || nsKwendel::bezigMetVullen)
            return;
        // Guards against re-entry: if storing the widths itself resizes a column, that signal is
        // ignored.
        m_feitkolommenBezig = true;
        tab->onthoudFeitKolombreedtes();
        m_feitkolommenBezig = false;
    });
}

// In both group grids the row number is the index in the model's vector, so the rows must keep the
// order of groepen and groepsleden. The bounds are tested each time because the grid may still
// have rows that the model no longer has.
void ClsPersoonGridBediening::verbindGroepen() {
    ClsHtmlGrid *groepen = grid("GrdGroep");
    connect(groepen, &QAbstractItemView::doubleClicked, this, [this, groepen] {
        const ClsPersoonHoofdvenster *m = huidigPersoonModel;
        const int r = groepen->currentIndex().row();
        IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
        if (m && selectie && r >= 0 && size_t(r) < m->groepen.size())
            selectie->toonGroepenvenster(&m_venster, m->groepen[size_t(r)].id);
    });
    connect(groepen, &ClsHtmlGrid::celGekozen, this, [this](int, int r) {
        const ClsPersoonHoofdvenster *m = huidigPersoonModel;
        // With three groups, row 2 gives the third group's ID and row 3 gives 0. The callback also
        // gets the 0, so its owner learns that no group is chosen.
        const quint32 id = m && r >= 0 && size_t(r) < m->groepen.size() ? m->groepen[size_t(r)].id : 0;
        if (groepGekozen)
            groepGekozen(id);
    });
    ClsHtmlGrid *leden = grid("GrdGroepPersonen");
    connect(leden, &QAbstractItemView::doubleClicked, this, [this, leden] {
        const ClsPersoonHoofdvenster *m = huidigPersoonModel;
        const int r = leden->currentIndex().row();
        if (m && r >= 0 && size_t(r) < m->groepsleden.size())
            gaNaar(m->groepsleden[size_t(r)], 1);
    });
    // On the grid itself, since key events go there; the filter set in verbindAnkers is on the
    // viewport, where the mouse and tooltip events arrive.
    leden->installEventFilter(this);
}

void ClsPersoonGridBediening::zetHints() {
    const auto hint = [this](const char *naam, const char *tekst, int afbeelding) {
        ClsHtmlGrid *g = grid(naam);
        // The text is translated once, at this moment; after a change of language the hints follow
        // only if this runs again. A null text clears the tooltip.
        g->setToolTip(tekst ? vertaalAlsString(QString::fromUtf8(tekst)) : QString());
        // The picture the status bar shows while the pointer is over the grid.
        g->setProperty("hintafbeelding", afbeelding);
    };
    for (const char *naam : {"GrdGezin", "GrdLevensloop", "GrdWasGetuige", "GrdVerwanten", "GrdVerwantenLeft",
                             "GrdVerwantenRight", "GrdGroepPersonen"})
        hint(naam, nullptr, 2);
    for (const char *naam : {"GrdGetuigen", "GrdHuwGetuigen", "GrdOvlGetuigen"})
        hint(naam, "Gebruik rechter muisknop voor het (ont)koppelen van getuige", 3);
    hint("GrdFeit", "Gebruik rechter muisknop voor toevoegen, wijzigen of verwijderen van feit", 4);
    hint("GrdGroep", "Gebruik rechter muisknop voor groepopties", 7);
    grid("GrdVerwantenLeft")->setProperty("Tag", 0);
    grid("GrdVerwantenRight")->setProperty("Tag", 1);
}

void ClsPersoonGridBediening::verbindAnkers() {
    for (const char *naam : kGrids) {
        ClsHtmlGrid *g = grid(naam);
        // The switch is kept per grid, so a popup over an anchor in one grid leaves the cell hints
        // of the others alone.
        g->setProperty(kCelHints, true);
        connect(g, &ClsHtmlGrid::ankerGeklikt, this, [this](int, int, const QString &anker) { rasterAnkerKlik(anker); });
        connect(g, &ClsHtmlGrid::ankerBinnen, this,
                [this, g](int, int, const QString &anker, const QPoint &muis) { rasterAnkerIn(g, anker, muis); });
        connect(g, &ClsHtmlGrid::ankerBuiten, this, [this, g] { rasterAnkerUit(g); });
        // Without tracking a widget gets move events only while a button is held, and moving over
        // an anchor would go unnoticed.
        g->viewport()->setMouseTracking(true);
        g->viewport()->installEventFilter(this);
    }
}

// An anchor is either a number, taken as a person ID, or a path that may hold macros. A result of
// 0 means it is not a number.
void ClsPersoonGridBediening::rasterAnkerKlik(const QString &anker) {
    if (const quint32 id = ClsHtmlGrid::ankerAlsGetal(anker)) {
        if (nsGenealogieHaken::toonMatchesInBrowser)
            nsGenealogieHaken::toonMatchesInBrowser(id);
        // Returns even when the hook is unset: a numeric anchor must not be taken for a path.
        return;
    }
    // The macros in any case; the expansion then opens only through the checked opener, which asks
    // before anything that could start a program.
    QString tekst = anker;
    static const QRegularExpression materiaal(QStringLiteral("\\$materiaal"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression alias(QStringLiteral("\\$kwendel([1-4])"), QRegularExpression::CaseInsensitiveOption);
    // Brings the macro names to capitals and keeps the digit: "$Kwendel3/a.jpg" becomes
    // "$KWENDEL3/a.jpg". "$kwendel7" is outside 1 to 4 and stays as it is.
    tekst.replace(materiaal, QStringLiteral("$MATERIAAL"));
    tekst.replace(alias, QStringLiteral("$KWENDEL\\1"));
    const QString doel = vervangPadMacros(tekst, 2, false);
    if (!doel.isEmpty())
        openMetStandaardprogramma(doel);
}

void ClsPersoonGridBediening::rasterAnkerIn(ClsHtmlGrid *grid, const QString &anker, const QPoint &muis) {
    ClsDatabase *db = m_venster.stamboom();
    const quint32 id = ClsHtmlGrid::ankerAlsGetal(anker);
    if (!db || id == 0 || !nsInstellingen::PreferencesScreenMain::ShowHint || !nsGenealogieHaken::onlineZoekresultaatTekst)
        return;
    ClsPersoon persoon = db->geefPersoon(id);
    // The return value is not used; the test below goes by what persoon holds after this call, so
    // the order matters.
    db->magPubliceren(persoon, true);
    if (persoon.recordId() == 0 || persoon.record.aantalMatches <= 0)
        return;
    // Done only after all the tests, so an anchor that brings up no popup does not cost the grid
    // its cell hints. rasterAnkerUit sets the property again.
    grid->setProperty(kCelHints, false);
    if (FrmHint)
        FrmHint->toon(muis.x() + 15, muis.y() + 15, nsGenealogieHaken::onlineZoekresultaatTekst(id), nsIdle::huidige());
}

void ClsPersoonGridBediening::rasterAnkerUit(ClsHtmlGrid *grid) {
    if (FrmHint)
        FrmHint->hide();
    // Returns to the preference and not simply to true: with hints switched off, the grid gives no
    // cell hints after this.
    if (grid)
        grid->setProperty(kCelHints, nsInstellingen::PreferencesScreenMain::ShowHint);
}

// Serves two kinds of object: the group members grid, for keys, and the viewports, for tooltips.
bool ClsPersoonGridBediening::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::KeyRelease && object == grid("GrdGroepPersonen")) {
        // The member of the new row becomes current with the tab left as it is.
        const int toets = static_cast<QKeyEvent *>(gebeurtenis)->key();
        // Acts at the release of the key, when the press has already moved the current row, so
        // rij() gives the new one.
        const bool navigatie = ClsHtmlGrid::isRijtoets(toets);
        const ClsPersoonHoofdvenster *m = huidigPersoonModel;
        const int r = rij("GrdGroepPersonen");
        if (navigatie && !nsKwendel::bezigMetVullen && m && r >= 0 && size_t(r) < m->groepsleden.size()) {
            bool &automatisch = nsInstellingen::PreferencesScreenMain::AutomaticTab;
            const bool was = automatisch;
            // The user's own setting is switched off just for this step and then put back as it
            // was. This works only because the tab choice falls within the call to gaNaar; a
            // return added in between would leave the setting off.
            automatisch = false;
            gaNaar(m->groepsleden[size_t(r)], 1);
            automatisch = was;
        }
        return false;
    }
    // A viewport's parent is its grid, but so is that of the headers; the comparison with
    // viewport() leaves those out.
    auto *g = object->parent() ? qobject_cast<ClsHtmlGrid *>(object->parent()) : nullptr;
    if (!g || g->viewport() != object)
        return false;
    // Returning true swallows the tooltip event before the grid sees it, so its cell hint cannot
    // cover the online result.
    if (gebeurtenis->type() == QEvent::ToolTip && !g->property(kCelHints).toBool()) {
        return true; // no cell hint while the online result shows
    }
    return false;
}
