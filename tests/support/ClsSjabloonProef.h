// Runs a template for a person of a test tree with a recording report thread: output, log lines
// and error count, for the tests of the template language and the layers above it.
#pragma once

#include "support/ClsTestStamboom.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/IRapportThread.h"
#include "templates/nsSjabloonRapport.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

// Records every call; the log follows the report window's rule (a lone LF starts a new line, any
// other text is appended to the last line).
class ClsOpnameRapportThread : public IRapportThread {
public:
    void voegLogtekstToe(const QString &tekst) override;
    void toonFoutmelding(const QString &tekst) override { foutmeldingen << tekst; }
    void toonInformatie(const QString &tekst) override { informatie << tekst; }
    void zetVoortgangMaximum(qint32 n) override { voortgangMaximum = n; }
    void zetVoortgang(qint32 n) override { voortgang = n; }
    void stapVoortgang() override { ++voortgangStappen; }
    bool schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) override;
    bool schrijfNieuwTekstbestand(const QString &pad, const QString &tekst, qint32 modus) override;
    void debuggerStap(const QString &tekst) override { stappen << tekst; }
    void debuggerFlow(const QString &tekst) override { flow << tekst; }
    void debuggerMelding(const ClsSjabloonDebuggerInformatie &info) override;
    void debuggerUitvoer(const QString &tekst) override { debuggeruitvoer += tekst; }
    void debuggerSleutelwoord(const QString &woord) override { sleutelwoorden << woord; }
    void debuggerPositie(const ClsSjabloonDebuggerInformatie &info) override;
    bool toonDialoog(ClsSjabloonSetDialoogitems &dialoog) override;
    bool toonTabbladDialoog(ClsSjabloonSetContainer &tabDialogen, ClsSjabloonSetContainer &dialoogSets,
                            const QString &naam) override;
    bool debuggerToontUitvoer() override { return toontUitvoer && debuggerActief; }
    void zetDebuggerActief(bool actief) override { debuggerActief = actief; }

    QString logtekst;      // every text of the log, as sent
    QStringList logregels; // the log's lines
    QStringList foutmeldingen, informatie, stappen, flow, sleutelwoorden;
    // Resolved file name (without folder) and line, and the text, of every message and position.
    std::vector<std::pair<QString, qint32>> meldingplaatsen, posities;
    QStringList meldingteksten, positieteksten;
    QString debuggeruitvoer;
    qint32 voortgangMaximum = 0, voortgang = 0;
    std::atomic<qint32> voortgangStappen{0};
    bool toontUitvoer = false, debuggerActief = false;
    // Called inside every position report (a test may cancel or pause there).
    std::function<void(const ClsSjabloonDebuggerInformatie &)> bijPositie;
    ClsRapportOpdracht *verzoek = nullptr;
    // Files whose write is refused, as for a file held by another process.
    QStringList geweigerd;
    // Called before each file is written, after the run checked its path, and after it is
    // written (a test may change the folders there).
    std::function<void(const QString &pad)> voorSchrijven, naSchrijven;
    // Answer a dialog that is shown (not yet answered): may change the items; false closes it
    // without OK. Without one every shown dialog is confirmed as it stands.
    std::function<bool(ClsSjabloonSetDialoogitems &)> bijDialoog;
    std::function<bool(ClsSjabloonSetDialoogTabbladen &, ClsSjabloonSetContainer &dialoogSets)> bijTabbladDialoog;
    qint32 getoondeDialogen = 0, getoondeTabbladDialogen = 0;
};

// What one run gave.
struct ClsSjabloonUitkomst {
    QString uitvoer;       // the text the run wrote to its log channel, messages included
    QStringList logregels;
    qint32 fouten = 0;     // error lines in the log ("Fout - …")
    eRapportStatus status = eRapportStatus::Voorbereid;
    nsSjabloonRapport::ClsRapportbestand bestand;
};

namespace nsSjabloonProef {
// Writes the text as "t.ksj" into the folder (a fresh temporary one when empty) and runs it.
ClsSjabloonUitkomst draai(const QString &tekst, ClsTestStamboom &boom, quint32 persoon, const QString &map = {});
// Runs the template file; the thread may be given to script or inspect it.
ClsSjabloonUitkomst draaiBestand(const QString &pad, ClsTestStamboom &boom, quint32 persoon,
                                 ClsOpnameRapportThread *thread = nullptr, ClsRapportOpdracht *verzoek = nullptr,
                                 ISjabloonDebugger *debugger = nullptr);
// Writes a file in UTF-8 (making its folder).
void schrijf(const QString &pad, const QString &tekst);
} // namespace nsSjabloonProef
