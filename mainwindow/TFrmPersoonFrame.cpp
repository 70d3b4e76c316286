// The frame of the main window: menu, tool bars, the panels of the person display, the editor
// pages and the status bar, each named as the rest of the program finds it.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/ClsBladwijzerTabbalk.h"
#include "mainwindow/nsGaNaarKnoppen.h"
#include "platform/ui/ClsSchuiftabbladen.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A status-bar panel of a set width that gives way when the window is narrower than the panels,
// so that the bar never holds the window wider than a small screen.
class ClsStatuspaneel : public QLabel {
public:
    ClsStatuspaneel(int breedte, QWidget *ouder) : QLabel(ouder), m_breedte(breedte) {}
    // At least m_breedte wide, wider when the text needs it: a 200-pixel panel whose text takes
    // 260 asks for 260, with a short text it asks for 200.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(QSize(m_breedte, 0)); }
    QSize minimumSizeHint() const override {
        const QSize minimum = QLabel::minimumSizeHint();
        // A plain QLabel would insist on its whole text. Here the least width is capped at
        // m_breedte: with 200 set, a text of 260 gives 200 and a text of 80 gives 80, so a long
        // text can't push the window wider.
        return {std::min(minimum.width(), m_breedte), minimum.height()};
    }

private:
    int m_breedte;
};

// A named panel placed in the parent's layout.
QFrame *paneel(QWidget *ouder, const char *naam, bool verticaal = true) {
    auto *p = new QFrame(ouder);
    p->setObjectName(QString::fromLatin1(naam));
    // A new layout given the panel as parent installs itself there, so p->layout() below is never
    // null and child panels can be added straight away.
    if (verticaal)
        new QVBoxLayout(p);
    else
        new QHBoxLayout(p);
    p->layout()->setContentsMargins(0, 0, 0, 0);
    // With a null parent the panel stays loose: the caller must hand it to a splitter or layout,
    // which then becomes its owner.
    if (ouder && ouder->layout())
        ouder->layout()->addWidget(p);
    return p;
}
// Like paneel, but without a layout of its own: a QSplitter places its children itself, in the
// order in which addWidget gets them.
QSplitter *splitter(QWidget *ouder, const char *naam, Qt::Orientation richting) {
    auto *s = new QSplitter(richting, ouder);
    s->setObjectName(QString::fromLatin1(naam));
    if (ouder && ouder->layout())
        ouder->layout()->addWidget(s);
    return s;
}
// Appends a page with its own vertical layout, so that paneel can fill it. The order of the calls
// decides the tab index, which other code may use as a number.
QWidget *pagina(QTabWidget *paginas, const char *naam, const QString &titel) {
    auto *p = new QWidget;
    p->setObjectName(QString::fromLatin1(naam));
    new QVBoxLayout(p);
    paginas->addTab(p, titel);
    return p;
}
} // namespace

// The action is a child of the window under the given name, so that findChild can fetch it later.
// A null handler leaves it without a slot, for an item that is connected elsewhere or only shows a
// text.
QAction *TFrmPersoon::actie(const char *naam, const QString &tekst, void (TFrmPersoon::*handler)()) {
    auto *a = new QAction(tekst, this);
    a->setObjectName(QString::fromLatin1(naam));
    if (handler)
        connect(a, &QAction::triggered, this, handler);
    return a;
}

// Makes a second action for the menu that carries its own name and caption but runs the original:
// a click triggers the original, and staatVoor keeps the state of the two alike.
QAction *TFrmPersoon::menuitem(QAction *actie, const char *naam, const QString &tekst) {
    auto *item = new QAction(tekst, this);
    item->setObjectName(QString::fromLatin1(naam));
    connect(item, &QAction::triggered, actie, &QAction::trigger);
    staatVoor(item, actie);
    return item;
}

// Lets item follow the enabled and visible state of actie and moves the shortcut of actie to item.
// Two enabled actions with the same key in one window make that key ambiguous in Qt, and then
// neither is triggered; so only one of them may hold it.
void TFrmPersoon::staatVoor(QAction *item, QAction *actie) {
    // Set on an item that got its key from the action, not one of its own.
    static constexpr const char *kOvergenomen = "kwToetsVanOpdracht";
    const auto volg = [item, actie] {
        item->setEnabled(actie->isEnabled());
        item->setVisible(actie->isVisible());
        // No key on the action means none was set or it has already moved. The item's key must
        // stay as it is, or clearing the action below would at once wipe the key just taken over.
        if (actie->shortcut().isEmpty())
            return;
        // An item with a key of its own keeps it; a key taken over earlier may be replaced. If the
        // action gets Ctrl+K and later Ctrl+L, the item follows both times thanks to the property;
        // an item that began with F5 stays on F5, and the action still loses its key.
        if (item->shortcut().isEmpty() || item->property(kOvergenomen).toBool()) {
            item->setShortcut(actie->shortcut());
            item->setShortcutContext(actie->shortcutContext());
            item->setProperty(kOvergenomen, true);
        }
        actie->setShortcut(QKeySequence()); // changes the action again, with nothing left to move
    };
    // With item as the context object the connection ends when item is destroyed, so volg doesn't
    // run with a dangling item.
    connect(actie, &QAction::changed, item, volg);
    // The signal reports later changes only, so the present state is copied once here.
    volg();
}

// Must run before bouwWerkbalken, which looks up the actions made here by name, and before the
// command builders, which add to these menus.
void TFrmPersoon::bouwMenu(QMenuBar *menu) {
    QMenu *bestand = menu->addMenu(QStringLiteral("&Bestand"));
    bestand->setObjectName(QStringLiteral("MenuBestand"));
    QAction *open = actie("ActBestandOpen", QStringLiteral("Open..."), &TFrmPersoon::MenuBestandOpenClick);
    open->setToolTip(QStringLiteral("Open stamboom..."));
    bestand->addAction(open);
    bestand->addAction(actie("ActBestandSave", QStringLiteral("Opslaan"), &TFrmPersoon::MitOpslaanClick));
    bestand->addAction(
        actie("menuBestandSluiten", QStringLiteral("Sluiten"), &TFrmPersoon::menuBestandSluitenClick));
    bestand->addSeparator();
    QAction *instellingen =
        actie("ActBestandInstellingen", QStringLiteral("Instellingen..."), &TFrmPersoon::MitVoorkeurenClick);
    // Its 23-pixel tool button has room for a picture only, not for the caption.
    instellingen->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The action itself goes on the window and on the tool button ButInstellingen; the menu gets a
    // separate item with its own name, tied to it by menuitem.
    addAction(instellingen);
    bestand->addAction(menuitem(instellingen, "MenuBestandInstellingen", instellingen->text()));
    bestand->addSeparator();
    QAction *afsluiten =
        actie("ActBestandAfsluiten", QStringLiteral("Afsluiten"), &TFrmPersoon::MenuBestandAfsluitenClick);
    afsluiten->setToolTip(QStringLiteral("Programma afsluiten"));
    bestand->addAction(afsluiten);

    QMenu *bewerken = menu->addMenu(QStringLiteral("Be&werken"));
    bewerken->setObjectName(QStringLiteral("MenuBewerken"));
    bouwBewerkenMenu(bewerken);

    QMenu *venster = menu->addMenu(QStringLiteral("&Tonen"));
    venster->setObjectName(QStringLiteral("MenuVenster"));
    venster->addAction(
        actie("ActVensterKalender", QStringLiteral("Kalender..."), &TFrmPersoon::Kalender1Click));
    venster->addAction(actie("ActVensterPersonenlijst", QStringLiteral("Personenlijst..."),
                             &TFrmPersoon::MenuVensterPersonenlijstClick));

    QMenu *taal = menu->addMenu(QStringLiteral("Taal"));
    taal->setObjectName(QStringLiteral("MenuTaal"));
    // A menu in a bar is shown or hidden through its menuAction; hiding the QMenu would only close
    // its popup.
    taal->menuAction()->setVisible(false);
    QAction *versie = actie("MenuVersieaanduiding", QString(), nullptr);
    versie->setVisible(false);
    menu->addAction(versie);
    menu->addAction(actie("MenuDoneer", QStringLiteral("€ Doneer!"), nullptr));
}

// Expects houder to have a QVBoxLayout (the cast below isn't checked) that is still empty:
// zetStandaardformaat finds the row of bars again as the first item of that layout.
void TFrmPersoon::bouwWerkbalken(QWidget *houder) {
    auto *rij = new QHBoxLayout;
    rij->setContentsMargins(0, 0, 0, 0);
    // The bars draw their own handles and edges; a gap between them would cost the row's minimum
    // width (which must fit a 1024-pixel screen) eight gaps.
    rij->setSpacing(0);
    static_cast<QVBoxLayout *>(houder->layout())->addLayout(rij);
    auto balk = [&](const char *naam) {
        auto *b = new QToolBar(houder);
        b->setObjectName(QString::fromLatin1(naam));
        rij->addWidget(b);
        return b;
    };
    // Without a default action the button is bare, with only a name, and gets its look and click
    // elsewhere. With one it takes text, icon, tool tip and state from the action.
    auto knop = [](QToolBar *b, const char *naam, QAction *standaard = nullptr) {
        auto *k = new QToolButton(b);
        k->setObjectName(QString::fromLatin1(naam));
        if (standaard)
            k->setDefaultAction(standaard);
        b->addWidget(k);
        return k;
    };
    QToolBar *bestand = balk("TBBestand");
    // The File buttons never fold away into the overflow: the other bars give way first.
    bestand->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // findChild gives null when bouwMenu hasn't made the action yet, and the button would then
    // silently stay bare.
    QToolButton *open = knop(bestand, "ButOpen", findChild<QAction *>(QStringLiteral("ActBestandOpen")));
    m_pupBestandenlijst = new QMenu(this);
    m_pupBestandenlijst->setObjectName(QStringLiteral("PupBestandenlijst"));
    connect(m_pupBestandenlijst, &QMenu::aboutToShow, this, &TFrmPersoon::PupBestandenlijstPopup);
    open->setMenu(m_pupBestandenlijst);
    // The button itself opens the dialog; only the arrow beside it shows the list, for which
    // PupBestandenlijstPopup runs just before it appears.
    open->setPopupMode(QToolButton::MenuButtonPopup);
    knop(bestand, "butBestandBewaren", findChild<QAction *>(QStringLiteral("ActBestandSave")));
    balk("TBGoto");
    QToolBar *familie = balk("TBFamilie");
    for (const char *naam :
         {"ButGotoMoeder", "ButGotoVader", "ButGotoGezin", "ButGotoPartner", "ButGotoKind"}) {
        QToolButton *k = knop(familie, naam);
        k->setFixedWidth(23);
        nsGaNaarKnoppen::kleedAan(k);
    }
    // Five buttons of 23 pixels take 115 of these 118; a sixth button or a wider one needs a
    // larger width here, or it lands in the overflow.
    familie->setFixedWidth(118);
    balk("TBOverzicht");
    balk("TBZoek");
    balk("TBPersoon");
    QToolBar *extra = balk("TBExtra");
    knop(extra, "ButInstellingen", findChild<QAction *>(QStringLiteral("ActBestandInstellingen")))
        ->setFixedWidth(23);
    auto *profielen = new QMenu(this);
    profielen->setObjectName(QStringLiteral("PupIniFile"));
    extra->setFixedWidth(54);
    balk("TBVenster");
    balk("TBHelp");
    // The stretch stays the last item of the row and keeps the bars to the left. Code that
    // reorders the bars must insert them before it.
    rij->addStretch();
}

QWidget *TFrmPersoon::bouwPaginas() {
    // Its tabs need more than a window of the default width gives them: they scroll.
    PageMain = new ClsSchuiftabbladen;
    PageMain->setObjectName(QStringLiteral("PageMain"));
    // The pages count from 0 in the order below, from TabPersoon at 0 to TabOnlineInformatie at 9.
    // pasInstellingenToe shows or hides the last one by that number, so a page added or moved here
    // changes it there too.
    QWidget *persoon = pagina(PageMain, "TabPersoon", QStringLiteral("Persoon"));
    QSplitter *persoonSplit = splitter(persoon, "spliPersoonBottom", Qt::Vertical);
    // Panels meant for a splitter are made without a parent; addWidget of the splitter takes them
    // over, left to right or top to bottom in the order of the calls.
    auto *chronoEnMat = paneel(nullptr, "pnlChronologieEnMateriaal", false);
    persoonSplit->addWidget(chronoEnMat);
    QSplitter *cm = splitter(chronoEnMat, "SplitterChronologieEnMateriaal", Qt::Horizontal);
    cm->addWidget(paneel(nullptr, "pnlChronologie"));
    cm->addWidget(paneel(nullptr, "pnlMateriaal"));
    persoonSplit->addWidget(paneel(nullptr, "pnlPersoonBottom"));
    // The life course and the upper panels keep their stored sizes when the window changes size;
    // the media and the note take the rest.
    cm->setStretchFactor(1, 1);
    persoonSplit->setStretchFactor(1, 1);

    QWidget *geboorte = pagina(PageMain, "TabGeboorte", QStringLiteral("Geboorte"));
    paneel(geboorte, "pnlGeboorteTop");
    paneel(geboorte, "pnlGeboorteGetuigen");

    QWidget *huwelijk = pagina(PageMain, "TabPersHuwelijk", QStringLiteral("Huwelijk"));
    QFrame *huwTop = paneel(huwelijk, "PnlTabHuwelijk");
    auto *subpaginas = new QTabWidget(huwTop);
    subpaginas->setObjectName(QStringLiteral("PageHuwelijk"));
    huwTop->layout()->addWidget(subpaginas);
    pagina(subpaginas, "TabTHHOndertrouw", QStringLiteral("Ondertrouw"));
    pagina(subpaginas, "TabTHHKHuwelijk", QStringLiteral("Kerkelijk huwelijk"));
    pagina(subpaginas, "TabTHHOntbintenis", QStringLiteral("Beëindiging"));
    paneel(huwelijk, "pnlHuwelijkGetuigen");

    QWidget *overlijden = pagina(PageMain, "TabOverlijden", QStringLiteral("Overlijden"));
    paneel(overlijden, "pnlOverlijdenTop");
    paneel(overlijden, "pnlOverlijdenGetuigen");

    QWidget *feiten = pagina(PageMain, "TabFeit", QStringLiteral("Feiten"));
    QFrame *feit = paneel(feiten, "pnlFeitFeit");
    paneel(feit, "PnlFeitGrid");
    paneel(feiten, "pnlFeitGetuige");

    QWidget *verwanten = pagina(PageMain, "TabSheet1", QStringLiteral("Verwanten"));
    paneel(verwanten, "Panel3");
    QFrame *lijn = paneel(verwanten, "PnlVerwantschap", false);
    QSplitter *lijnSplit = splitter(lijn, "SplitterVerwantschap", Qt::Horizontal);
    lijnSplit->addWidget(paneel(nullptr, "PnlVerwantschapLeft"));
    lijnSplit->addWidget(paneel(nullptr, "PnlVerwantschapRight"));
    lijnSplit->setStretchFactor(1, 1);

    QWidget *groepen = pagina(PageMain, "TabGroep", QStringLiteral("Groepen"));
    paneel(groepen, "pnlGroep");
    paneel(groepen, "pnlGroepPersonen");

    pagina(PageMain, "TabDiversen", QStringLiteral("Diversen"));
    QWidget *koppelingen = pagina(PageMain, "TabKoppelingen", QStringLiteral("Koppelingen"));
    auto *memo = new QPlainTextEdit(koppelingen);
    memo->setObjectName(QStringLiteral("DebugMemo"));
    koppelingen->layout()->addWidget(memo);
    pagina(PageMain, "TabOnlineInformatie", QStringLiteral("Online informatie"));
    // Still without a parent: the layout of PnlMidden takes it over in bouwPersoonweergave.
    return PageMain;
}

// Builds the family panels on the left and the editor pages on the right of one splitter, and
// returns the whole so that bouwFrame can give it the spare width.
QWidget *TFrmPersoon::bouwPersoonweergave(QWidget *ouder) {
    QFrame *rechts = paneel(ouder, "PnlAlignRechts");
    paneel(rechts, "PnlLeftTop", false);
    QSplitter *midden = splitter(rechts, "Splitter2", Qt::Horizontal);
    QFrame *links = paneel(nullptr, "PnlLeftBottom");
    midden->addWidget(links);
    // The four family panels are stacked in this order, the same as in gezinspanelen, on which
    // dpGezinResize and the default layout rely.
    QFrame *personen = paneel(links, "PanelPersonen");
    for (const char *naam :
         {"PanelPersonenPartners", "PanelPersonenKinderen", "PanelPersonenOuders", "PanelPersonenGezin"})
        paneel(personen, naam);
    QFrame *pnlMidden = paneel(nullptr, "PnlMidden");
    midden->addWidget(pnlMidden);
    auto *bladwijzers = new ClsBladwijzerTabbalk(pnlMidden);
    bladwijzers->setObjectName(QStringLiteral("pagTabPersoon"));
    bladwijzers->hide();
    pnlMidden->layout()->addWidget(bladwijzers);
    pnlMidden->layout()->addWidget(bouwPaginas());
    return rechts;
}

// Needs the window's layout to exist and the scroll area to be in it already, since the bar is
// added at the end and so lands at the bottom.
void TFrmPersoon::bouwStatusbalk() {
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    // The set widths add up to 966 pixels, apart from the spacing between them. Each label carries
    // its name, by which findChild can reach it.
    const struct {
        const char *naam;
        int breedte;
    } panelen[] = {{"Nieuw", 300},   {"Wijzig", 200}, {"ID", 200},   {"Interactie", 50},
                   {"Progress", 50}, {"Info", 150},   {"Online", 16}};
    for (const auto &p : panelen) {
        auto *label = new ClsStatuspaneel(p.breedte, StatusBar);
        label->setObjectName(QString::fromLatin1(p.naam));
        StatusBar->addWidget(label);
    }
    auto *referentie = new QMenu(this);
    referentie->setObjectName(QStringLiteral("pupReferentie"));
    layout()->addWidget(StatusBar);
}

// The order is binding: menu before tool bars for the shared actions, work area before status bar
// for the place in the layout, and the command builders last, since they extend the finished menu.
void TFrmPersoon::bouwFrame() {
    auto *hoofd = new QVBoxLayout(this);
    hoofd->setContentsMargins(0, 0, 0, 0);
    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("Hoofdmenu"));
    hoofd->setMenuBar(menu);
    bouwMenu(menu);
    auto *balken = new QWidget(this);
    balken->setObjectName(QStringLiteral("ControlBar"));
    new QVBoxLayout(balken);
    balken->layout()->setContentsMargins(0, 0, 0, 0);
    hoofd->addWidget(balken);
    bouwWerkbalken(balken);

    // The panels need more room than a small screen has: there the work area scrolls instead of
    // holding the window larger than the screen.
    auto *schuif = new QScrollArea(this);
    schuif->setObjectName(QStringLiteral("ScrollWerkvlak"));
    schuif->setFrameShape(QFrame::NoFrame);
    // The work area grows with the window but not below the least size of its panels; from there
    // on the scroll bars appear.
    schuif->setWidgetResizable(true);
    auto *werkvlak = new QWidget;
    new QHBoxLayout(werkvlak);
    werkvlak->layout()->setContentsMargins(0, 0, 0, 0);
    // The layout is in place before this call, as QScrollArea needs to show the contents; from
    // here the scroll area owns the widget.
    schuif->setWidget(werkvlak);
    // Stretch 1 gives the work area all the height that the bars leave.
    hoofd->addWidget(schuif, 1);
    paneel(werkvlak, "PnlInvisible");
    maakPersonenlijst(paneel(werkvlak, "PnlLinks"));
    // Of the three panels side by side only this last one gets a stretch factor, so it takes the
    // width that the other two don't need.
    static_cast<QHBoxLayout *>(werkvlak->layout())->setStretchFactor(bouwPersoonweergave(werkvlak), 1);
    bouwStatusbalk();
    bouwPersoonCommandos(menu);
    bouwBestandsbeheerCommandos(menu);
    bouwGedcomCommandos();
    bouwVeiligheidskopieCommando();
    bouwStamboomzoekerCommando();
}
