// The main window's backups: "Veiligheidskopie maken...", the offer when a tree is closed, and
// opening a backup archive, which restores it into chosen folders.
#include "mainwindow/TFrmPersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsStamboomBestand.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "foundation/ui/nsBestandsdialoog.h"
#include "maintenance/nsVeiligheidskopieMaken.h"
#include "maintenance/nsVeiligheidskopieTerugzetten.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "maintenance/ui/TDlgVeiligheidskopie.h"
#include "platform/EKwendelFout.h"
#include "platform/ui/nsToetsstatus.h"
#include "settings/nsEigenschappen.h"
#include "settings/nsVoorkeurenScherm.h"
#include "settings/ui/nsInstellingenVenster.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>

namespace {
// The page that Shift with the backup command opens in the settings window.
constexpr qint32 paginaVeiligheidskopie = 10;
constexpr qint32 vraagVeiligheidskopie = 2;
namespace B = nsInstellingen::PreferencesBackup;

QString v(const char *tekst) { return ClsVertaaltabel::vertaal(QString::fromUtf8(tekst), true); }

// The first few names, one a line: the log holds them all with their reasons.
QString overgeslagenAlsTekst(const QStringList &namen) {
    // With 12 names the text has ten lines and then the dots; with exactly ten there are no dots.
    constexpr qsizetype getoond = 10;
    QString tekst = QStringList(namen.mid(0, getoond)).join(QStringLiteral("\r\n"));
    if (namen.size() > getoond)
        tekst += QStringLiteral("\r\n...");
    return tekst;
}
}  // namespace

void TFrmPersoon::bouwVeiligheidskopieCommando() {
    QAction *kopie = actie("ActBestandVeiligheidskopie", QStringLiteral("Veiligheidskopie maken..."),
                           &TFrmPersoon::Veiligheidskopiemaken1Click);
    kopie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // Also added to the window itself, so that Ctrl+B does not depend on the menu being found.
    addAction(kopie);
    if (auto *bestand = findChild<QMenu *>(QStringLiteral("MenuBestand"))) {
        // Stays null if the menu has no menuBestandSluiten; insertAction then puts the command at
        // the end.
        QAction *voor = nullptr;
        for (QAction *a : bestand->actions())
            if (a->objectName() == u"menuBestandSluiten")
                voor = a;
        bestand->insertAction(voor, kopie);
    }
    // The closing procedure calls this with the tree that is being closed, so the offer comes
    // while that tree can still be read.
    m_sluitprocedure.biedVeiligheidskopieAan = [this](ClsDatabase &db) { biedVeiligheidskopieAan(db); };
}

void TFrmPersoon::Veiligheidskopiemaken1Click() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    // With Shift held the backup settings come first, and a false result from that window ends the
    // command.
    if (nsToetsstatus::isShift() && !nsInstellingenVenster::toonOpPagina(this, paginaVeiligheidskopie, true))
        return;
    // Text still being typed in the focused field is stored first, or isGewijzigd below could miss
    // it. Answering Nee to the question skips the saving but not the backup.
    bewaarVeld(focusWidget());
    if (m_stamboom->isGewijzigd() && vraag(QStringLiteral("Wijzigingen eerst opslaan?")) != nsAntwoord::Nee)
        bewaarStamboom();
    nsBestandsdialoog::Vraag dialoog;
    dialoog.opslaan = true;
    dialoog.map = nsKwendelFolder::veiligheidskopieenmap();
    nsKwendelFolder::zorgVoorMap(dialoog.map);
    dialoog.bestandsnaam = nsBestand::stamboomnaam(m_stamboom->containerpad());
    dialoog.standaardExtensie = QStringLiteral("kwx");
    dialoog.filter = QStringLiteral("Veiligheidskopie stamboom (*.kwx)|*.kwx");
    const QString pad = nsBestandsdialoog::kies(this, dialoog);
    if (pad.isEmpty())
        return;
    // Kept in a member because, with Reindex on, this method ends before the backup is made and
    // the path has to outlast it.
    wachtendeVeiligheidskopie = pad;
    if (!nsInstellingen::PreferencesBackup::Reindex) {
        maakVeiligheidskopie(pad);
        return;
    }
    // The backup follows when the check and repair has ended without error (BestandherstelGereed).
    TFrmLog::Log(QStringLiteral("Bestandscontrole en -reparatie uitvoeren"));
    voerBestandsherstelUit(0, true);
    TFrmLog::Log(QStringLiteral("Bestandscontrole en -reparatie uitvoeren gereed"));
}

// Starts the copy of m_stamboom and returns; the result arrives in veiligheidskopieGereed through
// the callback.
void TFrmPersoon::maakVeiligheidskopie(const QString &archiefpad) {
    if (!m_stamboom)
        return;
    nsVeiligheidskopie::voorbereiden();
    // The earlier state is put back at the end rather than plain true, so a window that the caller
    // had disabled stays disabled.
    const bool wasIngeschakeld = isEnabled();
    setEnabled(false);
    // Read once and captured by value: the callback must know how the backup began, whatever the
    // global flag says by the time it ends.
    const bool sluiten = nsKwendel::bezigMetSluiten;
    m_dlgVeiligheidskopie = new TDlgVeiligheidskopie(
        this, sluiten, *m_stamboom, archiefpad, sluiten,
        [this, archiefpad, sluiten](nsVeiligheidskopie::eUitkomst uitkomst, const QString &fout,
                                    const ClsWeggelatenMateriaal &weggelaten) {
            // The path goes along just for a backup made while closing. An empty path marks one
            // made by hand, after which no old archives are cleared.
            veiligheidskopieGereed(uitkomst, fout, weggelaten, sluiten ? archiefpad : QString());
        });
    m_dlgVeiligheidskopie->show();
    m_dlgVeiligheidskopie->start();
    setEnabled(wasIngeschakeld);
}

void TFrmPersoon::veiligheidskopieGereed(nsVeiligheidskopie::eUitkomst uitkomst, const QString &fout,
                                         const ClsWeggelatenMateriaal &weggelaten, const QString &automatisch) {
    // Cleared first, so that biedVeiligheidskopieAan no longer waits for a backup that has ended.
    // The tree may be gone by now, hence the tests on m_stamboom.
    m_dlgVeiligheidskopie = nullptr;
    if (m_stamboom)
        nsVeiligheidskopie::afronden(*m_stamboom, uitkomst, fout, weggelaten);
    // Old automatic archives go only once the new one is complete.
    if (uitkomst == nsVeiligheidskopie::eUitkomst::Gereed && !automatisch.isEmpty() && m_stamboom)
        nsVeiligheidskopie::ruimOpNaSucces(nsBestand::mapUitPad(automatisch),
                                           nsBestand::stamboomnaam(m_stamboom->containerpad()));
}

void TFrmPersoon::biedVeiligheidskopieAan(ClsDatabase &db) {
    // A backup made by hand still reads the tree that is about to go.
    if (m_dlgVeiligheidskopie)
        m_dlgVeiligheidskopie->wacht();
    // No offer for a tree that isBewaard does not mark as saved, nor with the setting off.
    if (!db.isBewaard || !B::BackupOnExit)
        return;
    // Any answer other than Nee goes on to the backup.
    if (vraagMetOnthouden(vraagVeiligheidskopie, QStringLiteral("Veiligheidskopie maken?")) == nsAntwoord::Nee)
        return;
    const QString map = nsKwendelFolder::veiligheidskopieenmap();
    const QString pad = nsVeiligheidskopie::archiefnaamBijSluiten(
        map, nsBestand::stamboomnaam(db.containerpad()), QDateTime::currentDateTime());
    // maakVeiligheidskopie copies m_stamboom and not db, so db has to be the tree that is still
    // open in the window.
    if (nsVeiligheidskopie::magKopieBijSluiten(map, pad))
        maakVeiligheidskopie(pad);
}

// Restores the chosen parts and opens the restored tree. The result is empty when the user
// cancels, when something fails and also when material alone was restored, so an empty name does
// not by itself mean an error.
QString TFrmPersoon::openVeiligheidskopie(const QString &archiefpad) {
    nsVeiligheidskopie::ClsTerugzetKeuze keuze;
    keuze.archiefpad = archiefpad;
    {
        TDlgNieuwBestand dialoog(this);
        // completeBaseName drops just the last extension: Familie.oud.kwx is proposed as
        // Familie.oud.kwst. No separator is added, so stambomenmap must end with one.
        dialoog.stamboombestand = nsKwendelFolder::stambomenmap() + QFileInfo(archiefpad).completeBaseName() +
                                  QStringLiteral(".kwst");
        dialoog.materiaalmap = nsEigenschappen::materiaalmap;
        dialoog.metStamboomKeuze = true;
        // A backup of the open tree goes back over it: the tree is closed below, before anything is written.
        dialoog.openStamboomVervangen = true;
        dialoog.richtIn();
        if (dialoog.ShowModal() != nsModaal::OK)
            return {};
        keuze.stamboompad = dialoog.stamboombestand;
        keuze.materiaalmap = dialoog.materiaalmap;
        keuze.stamboom = dialoog.stamboomGekozen;
        keuze.materiaal = dialoog.materiaalGekozen;
    }
    // The dialog can be accepted with neither part chosen; then nothing is touched.
    if (!keuze.stamboom && !keuze.materiaal)
        return {};
    try {
        // Tested before the open tree is closed, so that too little room leaves the user's work as
        // it was.
        if (!nsVeiligheidskopie::controleerRuimteVoorTerugzetten(keuze))
            return {};
        if (keuze.stamboom) {
            if (m_stamboom && m_stamboom->isOpen) {
                // Only 1 lets the restore go on; any other answer keeps the tree open and writes
                // nothing.
                if (vraagOpslaanBijSluiten(false) != 1)
                    return {};
                sluitStamboom(false);
            }
            if (FrmVoortgangsbalk) {
                FrmVoortgangsbalk->setWindowTitle(QStringLiteral("Open ") + QFileInfo(archiefpad).fileName());
                FrmVoortgangsbalk->Label->setText(QStringLiteral("Bestand"));
                FrmVoortgangsbalk->zetPositie(0);
            }
        }
        setEnabled(false);
        QStringList overgeslagen;
        // True means that the archive is refused, not that it succeeded. An open tree has already
        // been closed by then if the tree was to be restored.
        if (nsVeiligheidskopie::pakVeiligheidskopieUit(keuze, &overgeslagen)) {
            toonFout(v("Open deze veiligheidskopie in Kwendel 6 of een eerdere versie."));
            return {};
        }
        // Skipped files do not stop the restore: the user is told, and the tree is still opened
        // below.
        if (!overgeslagen.isEmpty())
            toonInformatie(v("Niet alle bestanden van de veiligheidskopie konden worden teruggezet (zie het logbestand):") +
                           QStringLiteral("\r\n") + overgeslagenAlsTekst(overgeslagen));
    } catch (const EKwendelFout &fout) {
        toonFout(fout.bericht());
        TFrmLog::Log(QStringLiteral("Veiligheidskopie terugzetten: [FOUT] ") + fout.bericht());
        return {};
    }
    // With material alone there is no tree to open, and one that was open has stayed open.
    if (!keuze.stamboom)
        return {};
    const QString naam = openDatabase(keuze.stamboompad, true);
    // Success is judged by the open tree and not by the name that openDatabase returned.
    if (!m_stamboom || !m_stamboom->isOpen) {
        toonFout(v("Het openen van de veiligheidskopie is niet gelukt."));
        return {};
    }
    // The folder chosen in the dialog wins over the one in force after opening. Marking the tree
    // as changed makes the save below run.
    if (keuze.materiaalmap != nsEigenschappen::materiaalmap) {
        nsEigenschappen::materiaalmap = keuze.materiaalmap;
        m_stamboom->zetGewijzigd(1);
    }
    // Also saves changes that were already pending once the tree was open, even if the folder is
    // the same.
    if (m_stamboom->isGewijzigd())
        m_stamboom->bewaar();
    return naam;
}
