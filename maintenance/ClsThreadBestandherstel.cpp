// The restore thread's run: the order of its steps, error capture and the reports to its owner.
#include "maintenance/ClsThreadBestandherstel.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

ClsThreadBestandherstel::ClsThreadBestandherstel(ClsDatabase &db, bool alleenAdvies,
                                                 IBestandherstelEigenaar *eigenaar)
    : alleenAdvies(alleenAdvies), m_db(db), m_eigenaar(eigenaar), m_kern(alleenAdvies, *this, *this, *this) {
    setNaam(QStringLiteral("Bestandherstel"));
}

ClsThreadBestandherstel::~ClsThreadBestandherstel() {
    // Execute uses this object's fields: it must have ended before they go.
    Terminate();
    WaitFor();
}

bool ClsThreadBestandherstel::moetStoppen() const {
    return Terminated() || (alleenAdvies && packAdvies());
}

void ClsThreadBestandherstel::Execute() {
    // The read-only mode lets only this thread change the member files.
    if (!alleenAdvies)
        toegestaneThreadId = ThreadID();
    // Every person counts as publishable for the restore, as for the main thread.
    auto &privacy = nsKwendel::privacyModusPerThread;
    const quint32 id = ThreadID();
    if (!privacy.bevat(id))
        privacy.zetModus(id, 0);
    const qint32 oud = privacy.modus(id);
    privacy.zetModus(id, 2);
    struct Afsluiting {
        ClsThreadBestandherstel &t;
        qint32 oud;
        ~Afsluiting() {
            t.m_getoondMaximum = -1;
            t.toonVoortgang(100, 100);
            t.m_maxTotaal = t.m_positieTotaal = 100;
            t.toonTotaal();
            t.meldKlaar();
            nsKwendel::privacyModusPerThread.zetModus(t.ThreadID(), oud);
        }
    } afsluiting{*this, oud};
    try {
        voerStappenUit();
    } catch (const EKwendelFout &e) {
        fout = true;
        foutmelding = vertaalAlsString(QStringLiteral("Tijdens het bestand opschonen is de volgende fout opgetreden:")) +
                      QStringLiteral("\r\n\r\n") + e.bericht() + QStringLiteral("\r\n\r\n") +
                      vertaalAlsString(QStringLiteral(
                          "Herstart Kwendel om het probleem op te lossen. Zet een recente veiligheidskopie "
                          "terug als het probleem zich dan nog steeds voordoet."));
    }
}

void ClsThreadBestandherstel::volgendeStap(qint32 stappen) {
    m_positieTotaal += stappen;
    toonTotaal();
}

void ClsThreadBestandherstel::voerStappenUit() {
    using Stap = void (ClsThreadBestandherstel::*)();
    struct Regel {
        Stap stap;
        qint32 gewicht;
        bool ookInAdvies;
    };
    static constexpr Regel stappen[] = {
        {&ClsThreadBestandherstel::herstelPersonen, 1, true},
        {&ClsThreadBestandherstel::herstelGeboorten, 1, true},
        {&ClsThreadBestandherstel::herstelOverlijdens, 1, true},
        {&ClsThreadBestandherstel::herstelRelaties, 1, true},
        {&ClsThreadBestandherstel::herstelGroepen, 1, true},
        {&ClsThreadBestandherstel::herstelCondities, 1, true},
        {&ClsThreadBestandherstel::herstelKoppelingen, 3, false},
        {&ClsThreadBestandherstel::herstelFeiten, 1, true},
        {&ClsThreadBestandherstel::herstelMateriaal, 1, true},
        {&ClsThreadBestandherstel::herstelMatches, 1, true},
        {&ClsThreadBestandherstel::herstelMatchValues, 1, true},
    };
    for (const Regel &regel : stappen) {
        if (!regel.ookInAdvies && alleenAdvies)
            continue;
        (this->*regel.stap)();
        volgendeStap(regel.gewicht);
        if (moetStoppen())
            return;
    }
    herstelTeksten();
}

void ClsThreadBestandherstel::naarEigenaar(const std::function<void(IBestandherstelEigenaar &)> &aanroep) {
    if (m_eigenaar)
        Synchronize([&] { aanroep(*m_eigenaar); });
}

void ClsThreadBestandherstel::schrijfLogtekst(const QString &tekst) {
    // The log writer is thread-safe: no round trip to the main thread per line.
    TFrmLog::Log(tekst);
}

void ClsThreadBestandherstel::toonVoortgang(qint32 maximum, qint32 positie) {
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

void ClsThreadBestandherstel::toonStatus(const char *tabel) {
    const QString tekst = vertaalAlsString(QString::fromUtf8(tabel));
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.toonStatus(tekst); });
}

void ClsThreadBestandherstel::toonTotaal() {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.toonVoortgangTotaal(m_maxTotaal, m_positieTotaal); });
}

void ClsThreadBestandherstel::zetStopAan(bool aan) {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.zetStopAan(aan); });
}

void ClsThreadBestandherstel::meldKlaar() {
    naarEigenaar([&](IBestandherstelEigenaar &e) { e.meldKlaar(fout, foutmelding); });
}
