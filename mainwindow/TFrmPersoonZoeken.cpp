// "Zoeken...": the whole tree searched with one selection rule, the hits in a result window.
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/core/nsStamboomZoeken.h"

#include "database/ClsDatabase.h"
#include "foundation/Vragen.h"
#include "foundation/ui/TFrmVensters.h"
#include "selection/ConditieOmschrijving.h"
#include "selection/ui/TDlgSelectie.h"
#include "windows/ui/TFrmZoekresultaat.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

void TFrmPersoon::bouwZoekcommando() {
    QAction *zoeken =
        actie("ActStamboomZoeken", QStringLiteral("Zoeken..."), &TFrmPersoon::ActStamboomZoekenExecute);
    addAction(zoeken);
    if (auto *stamboom = findChild<QMenu *>(QStringLiteral("MenuStamboom")))
        stamboom->addAction(menuitem(zoeken, "MenuStamboomZoek", zoeken->text()));
    if (auto *balk = findChild<QToolBar *>(QStringLiteral("TBZoek"))) {
        auto *knop = new QToolButton(balk);
        knop->setObjectName(QStringLiteral("ButZoek"));
        knop->setDefaultAction(zoeken);
        balk->addWidget(knop);
    }
}

void TFrmPersoon::ActStamboomZoekenExecute() {
    ClsDatabase *db = m_stamboom.get();
    {
        // Before the first open the criterion holds no subject yet: the editor starts empty.
        std::unique_ptr<TDlgSelectie> dialoog = zoekcriterium.onderwerp == 0
                                                    ? std::make_unique<TDlgSelectie>(this)
                                                    : std::make_unique<TDlgSelectie>(this, zoekcriterium);
        // The dialog runs its own event loop: the tree may have gone meanwhile.
        if (dialoog->ShowModal() != nsModaal::OK || m_stamboom.get() != db || !db || !db->isOpen ||
            db->personenlijst.aantal() == 0)
            return;
        zoekcriterium = dialoog->regel;
    }
    // The dialog's last paint and the like; no input, so the tree stays as the rule saw it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_stamboom.get() != db || !db->isOpen)
        return;
    const ClsConditieRegel regel = zoekcriterium;
    const std::vector<ClsPersoon> treffers = nsStamboomZoeken::zoek(*db, regel);
    if (treffers.empty()) {
        toonInformatie(nsStamboomZoeken::geenTreffersTekst(regel));
        return;
    }
    auto *venster = new TFrmZoekresultaat(this, omschrijving(regel));
    venster->zetRegel(regel);
    venster->zetPersonen(treffers);
    // The window list stays on top: under it the result's title and its group button would be hidden.
    if (FrmVensters)
        FrmVensters->plaatsErnaast(venster);
    venster->show();
}
