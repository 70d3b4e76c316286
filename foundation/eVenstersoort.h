// The kinds of the program's windows, as the window registry and the main window's list of open
// tool windows number them.
#pragma once

#include <QtGlobal>

enum class eVenstersoort : qint32 {
    Geen = 0,               // not a registered window
    Hoofdvenster = 1,       // TFrmPersoon
    Personenlijst = 2,      // TFrmPersonenlijst
    Samenvatting = 3,       // TFrmSamenvatting
    Kalender = 4,           // TFrmKalender
    Onderhoud = 5,          // TFrmOnderhoud, text-table maintenance
    ViewerFoto = 6,         // TFrmViewerFoto
    Log = 7,                // the log window
    Controle = 8,           // TFrmControle, check results
    WizardControle = 9,     // TDlgWizardControle
    Aantekening = 10,       // TFrmAantekening
    StamboomZoeker = 12,    // TFrmStamboomZoeker
    Verwantschap = 13,      // TFrmVerwantschap
    Groep = 14,             // TFrmGroep
    Rapporten = 15,         // TFrmRapporten
    Zoekresultaat = 16,     // TFrmZoekresultaat
    PluginNieuw = 17,       // TFrmPluginNieuw
    MyHeritageMonitor = 18, // TFrmMyHeritageMonitor
    Materiaal = 19,         // TFrmMateriaal
    Instellingen = 21,      // TDlgInstellingen, kept by the main window's "Instellingen..."
    Preview = 22,           // TFrmPreview
    SjabloonDebugger = 23,  // TFrmSjabloonDebugger
};
