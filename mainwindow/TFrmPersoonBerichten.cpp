// What the main window does on the messages of its platform: the end of the session, a tree file
// that disappeared, the end of a resize, and the idle handler.
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/ClsPersoonvensterMatching.h"
#include "online/ui/TFrmMyHeritageMonitor.h"
#include "settings/nsSettingsStart.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/TFrmVensters.h"

#include <QAction>
#include <QDir>

void TFrmPersoon::sessieEinde() {
    programmaSluit = true;
    close();
}

void TFrmPersoon::controleerStamboombestand() {
    if (!m_stamboom || !m_stamboom->isOpen || !m_stamboom->stamboombestandOntbreekt())
        return;
    // Tearing a changed tree down would delete the working folder that holds its only copy: it
    // stays open, and "Opslaan" writes the tree file again.
    if (m_stamboom->isGewijzigd() && QDir(m_stamboom->werkmap).exists()) {
        if (!m_verdwenenGemeld) {
            m_verdwenenGemeld = true;
            toonFout(vertaalAlsString(QStringLiteral("Het stamboombestand bestaat niet meer")) + QStringLiteral(": ") +
                     m_stamboom->stamboompad + QStringLiteral("\r\n") +
                     vertaalAlsString(QStringLiteral("Kies Opslaan om de wijzigingen opnieuw in het bestand te bewaren.")));
        }
        return;
    }
    sluitStamboom(false);
}

void TFrmPersoon::SplitLeftRightMoved() {
    if (nsKwendel::programmaStartOp)
        return;
    // The minimum heights of the event panels follow their thumbnail strips, which come with the
    // editor tabs; the layout is recorded through the display.
    if (m_weergave)
        m_weergave->werkIndelingBij();
}

void TFrmPersoon::DoIdle(bool &klaar) {
    // A waiting update dialog goes first; then the online matching, then the hover.
    (void)klaar;
    if (toonWachtendeUpdate())
        return;
    if (m_stamboom && m_stamboom->isOpen)
        m_matching->planning().startVolgendeMatchAanvraag();
    if (m_stamboom && m_stamboom->isOpen && nsProgrammaSettings::matchmonitorAan && FrmMyHeritageMonitor &&
        FrmMyHeritageMonitor->isVisible())
        m_matching->werkMyHeritageMonitorBij();
    if (m_weergave)
        m_weergave->toonMuisSamenvatting();
}

void TFrmPersoon::DoActivate() {
    m_matching->DoActivate();
}

void TFrmPersoon::MitMyHeritageMonitorClick() {
    if (nsProgrammaSettings::matchmonitorAan && FrmMyHeritageMonitor)
        FrmMyHeritageMonitor->show();
}

void TFrmPersoon::MitPauzeerMatchesClick() {
    m_matching->MitPauzeerMatchesClick(findChild<QAction *>(QStringLiteral("MitPauzeerMatches")));
}

void TFrmPersoon::MitDropMatchesClick() {
    m_matching->MitDropMatchesClick();
}
