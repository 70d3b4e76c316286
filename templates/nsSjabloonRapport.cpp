// The run of one report.
#include "templates/nsSjabloonRapport.h"

#include "database/ClsPersoon.h"
#include "foundation/ClsMapHandvat.h"
#include "foundation/ClsVertaaltabel.h"
#include "templates/ClsRapportOpdracht.h"
#include "templates/IRapportThread.h"
#include "templates/ClsSjabloonBestandenRegelnummer.h"
#include "templates/ClsSjabloonParser.h"

namespace nsSjabloonRapport {
namespace {
// A page below the run's held output folder is opened in that folder, not by its path.
void inUitvoermap(ClsSjabloonBestandenRegelnummer &uit, const ClsMapHandvat *map, const QString &pad) {
    // An empty folder name has to be ruled out first, since every path starts with the empty text.
    // The rest of the path is passed on relative to the held folder.
    if (map && !map->map().isEmpty() && pad.startsWith(map->map()))
        uit.schrijfIn(*map, pad.mid(map->map().size()));
}

bool schrijfNieuw(IRapportThread *eigenaar, const ClsMapHandvat *map, const QString &pad, const QString &tekst,
                  qint32 modus) {
    // The channel receives a pointer to the path, so it gets a local copy, declared before the
    // channel and therefore outliving it.
    QString bestand = pad;
    ClsSjabloonBestandenRegelnummer uit(eigenaar, &bestand, modus);
    inUitvoermap(uit, map, bestand);
    if (!uit.openAlsNieuw())
        return false;
    uit.schrijf(tekst);
    uit.sluitStream();
    return true;
}
} // namespace

ClsRapportbestand voerUit(IRapportThread *thread, ClsRapportOpdracht &verzoek, ISjabloonDebugger *debugger) {
    ClsSjabloonParser parser(thread, &verzoek, debugger);
    QString leeg;
    ClsSjabloonBestandenRegelnummer meldingen(thread, &leeg);
    meldingen.openBestand(0);
    QString pad = verzoek.sjabloonpad;
    ClsSjabloonBestandenRegelnummer sjabloon(thread, &pad, ClsSjabloonBestandenRegelnummer::kAlsNieuwer);
    sjabloon.openBestand(1); // a missing or empty template runs as an empty one
    parser.hoofdSjabloon = &sjabloon;
    ClsSjabloonBlokContext context;
    // When the check fails or the request has no person the run is skipped, but control still
    // reaches the messages and the status below.
    if (parser.voorverwerk(sjabloon, meldingen, context) && !verzoek.personen.empty()) {
        // A copy, so that the request's own list stays as it is whatever happens to the start
        // person.
        ClsPersoon start = verzoek.personen.front();
        if (parser.neemStartpersoon(start, sjabloon, context))
            parser.voerUit(sjabloon, meldingen, start);
    }
    // A page that could not be written cancels the run: the status comes after the last page.
    if (thread)
        thread->wachtOpPaginas();
    if (parser.weggelaten.aantal() > 0) {
        parser.weggelaten.log();
        meldingen.schrijf(parser.weggelaten.melding() + QStringLiteral("\r\n"));
    }
    // A count of -1 stands for a refused run and goes before a cancel, which in turn goes before
    // template errors. Cancelled with 3 errors gives Afgebroken; cancelled with -1 gives
    // Geweigerd, without a message from here.
    const qint32 fouten = parser.aantalFouten();
    eRapportStatus status = eRapportStatus::Klaar;
    if (verzoek.afgebroken.load() && fouten != -1) {
        meldingen.schrijf(QLatin1Char('\n') + ClsVertaaltabel::vertaal(QStringLiteral("Export afgebroken"), true) +
                          QStringLiteral("\n\n"));
        status = eRapportStatus::Afgebroken;
    } else if (fouten == -1) {
        status = eRapportStatus::Geweigerd;
    } else if (fouten != 0) {
        meldingen.schrijf(QStringLiteral("Afgebroken wegens fouten in het sjabloon\r\n"));
        status = eRapportStatus::Sjabloonfout;
    }
    // Set only here, at the end: an exception from the parser or a channel leaves this function
    // before the request gets its final status.
    verzoek.status = status;
    // Returned for every outcome, also after errors or a cancel, so the caller has to look at the
    // status as well.
    return {parser.uitvoerFormaat, parser.schrijfModus, parser.uitvoerBestand};
}

void schrijfTekstbestand(IRapportThread *eigenaar, const ClsRapportOpdracht &verzoek, const QString &pad,
                         const QString &tekst, qint32 modus) {
    // Returning before the open matters: an empty text leaves a file already at the path as it is.
    if (tekst.isEmpty() || verzoek.afgebroken.load())
        return;
    QString bestand = pad;
    ClsSjabloonBestandenRegelnummer uit(eigenaar, &bestand, modus);
    // Without a held folder the handle is null and the file is opened by its path.
    inUitvoermap(uit, verzoek.uitvoermapHandvat.get(), bestand);
    uit.openBestand(0);
    uit.schrijf(tekst);
    uit.sluitStream();
}

bool schrijfNieuwTekstbestand(IRapportThread *eigenaar, const ClsRapportOpdracht &verzoek, const QString &pad,
                              const QString &tekst, qint32 modus) {
    if (tekst.isEmpty() || verzoek.afgebroken.load())
        return false;
    return schrijfNieuw(eigenaar, verzoek.uitvoermapHandvat.get(), pad, tekst, modus);
}

bool schrijfNieuwePagina(const ClsMapHandvat *map, const QString &pad, const QString &tekst, qint32 modus) {
    // The test for an empty text comes first, so no empty file is made. The null owner means that
    // no thread is involved.
    return !tekst.isEmpty() && schrijfNieuw(nullptr, map, pad, tekst, modus);
}

} // namespace nsSjabloonRapport
