// What a running template asks of the report thread: each call is carried out on the main thread
// and returns when it has been (the report thread implements them over TThread::Synchronize).
#pragma once

#include "templates/ClsSjabloonDebuggerInformatie.h"

#include <QString>
#include <functional>

class ClsSjabloonSetContainer;
class ClsSjabloonSetDialoogitems;

class IRapportThread {
public:
    virtual ~IRapportThread() = default;

    // A part of a line of the detail log, or a text of one LF for a line break.
    virtual void voegLogtekstToe(const QString &tekst) = 0;
    virtual void toonFoutmelding(const QString &tekst) = 0;
    virtual void toonInformatie(const QString &tekst) = 0;
    virtual void zetVoortgangMaximum(qint32 n) = 0;
    virtual void zetVoortgang(qint32 n) = 0;
    virtual void stapVoortgang() = 0;
    // Writes the text to the file in the open mode (0 to 3); false when the file is in use.
    virtual bool schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) = 0;
    // Writes the text to a file that this write creates (nsSjabloonRapport::schrijfNieuwTekstbestand):
    // a file made just now is held by no other open. False, with nothing written, when something
    // is at the path, the file cannot be made or the thread does not offer it; the caller then
    // checks the path and calls schrijfTekstbestand. A thread may also take the page and write it
    // later (true): then a page it finds there already it writes the usual way itself, one it
    // cannot write cancels the run, and it answers false from then on.
    virtual bool schrijfNieuwTekstbestand(const QString &, const QString &, qint32) { return false; }
    // Returns once every page taken that way has been written (or the run cancelled).
    virtual void wachtOpPaginas() {}
    virtual void debuggerStap(const QString &tekst) = 0;
    virtual void debuggerFlow(const QString &tekst) = 0;
    virtual void debuggerMelding(const ClsSjabloonDebuggerInformatie &info) = 0;
    virtual void debuggerUitvoer(const QString &tekst) = 0;
    virtual void debuggerSleutelwoord(const QString &woord) = 0;
    // May pause the run inside the call.
    virtual void debuggerPositie(const ClsSjabloonDebuggerInformatie &info) = 0;

    // Template dialogs: true when the user confirmed, or at once when already answered; the
    // answers are written into the items. The dialog counts as answered afterwards either way.
    // A thread without windows shows nothing and lets the items' defaults answer.
    virtual bool toonDialoog(ClsSjabloonSetDialoogitems &) { return true; }
    // The tab dialog of that name (it exists) with its boxes from the dialog sets.
    virtual bool toonTabbladDialoog(ClsSjabloonSetContainer &, ClsSjabloonSetContainer &, const QString &) {
        return true;
    }

    // Main-window work of the self-test (save as, going to a person, the GEDCOM export); a thread
    // without windows runs it at once.
    virtual void voerUitInHoofdthread(const std::function<void()> &werk) { werk(); }

    // Not synchronised: whether written output is mirrored into the debugger's output page.
    virtual bool debuggerToontUitvoer() = 0;
    // Set by the run: whether the interpreter has a debugger.
    virtual void zetDebuggerActief(bool actief) = 0;
};
