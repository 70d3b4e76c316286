// The main window's GEDCOM commands and what the import run asks of the window: closing the open
// tree, the recent-files list, taking over an imported tree and the steps after the dialogs.
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/ClsPersoonvensterMatching.h"

#include "mainwindow/core/nsRecenteBestanden.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsKwendel.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/nsGenealogieHaken.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsProgrammastatus.h"
#include "settings/nsSettingsStart.h"

#include <QAction>
#include <QMenu>

// Adds the import and export commands to the File menu and carries an imported tree into the
// window. The commands reach the GEDCOM code through the hooks in nsGenealogieHaken and do nothing
// while a hook is empty. neemStamboomOver makes a tree the open one: it closes the old tree, takes
// ownership and publishes the pointer in actieveDatabase. The menu must exist before the commands
// are built; without MenuBestand they are only added to the window.
void TFrmPersoon::bouwGedcomCommandos() {
    QAction *import = actie("ActBestandGedcomImport", QStringLiteral("Importeer GEDCOM..."), &TFrmPersoon::Import1Click);
    QAction *export_ = actie("ActBestandGedcomExport", QStringLiteral("GEDCOM..."), &TFrmPersoon::MitExportGedcomClick);
    addAction(import);
    addAction(export_);
    QMenu *bestand = findChild<QMenu *>(QStringLiteral("MenuBestand"));
    if (!bestand)
        return;
    // Before the separator above "Afsluiten".
    QAction *voor = nullptr;
    const QList<QAction *> items = bestand->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == u"ActBestandAfsluiten")
            voor = i > 0 && items[i - 1]->isSeparator() ? items[i - 1] : items[i];
    // Everything goes in before voor, so the calls keep their order: separator, import, export,
    // then the old separator and "Afsluiten". With voor null, Qt appends at the end.
    bestand->insertSeparator(voor);
    bestand->insertAction(voor, menuitem(import, "MenuBestandGedcomImport", import->text()));
    bestand->insertAction(
        voor, menuitem(export_, "MenuBestandExportGedcom", QStringLiteral("Exporteer GEDCOM...")));
}

// An empty string comes back when no hook is set.
QString TFrmPersoon::importeerGedcom() {
    return nsGenealogieHaken::importeerGedcom ? nsGenealogieHaken::importeerGedcom(*this) : QString();
}

void TFrmPersoon::MitExportGedcomClick() {
    if (nsGenealogieHaken::exporteerGedcom)
        nsGenealogieHaken::exporteerGedcom(*this, nsToetsstatus::isShift(), nsToetsstatus::isCtrl());
}

void TFrmPersoon::voegRecentBestandToe(const QString &pad) {
    nsRecenteBestanden::voegToe(nsProgrammaSettings::Path::FileHistory, pad);
}

void TFrmPersoon::neemStamboomOver(std::unique_ptr<ClsDatabase> stamboom) {
    if (!stamboom)
        return;
    // The old tree is closed while m_stamboom still owns it; moving the new one in first would
    // destroy it without sluitStamboom. A null argument has already returned and leaves the open
    // tree alone.
    if (m_stamboom && m_stamboom != stamboom)
        sluitStamboom(true);
    m_stamboom = std::move(stamboom);
    // Only a bare pointer is shared here; m_stamboom remains the owner, so the two must change
    // together.
    actieveDatabase.store(m_stamboom.get());
    setWindowTitle(u'[' + nsProgrammaSettings::profielnaam() + QStringLiteral("] ") + m_stamboom->stamboompad);
    toonPersoonweergave(true);
    m_verdwenenGemeld = false;
    if (m_weergave) {
        m_weergave->werkIndelingBij();
        m_weergave->werkMenuStatusBij();
    }
}

void TFrmPersoon::bewaarVeld() {
    // As on leaving the field: a stored value rebuilds the window.
    bool datumOfVorm = false, lijst = false;
    // The refresh happens only if the field reports a stored value; the list is included (3) only
    // if that value touches it.
    if (bewaarVeld(focusWidget(), &datumOfVorm, &lijst))
        ververs(datumOfVorm, lijst ? 3 : 0, true);
}

void TFrmPersoon::zetBouwvlag(bool aan) {
    nsKwendel::bezigMetVullen = aan;
}

quint32 TFrmPersoon::huidigePersoon() {
    // 0 stands for no current person.
    return huidigPersoonModel ? huidigPersoonModel->persoonId : 0;
}

void TFrmPersoon::stelOnlineDienstenIn() {
    m_matching->stelOnlineDienstenIn();
}
