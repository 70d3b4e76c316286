// The main window's group commands.
#include "mainwindow/nsGroepcommandos.h"

#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "database/ui/IGroepSelectie.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsPersoonOmschrijving.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QMenu>

namespace nsGroepcommandos {

void voegToeAanNieuweGroep(TFrmPersoon &venster) {
    IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
    ClsDatabase *db = actieveDatabase.load();
    ClsPersoonHoofdvenster *model = huidigPersoonModel;
    if (!selectie || !db || !db->isOpen || !model || model->persoonId == 0 || alleenLezenModus)
        return;
    const quint32 persoon = model->persoonId;
    const auto keuze = selectie->vraagGroepSelectie(&venster, maakPersoonOmschrijving(*db, model->persoon, false, false), true);
    if (!keuze || keuze->groepId == 0)
        return;
    db->voegConditiePersoonToe(keuze->groepId, persoon, keuze->bereik);
    selectie->stelGroepSamen(*db, keuze->groepId);
    selectie->toonGroepenvenster(&venster, keuze->groepId);
    venster.bewaarVeld();
    venster.ververs(false, 1, true);
}

void installeer(TFrmPersoon &venster) {
    if (venster.findChild<QAction *>(QStringLiteral("ActVensterGroep")))
        return;
    auto *groepen = new QAction(QStringLiteral("Groepen..."), &venster);
    groepen->setObjectName(QStringLiteral("ActVensterGroep"));
    groepen->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    QObject::connect(groepen, &QAction::triggered, &venster, [&venster] {
        IGroepSelectie *selectie = IGroepSelectie::geinstalleerd();
        ClsDatabase *db = actieveDatabase.load();
        if (selectie && db && db->isOpen)
            selectie->toonGroepenvenster(&venster, 0);
    });
    venster.addAction(groepen);
    if (auto *menu = venster.findChild<QMenu *>(QStringLiteral("MenuVenster")))
        menu->addAction(groepen);

    auto *nieuw = new QAction(QStringLiteral("Toevoegen aan nieuwe groep..."), &venster);
    nieuw->setObjectName(QStringLiteral("MitSelectieAanNieuweGroep"));
    QObject::connect(nieuw, &QAction::triggered, &venster, [&venster] { voegToeAanNieuweGroep(venster); });
    if (auto *persoon = venster.findChild<QMenu *>(QStringLiteral("MenuPersoon"))) {
        QMenu *groep = persoon->addMenu(QStringLiteral("Groep"));
        groep->setObjectName(QStringLiteral("MitGroep"));
        groep->addAction(nieuw);
    }
}
} // namespace nsGroepcommandos
