// The report thread: runs one template for the request's first person on a worker and carries
// everything that touches a window or an output file to the main thread, bar the new pages of a
// site, which writers of their own make while the worker goes on.
#pragma once

#include "platform/TThread.h"
#include "templates/IRapportThread.h"

#include <QElapsedTimer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class ClsPaginaschrijvers;
class IRapportDebugger;
class IRapportvenster;
struct ClsRapportOpdracht;

class ClsThreadRapport : public TThread, public IRapportThread {
public:
    // The worker's stack: a chart over all generations nests its template a few levels per
    // generation, each level a call of the interpreter; room for well over a hundred generations.
    static constexpr quint32 kStapelgrootte = 64u * 1024 * 1024;

    // Created suspended. The request and the debugger (or null) outlive the thread.
    ClsThreadRapport(IRapportDebugger *debugger, ClsRapportOpdracht *verzoek);
    ~ClsThreadRapport() override;

    // Set by the run window before Start; never null while the thread runs.
    IRapportvenster *venster = nullptr;
    // The privacy mode the worker runs in: the caller's, entered for the worker's id at its start.
    qint32 privacymodus = 0;

    void voegLogtekstToe(const QString &tekst) override;
    void toonFoutmelding(const QString &tekst) override;
    void toonInformatie(const QString &tekst) override;
    void zetVoortgangMaximum(qint32 n) override;
    void zetVoortgang(qint32 n) override;
    void stapVoortgang() override;
    bool schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) override;
    bool schrijfNieuwTekstbestand(const QString &pad, const QString &tekst, qint32 modus) override;
    void wachtOpPaginas() override;
    void debuggerStap(const QString &tekst) override;
    void debuggerFlow(const QString &tekst) override;
    void debuggerMelding(const ClsSjabloonDebuggerInformatie &info) override;
    void debuggerUitvoer(const QString &tekst) override;
    void debuggerSleutelwoord(const QString &woord) override;
    void debuggerPositie(const ClsSjabloonDebuggerInformatie &info) override;
    bool toonDialoog(ClsSjabloonSetDialoogitems &dialoog) override;
    bool toonTabbladDialoog(ClsSjabloonSetContainer &tabDialogen, ClsSjabloonSetContainer &dialoogSets,
                            const QString &naam) override;
    void voerUitInHoofdthread(const std::function<void()> &werk) override;
    bool debuggerToontUitvoer() override;
    void zetDebuggerActief(bool actief) override { m_debuggerActief = actief; }

protected:
    void Execute() override;

private:
    static constexpr qint64 kLogwachttijd = 50; // ms
    static constexpr qsizetype kLogdelenMax = 4096;
    void pasLogtekstToe(const QString &tekst);
    // Hands the gathered log parts to the window, and output lines to the debugger, in one
    // synchronised call.
    void stuurLog();
    // Takes the gathered parts out (the first `delen` log parts and `uitvoer` output lines, or all)
    // and returns what hands them over, for a synchronised call that carries them with its own work.
    std::function<void()> neemLog(qsizetype delen = -1, qsizetype uitvoer = -1);
    // The gathered parts go when they are kLogwachttijd old or too many.
    void stuurLogNaWachttijd();
    bool heeftLog() const { return !m_logdelen.isEmpty() || !m_uitvoerdelen.isEmpty(); }
    // One page in one round trip, after the gathered log (true).
    bool schrijfOpHoofdthread(const QString &pad, const QString &tekst, qint32 modus);
    // A page handed over by schrijfNieuwTekstbestand, on the main thread: created as a new file, or
    // as schrijfTeruggegeven says when that cannot be.
    void schrijfNieuwOpHoofdthread(const QString &pad, const QString &tekst, qint32 modus);
    // On the main thread, a page that could not be made as a new file: written the usual way (and
    // every later page with it) when its name was there, else (`schrijfFout`: it was made, but its
    // text could not be written) the run stops with the reason.
    void schrijfTeruggegeven(const QString &pad, const QString &tekst, qint32 modus, bool schrijfFout);
    // The page writers, made at the first page; false when no thread could be had for them.
    bool zorgVoorSchrijvers();
    // On the worker, before a call to the main thread: the pages handed to the writers are written
    // first, so that the call comes after them as it came after their writes on the main thread,
    // and the pages they gave back are written the usual way in their turn. `opVolgorde` false (the
    // next page, a progress step without log, whose place among the writes nobody sees): only the
    // pages given back already.
    void voorHoofdthread(bool opVolgorde);

    IRapportDebugger *m_debugger;
    QStringList m_logdelen;
    QStringList m_uitvoerdelen; // for the debugger's output pane
    QElapsedTimer m_logklok;
    ClsRapportOpdracht *m_verzoek;
    bool m_debuggerActief = false;
    // A page's name was there already: the pages go the usual way from then on.
    std::atomic<bool> m_paginasBestaan{false};
    // The pages' writers: only the worker hands them pages; they end with its run.
    std::unique_ptr<ClsPaginaschrijvers> m_schrijvers;
    bool m_zonderSchrijvers = false;
};
