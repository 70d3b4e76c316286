// The program's start: the layers below are connected, the settings are read, and a window is shown.
#include "database/ui/nsDatabaseVensters.h"
#include "dates/nsDatumLog.h"
#include "foundation/ClsVersie.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "foundation/ui/nsFundamentInstallatie.h"
#include "foundation/ui/nsVensterlaag.h"
#include "platform/EKwendelFout.h"
#include "platform/ui/nsBureaublad.h"
#include "settings/nsSettingsStart.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kwendel");
    QApplication::setApplicationDisplayName("Kwendel - Gratis stamboomprogramma");

    // The log's date and time come from the dates layer, which lies above the log.
    TFrmLog::zetTijdstempel(&nsDatumLog::tijdstempel);
    ClsVersie::zetEditievlaggen(ClsVersie::vanProgramma());
    nsKwendel::meldInstantieAan();
    try {
        nsProgrammaSettings::laadBijStart();
    } catch (const EKwendelFout &fout) {
        // Without its settings files the program cannot keep anything the user sets. The question
        // dialog is not there yet, so a plain box tells why.
        nsBureaublad::toonMelding("Fout", fout.bericht());
        return -1;
    }
    nsFundamentInstallatie::installeer();

    QWidget venster;
    venster.setWindowTitle("Kwendel - Gratis stamboomprogramma");
    venster.resize(800, 600);
    nsVensterlaag::start();
    nsDatabaseVensters::start();
    venster.show();
    const int resultaat = QApplication::exec();
    nsDatabaseVensters::stop();
    nsVensterlaag::stop();
    return resultaat;
}
