// The import dialog as the import run sees it: the window layer implements it, tests record it.
#pragma once

#include <QString>
#include <QtGlobal>

class IGedcomImportVenster {
public:
    virtual ~IGedcomImportVenster() = default;
    // The progress bar's maximum (set only when it changed) and position.
    virtual void zetBalkMaximum(qint32 maximum) = 0;
    virtual void zetBalkPositie(qint32 positie) = 0;
    // The phase caption above the bar, painted at once.
    virtual void toonFase(const QString &tekst) = 0;
    // One line of the log page: black, or red for an error.
    virtual void voegLogregelToe(const QString &regel, bool fout) = 0;
    // The run starts: the bar at 0 of 0, the button "Annuleer", the log page and the bar shown, the
    // settings page hidden, Import disabled.
    virtual void toonLogpagina() = 0;
    // The run ended: the bar hidden, the button "OK" with the modal result OK.
    virtual void toonEinde() = 0;
    // The tree path completed by the run.
    virtual void toonStamboompad(const QString &pad) = 0;
    // The GEDCOM path gets the focus with all its text selected.
    virtual void selecteerGedcompad() = 0;
    // The dialog closes itself (Shift held at Import), with the result Annuleer.
    virtual void sluit() = 0;
};
