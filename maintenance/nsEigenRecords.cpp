/*
 * Runs six repair steps over the open database, in a fixed order, and turns the count each one
 * yields into a log line through one local lambda. Nothing is caught here, so an exception from
 * one step skips those after it.
 */
#include "maintenance/nsEigenRecords.h"

#include "database/nsJoinleden.h"
#include "foundation/TFrmLog.h"
#include "maintenance/nsGroepRecords.h"
#include "maintenance/nsHerhaaldeNummers.h"

void nsEigenRecords::herstel(ClsDatabase &db, const QString &loop) {
    // A count of zero stays silent; otherwise the count replaces the %1 in `wat`.
    const auto meld = [&](quint32 n, const char *wat) {
        if (n != 0)
            TFrmLog::Log(loop + u' ' + QString::fromUtf8(wat).arg(n));
    };
    const nsJoinleden::ClsHerplaatsing herplaatst = nsJoinleden::herplaats(db);
    meld(herplaatst.verplaatst, "koppelingen: %1 koppelingen naar hun eigen bestand verplaatst");
    meld(herplaatst.stukken, "koppelingen: %1 stukken van records van een andere grootte verwijderd");
    meld(nsJoinleden::verwijderVreemde(db), "koppelingen: %1 koppelingen van een onbekende soort verwijderd");
    meld(nsHerhaaldeNummers::geefPersonenTerug(db), "persoon: %1 records hun eigen persoonsnummer teruggegeven");
    meld(nsHerhaaldeNummers::geefFeitenTerug(db), "feiten: %1 records hun eigen feitnummer teruggegeven");
    meld(nsGroepRecords::geefNummersTerug(db), "groep: %1 records hun eigen groepsnummer teruggegeven");
    // Comes after the numbers are given back, so a group record is judged under its restored
    // number.
    meld(nsGroepRecords::laatVreemdeVallen(db), "groep: %1 records zonder geldige groep verwijderd");
}
