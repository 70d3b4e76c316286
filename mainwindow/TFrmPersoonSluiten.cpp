// Saving and closing the open tree in the main window: "Opslaan", the close procedure, the tear-down
// and "Sluiten".
#include "mainwindow/TFrmPersoon.h"

#include "mainwindow/ClsBladwijzerstrook.h"

#include "mainwindow/core/nsRecenteBestanden.h"
#include "mainwindow/core/nsVeldsoort.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsStamboomvensters.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsHoofdvensterTeksten.h"
#include "platform/nsIdle.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/TCmpThumbnailList.h"
#include "settings/nsProgrammastatus.h"
#include "windows/nsFeitenTab.h"
#include "windows/ui/TCmpPersonenlijst.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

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
    wisPersoonweergave();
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

void TFrmPersoon::wisPersoonweergave() {
    for (QWidget *w : findChildren<QWidget *>()) {
        // The window's own controls; the dialogs it owns fill their own.
        if (w->window() != this)
            continue;
        if (auto *label = qobject_cast<QLabel *>(w); label && nsVeldsoort::van(w) == nsVeldsoort::Label)
            label->clear();
        else if (auto *miniaturen = qobject_cast<TCmpThumbnailList *>(w))
            miniaturen->wis();
        else if (auto *g = qobject_cast<ClsHtmlGrid *>(w); g && !(lijst && lijst->isAncestorOf(g)))
            wisGrid(*g);
    }
    if (lijst)
        lijst->wisLijst();
    if (auto *foto = findChild<QLabel *>(QStringLiteral("Foto")))
        foto->clear(); // the last person's picture
    using nsHoofdvensterTeksten::paneelkop;
    const std::pair<const char *, QString> koppen[] = {
        {"PanelPersonenOudersKop", paneelkop(vertaalAlsString(QStringLiteral("Ouders")))},
        {"PanelPersonenPartnersKop", QString()},
        {"PanelPersonenKinderenKop", paneelkop(nsHoofdvensterTeksten::kinderenKop(false, 0))},
        {"PanelPersonenGezinKop", paneelkop(vertaalAlsString(QStringLiteral("Gezin")))}};
    for (const auto &[naam, tekst] : koppen)
        if (auto *kop = findChild<QLabel *>(QString::fromLatin1(naam)))
            kop->setText(tekst);
    // The counts and marks of the last person's pages.
    for (int i = 0; i < PageMain->count(); ++i)
        PageMain->setTabIcon(i, QIcon());
    const std::pair<const char *, QString> paginas[] = {
        {"TabFeit", nsFeitenTab::titel(0, 0)}, {"TabGroep", vertaalAlsString(QStringLiteral("Groepen"))}};
    for (const auto &[naam, tekst] : paginas)
        if (const int index = PageMain->indexOf(findChild<QWidget *>(QString::fromLatin1(naam))); index >= 0)
            PageMain->setTabText(index, tekst);
}

void TFrmPersoon::wisGrid(ClsHtmlGrid &grid) {
    // A caption row shown in the header stays; the rest of the grid goes.
    const bool koprij = grid.aantalRijen() > 0 && grid.isRowHidden(0);
    grid.zetAfmetingen(grid.aantalKolommen(), 1);
    if (!koprij)
        for (int k = 0; k < grid.aantalKolommen(); ++k)
            grid.zetCel(k, 0, QString());
}

void TFrmPersoon::menuBestandSluitenClick() {
    if (m_stamboom && m_stamboom->isOpen) {
        if (vraagOpslaanBijSluiten(true) == 0)
            return;
        sluitStamboom(false);
    }
    nsRecenteBestanden::zetRecentDirect(QString());
}
