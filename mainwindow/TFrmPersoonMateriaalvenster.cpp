// The main window and the media window: the command "Materiaal..." and what the media window asks of
// the main window (its current file, going to a person with a file).
#include "mainwindow/TFrmPersoon.h"

#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "windows/ui/IMateriaalvenster.h"
#include "windows/ui/TFrmMateriaal.h"

#include <QAction>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

// Opens the media window from a command and answers that window through hooks, which are global
// function variables. installeerMateriaalvenster adds the command to menu and toolbar and fills
// the hooks; verwijderMateriaalvenster empties them again. A request to show a person's media
// arrives through a hook, runs on FrmPersoon when it exists, goes to the person first and then
// selects the media item.
void TFrmPersoon::MitMateriaalClick() {
    TFrmMateriaal::toonMateriaalvenster(this);
}

// Goes to the person first, because gaNaarPersoon decides which model the rows are read from. When
// the id is not among that person's media, the person stays current and the selection is left
// alone.
void TFrmPersoon::toonMateriaalVanPersoon(quint32 persoonId, quint32 materiaalId) {
    gaNaarPersoon(persoonId, 1, true);
    if (PageMain)
        PageMain->setCurrentIndex(0);
    if (!huidigPersoonModel)
        return;
    const auto &rijen = huidigPersoonModel->materiaal;
    for (size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].id == materiaalId) {
            huidigPersoonModel->selecteerMateriaal(qint32(i));
            ververs(false, 1, true);
            return;
        }
}

void TFrmPersoon::installeerMateriaalvenster(TFrmPersoon &venster) {
    // The action's object name marks the command as installed, so a second call adds no duplicate
    // menu item or button. The hooks below are set on every call.
    if (!venster.findChild<QAction *>(QStringLiteral("ActVensterMateriaal"))) {
        QAction *actie = venster.actie("ActVensterMateriaal", QStringLiteral("Materiaal..."), &TFrmPersoon::MitMateriaalClick);
        actie->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
        venster.addAction(actie);
        if (auto *menu = venster.findChild<QMenu *>(QStringLiteral("MenuVenster")))
            menu->addAction(venster.menuitem(actie, "MitMateriaal", actie->text()));
        if (auto *balk = venster.findChild<QToolBar *>(QStringLiteral("TBVenster"))) {
            auto *knop = new QToolButton(balk);
            knop->setObjectName(QStringLiteral("ButMateriaal"));
            knop->setDefaultAction(actie);
            balk->addWidget(knop);
        }
    }
    // The lambdas capture nothing and read huidigPersoonModel when called, so the answers follow
    // the current person.
    nsMateriaalHaken::aantalMateriaal = [] { return huidigPersoonModel ? qint32(huidigPersoonModel->materiaal.size()) : 0; };
    nsMateriaalHaken::huidigMateriaal = [] { return huidigPersoonModel ? huidigPersoonModel->geselecteerdMateriaalId() : 0u; };
    nsGenealogieHaken::toonMateriaalVanPersoon = [](quint32 persoon, quint32 materiaal) {
        if (FrmPersoon) {
            FrmPersoon->toonMateriaalVanPersoon(persoon, materiaal);
            FrmPersoon->show();
        }
    };
    // Takes a row number instead of a media id, so no search is needed. The refresh also runs when
    // the person has no model.
    nsGenealogieHaken::toonMateriaalrijVanPersoon = [](quint32 persoon, qint32 rij) {
        if (!FrmPersoon)
            return;
        FrmPersoon->gaNaarPersoon(persoon, 1, true);
        if (huidigPersoonModel)
            huidigPersoonModel->selecteerMateriaal(rij);
        FrmPersoon->ververs(false, 1, true);
    };
}

void TFrmPersoon::verwijderMateriaalvenster() {
    nsMateriaalHaken::aantalMateriaal = nullptr;
    nsMateriaalHaken::huidigMateriaal = nullptr;
    nsGenealogieHaken::toonMateriaalVanPersoon = nullptr;
    nsGenealogieHaken::toonMateriaalrijVanPersoon = nullptr;
}
