// "Opslaan als...": the open tree stored under another name, and the same road for a selection.
#include "mainwindow/TFrmPersoon.h"

#include "database/ClsDatabase.h"
#include "database/nsBewaarAls.h"
#include "maintenance/ui/TDlgNieuwBestand.h"
#include "platform/nsIdle.h"
#include "settings/nsEigenschappen.h"

// Stores the open tree under another name: the dialog gives the path and an optional media folder,
// and bewaarAls does the saving. This command passes an empty selection, while other callers can
// give a list of persons. A path that comes back from the save is then opened through the normal
// road.
void TFrmPersoon::MitOpslaanAlsClick() {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    bewaarVeld(focusWidget());
    const QString voorstel = m_stamboom->stamboommap + m_stamboom->stamboomnaam;
    QString pad;
    QString materiaalmap;
    {
        TDlgNieuwBestand dialoog(this);
        dialoog.stamboombestand = voorstel;
        dialoog.materiaalmap = nsEigenschappen::materiaalmap;
        dialoog.richtIn();
        dialoog.alleenStamboom = true;
        dialoog.richtIn();
        dialoog.kiezerBestandsnaam = voorstel;
        nsIdle::wisHandler();
        if (dialoog.ShowModal() != nsModaal::OK)
            return;
        pad = dialoog.stamboombestand;
        if (dialoog.materiaalGekozen)
            materiaalmap = dialoog.materiaalmap;
    }
    bewaarAls(pad, materiaalmap, {}, false);
}

void TFrmPersoon::bewaarAls(const QString &pad, const QString &materiaalmap, const std::vector<ClsPersoon> &selectie,
                            bool alleenSelectie) {
    if (!m_stamboom || !m_stamboom->isOpen)
        return;
    const bool wasIngeschakeld = isEnabled();
    // Disabled during the save, so the user cannot edit the tree meanwhile. The earlier state is
    // restored before openStamboom, which reads it again for its own recovery.
    setEnabled(false);
    const QString openen = nsBewaarAls::bewaarAls(*m_stamboom, pad, materiaalmap, selectie, alleenSelectie);
    setEnabled(wasIngeschakeld);
    // An empty result means there is nothing to open, and the current tree stays.
    if (!openen.isEmpty())
        openStamboom(openen, true);
    if (m_weergave)
        m_weergave->werkMenuStatusBij();
}
