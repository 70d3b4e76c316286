// The file maintenance in the main window: the advice run after every open, "Bestand opschonen" and
// "Bestandscontrole en -reparatie" through their progress window, and what follows when a run has ended.
#include "mainwindow/TFrmPersoon.h"

#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/ui/TDlgBestandherstel.h"
#include "mainwindow/ClsBladwijzerstrook.h"
#include "mainwindow/core/nsStamboomOpenen.h"

#include "database/ClsDatabase.h"
#include "database/nsWerkmap.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"
#include "storage/AlleenLezenModus.h"

#include <QAction>
#include <QMenu>

namespace {
QString v(const char *tekst) { return vertaalAlsString(QString::fromUtf8(tekst)); }

// What the clean-up leaves in the working folder is whole again (or was never started).
void wisOpschoonmerk(ClsDatabase *db) {
    if (db && nsWerkmap::leesMerk(*db) == nsWerkmap::eWerkmapMerk::Opschonen)
        nsWerkmap::zetMerk(*db, nsWerkmap::eWerkmapMerk::Geen);
}
} // namespace

void TFrmPersoon::bouwBestandherstelMenu(QMenu *stamboom) {
    QAction *opschonen =
        actie("ActBestandscontrole", QStringLiteral("Bestand opschonen"), &TFrmPersoon::MenuStamboomIntegriteitClick);
    addAction(opschonen);
    stamboom->addAction(menuitem(opschonen, "MenuStamboomIntegriteit", QStringLiteral("Bestand opschonen")));
    QAction *reparatie = actie("MenuStamboomReparatie", QStringLiteral("Bestandscontrole en -reparatie"),
                               &TFrmPersoon::MenuStamboomReparatieClick);
    addAction(reparatie);
    stamboom->addAction(reparatie);
    // Every save and close stops the advice run first, so that only one thread writes member files.
    m_sluitprocedure.stopBestandherstel = [this] { stopBestandherstel(); };
}

void TFrmPersoon::startAdviesrunNaTekening() {
    stopBestandherstel();
    if (m_stamboom && m_stamboom->isOpen)
        m_adviesrunWacht = new ClsNaDeEersteTekening(*this, [this] { startAdviesrun(); });
}

void TFrmPersoon::startAdviesrun() {
    stopBestandherstel();
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    bestandherstelThread = std::make_unique<ClsThreadBestandherstel>(*m_stamboom, true, nullptr);
    bestandherstelThread->setOnTerminate([this] { ThreadBestandherstelTerminate(); });
    bestandherstelThread->Start();
}

void TFrmPersoon::stopBestandherstel() {
    // A run that has not started yet is cancelled like a running one.
    if (m_adviesrunWacht)
        m_adviesrunWacht->annuleer();
    m_adviesrunWacht = nullptr;
    if (!bestandherstelThread)
        return;
    // Stopped on purpose: no advice about a run that was cut short.
    bestandherstelThread->setOnTerminate({});
    bestandherstelThread->Terminate();
    bestandherstelThread->WaitFor();
    bestandherstelThread.reset();
}

void TFrmPersoon::ThreadBestandherstelTerminate() {
    if (bestandherstelThread && bestandherstelThread->packAdvies())
        toonInformatie(QStringLiteral("U wordt geadviseerd Stamboom -> Bestand opschonen uit te voeren"));
}

void TFrmPersoon::voerBestandsherstelUit(qint32 modus, bool metVeiligheidskopie) {
    stopBestandherstel();
    if (!m_stamboom || !m_stamboom->isOpen || herstelDialoog)
        return;
    const char *titel = modus == 1 ? "Bestand opschonen" : "Bestandscontrole en -reparatie";
    if (!nsKwendel::herstelBijCorruptBestand && !m_stamboom->controleerBestandsgroottes()) {
        toonInformatie(v("Dit bestand is de vorige keer niet goed opgeslagen") + QStringLiteral(". ") + v(titel) +
                       u' ' + v("kan niet uitgevoerd worden") + u'.');
        return;
    }
    if (m_stamboom->isGewijzigd()) {
        const quint8 antwoord =
            vraag(v("Voor het uitvoeren van deze actie dient u eerst de wijzigingen op te slaan. Als u dit niet "
                    "doet verliest u de wijzigingen.") +
                      QStringLiteral("\r\n\r\n") + v("Wijzigingen opslaan?"),
                  1);
        if (antwoord == nsModaal::Annuleer)
            return;
        if (antwoord == nsModaal::Ja) {
            // A failed save leaves the tree open and changed; the clean-up must not run on it.
            if (!bewaarStamboom())
                return;
        } else {
            const QString pad = m_stamboom->stamboompad;
            sluitStamboom(false);
            openStamboom(pad, true);
            stopBestandherstel();
            if (!m_stamboom || !m_stamboom->isOpen)
                return;
        }
    }
    // A run killed halfway leaves half-mended or half-packed members: the mark makes the next open
    // unpack the tree file instead of reusing the folder.
    nsWerkmap::zetMerk(*m_stamboom, nsWerkmap::eWerkmapMerk::Opschonen);
    alleenLezenModus = true;
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
    herstelDialoog = new TDlgBestandherstel(this, *m_stamboom, metVeiligheidskopie,
                                            modus == 1 ? TDlgBestandherstel::soortBestandherstel
                                                       : TDlgBestandherstel::soortReparatie,
                                            [this] { BestandherstelGereed(); });
    // Stop ends the run without the completion call: what was packed is whole, the mark goes.
    connect(herstelDialoog, &QObject::destroyed, this, [this] { wisOpschoonmerk(m_stamboom.get()); });
    herstelDialoog->show();
    herstelDialoog->start();
}

void TFrmPersoon::BestandherstelGereed() {
    if (!herstelDialoog)
        return;
    const bool fout = herstelDialoog->fout;
    const QString melding = herstelDialoog->foutmelding;
    // Taken in either case: after a failure the tree is read again with its old ids.
    const std::vector<ClsVerplaatstePersonen::Verplaatsing> verplaatst =
        m_stamboom ? m_stamboom->verplaatstePersonen.neem() : std::vector<ClsVerplaatstePersonen::Verplaatsing>{};
    const bool veiligheidskopie = herstelDialoog->veiligheidskopieNa;
    herstelDialoog->close();
    herstelDialoog = nullptr;
    if (fout) {
        toonFout(melding);
        // A run that failed halfway may leave a packed member beside an index of the old numbers:
        // the tree is read again from its file, saved just before the run.
        if (m_stamboom && m_stamboom->isOpen) {
            const QString pad = m_stamboom->stamboompad;
            sluitStamboom(false);
            openStamboom(pad, false);
        }
        return;
    }
    wisOpschoonmerk(m_stamboom.get());
    bewaarStamboom();
    // A person the run gave another id is followed there: the bookmarks name it, and so does the
    // header, which the move of the current person leaves to.
    if (bladwijzerstrook) {
        bladwijzerstrook->bouwTabs();
        bladwijzerstrook->werkBladwijzersBij();
    }
    // The histories follow the moved persons too; the current person, moved, is the same person
    // under its new id: no step back to an id that is gone.
    geschiedenis.volg(verplaatst);
    if (m_stamboom && m_stamboom->personenlijst.aantal() != 0 &&
        !m_stamboom->personenlijst.bevatId(huidigePersoon())) {
        quint32 naar = nsStamboomOpenen::eerstePersoon(*m_stamboom);
        for (const auto &[oud, nieuw] : verplaatst)
            if (oud == huidigePersoon())
                naar = nieuw;
        gaNaarPersoon(naar, 0, true);
    }
    if (FrmVensters)
        FrmVensters->vernieuwOnderhoudsvensters(eVenstersoort::Onderhoud);
    herberekenReferentiepersoon();
    if (auto *eigenaar = qobject_cast<ClsVensterbasis *>(parentWidget()))
        zetAlleenLezen(eigenaar);
    else
        zetAlleenLezen(this);
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
    if (veiligheidskopie && !wachtendeVeiligheidskopie.isEmpty())
        maakVeiligheidskopie(wachtendeVeiligheidskopie);
}
