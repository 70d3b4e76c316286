// Making and connecting the shared windows.
#include "foundation/ui/nsVensterlaag.h"

#include "foundation/IOnthoudenAntwoorden.h"
#include "foundation/ui/ClsKwendelHelp.h"
#include "foundation/ui/ClsVensterbasis.h"
#include "foundation/ui/TDlgVraag.h"
#include "foundation/ui/TFrmHint.h"
#include "foundation/ui/TFrmLogVenster.h"
#include "foundation/ui/TFrmVensters.h"
#include "foundation/ui/TFrmVoortgangsbalk.h"
#include "foundation/ui/nsVensterVertaling.h"
#include "settings/nsInstellingen.h"

namespace {

// Remembered answers in [DefaultAnswer] of the current preferences profile file.
class ClsAntwoordenInProfiel : public IOnthoudenAntwoorden {
public:
    // Both directions go through the settings at each call and nothing is cached here.
    qint32 leesAntwoord(qint32 nummer) override { return nsInstellingen::leesStandaardAntwoord(nummer); }
    void bewaarAntwoord(qint32 nummer, qint32 antwoord) override {
        nsInstellingen::bewaarStandaardAntwoord(nummer, antwoord);
    }
};

ClsAntwoordenInProfiel g_antwoorden;
// Records which windows start made itself, in creation order: progress, log, window list,
// question, hint. A window that existed before keeps false, and stop leaves it to its owner.
bool g_gemaakt[5] = {false, false, false, false, false};

} // namespace

void nsVensterlaag::koppelOnthoudenAntwoorden() {
    IOnthoudenAntwoorden::installeer(&g_antwoorden);
}

void nsVensterlaag::start() {
    nsVensterVertaling::installeer();
    koppelOnthoudenAntwoorden();
    if (!FrmVoortgangsbalk) {
        // The result of new is not assigned here, yet the global is handed on just below, so it
        // must be set by the time the constructor returns. The log, window list and question
        // dialog follow the same pattern; only the hint is assigned here.
        new TFrmVoortgangsbalk;
        g_gemaakt[0] = true;
    }
    IVoortgang::installeer(FrmVoortgangsbalk);
    if (!FrmLog) {
        new TFrmLogVenster;
        g_gemaakt[1] = true;
    }
    if (!FrmVensters) {
        new TFrmVensters;
        g_gemaakt[2] = true;
    }
    if (!DlgVraag) {
        new TDlgVraag;
        g_gemaakt[3] = true;
    }
    if (!FrmHint) {
        FrmHint = new TFrmHint;
        g_gemaakt[4] = true;
    }
    // A dialog installed before the start (a test's scripted one) keeps answering.
    if (!IVraagDialoog::geinstalleerd())
        IVraagDialoog::installeer(DlgVraag);
    // The help object is looked up when help is asked for, not at the start.
    ClsVensterbasis::toonHelp = [](QWidget *onderwerp) { ClsKwendelHelp::help().toonHelpVoor(onderwerp); };
}

void nsVensterlaag::stop() {
    // All connections go before any window is deleted, so that no interface keeps pointing to a
    // destroyed one.
    ClsVensterbasis::toonHelp = nullptr;
    ClsKwendelHelp::sluitHelp();
    // Only a connection that is still this layer's own is cleared; a dialog that someone else
    // installed stays.
    if (IVraagDialoog::geinstalleerd() == DlgVraag)
        IVraagDialoog::installeer(nullptr);
    if (IVoortgang::geinstalleerd() == FrmVoortgangsbalk)
        IVoortgang::installeer(nullptr);
    if (IOnthoudenAntwoorden::geinstalleerd() == &g_antwoorden)
        IOnthoudenAntwoorden::installeer(nullptr);
    // Deletes in the reverse order of creation. The hint's global was assigned in start, so it is
    // cleared here as well, and a later start makes a new one.
    if (g_gemaakt[4]) {
        delete FrmHint;
        FrmHint = nullptr;
    }
    if (g_gemaakt[3])
        delete DlgVraag;
    if (g_gemaakt[2])
        delete FrmVensters;
    if (g_gemaakt[1])
        delete FrmLog;
    if (g_gemaakt[0])
        delete FrmVoortgangsbalk;
    // With the flags cleared, a second stop deletes nothing.
    for (bool &gemaakt : g_gemaakt)
        gemaakt = false;
}
