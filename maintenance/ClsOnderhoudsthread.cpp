// The maintenance threads' reports to their owner and the frame of their runs.
#include "maintenance/ClsOnderhoudsthread.h"

#include "foundation/ClsVertaaltabel.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"

// Gives a maintenance thread its run frame and its reporting line. A derived thread passes its
// work to voerUit and reports from inside it; each report goes through naarEigenaar, which hands
// it to the owner by Synchronize, or drops it when there is no owner. At the end voerUit closes
// the bars, reports the result and restores the privacy mode.
ClsOnderhoudsthread::ClsOnderhoudsthread(IBestandherstelEigenaar *eigenaar, qint32 maxTotaal)
    : m_maxTotaal(maxTotaal), m_eigenaar(eigenaar) {}

void ClsOnderhoudsthread::voerUit(const std::function<void()> &werk, const char *inleiding) {
    // Every person counts as publishable, so that no person is hidden from the work.
    auto &privacy = nsKwendel::privacyModusPerThread;
    const quint32 id = ThreadID();
    // A thread without an entry gets mode 0 first, so that there is a mode to read and to put back
    // at the end.
    if (!privacy.bevat(id))
        privacy.zetModus(id, 0);
    const qint32 oud = privacy.modus(id);
    privacy.zetModus(id, 2);
    // Declared outside the try, so its destructor runs after the catch has filled fout and
    // foutmelding, and meldKlaar passes on their final values.
    struct Afsluiting {
        ClsOnderhoudsthread &t;
        qint32 oud;
        ~Afsluiting() {
            // Forgets what the bar shows; otherwise a step that already ended at 100 of 100 would
            // have this last call skipped.
            t.m_getoondMaximum = -1;
            t.toonStapvoortgang(100, 100);
            t.m_maxTotaal = t.m_positieTotaal = 100;
            t.toonTotaal();
            t.meldKlaar();
            nsKwendel::privacyModusPerThread.zetModus(t.ThreadID(), oud);
        }
    } afsluiting{*this, oud};
    try {
        werk();
    } catch (const EKwendelFout &e) {
        fout = true;
        foutmelding = vertaalAlsString(QString::fromUtf8(inleiding)) + QStringLiteral("\r\n\r\n") + e.bericht() +
                      QStringLiteral("\r\n\r\n") +
                      vertaalAlsString(QStringLiteral(
                          "Herstart Kwendel om het probleem op te lossen. Zet een recente veiligheidskopie "
                          "terug als het probleem zich dan nog steeds voordoet."));
    }
}

void ClsOnderhoudsthread::naarEigenaar(const std::function<void(IBestandherstelEigenaar &)> &aanroep) {
    // The callers' lambdas hold references to their own arguments, so the call must be finished
    // before Synchronize returns.
    if (m_eigenaar)
        Synchronize([&] { aanroep(*m_eigenaar); });
}

void ClsOnderhoudsthread::toonStapvoortgang(qint32 maximum, qint32 positie) {
    if (!m_eigenaar)
        return;
    // A bar of a few hundred pixels moves at most a thousand times.
    const qint32 stand = maximum > 0 ? qint32(qint64(qBound(0, positie, maximum)) * 1000 / maximum) : 0;
    if (maximum == m_getoondMaximum && stand == m_getoondStand)
        return;
    m_getoondMaximum = maximum;
    m_getoondStand = stand;
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.toonVoortgangStap(maximum, positie); });
}

void ClsOnderhoudsthread::toonStatus(const QString &tekst) {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.toonStatus(tekst); });
}

void ClsOnderhoudsthread::toonStatus(const char *tekst) { toonStatus(vertaalAlsString(QString::fromUtf8(tekst))); }

void ClsOnderhoudsthread::toonTotaal() {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.toonVoortgangTotaal(m_maxTotaal, m_positieTotaal); });
}

void ClsOnderhoudsthread::volgendeStap(qint32 stappen) {
    // The sum is not capped at m_maxTotaal. Steps that add up to less, or a run that stops early,
    // are made up at the end of voerUit, which sets both to 100.
    m_positieTotaal += stappen;
    toonTotaal();
}

void ClsOnderhoudsthread::zetStopAan(bool aan) {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.zetStopAan(aan); });
}

void ClsOnderhoudsthread::meldKlaar() {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.meldKlaar(fout, foutmelding); });
}
