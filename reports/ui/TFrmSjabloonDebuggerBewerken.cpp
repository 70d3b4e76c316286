// The template editor's editing, search and replace commands, its pop-up menus, and the removal
// of single breakpoints and watched names from their grids.
#include "reports/ui/TFrmSjabloonDebugger.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "reports/ui/TDlgZoekVervang.h"

#include <Qsci/qsciscintilla.h>
#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

namespace {
QString nietGevonden() {
    return ClsVertaaltabel::vertaal(QStringLiteral("Niet gevonden"), true);
}

// A menu that pops up where the widget asks for its context menu.
void koppelPopup(QWidget *w, QMenu *menu, const std::function<void(QPoint)> &vooraf) {
    // The lambda is tied to the menu as its context object, so the connection ends when either the
    // widget or the menu is destroyed. The step in vooraf runs before the menu opens, so whatever
    // it selects or enables already holds when the user sees the entries.
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w, &QWidget::customContextMenuRequested, menu, [w, menu, vooraf](QPoint p) {
        vooraf(p);
        menu->popup(w->mapToGlobal(p));
    });
}
} // namespace

// Must run before bouwPopupmenus, which fetches the editing actions made here from acties by name.
QMenu *TFrmSjabloonDebugger::bouwBewerkmenus(QMenuBar *balk) {
    // Turns an editor method without arguments into a command for a menu. The page is looked up
    // when the command fires, not when the menu is built, so one action serves whichever page is
    // active then; without a page only zetActies runs.
    const auto opMemo = [this](void (QsciScintilla::*doe)()) {
        return [this, doe] {
            if (QsciScintilla *m = actieveMemo())
                (m->*doe)();
            zetActies();
        };
    };
    QMenu *bewerken = balk->addMenu(QStringLiteral("&Bewerken"));
    bewerken->addAction(actie("ActOngedaanMaken", QStringLiteral("&Ongedaan maken"), opMemo(&QsciScintilla::undo)));
    bewerken->addAction(actie("ActOpnieuwUitvoeren", QStringLiteral("Opnieuw &uitvoeren"), opMemo(&QsciScintilla::redo)));
    bewerken->addAction(actie("ActKnippen", QStringLiteral("&Knip"), opMemo(&QsciScintilla::cut)));
    bewerken->addAction(actie("ActKopieren", QStringLiteral("Kopiee&r"), opMemo(&QsciScintilla::copy)));
    bewerken->addAction(actie("ActPlakken", QStringLiteral("&Plakken"), opMemo(&QsciScintilla::paste)));
    bewerken->addAction(actie("ActVerwijderen", QStringLiteral("&Verwijderen"), opMemo(&QsciScintilla::removeSelectedText)));
    // Has its own lambda because selectAll takes a defaulted bool and so doesn't fit the
    // argumentless method pointer that opMemo expects.
    bewerken->addAction(actie("ActAllesSelecteren", QStringLiteral("Selecteer &alles"), [this] {
        if (QsciScintilla *m = actieveMemo())
            m->selectAll();
        zetActies();
    }));

    MemoFindDialog = new TDlgZoekVervang(this);
    connect(MemoFindDialog, &TDlgZoekVervang::zoek, this, [this] { zoekVolgende(); });
    connect(MemoFindDialog, &TDlgZoekVervang::vervang, this, &TFrmSjabloonDebugger::vervang);
    connect(MemoFindDialog, &TDlgZoekVervang::allesVervangen, this, [this] { vervangAlles(); });
    connect(MemoFindDialog->Zoektekst, &QLineEdit::textChanged, this, [this] { zetActies(); });
    QMenu *zoeken = balk->addMenu(QStringLiteral("&Zoeken"));
    zoeken->addAction(actie("ActZoek", QStringLiteral("&Zoek..."), [this] { ActZoekExecute(false); }));
    // The key must be exactly the name given to actie: operator[] on the map would insert a null
    // pointer for an unknown one.
    acties["ActZoek"]->setShortcut(QKeySequence::Find);
    zoeken->addAction(actie("ActZoekVolgende", QStringLiteral("Zoek volgende"), [this] { zoekVolgende(); }));
    acties["ActZoekVolgende"]->setShortcut(QKeySequence::FindNext);
    zoeken->addAction(actie("ActVervang", QStringLiteral("&Vervang"), [this] { ActZoekExecute(true); }));
    return bewerken;
}

// Needs the grids, the tab widget and the shared actions to exist already. The latter are fetched
// with at(), which throws for a name not yet in acties. Since the same QAction objects are reused,
// enabling or disabling one shows in each menu that holds it.
void TFrmSjabloonDebugger::bouwPopupmenus() {
    MenuMemoTabbladen = new QMenu(this);
    MenuMemoTabbladen->setObjectName(QStringLiteral("MenuMemoTabbladen"));
    MenuMemoTabbladen->addAction(actie("ActSluitTabblad", QStringLiteral("Sluit tabblad"), [this] { ActSluitTabbladExecute(); }));
    MenuMemoTabbladen->addAction(actie("ActSluitDeAndereTabbladen", QStringLiteral("Sluit de andere tabbladen"),
                                       [this] { ActSluitDeAndereTabbladenExecute(); }));
    QTabBar *tabs = MultiFileMemo->tabBar();
    // "Sluit tabblad" works on the current page, so the tab under the mouse is made current first.
    // A right-click on the third tab while the first is current selects index 2, and that page is
    // closed. Beside the tabs tabAt gives -1 and the current page stays.
    koppelPopup(tabs, MenuMemoTabbladen, [this, tabs](QPoint p) {
        if (const int i = tabs->tabAt(p); i >= 0)
            MultiFileMemo->setCurrentIndex(i);
    });

    MenuMemoLijst = new QMenu(this);
    MenuMemoLijst->setObjectName(QStringLiteral("MenuMemoLijst"));
    QMenu *debug = MenuMemoLijst->addMenu(QStringLiteral("&Debug"));
    for (const char *naam : {"ActDebugBreekpuntSchakelen", "ActDebugGaNaarDefinitie", "ActDebugGaNaarRegel", "ActDebugInspecteer"})
        debug->addAction(acties.at(QString::fromLatin1(naam)));
    MenuMemoLijst->addSeparator();
    for (const char *naam : {"ActOngedaanMaken", "ActOpnieuwUitvoeren", "ActKnippen", "ActKopieren", "ActPlakken",
                             "ActVerwijderen", "ActAllesSelecteren"})
        MenuMemoLijst->addAction(acties.at(QString::fromLatin1(naam)));

    MenuBreekpuntlijst = new QMenu(this);
    MenuBreekpuntlijst->setObjectName(QStringLiteral("MenuBreekpuntlijst"));
    MenuBreekpuntlijst->addAction(actie("ActVerwijderBreekpunt", QStringLiteral("Verwijder breekpunt"),
                                        [this] { ActVerwijderBreekpuntExecute(); }));
    MenuBreekpuntlijst->addAction(acties.at(QStringLiteral("ActVerwijderAlleBreekpunten")));
    koppelPopup(gridBreekpunten, MenuBreekpuntlijst, [](QPoint) {});
    MenuIdentifierlijst = new QMenu(this);
    MenuIdentifierlijst->setObjectName(QStringLiteral("MenuIdentifierlijst"));
    MenuIdentifierlijst->addAction(actie("ActVerwijderIdentifier", QStringLiteral("Verwijder identifier"),
                                         [this] { verwijderIdentifier(); }));
    MenuIdentifierlijst->addAction(acties.at(QStringLiteral("ActVerwijderAlleIdentifiers")));
    koppelPopup(gridIdentifiers, MenuIdentifierlijst, [](QPoint) {});
    // Lets eventFilter see the Delete key before the grids handle it.
    gridBreekpunten->installEventFilter(this);
    gridIdentifiers->installEventFilter(this);
}

// Each page's memo shows the shared editing menu.
void TFrmSjabloonDebugger::koppelMemoLijst(QsciScintilla *memo) {
    // Call this once per page, and only after bouwPopupmenus: the connection keeps a copy of the
    // menu pointer as it is now. A second call would connect the popup twice.
    koppelPopup(memo, MenuMemoLijst, [this](QPoint) { zetActies(); });
    connect(memo, &QsciScintilla::selectionChanged, this, [this] { zetActies(); });
}

// Calls the removal methods directly rather than through their actions, so a disabled action
// doesn't stop the key; the row checks in those methods do. Returning true keeps the key from the
// grid.
bool TFrmSjabloonDebugger::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (gebeurtenis->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(gebeurtenis)->key() == Qt::Key_Delete) {
        if (object == gridBreekpunten) {
            ActVerwijderBreekpuntExecute();
            return true;
        }
        if (object == gridIdentifiers) {
            verwijderIdentifier();
            return true;
        }
    }
    return ClsVensterbasis::eventFilter(object, gebeurtenis);
}

// Drops the page with any unsaved changes. An index of -1, as currentIndex gives without tabs,
// yields no widget and does nothing.
void TFrmSjabloonDebugger::verwijderPagina(int index) {
    auto *m = qobject_cast<QsciScintilla *>(MultiFileMemo->widget(index));
    if (!m)
        return;
    const QString pad = bestandVan(m);
    m_openBestanden.erase(pad);
    MultiFileMemo->removeTab(index);
    // removeTab only takes the page out of the tab widget without deleting it. Deletion waits for
    // the event loop, so events still being handled for the page can finish.
    m->deleteLater();
    if (pad == huidigBestand)
        huidigBestand = MultiFileMemo->count() < 1 ? QString() : bestandVan(actieveMemo());
}

void TFrmSjabloonDebugger::ActSluitTabbladExecute() {
    // The run shows its lines in these pages: only a stepping run can lose one.
    if (m_actief && !m_stapmodus)
        return;
    verwijderPagina(MultiFileMemo->currentIndex());
    zetActies();
}

void TFrmSjabloonDebugger::ActSluitDeAndereTabbladenExecute() {
    if (m_actief && !m_stapmodus)
        return;
    // Remembers the widget, not its index, because indexes shift as pages go. Counting down keeps
    // the indexes still to visit valid: with four tabs and index 1 current, 3, 2 and 0 are removed
    // and the kept page ends at index 0.
    QWidget *houden = MultiFileMemo->currentWidget();
    for (int i = MultiFileMemo->count() - 1; i >= 0; --i)
        if (MultiFileMemo->widget(i) != houden)
            verwijderPagina(i);
    zetActies();
}

void TFrmSjabloonDebugger::ActZoekExecute(bool vervangen) {
    QsciScintilla *m = actieveMemo();
    if (!m)
        return;
    int regel, kolom;
    m->getCursorPosition(&regel, &kolom);
    MemoFindDialog->toon(vervangen, m->hasSelectedText() ? m->selectedText() : m->wordAtLineIndex(regel, kolom));
}

// A match becomes the selection in the page, which vervang relies on to recognise it.
bool TFrmSjabloonDebugger::zoekVolgende() {
    QsciScintilla *m = actieveMemo();
    const QString tekst = MemoFindDialog->Zoektekst->text();
    if (!m || tekst.isEmpty())
        return false;
    // From the caret (the end of the last match) on, round past the end.
    const bool gevonden = m->findFirst(tekst, false, MemoFindDialog->hoofdlettergevoelig(), false, true);
    if (!gevonden)
        toonInformatie(nietGevonden());
    zetActies();
    return gevonden;
}

// Works in two beats: without a matching selection the first call only finds and selects, and the
// next one replaces that match and moves on to the following one. A selection made by hand that
// equals the search text counts as a match too. After the last replacement the search reports that
// nothing is left.
void TFrmSjabloonDebugger::vervang() {
    QsciScintilla *m = actieveMemo();
    const QString tekst = MemoFindDialog->Zoektekst->text();
    if (!m || tekst.isEmpty() || m->isReadOnly())
        return;
    const Qt::CaseSensitivity cs = MemoFindDialog->hoofdlettergevoelig() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The match found last is replaced; otherwise the first one after the caret is found first.
    if (m->hasSelectedText() && m->selectedText().compare(tekst, cs) == 0)
        m->replaceSelectedText(MemoFindDialog->Vervangtekst->text());
    zoekVolgende();
}

int TFrmSjabloonDebugger::vervangAlles() {
    QsciScintilla *m = actieveMemo();
    const QString tekst = MemoFindDialog->Zoektekst->text();
    if (!m || tekst.isEmpty() || m->isReadOnly())
        return 0;
    int aantal = 0;
    m->beginUndoAction();
    // Each search starts after the text just put in, so a replacement holding the search text
    // is not replaced again.
    for (bool gevonden = m->findFirst(tekst, false, MemoFindDialog->hoofdlettergevoelig(), false, false, true, 0, 0);
         gevonden; gevonden = m->findFirst(tekst, false, MemoFindDialog->hoofdlettergevoelig(), false, false)) {
        m->replaceSelectedText(MemoFindDialog->Vervangtekst->text());
        ++aantal;
    }
    m->endUndoAction();
    if (aantal == 0)
        toonInformatie(nietGevonden());
    zetActies();
    return aantal;
}

void TFrmSjabloonDebugger::ActVerwijderBreekpuntExecute() {
    // Breakpoints start at grid row 1, so row r belongs to element r - 1: with three breakpoints
    // rows 1 to 3 are accepted. Without a current cell the row is -1 and nothing happens.
    const int r = gridBreekpunten->currentIndex().row();
    if (r < 1 || r > m_breekpunten.aantal())
        return;
    // A copy, so the file and line stay valid while verwijderBreekpunt changes the list.
    const ClsSjabloonDebuggerBreekpunt b = m_breekpunten[r - 1];
    verwijderBreekpunt(b.bestand, b.regel);
    zetActies();
}

void TFrmSjabloonDebugger::verwijderIdentifier() {
    const int r = gridIdentifiers->currentIndex().row();
    // The row is checked before the cell in column 1 is read as the name. When the set doesn't
    // hold that name, erase returns 0 and the grid is left as it is.
    if (r < 1 || r >= gridIdentifiers->aantalRijen() || !m_identifiers.erase(gridIdentifiers->cel(1, r)))
        return;
    vernieuwIdentifiers();
    // Moves to the row above, so pressing Delete repeatedly works upwards: from row 3 to 2, to 1,
    // and then to row 0, where the check above stops it.
    gridIdentifiers->maakRijHuidig(r - 1);
    zetActies();
}
