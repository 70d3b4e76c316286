// Saving and closing the open tree in the main window: "Opslaan", the close procedure, the tear-down
// and "Sluiten".
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/ClsBladwijzerstrook.h"

#include "mainwindow/core/nsRecenteBestanden.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsStamboomvensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "platform/nsIdle.h"
#include "settings/nsProgrammastatus.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>

bool TFrmPersoon::bewaarStamboom() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return false;
    return m_sluitprocedure.bewaarStamboom(*m_stamboom);
}

void TFrmPersoon::MitOpslaanClick() {
    bewaarStamboom();
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
}

qint32 TFrmPersoon::vraagOpslaanBijSluiten(bool metAnnuleren) {
    if (!m_stamboom || !m_stamboom->isOpen)
        return 1;
    return m_sluitprocedure.vraagOpslaanBijSluiten(*m_stamboom, metAnnuleren);
}

void TFrmPersoon::sluitStamboom(bool stil) {
    bladwijzerstrook->wisTabs();
    if (auto *referentie = findChild<QMenu *>(QStringLiteral("pupReferentie")))
        referentie->clear();
    geschiedenis.leeg();
    wisInvoervelden();
    // The tool windows show this tree's data: they go while it still exists, which also empties
    // the open-window list.
    nsStamboomvensters::sluitMetStamboom();

    const bool wasIngeschakeld = isEnabled();
    setEnabled(false);
    actieveDatabase.store(nullptr);
    stopBestandherstel(); // it reads the tree
    m_stamboom.reset(); // closes the tree and removes its working folder
    setEnabled(wasIngeschakeld);

    delete huidigPersoonModel;
    huidigPersoonModel = nullptr;
    toonPersoonweergave(false);
    nsIdle::wisHandler();
    zetGeenStamboomTitel();
    // Nothing of the closed tree's persons stays behind: the status bar's texts and the history steps.
    for (const char *paneel : {"Nieuw", "Wijzig", "ID", "Info"})
        StatusBar->findChild<QLabel *>(QString::fromLatin1(paneel))->clear();
    for (const char *stap : {"ActGotoVorige", "ActGotoVolgende"})
        findChild<QAction *>(QString::fromLatin1(stap))->setEnabled(false);
    nsKwendel::bezigMetSluiten = false;
    if (!stil && m_weergave)
        m_weergave->werkMenuStatusBij();
}

void TFrmPersoon::menuBestandSluitenClick() {
    if (m_stamboom && m_stamboom->isOpen) {
        if (vraagOpslaanBijSluiten(true) == 0)
            return;
        sluitStamboom(false);
    }
    nsRecenteBestanden::zetRecentDirect(QString());
}
