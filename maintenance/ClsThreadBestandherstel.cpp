// The restore thread's run: the order of its steps, error capture and the reports to its owner.
#include "maintenance/ClsThreadBestandherstel.h"
#include "maintenance/nsEigenRecords.h"
#include "maintenance/nsPersoonsnummerTop.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/nsKwendel.h"
#include "platform/EKwendelFout.h"
#include "storage/AlleenLezenModus.h"

ClsThreadBestandherstel::ClsThreadBestandherstel(ClsDatabase &db, bool alleenAdvies,
                                                 IBestandherstelEigenaar *eigenaar)
    : ClsOnderhoudsthread(eigenaar, 42), alleenAdvies(alleenAdvies), m_db(db), m_kern(alleenAdvies, *this, *this, *this) {
    setNaam(QStringLiteral("Bestandherstel"));
    if (alleenAdvies)
        m_lijsten = ClsLijstenKopie::van(db);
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
    voerUit([this] { voerStappenUit(); }, "Tijdens het bestand opschonen is de volgende fout opgetreden:");
}

void ClsThreadBestandherstel::voerStappenUit() {
    m_db.weigerBijOntbrekendeDeelbestanden();
    // Before the person file is packed, so that the steps after it build on the ids given back and moved.
    if (!alleenAdvies) {
        nsEigenRecords::herstel(m_db, QStringLiteral("Bestandsherstel"));
        nsPersoonsnummerTop::verplaats(m_db, [this](quint32 oud, quint32 nieuw) {
            schrijfLogtekst(QStringLiteral("Bestandsherstel persoon: intern nummer ") + QString::number(oud) +
                            QStringLiteral(" vervangen door ") + QString::number(nieuw));
        });
    }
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

void ClsThreadBestandherstel::schrijfLogtekst(const QString &tekst) {
    // The log writer is thread-safe: no round trip to the main thread per line.
    TFrmLog::Log(tekst);
}

