// The main window's commands that open a window of a layer below it: the notes, the separate
// person summary and the about box.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "windows/ui/TDlgInformatie.h"
#include "windows/ui/TFrmAantekening.h"
#include "windows/ui/TFrmSamenvatting.h"

#include <QAction>
#include <QMenu>

void TFrmPersoon::bouwVenstercommandos() {
    // Each action serves the window through its own key; the menus show it under the item's name.
    const auto zetIn = [this](const char *menu, QAction *actie, const char *item) {
        addAction(actie);
        if (auto *m = findChild<QMenu *>(QString::fromLatin1(menu)))
            m->addAction(item ? menuitem(actie, item, actie->text()) : actie);
    };
    zetIn("MenuVenster",
          actie("ActVensterSamenvatting", QStringLiteral("Samenvatting..."), &TFrmPersoon::MenuVensterSamenvattingClick),
          "MenuVensterSamenvatting");
    zetIn("MenuExtra", actie("MenuExtraNotities", QStringLiteral("Aantekeningen..."), &TFrmPersoon::MenuExtraNotitiesClick),
          nullptr);
    zetIn("MenuHelp", actie("ActInformatie", QStringLiteral("Informatie..."), &TFrmPersoon::MenuHelpInformatieClick),
          "MenuHelpInformatie");
}

void TFrmPersoon::MenuVensterSamenvattingClick() {
    if (huidigPersoonModel)
        TFrmSamenvatting::openVenster(this, huidigPersoonModel->persoonId, QPoint(5, 5));
}

void TFrmPersoon::MenuExtraNotitiesClick() {
    if (m_stamboom && m_stamboom->isOpen)
        TFrmAantekening::toonAantekeningen(this);
}

void TFrmPersoon::MenuHelpInformatieClick() {
    TDlgInformatie informatie(this);
    informatie.ShowModal();
}
