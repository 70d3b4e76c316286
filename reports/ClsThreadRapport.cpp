// The report thread.
#include "reports/ClsThreadRapport.h"

#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsBestand.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "reports/IRapportDebugger.h"
#include "reports/IRapportvenster.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/nsSjabloonRapport.h"

ClsThreadRapport::ClsThreadRapport(IRapportDebugger *debugger, ClsRapportOpdracht *verzoek)
    : m_debugger(debugger), m_verzoek(verzoek) {
    setNaam(QStringLiteral("Rapport"));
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
    } catch (const std::exception &fout) {
        // A fault in the run must not leave the window waiting on a run that never ends.
        const QString bericht =
            dynamic_cast<const EKwendelFout *>(&fout) ? static_cast<const EKwendelFout &>(fout).bericht()
                                                       : QString::fromUtf8(fout.what());
        voegLogtekstToe(QStringLiteral("Afgebroken met fout: ") + bericht);
        voegLogtekstToe(QStringLiteral("\n"));
        TFrmLog::Log(QStringLiteral("Rapport ") + m_verzoek->sjabloonpad + QStringLiteral(": [FOUT] ") + bericht);
        m_verzoek->status = eRapportStatus::Sjabloonfout;
    }
}

void ClsThreadRapport::voegLogtekstToe(const QString &tekst) {
    Synchronize([&] {
        if (tekst == QLatin1String("\n"))
            venster->voegLogregelToe(QString());
        else if (venster->aantalLogregels() > 0)
            venster->verlengLaatsteLogregel(tekst);
        else
            venster->voegLogregelToe(tekst);
    });
}

void ClsThreadRapport::toonFoutmelding(const QString &tekst) {
    Synchronize([&] { toonFout(tekst); });
}

void ClsThreadRapport::toonInformatie(const QString &tekst) {
    Synchronize([&] { ::toonInformatie(tekst); });
}

void ClsThreadRapport::zetVoortgangMaximum(qint32 n) {
    Synchronize([&] { venster->zetVoortgangMaximum(n); });
}

void ClsThreadRapport::zetVoortgang(qint32 n) {
    Synchronize([&] { venster->zetVoortgang(n); });
}

void ClsThreadRapport::stapVoortgang() {
    Synchronize([&] {
        const qint32 stand = venster->voortgang();
        venster->zetVoortgang(stand < venster->voortgangMaximum() ? stand + 10 : 0);
    });
}

bool ClsThreadRapport::schrijfTekstbestand(const QString &pad, const QString &tekst, qint32 modus) {
    if (nsBestand::isBestandInGebruik(pad))
        return false;
    Synchronize([&] { nsSjabloonRapport::schrijfTekstbestand(this, *m_verzoek, pad, tekst, modus); });
    return true;
}

void ClsThreadRapport::debuggerStap(const QString &tekst) {
    if (m_debugger)
        Synchronize([&] { m_debugger->voegStapToe(tekst); });
}

void ClsThreadRapport::debuggerFlow(const QString &tekst) {
    if (m_debugger)
        Synchronize([&] { m_debugger->voegFlowToe(tekst); });
}

void ClsThreadRapport::debuggerMelding(const ClsSjabloonDebuggerInformatie &info) {
    if (m_debugger)
        Synchronize([&] { m_debugger->voegMeldingToe(info); });
}

void ClsThreadRapport::debuggerUitvoer(const QString &tekst) {
    if (m_debugger)
        Synchronize([&] { m_debugger->voegUitvoerToe(tekst); });
}

void ClsThreadRapport::debuggerSleutelwoord(const QString &woord) {
    if (m_debugger)
        Synchronize([&] { m_debugger->voegSleutelwoordToe(woord); });
}

void ClsThreadRapport::debuggerPositie(const ClsSjabloonDebuggerInformatie &info) {
    if (m_debugger)
        Synchronize([&] { m_debugger->toonPositie(info); });
}

bool ClsThreadRapport::debuggerToontUitvoer() {
    return m_debugger && m_debuggerActief && m_debugger->toonUitvoer.load();
}
