// The check and repair's run: the order of its checks, their common frame and error capture.
#include "maintenance/ClsThreadBestandreparatie.h"

#include "database/ClsDatabase.h"
#include "foundation/TFrmLog.h"
#include "maintenance/nsEigenRecords.h"
#include "storage/AlleenLezenModus.h"

ClsThreadBestandreparatie::ClsThreadBestandreparatie(ClsDatabase &db, IBestandherstelEigenaar *eigenaar)
    : ClsOnderhoudsthread(eigenaar, 14), m_db(db) {
    setNaam(QStringLiteral("Bestandsreparatie"));
}

ClsThreadBestandreparatie::~ClsThreadBestandreparatie() {
    // Execute uses this object's fields: it must have ended before they go.
    Terminate();
    WaitFor();
}

void ClsThreadBestandreparatie::Execute() {
    // The read-only mode lets only this thread change the member files.
    toegestaneThreadId = ThreadID();
    voerUit([this] { voerChecksUit(); },
            "Tijdens de bestandscontrole en -reparatie is de volgende fout opgetreden:");
}

void ClsThreadBestandreparatie::voerChecksUit() {
    // Judged against what is there, everything that names a record of a missing member would go.
    m_db.weigerBijOntbrekendeDeelbestanden();
    nsEigenRecords::herstel(m_db, QStringLiteral("Bestandsreparatie"));
    using Check = void (ClsThreadBestandreparatie::*)();
    static constexpr Check checks[] = {
        &ClsThreadBestandreparatie::controleerPersonen,
        &ClsThreadBestandreparatie::controleerGeboorten,
        &ClsThreadBestandreparatie::controleerRelaties,
        &ClsThreadBestandreparatie::controleerOverlijdens,
        &ClsThreadBestandreparatie::controleerMateriaal,
        &ClsThreadBestandreparatie::controleerMateriaalkoppelingen,
        &ClsThreadBestandreparatie::controleerKoppelingen,
        &ClsThreadBestandreparatie::controleerMatches,
        &ClsThreadBestandreparatie::controleerMatchValues,
        &ClsThreadBestandreparatie::controleerGroepkoppelingen,
        &ClsThreadBestandreparatie::controleerCondities,
        &ClsThreadBestandreparatie::controleerHoofdlettergevoeligheid,
        &ClsThreadBestandreparatie::controleerNietBiologischeOuderKindrelaties,
        &ClsThreadBestandreparatie::controleerBiologischeOuderKindrelaties,
    };
    bool eerste = true;
    for (const Check check : checks) {
        // The first check always starts; it ends its own loops at a stop.
        if (!eerste && Terminated())
            return;
        eerste = false;
        (this->*check)();
        volgendeStap();
    }
}

void ClsThreadBestandreparatie::begin(const char *titel, qint32 maximum) {
    toonStatus(titel);
    m_maxStap = maximum;
    m_positieStap = 0;
    toonStapvoortgang(m_maxStap, m_positieStap);
}

void ClsThreadBestandreparatie::stap() { toonStapvoortgang(m_maxStap, ++m_positieStap); }

void ClsThreadBestandreparatie::log(const QString &regel) {
    // The log writer is thread-safe: no round trip to the main thread per line.
    TFrmLog::Log(regel);
}

void ClsThreadBestandreparatie::inGeheugenmodus(const std::function<void()> &werk) {
    const qint32 oud = m_db.modus;
    m_db.zetModus(geheugenModus, true);
    try {
        werk();
    } catch (...) {
        try {
            m_db.zetModus(oud, true);
        } catch (...) {
            // The first error ends the run and is the one reported.
        }
        throw;
    }
    m_db.zetModus(oud, true);
}
