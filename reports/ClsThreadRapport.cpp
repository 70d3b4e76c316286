// The report thread.
#include "reports/ClsThreadRapport.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "foundation/nsKwendelFolder.h"
#include "foundation/nsMapgrens.h"
#include "platform/EKwendelFout.h"
#include "reports/ClsPaginaschrijvers.h"
#include "reports/IRapportDebugger.h"
#include "reports/IRapportvenster.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/ClsSjabloonSetContainer.h"
#include "templates/ClsSjabloonSetEvents.h"
#include "templates/nsSjabloonRapport.h"

#include <QFileInfo>
#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

namespace {
// Two writers make a site's pages a quarter faster than one: the creates in one folder take its
// lock in turn, their writes and closes overlap. More gain nothing.
constexpr unsigned kPaginaschrijvers = 2;
} // namespace

ClsThreadRapport::ClsThreadRapport(IRapportDebugger *debugger, ClsRapportOpdracht *verzoek)
    : m_debugger(debugger), m_verzoek(verzoek) {
    setNaam(QStringLiteral("Rapport"));
    setStapelgrootte(kStapelgrootte);
}

ClsThreadRapport::~ClsThreadRapport() {
    // Execute uses this object's fields: it must have ended before they go.
    m_verzoek->afgebroken = true;
    Terminate();
    WaitFor();
}

void ClsThreadRapport::Execute() {
    nsKwendel::privacyModusPerThread.zetModus(privacymodus);
    m_verzoek->status = eRapportStatus::Bezig;
    try {
        nsSjabloonRapport::voerUit(this, *m_verzoek, m_debugger);
        stuurLog();
    } catch (const std::exception &fout) {
        m_logdelen.clear();
        // A fault in the run must not leave the window waiting on a run that never ends.
        const QString bericht =
            dynamic_cast<const EKwendelFout *>(&fout) ? static_cast<const EKwendelFout &>(fout).bericht()
                                                       : QString::fromUtf8(fout.what());
        voegLogtekstToe(QStringLiteral("Afgebroken met fout: ") + bericht);
        voegLogtekstToe(QStringLiteral("\n"));
        try {
            stuurLog();
        } catch (const std::exception &) {
            // The log itself failed: the status says what happened.
        }
        TFrmLog::Log(QStringLiteral("Rapport ") + m_verzoek->sjabloonpad + QStringLiteral(": [FOUT] ") + bericht);
        m_verzoek->status = eRapportStatus::Sjabloonfout;
    }
    // What is still handed over is written before the run counts as finished.
    m_schrijvers.reset();
}

void ClsThreadRapport::pasLogtekstToe(const QString &tekst) {
    if (tekst == QLatin1String("\n"))
        venster->voegLogregelToe(QString());
    else if (venster->aantalLogregels() > 0)
        venster->verlengLaatsteLogregel(tekst);
    else
        venster->voegLogregelToe(tekst);
}

void ClsThreadRapport::voegLogtekstToe(const QString &tekst) {
    if (huidige() != this) {
        Synchronize([&] { pasLogtekstToe(tekst); });
        return;
    }
    // Every synchronised call costs the worker a round trip to the main thread: log parts travel
    // together, at most kLogwachttijd late and always before any other synchronised call.
    m_logdelen << tekst;
    stuurLogNaWachttijd();
}

void ClsThreadRapport::stuurLogNaWachttijd() {
    if (!m_logklok.isValid())
        m_logklok.start();
    if (m_logklok.elapsed() >= kLogwachttijd || m_logdelen.size() + m_uitvoerdelen.size() >= kLogdelenMax)
        stuurLog();
}

void ClsThreadRapport::stuurLog() {
    if (!heeftLog())
        return;
    voorHoofdthread(true);
    const std::function<void()> lever = neemLog();
    Synchronize(lever);
}

std::function<void()> ClsThreadRapport::neemLog(qsizetype delen, qsizetype uitvoerregels) {
    // A part of the parts: those gathered before a page that went its own way (voorHoofdthread).
    const auto neem = [](QStringList &lijst, qsizetype n) {
        if (n < 0 || n >= lijst.size())
            return std::exchange(lijst, {});
        QStringList eerste = lijst.first(n);
        lijst.remove(0, n);
        return eerste;
    };
    if (m_logdelen.isEmpty() && m_uitvoerdelen.isEmpty())
        return [] {};
    // The same lines as part by part: what precedes the first line feed extends the last line.
    QString verleng;
    QStringList nieuw;
    for (const QString &deel : neem(m_logdelen, delen)) {
        if (deel == QLatin1String("\n"))
            nieuw << QString();
        else if (nieuw.isEmpty())
            verleng += deel;
        else
            nieuw.last() += deel;
    }
    QStringList uitvoer = neem(m_uitvoerdelen, uitvoerregels);
    m_logklok.restart();
    return [this, verleng = std::move(verleng), nieuw = std::move(nieuw), uitvoer = std::move(uitvoer)] {
        if (!verleng.isEmpty())
            pasLogtekstToe(verleng);
        if (!nieuw.isEmpty())
            venster->voegLogregelsToe(nieuw);
        if (!uitvoer.isEmpty())
            m_debugger->voegUitvoerregelsToe(uitvoer);
    };
}

void ClsThreadRapport::toonFoutmelding(const QString &tekst) {
    voorHoofdthread(true);
    stuurLog();
    Synchronize([&] { toonFout(tekst); });
}

void ClsThreadRapport::toonInformatie(const QString &tekst) {
    voorHoofdthread(true);
    stuurLog();
    Synchronize([&] { ::toonInformatie(tekst); });
}

void ClsThreadRapport::voerUitInHoofdthread(const std::function<void()> &werk) {
    voorHoofdthread(true);
    stuurLog();
    Synchronize([&] { werk(); });
}

void ClsThreadRapport::zetVoortgangMaximum(qint32 n) {
    voorHoofdthread(false);
    stuurLog();
    Synchronize([&] { venster->zetVoortgangMaximum(n); });
}

void ClsThreadRapport::zetVoortgang(qint32 n) {
    voorHoofdthread(false);
    stuurLog();
    Synchronize([&] { venster->zetVoortgang(n); });
}

void ClsThreadRapport::stapVoortgang() {
    // The step comes every 5000 tokens, and the log gathered since then travels with it: one
    // round trip for both, the log first.
    voorHoofdthread(heeftLog());
    const std::function<void()> log = neemLog();
    Synchronize([&] {
        log();
        const qint32 stand = venster->voortgang();
        venster->zetVoortgang(stand < venster->voortgangMaximum() ? stand + 10 : 0);
    });
}

bool ClsThreadRapport::schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) {
    voorHoofdthread(true); // a page of that name may still be on its way
    if (nsBestand::isBestandInGebruik(pad))
        return false;
    return schrijfOpHoofdthread(pad, tekst, modus);
}

// Most pages of a site are new. The worker hands the page to a writer of its own and makes the
// next page meanwhile; the write creates the file itself, exclusively, so no other program can hold
// it. A page whose name is there already is written the usual way on the main thread, before
// anything later goes there, and every later page of the run goes the usual way.
bool ClsThreadRapport::schrijfNieuwTekstbestand(const QString &pad, const QString &tekst, qint32 modus) {
    if (m_paginasBestaan.load() || tekst.isEmpty() || m_verzoek->afgebroken.load())
        return false;
    // Mirrored into the debugger, the page goes by the main thread, which mirrors it as it writes.
    if (huidige() != this || debuggerToontUitvoer() || !zorgVoorSchrijvers()) {
        voorHoofdthread(true);
        std::function<void()> log;
        if (heeftLog())
            log = neemLog();
        Queue([this, pad, tekst, modus, log = std::move(log)] {
            if (log)
                log();
            schrijfNieuwOpHoofdthread(pad, tekst, modus);
        });
        return true;
    }
    Veiligpunt(); // a pause takes effect between pages, as at a call to the main thread
    voorHoofdthread(false);
    if (m_paginasBestaan.load() || m_verzoek->afgebroken.load())
        return false;
    // The gathered log waits for its time: a site logs a line break between its pages. Where it
    // stood goes with the page, for a page given back.
    m_schrijvers->geef({.pad = pad,
                        .tekst = tekst,
                        .modus = modus,
                        .map = m_verzoek->uitvoermapHandvat,
                        .logStand = m_logdelen.size(),
                        .uitvoerStand = m_uitvoerdelen.size()});
    if (heeftLog())
        stuurLogNaWachttijd();
    return true;
}

bool ClsThreadRapport::zorgVoorSchrijvers() {
    if (!m_schrijvers && !m_zonderSchrijvers) {
        try {
            const unsigned kernen = std::max(1u, std::thread::hardware_concurrency());
            m_schrijvers = std::make_unique<ClsPaginaschrijvers>(m_verzoek->afgebroken, std::min(kernen, kPaginaschrijvers));
        } catch (const std::system_error &) {
            m_zonderSchrijvers = true; // the main thread writes them, as before there were writers
        }
    }
    return m_schrijvers != nullptr;
}

void ClsThreadRapport::voorHoofdthread(bool opVolgorde) {
    if (!m_schrijvers || huidige() != this || !(opVolgorde || m_schrijvers->heeftTeruggegeven()))
        return;
    const std::vector<ClsPaginaschrijvers::Pagina> terug = m_schrijvers->wachtTotKlaar();
    if (terug.empty())
        return;
    // Each page after the log gathered before it, as the page would have carried it; what came
    // after the last one stays gathered.
    std::vector<std::function<void()>> logs;
    qsizetype delen = 0, uitvoer = 0;
    for (const ClsPaginaschrijvers::Pagina &p : terug) {
        logs.push_back(neemLog(std::max<qsizetype>(p.logStand - delen, 0), std::max<qsizetype>(p.uitvoerStand - uitvoer, 0)));
        delen = std::max(delen, p.logStand);
        uitvoer = std::max(uitvoer, p.uitvoerStand);
    }
    Synchronize([this, &terug, &logs] {
        for (std::size_t i = 0; i < terug.size(); ++i) {
            logs[i]();
            const ClsPaginaschrijvers::Pagina &p = terug[i];
            if (p.terug == ClsPaginaschrijvers::eTerug::NietGeprobeerd)
                schrijfNieuwOpHoofdthread(p.pad, p.tekst, p.modus);
            else
                schrijfTeruggegeven(p.pad, p.tekst, p.modus, p.terug == ClsPaginaschrijvers::eTerug::SchrijfFout);
        }
    });
}

void ClsThreadRapport::wachtOpPaginas() {
    // The pages go in the order of the calls: this one runs after the last of them.
    if (huidige() != this)
        return;
    voorHoofdthread(true);
    Synchronize([] {});
}

void ClsThreadRapport::schrijfNieuwOpHoofdthread(const QString &pad, const QString &tekst, qint32 modus) {
    bool schrijfFout = false;
    try {
        if (nsSjabloonRapport::schrijfNieuwTekstbestand(this, *m_verzoek, pad, tekst, modus))
            return;
    } catch (const std::exception &) {
        schrijfFout = true;
    }
    schrijfTeruggegeven(pad, tekst, modus, schrijfFout);
}

void ClsThreadRapport::schrijfTeruggegeven(const QString &pad, const QString &tekst, qint32 modus, bool schrijfFout) {
    const QString naam = QFileInfo(pad).fileName();
    if (!schrijfFout) {
        if (m_verzoek->afgebroken.load())
            return;
        m_paginasBestaan = true;
        try {
            // The page lies straight in its folder: the usual checks, with the folder it names.
            if (!nsMapgrens::ligtBinnen(pad, QFileInfo(pad).path() + u'/')) {
                toonFout(QStringLiteral("_WRITBEGI: het bestand ligt buiten de uitvoermap"));
                m_verzoek->afgebroken = true;
                return;
            }
            if (!nsBestand::isBestandInGebruik(pad)) {
                nsSjabloonRapport::schrijfTekstbestand(this, *m_verzoek, pad, tekst, modus);
                return;
            }
        } catch (const std::exception &) {
        }
    }
    // As after any page the run could not write: it stops.
    m_paginasBestaan = true;
    toonFout(nsBestand::redenNietTeOpenen(pad, naam, nsKwendelFolder::rapportuitvoermap()));
    m_verzoek->afgebroken = true;
}

bool ClsThreadRapport::schrijfOpHoofdthread(const QString &pad, const QString &tekst, qint32 modus) {
    // The gathered log goes in the page's own round trip, before the page, as its own call would.
    // Mostly there is none: then the call carries only the page, as one pointer, so that handing
    // it over allocates nothing.
    struct Pagina {
        ClsThreadRapport *thread;
        const QString &pad, &tekst;
        qint32 modus;
        std::function<void()> log;
    } pagina{this, pad, tekst, modus, {}};
    if (!m_logdelen.isEmpty() || !m_uitvoerdelen.isEmpty())
        pagina.log = neemLog();
    Synchronize([p = &pagina] {
        if (p->log)
            p->log();
        nsSjabloonRapport::schrijfTekstbestand(p->thread, *p->thread->m_verzoek, p->pad, p->tekst, p->modus);
    });
    return true;
}

bool ClsThreadRapport::toonDialoog(ClsSjabloonSetDialoogitems &dialoog) {
    if (dialoog.beantwoord)
        return true;
    voorHoofdthread(true);
    stuurLog();
    bool ok = false;
    Synchronize([&] { ok = venster->toonDialoog(dialoog); });
    return ok;
}

bool ClsThreadRapport::toonTabbladDialoog(ClsSjabloonSetContainer &tabDialogen, ClsSjabloonSetContainer &dialoogSets,
                                          const QString &naam) {
    ClsSjabloonSetIdentifier entry;
    if (tabDialogen.zoek(naam, entry) != ClsSjabloonSetContainer::kGevonden ||
        entry.soort != ClsSjabloonSetBasis::kTabbladen)
        return true; // the keyword has made sure it exists
    auto &tab = *static_cast<ClsSjabloonSetDialoogTabbladen *>(entry.set);
    if (tab.beantwoord)
        return true;
    voorHoofdthread(true);
    stuurLog();
    const QString map = QFileInfo(m_verzoek->sjabloonpad).absolutePath();
    bool ok = false;
    Synchronize([&] { ok = venster->toonTabbladDialoog(tab, dialoogSets, naam, map); });
    return ok;
}

void ClsThreadRapport::debuggerStap(const QString &tekst) {
    if (m_debugger) {
        voorHoofdthread(true);
        stuurLog();
        Synchronize([&] { m_debugger->voegStapToe(tekst); });
    }
}

void ClsThreadRapport::debuggerFlow(const QString &tekst) {
    if (m_debugger) {
        voorHoofdthread(true);
        stuurLog();
        Synchronize([&] { m_debugger->voegFlowToe(tekst); });
    }
}

void ClsThreadRapport::debuggerMelding(const ClsSjabloonDebuggerInformatie &info) {
    if (m_debugger) {
        voorHoofdthread(true);
        stuurLog();
        Synchronize([&] { m_debugger->voegMeldingToe(info); });
        // A pause from inside the hook holds the run here, at the position it has just shown.
        Veiligpunt();
    }
}

void ClsThreadRapport::debuggerUitvoer(const QString &tekst) {
    if (!m_debugger)
        return;
    if (huidige() != this) {
        Synchronize([&] { m_debugger->voegUitvoerToe(tekst); });
        return;
    }
    // Like the log: a run that writes many lines must not make a round trip for each one. Every
    // other synchronised call sends the gathered lines first, so they keep their order.
    m_uitvoerdelen << tekst;
    stuurLogNaWachttijd();
}

void ClsThreadRapport::debuggerSleutelwoord(const QString &woord) {
    if (m_debugger) {
        voorHoofdthread(true);
        stuurLog();
        Synchronize([&] { m_debugger->voegSleutelwoordToe(woord); });
    }
}

void ClsThreadRapport::debuggerPositie(const ClsSjabloonDebuggerInformatie &info) {
    if (m_debugger && m_debugger->positieKanPauzeren(info)) {
        voorHoofdthread(true);
        stuurLog();
        Synchronize([&] { m_debugger->toonPositie(info); });
        // A pause from inside the hook holds the run here, at the position it has just shown.
        Veiligpunt();
    }
}

bool ClsThreadRapport::debuggerToontUitvoer() {
    return m_debugger && m_debuggerActief && m_debugger->toonUitvoer.load();
}
