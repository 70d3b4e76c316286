// The request of one report run: what to run, for whom, where the output goes and how it ended.
#pragma once

#include "database/ClsPersoon.h"

#include <QString>
#include <atomic>
#include <memory>
#include <vector>

// The states of a run; the report window, the thread and the debugger agree on these numbers.
enum class eRapportStatus : qint32 {
    Klaar = 0,         // finished without errors
    Afgebroken = 1,    // cancelled
    Bezig = 2,         // running
    Sjabloonfout = 3,  // stopped because of template errors
    Gestart = 4,       // started or resumed
    Geweigerd = 5,     // the start person may not be published
    Voorbereid = 6,    // prepared, thread not yet started
    Gepauzeerd = 7,    // paused by the debugger
};

// Filled by the report window before the run; the run's thread and the interpreter hold a pointer
// to it. The cancel flag and the status are written by one thread and read by the other.
class ClsMapHandvat;

struct ClsRapportOpdracht {
    bool bibliotheekVlag = false;       // leaves the user library folder out of the library search
    std::vector<ClsPersoon> personen;   // the first is the start person
    QString hoofdtekst;                 // the run's main text
    std::atomic<eRapportStatus> status{eRapportStatus::Voorbereid};
    std::atomic<bool> afgebroken{false}; // set to stop the run; polled at every token
    qint32 tijdelijkeMapToestand = -1;  // -1 numbered folder, 0 the template's own, 1 taken over
    QString uitvoernaam = QStringLiteral("KwendelTmp");
    QString uitvoermap;                 // with its trailing "/"
    // The output folder held open since it was judged; the pages below it are opened in it.
    std::shared_ptr<const ClsMapHandvat> uitvoermapHandvat;
    QString bestandsmodus;              // the template's file kind, set by _WRITBEGI
    QString sjabloonpad;
    QString pluginBibliotheekmap;       // the "Lib" folder of the template's plug-in package, or empty
};
