// The family and witness items: the main menu's "Gezin", the popups of the family panels' headers,
// of the family grids and of the witness grids, each joined to its command and its popup state.
#include "mainwindow/ClsPersoonvensterKoppelen.h"

#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/nsKoppelOpdrachten.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace ko = nsKoppelOpdrachten;

namespace {
// Moves the items, in their order, before the item `voor` of the menu (to the end without it).
void zetVoor(QMenu *menu, QAction *voor, std::initializer_list<QAction *> items) {
    // The items already hang at the end of the menu, so each is taken out and put back before the
    // same anchor. That keeps their order: A and B moved before X give A, B, X. A null anchor
    // makes Qt append them.
    for (QAction *a : items) {
        menu->removeAction(a);
        menu->insertAction(voor, a);
    }
}
QAction *scheiding(QMenu *menu, const char *naam) {
    QAction *a = menu->addSeparator();
    // The separator gets a name so that a popup state can find it in pasToe and hide it like an
    // item.
    a->setObjectName(QString::fromLatin1(naam));
    return a;
}
QAction *vinkitem(QAction *a, bool aan) {
    a->setCheckable(true);
    a->setChecked(aan);
    return a;
}
} // namespace

QMenu *ClsPersoonvensterKoppelen::menu(const char *naam) {
    // A menu already in the window is used again with the items it holds. Otherwise a new one is
    // made as the window's child, so the result is never null and the window deletes it.
    if (auto *m = m_venster.findChild<QMenu *>(QString::fromLatin1(naam)))
        return m;
    auto *m = new QMenu(&m_venster);
    m->setObjectName(QString::fromLatin1(naam));
    return m;
}

// Adds an item whose command gets this object as its IKoppelVenster. The object name matters as
// much as the caption: pasToe finds the action by it.
QAction *ClsPersoonvensterKoppelen::item(QMenu *menu, const char *naam, const QString &tekst,
                                         void (*opdracht)(IKoppelVenster &)) {
    QAction *a = menu->addAction(tekst);
    a->setObjectName(QString::fromLatin1(naam));
    connect(a, &QAction::triggered, this, [this, opdracht] { opdracht(*this); });
    return a;
}

// The same for a command that takes a number. The number is fixed when the item is made and
// travels in the lambda, so a later change of the Tag property does not alter what the command
// gets.
QAction *ClsPersoonvensterKoppelen::item(QMenu *menu, const char *naam, const QString &tekst, qint32 tag,
                                         void (*opdracht)(IKoppelVenster &, qint32)) {
    QAction *a = menu->addAction(tekst);
    a->setObjectName(QString::fromLatin1(naam));
    a->setProperty("Tag", tag);
    connect(a, &QAction::triggered, this, [this, opdracht, tag] { opdracht(*this, tag); });
    return a;
}

QAction *ClsPersoonvensterKoppelen::rijItem(QMenu *menu, const char *naam, const QString &tekst, const char *grid,
                                            void (*opdracht)(IKoppelVenster &, qint32)) {
    QAction *a = menu->addAction(tekst);
    a->setObjectName(QString::fromLatin1(naam));
    const QString gridnaam = QString::fromLatin1(grid);
    // The row is read when the item is clicked, not when the menu is built, so the command works
    // on the selection of that moment. Without a current row it gets 0, as huidigeRij gives.
    connect(a, &QAction::triggered, this, [this, opdracht, gridnaam] { opdracht(*this, huidigeRij(gridnaam)); });
    return a;
}

void ClsPersoonvensterKoppelen::bouwGezinsmenu() {
    // The whole submenu hangs under this menu; when the window has none, nothing is made here and
    // the popups are still built.
    QMenu *persoon = m_venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"));
    if (!persoon)
        return;
    QMenu *gezin = persoon->addMenu(QStringLiteral("Gezin"));
    gezin->setObjectName(QStringLiteral("Gezin1"));
    QMenu *koppelen = gezin->addMenu(QStringLiteral("Gezin koppelen"));
    koppelen->setObjectName(QStringLiteral("MenuGezinToevoegen"));
    // The number tells the shared command which item was chosen: 1 for Vader and Zoon, 0 for
    // Moeder and Dochter, 2 for the neutral Ouder and Kind.
    item(koppelen, "GezinToevoegenOuder", QStringLiteral("Ouder..."), 2, ko::Oudertoevoegen1Click);
    item(koppelen, "Vader1", QStringLiteral("Vader..."), 1, ko::Oudertoevoegen1Click);
    item(koppelen, "Moeder1", QStringLiteral("Moeder..."), 0, ko::Oudertoevoegen1Click);
    koppelen->addSeparator();
    item(koppelen, "MenuGezinToevoegenPartner", QStringLiteral("Partner..."), ko::RelatieNieuwClick);
    koppelen->addSeparator();
    item(koppelen, "MenuGezinToevoegenKind", QStringLiteral("Kind..."), 2, ko::KindNieuwClick);
    item(koppelen, "Zoon1", QStringLiteral("Zoon..."), 1, ko::KindNieuwClick);
    item(koppelen, "Dochter2", QStringLiteral("Dochter..."), 0, ko::KindNieuwClick);

    QMenu *ontkoppelen = gezin->addMenu(QStringLiteral("Gezin ontkoppelen"));
    ontkoppelen->setObjectName(QStringLiteral("MenuGezinVerwijderen"));
    // Parent and child are unlinked by the current row of their grid, so these are row items; the
    // partner command takes no row.
    QAction *ouder =
        rijItem(ontkoppelen, "MenuGezinVerwijderenOuder", QStringLiteral("Ouder"), "GrdOuder", ko::Ouderverwijderen1Click);
    QAction *partner =
        item(ontkoppelen, "MenuGezinVerwijderenPartner", QStringLiteral("Partner"), ko::RelatieVerwijderenClick);
    QAction *kind =
        rijItem(ontkoppelen, "MenuGezinVerwijderenKind", QStringLiteral("Kind"), "GrdKind", ko::KindVerwijderenClick);
    // The popups hide these items for an empty list; here the menu state alone decides.
    connect(ontkoppelen, &QMenu::aboutToShow, this, [ouder, partner, kind] {
        // Runs at each opening, so an item hidden earlier comes back before the menu is seen.
        for (QAction *a : {ouder, partner, kind})
            a->setVisible(true);
    });
}

// Fills the popups of the three panel headers. Their states are worked out at aboutToShow and not
// here, because the selected row and the person change after the menus are built.
void ClsPersoonvensterKoppelen::bouwKopmenus() {
    QMenu *ouderKop = menu("PupOuderKop");
    // The neutral item passes 4 here, while the one in the main menu passes 2 to the same command,
    // so the two numbers cannot be swapped freely.
    item(ouderKop, "MenuItem10", QStringLiteral("Ouder koppelen..."), 4, ko::Oudertoevoegen1Click);
    item(ouderKop, "MenuItem14", QStringLiteral("Vader koppelen..."), 1, ko::Oudertoevoegen1Click);
    item(ouderKop, "MenuItem15", QStringLiteral("Moeder koppelen..."), 0, ko::Oudertoevoegen1Click);
    connect(ouderKop, &QMenu::aboutToShow, this, [this] { pasToe(ko::pupOuderPopup(huidigeRij(u"GrdOuder"_qs))); });
    verbindKopmenu("PanelPersonenOudersKop", ouderKop);

    QMenu *kindKop = menu("PupKindKop");
    // The anchor for the new items: they go above this flag item, and the sort items made
    // afterwards land below it. If it is not found, zetVoor leaves them at the end, still in
    // order.
    QAction *kinderloos = m_venster.findChild<QAction *>(QStringLiteral("_CHILLESS"));
    // The braces are evaluated from left to right, so the items are made in the order written and
    // zetVoor keeps that order.
    zetVoor(kindKop, kinderloos,
            {item(kindKop, "KindNieuw", QStringLiteral("Kind koppelen..."), 2, ko::KindNieuwClick),
             item(kindKop, "Zoontoevoegen1", QStringLiteral("Zoon koppelen..."), 1, ko::KindNieuwClick),
             item(kindKop, "Dochter1", QStringLiteral("Dochter koppelen..."), 0, ko::KindNieuwClick),
             scheiding(kindKop, "MenuItem8")});
    // The ticks set here, automatic on and manual off, are starting values; when the popup opens,
    // pasToe puts the state's tick on each item the state names.
    vinkitem(item(kindKop, "MitKindAutomatisch", QStringLiteral("Automatisch sorteren"), ko::MitKindAutomatischClick),
             true);
    vinkitem(item(kindKop, "MitKindHandmatig", QStringLiteral("Handmatig sorteren"), ko::MitKindHandmatigClick), false);
    connect(kindKop, &QMenu::aboutToShow, this, [this] { pasToe(ko::PupKindPopup(huidigeRij(u"GrdKind"_qs))); });
    verbindKopmenu("PanelPersonenKinderenKop", kindKop);

    QMenu *partnerKop = menu("PupPartnerKop");
    QAction *ongehuwd = m_venster.findChild<QAction *>(QStringLiteral("_RELALESS"));
    zetVoor(partnerKop, ongehuwd,
            {item(partnerKop, "RelatieNieuw", QStringLiteral("Partner koppelen..."), ko::RelatieNieuwClick),
             scheiding(partnerKop, "MenuItem12")});
    vinkitem(item(partnerKop, "MitPartnerAutomatisch", QStringLiteral("Automatisch sorteren"),
                  ko::MitPartnerAutomatischClick),
             true);
    vinkitem(item(partnerKop, "MitPartnerHandmatig", QStringLiteral("Handmatig sorteren"), ko::MitPartnerHandmatigClick),
             false);
    // The partner state needs no row, unlike those for parents and children.
    connect(partnerKop, &QMenu::aboutToShow, this, [this] { pasToe(ko::PupPartnerPopup()); });
    verbindKopmenu("PanelPersonenPartnersKop", partnerKop);
}

void ClsPersoonvensterKoppelen::verbindKopmenu(const char *kop, QMenu *menu) {
    auto *label = m_venster.findChild<QLabel *>(QString::fromLatin1(kop));
    // A header that is not in the window only loses its right click; the menu itself remains.
    if (!label)
        return;
    // Without this policy Qt does not send customContextMenuRequested and the popup would never
    // open.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QWidget::customContextMenuRequested, menu,
            [label, menu](const QPoint &punt) { menu->popup(label->mapToGlobal(punt)); });
}

void ClsPersoonvensterKoppelen::bouwGridmenus() {
    // The family grids' right click shows these (with the unlink caption of the row's person).
    QMenu *ouder = menu("pupOuder");
    rijItem(ouder, "Ouderverwijderen1", QString(), "GrdOuder", ko::Ouderverwijderen1Click);
    // Uses the same state function as the parents header, so one state covers the items of both
    // menus; pasToe skips names it cannot find.
    connect(ouder, &QMenu::aboutToShow, this, [this] { pasToe(ko::pupOuderPopup(huidigeRij(u"GrdOuder"_qs))); });

    QMenu *kind = menu("PupKind");
    rijItem(kind, "KindVerwijderen", QString(), "GrdKind", ko::KindVerwijderenClick);
    scheiding(kind, "N6");
    // The four move items pass the row of GrdKind to their commands, while the partner moves
    // further down pass none.
    rijItem(kind, "MitKindBovenaan", QStringLiteral("Bovenaan"), "GrdKind", ko::MitKindBovenaanClick);
    rijItem(kind, "MitKindNaarboven", QStringLiteral("Naar boven"), "GrdKind", ko::MitKindNaarbovenClick);
    rijItem(kind, "MitKindNaaronderen", QStringLiteral("Naar onderen"), "GrdKind", ko::MitKindNaaronderenClick);
    rijItem(kind, "MitKindOnderaan", QStringLiteral("Onderaan"), "GrdKind", ko::MitKindOnderaanClick);
    connect(kind, &QMenu::aboutToShow, this, [this] { pasToe(ko::PupKindPopup(huidigeRij(u"GrdKind"_qs))); });

    QMenu *partner = menu("PupPartner");
    // Read before anything is added, so it is the first item the menu already had, or null for an
    // empty menu.
    QAction *eerste = partner->actions().value(0);
    QAction *verwijderen = item(partner, "RelatieVerwijderen", QString(), ko::RelatieVerwijderenClick);
    QAction *na = partner->addSeparator();
    // The unlink item and its line go to the top. A menu holding A and B becomes unlink, line, A,
    // B, and the next separator and the moves follow below. With a null anchor they simply stay
    // first.
    zetVoor(partner, eerste, {verwijderen, na});
    partner->addSeparator();
    item(partner, "MitPartnerBovenaan", QStringLiteral("Bovenaan"), ko::MitPartnerBovenaanClick);
    item(partner, "MitPartnerNaarboven", QStringLiteral("Naar boven"), ko::MitPartnerNaarbovenClick);
    item(partner, "MitPartnerNaaronderen", QStringLiteral("Naar onderen"), ko::MitPartnerNaaronderenClick);
    item(partner, "MitPartnerOnderaan", QStringLiteral("Onderaan"), ko::MitPartnerOnderaanClick);
    connect(partner, &QMenu::aboutToShow, this, [this] { pasToe(ko::PupPartnerPopup()); });
}

void ClsPersoonvensterKoppelen::bouwGetuigenmenus() {
    // One table row for each witness grid. The order of the fields carries the meaning: nieuw
    // belongs to koppel and verwijder to ontkoppel, and both item names must match those in the
    // state that staat returns, or pasToe will not reach them.
    const struct {
        const char *popup, *grid, *nieuw, *verwijder;
        void (*koppel)(IKoppelVenster &);
        void (*ontkoppel)(IKoppelVenster &, qint32);
        ClsPopupStaat (*staat)(qint32);
    } getuigen[] = {
        {"PupGebGetuigen", "GrdGetuigen", "GetuigeGNieuw", "GetuigeGVerwijderen", ko::GetuigeGNieuwClick,
         ko::GetuigeGVerwijderenClick, ko::PupGebGetuigenPopup},
        {"PupHuwGetuigen", "GrdHuwGetuigen", "GetuigeHNieuw", "GetuigeHVerwijderen", ko::GetuigeHNieuwClick,
         ko::GetuigeHVerwijderenClick, ko::PupHuwGetuigenPopup},
        {"PupOvlGetuigen", "GrdOvlGetuigen", "MenuItem4", "OvlGVerwijderen", ko::GetuigeOvlNieuwClick,
         ko::GetuigeOvlVerwijderenClick, ko::PupOvlGetuigenPopup},
    };
    for (const auto &g : getuigen) {
        QMenu *popup = menu(g.popup);
        // Linking needs no row; unlinking gets the row that is current in this grid when the item
        // is clicked.
        item(popup, g.nieuw, QStringLiteral("Getuige koppelen"), g.koppel);
        rijItem(popup, g.verwijder, QStringLiteral("Getuige ontkoppelen"), g.grid, g.ontkoppel);
        const QString grid = QString::fromLatin1(g.grid);
        // The table is gone once this method returns, so the lambda takes its own copies of the
        // grid name and the function pointer; a reference to g would dangle by the time the popup
        // opens.
        connect(popup, &QMenu::aboutToShow, this, [this, grid, staat = g.staat] { pasToe(staat(huidigeRij(grid))); });
        verbindGetuigengrid(g.grid, popup);
    }
}

// Joins the right click of a witness grid to its popup; without the grid the menu exists but
// nothing opens it.
void ClsPersoonvensterKoppelen::verbindGetuigengrid(const char *naam, QMenu *menu) {
    ClsHtmlGrid *grid = m_persoonvenster.grid(naam);
    if (!grid)
        return;
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, menu, [grid, menu](const QPoint &punt) {
        // A right click selects the row under the pointer first.
        if (const int rij = grid->indexAt(punt).row(); rij >= 0)
            grid->maakRijHuidig(rij);
        // Opened only after the row has been made current, because aboutToShow reads that row for
        // the state. A click below the last row finds no row and keeps the earlier one. For a
        // scrolling view Qt gives the point in viewport coordinates, so it is mapped from the
        // viewport.
        menu->popup(grid->viewport()->mapToGlobal(punt));
    });
}
