// "Nieuw..." of the file menu: an empty tree made through the new-file dialog, opened, and its first
// person entered at once; with the menu items of the file-maintenance commands.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendelFolder.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "platform/EKwendelFout.h"
#include "platform/nsIdle.h"
#include "settings/nsEigenschappen.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {
// Adds the new-file, save-as and properties commands to menu and toolbar, and carries out the
// first of them. For a new tree the dialog supplies the paths, a temporary ClsDatabase makes the
// file, and openStamboom opens it like any other. Person entry starts only once that very file is
// the open tree.
constexpr qint64 minimaleRuimte = 5 * 1024 * 1024;

// Searches the menu's own actions by object name. The result may be null, and insertAction then
// appends at the end instead of inserting before an item.
QAction *voorActie(QMenu *menu, const char *naam) {
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String(naam))
            return a;
    return nullptr;
}
} // namespace

void TFrmPersoon::bouwBestandsbeheerCommandos(QMenuBar *menu) {
    auto *bestand = menu->findChild<QMenu *>(QStringLiteral("MenuBestand"));
    QAction *nieuw = actie("ActBestandNieuw", QStringLiteral("Nieuw..."), &TFrmPersoon::MenuBestandNieuwClick);
    nieuw->setToolTip(QStringLiteral("Nieuwe stamboom..."));
    bestand->insertAction(voorActie(bestand, "ActBestandOpen"), nieuw);
    QAction *opslaanAls =
        actie("MitOpslaanAls", QStringLiteral("Opslaan als..."), &TFrmPersoon::MitOpslaanAlsClick);
    bestand->insertAction(voorActie(bestand, "menuBestandSluiten"), opslaanAls);
    if (auto *stamboom = menu->findChild<QMenu *>(QStringLiteral("MenuStamboom")))
        stamboom->addAction(
            actie("Eigenschappen1", QStringLiteral("Eigenschappen..."), &TFrmPersoon::Eigenschappen1Click));
    if (auto *balk = findChild<QToolBar *>(QStringLiteral("TBBestand"))) {
        auto *knop = new QToolButton(balk);
        knop->setObjectName(QStringLiteral("ButNew"));
        knop->setDefaultAction(nieuw);
        // value(0) gives null for a toolbar without actions instead of failing, and the button is
        // then simply appended.
        balk->insertWidget(balk->actions().value(0), knop);
    }
}

void TFrmPersoon::MenuBestandNieuwClick() {
    QString pad;
    QString materiaalmap;
    {
        // The block ends the dialog's life before the file is made, so what is needed later is
        // copied to pad and materiaalmap.
        TDlgNieuwBestand dialoog(this);
        dialoog.stamboombestand = nsKwendelFolder::stambomenmap() + QStringLiteral("familie.kwst");
        dialoog.materiaalmap = nsEigenschappen::materiaalmap;
        dialoog.richtIn();
        nsIdle::wisHandler();
        if (dialoog.ShowModal() != nsModaal::OK)
            return;
        pad = dialoog.stamboombestand;
        nsKwendelFolder::instellingStambomen = QFileInfo(pad).absolutePath();
        nsEigenschappen::recenteMateriaalmap = dialoog.edtMateriaal->text();
        // Without the check mark materiaalmap stays empty, although the text of the field has been
        // remembered as the recent folder.
        if (dialoog.chkMateriaal->isChecked())
            materiaalmap = dialoog.edtMateriaal->text();
    }
    const qint64 vrij = nsBestand::vrijeSchijfruimte(pad);
    // -1 is let through as an unknown amount of space; any other value below 5 * 1024 * 1024 =
    // 5242880 stops here, before a file is made.
    if (vrij != -1 && vrij < minimaleRuimte) {
        toonFout(ClsDatabase::onvoldoendeRuimteVoorNieuweStamboom());
        return;
    }
    // Stays false when making the file throws, so a failure ends below without an attempt to open
    // it.
    bool gemaakt = false;
    try {
        // Not the current tree: it only makes the file, which the open road then opens.
        gemaakt = ClsDatabase(pad, directeModus).maakNieuweStamboom(materiaalmap);
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
    }
    if (!gemaakt)
        return;
    openStamboom(pad, false);
    // Comparing the path matters: if the user cancels the closing of the previous tree, that tree
    // is still open in m_stamboom, and the first person would be entered there.
    if (m_stamboom && m_stamboom->isOpen && m_stamboom->stamboompad == pad)
        nieuwePersoon();
}
