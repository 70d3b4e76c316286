// Saving and the close procedure of the open tree.
#include "mainwindow/core/ClsSluitprocedure.h"

#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "foundation/TFrmLog.h"
#include "foundation/Vragen.h"
#include "foundation/nsKwendel.h"

namespace {
// Calling an empty std::function throws, so steps without arguments go through here and an
// unfilled one does nothing.
void doe(const std::function<void()> &stap) {
    if (stap)
        stap();
}
} // namespace

bool ClsSluitprocedure::bewaarStamboom(ClsDatabase &db) {
    doe(stopBestandherstel);
    const bool gelukt = db.bewaar();
    // A failed save must not be logged as saved: the close relies on this outcome.
    TFrmLog::Log(gelukt ? QStringLiteral("***** Wijzigingen zijn bewaard *****")
                        : QStringLiteral("***** Wijzigingen zijn NIET bewaard *****"));
    return gelukt;
}

// The fixed parts are translated one by one and the path is put between them as it is, giving
// "Bestand <pad> is aangepast." with the save question after an empty line.
QString ClsSluitprocedure::vraagtekst(const QString &stamboompad) {
    return vertaalAlsString(QStringLiteral("Bestand")) + u' ' + stamboompad + u' ' +
           vertaalAlsString(QStringLiteral("is aangepast")) + QStringLiteral(".\r\n\r\n") +
           vertaalAlsString(QStringLiteral("Wijzigingen opslaan?"));
}

// All questions and the save come before the first flag goes up, so both exits with 0 leave the
// closing flags down and the tool windows open.
qint32 ClsSluitprocedure::vraagOpslaanBijSluiten(ClsDatabase &db, bool metAnnuleren) {
    if (db.isGewijzigd()) {
        const quint8 antwoord = vraag(vraagtekst(db.stamboompad), metAnnuleren ? 1 : 0);
        if (antwoord == nsAntwoord::Annuleer)
            return 0;
        if (antwoord == nsAntwoord::Nee) {
            TFrmLog::Log(QStringLiteral("***** Wijzigingen zijn NIET bewaard *****"));
            // The log line and the cleared flags belong together: from here the tree counts as
            // unchanged although its changes were not saved.
            db.zetGewijzigd(0);
        } else if (!bewaarStamboom(db)) {
            // Going on would delete the working folder that still holds the changes.
            return 0;
        }
    }
    doe(stopPlugin);
    // After a chosen save this step has already run inside bewaarStamboom, so whatever fills it
    // must bear a second call.
    doe(stopBestandherstel);
    doe(stopVerwanten);
    doe(stopGroepsleden);
    doe(breekMatchAf);
    doe(leegMatchWachtrij);
    // The flags go up after the background stops and before the windows close, so code that runs
    // during the closing of a window already sees them.
    nsKwendel::bezigMetSluiten = true;
    nsKwendel::bezigMetVullen = true;
    doe(sluitToolvensters);
    doe(verbergPersoonweergave);
    if (uitgebreidLoggen)
        TFrmLog::Log(QStringLiteral("Files dirty: ") + db.gewijzigdeBestanden());
    if (biedVeiligheidskopieAan)
        biedVeiligheidskopieAan(db);
    return 1;
}
