// The main window's group commands.
#include "mainwindow/nsGroepcommandos.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "database/ui/nsGroepenMenu.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "selection/ui/TFrmGroep.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>

namespace nsGroepcommandos {

namespace {
// The scope around the current person into the group (a new one from the dialog when groepId is
// 0), composed and shown in the groups window; the main window built again.
void voegHuidigePersoonToe(TFrmPersoon &venster, quint32 groepId) {
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    ClsDatabase *db = actieveDatabase.load();
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    // Without an open tree, a current person and the right to write, the command ends here, before
    // a dialog is shown.
    if (!selectie || !db || !db->isOpen || !model || model->persoonId == 0 || alleenLezenModus)
        return;
    // The id is copied before the dialog opens, so the condition added afterwards belongs to the
    // person the dialog was opened for.
    const quint32 persoon = model->persoonId;
    const bool nieuw = groepId == 0;
    const QString tekst = nieuw ? maakPersoonOmschrijving(*db, model->persoon, false, false) : QString();
    const auto keuze = selectie->vraagGroepSelectie(&venster, tekst, nieuw);
    if (!keuze)
        return;
    // Only a new group takes its id from the answer; for an existing group the caller's id stays
    // in force.
    if (nieuw)
        groepId = keuze->groepId;
    if (groepId == 0)
        return;
    // The condition has to be stored before the group is composed, and the group composed before
    // the window shows it.
    db->voegConditiePersoonToe(groepId, persoon, keuze->bereik);
    selectie->stelGroepSamen(*db, groepId);
    selectie->toonGroepenvenster(&venster, groepId);
    venster.bewaarVeld();
    venster.ververs(false, 1, true);
}

// The group of the selected row of the groups tab, or a cleared record.
ClsGroepRecord gekozenGroep(TFrmPersoon &venster) {
    const ClsPersoonHoofdvenster *model = huidigPersoonModel;
    auto *grid = venster.findChild<ClsHtmlGrid *>(QStringLiteral("GrdGroep"));
    // A missing grid gives -1, just as a grid without a current row does, so one test below covers
    // both.
    const int rij = grid ? grid->currentIndex().row() : -1;
    if (!model || rij < 0 || size_t(rij) >= model->groepen.size())
        return {};
    // The grid's row number is used as the index into the model's list, so the groups tab must
    // show its rows in the order of model->groepen.
    return model->groepen[size_t(rij)];
}
} // namespace

void voegToeAanNieuweGroep(TFrmPersoon &venster) {
    voegHuidigePersoonToe(venster, 0);
}

void voegToeAanBestaandeGroep(TFrmPersoon &venster, quint32 groepId) {
    // An id of 0 is refused here because voegHuidigePersoonToe would take it as the request for a
    // new group.
    if (groepId != 0)
        voegHuidigePersoonToe(venster, groepId);
}

bool kanGroepVernieuwen(TFrmPersoon &venster) {
    return gekozenGroep(venster).isVerouderd();
}

void vernieuwGroep(TFrmPersoon &venster) {
    // The record is a copy, so its id stays usable when the refresh at the end changes the model's
    // list. With no row selected it is the cleared record, whose id of 0 ends the command.
    const ClsGroepRecord groep = gekozenGroep(venster);
    if (groep.id == 0)
        return;
    TFrmGroep *groepen = nsGroepenvensters::toon(&venster, groep.id);
    // The group is recomputed before the groups window reads its list again, and the main window
    // follows last.
    groepen->herberekenGroep(groep.id);
    groepen->leesGroepen(groep.id);
    venster.bewaarVeld();
    venster.ververs(false, 1, true);
}

void installeer(TFrmPersoon &venster) {
    // The action is a child of the window, so a second call finds it and adds no double menu items
    // or connections.
    if (venster.findChild<QAction *>(QStringLiteral("ActVensterGroep")))
        return;
    auto *groepen = new QAction(QStringLiteral("Groepen..."), &venster);
    groepen->setObjectName(QStringLiteral("ActVensterGroep"));
    groepen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    // The hook and the database are looked up at each trigger, so a tree opened after the
    // installation is found too. The window is the context of the connection, which therefore ends
    // with it.
    QObject::connect(groepen, &QAction::triggered, &venster, [&venster] {
        IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
        ClsDatabase *db = actieveDatabase.load();
        if (selectie && db && db->isOpen)
            selectie->toonGroepenvenster(&venster, 0);
    });
    // Attached to the window itself, the action keeps its shortcut even when the menu or the tool
    // bar below is not found.
    venster.addAction(groepen);
    if (auto *menu = venster.findChild<QMenu *>(QStringLiteral("MenuVenster")))
        menu->addAction(groepen);
    if (auto *balk = venster.findChild<QToolBar *>(QStringLiteral("TBVenster"))) {
        auto *knop = new QToolButton(balk);
        knop->setObjectName(QStringLiteral("ButGroep"));
        knop->setDefaultAction(groepen);
        balk->addWidget(knop);
    }

    // Made outside the menu branch below, because the popup of the groups tab passes its own item
    // on to this action.
    auto *nieuw = new QAction(QStringLiteral("Toevoegen aan nieuwe groep..."), &venster);
    nieuw->setObjectName(QStringLiteral("MitSelectieAanNieuweGroep"));
    QObject::connect(nieuw, &QAction::triggered, &venster, [&venster] { voegToeAanNieuweGroep(venster); });
    // The existing manual groups, refilled each time the menu opens.
    const auto bestaande = [&venster](QMenu *menu) {
        // The menu pointer is captured by value, as the parameter is gone by the time the menu
        // opens.
        QObject::connect(menu, &QMenu::aboutToShow, menu, [&venster, menu] {
            if (ClsDatabase *db = actieveDatabase.load(); db && db->isOpen)
                nsGroepenMenu::vulGroepenMenu(*db, *menu, [&venster](quint32 id) { voegToeAanBestaandeGroep(venster, id); });
        });
    };
    if (auto *persoon = venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"))) {
        QMenu *groep = persoon->addMenu(QStringLiteral("Groep"));
        groep->setObjectName(QStringLiteral("MitGroep"));
        groep->addAction(nieuw);
        QMenu *bestaand = groep->addMenu(QStringLiteral("Toevoegen aan bestaande groep"));
        bestaand->setObjectName(QStringLiteral("MitSelectieAanBestaandeGroep"));
        bestaande(bestaand);
        // Opening the person menu already fills this submenu two levels down; its own opening then
        // fills it once more.
        QObject::connect(persoon, &QMenu::aboutToShow, bestaand, [bestaand] { emit bestaand->aboutToShow(); });
    }

    // The popup of the groups tab.
    auto *pup = new QMenu(&venster);
    pup->setObjectName(QStringLiteral("PupGroep"));
    QAction *pupNieuw = pup->addAction(QStringLiteral("Persoon toevoegen aan nieuwe groep..."));
    pupNieuw->setObjectName(QStringLiteral("MitToevoegenGroepNieuw"));
    QObject::connect(pupNieuw, &QAction::triggered, nieuw, &QAction::trigger);
    QMenu *pupBestaand = pup->addMenu(QStringLiteral("Persoon toevoegen aan bestaande groep"));
    pupBestaand->setObjectName(QStringLiteral("MitToevoegenGroepBestaand"));
    bestaande(pupBestaand);
    QAction *verversen = pup->addAction(QStringLiteral("Groep vernieuwen"));
    verversen->setObjectName(QStringLiteral("MitGroepVerversen"));
    QObject::connect(verversen, &QAction::triggered, &venster, [&venster] { vernieuwGroep(venster); });
    QObject::connect(pup, &QMenu::aboutToShow, pup, [&venster, pupBestaand, verversen] {
        emit pupBestaand->aboutToShow();
        // Judged anew at each opening, from the row that is current at that moment.
        verversen->setEnabled(kanGroepVernieuwen(venster));
    });
    if (auto *grid = venster.findChild<ClsHtmlGrid *>(QStringLiteral("GrdGroep"))) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(grid, &QWidget::customContextMenuRequested, pup,
                         [grid, pup](const QPoint &plek) {
                             // The clicked row becomes current before the popup opens, since the
                             // popup's enabled state and vernieuwGroep both go by the current row.
                             // A click beside the rows gives -1 and leaves the current row as it
                             // was.
                             if (const int rij = grid->indexAt(plek).row(); rij >= 0)
                                 grid->maakRijHuidig(rij);
                             // The position is in the coordinates of the viewport, not of the
                             // grid, so it is mapped from there.
                             pup->popup(grid->viewport()->mapToGlobal(plek));
                         });
    }
}
} // namespace nsGroepcommandos
