// The GEDCOM actions of the template self-test.
#include "gedcom/nsGedcomZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "gedcom/nsGedcomBestand.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomExport.h"
#include "storage/ClsBestandbasis.h"
#include "templates/nsSjabloonZelftest.h"

namespace nsGedcomZelftest {

// Hands the writer each person of the open tree in list order; without an open tree no export
// starts.
void exporteer(const QString &pad) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    ClsGedcomExport uit;
    for (quint32 i = 0; i < db->personenlijst.aantal(); ++i)
        uit.personen.push_back(*db->personenlijst[i]);
    uit.exporteer(pad, 2); // the preset answer yes: an earlier export is replaced
}

void importeer(const QString &pad) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    nsGedcomBestand::Tekst gelezen = nsGedcomBestand::lees(pad);
    // A missing text is passed on with length 0, whatever length was read.
    ClsGedcom import({}, {}, {});
    // The import gives the block back.
    import.zetParameters(gelezen.tekst, gelezen.tekst ? gelezen.lengte : 0, qint32(gelezen.codering), 1);
    import.vervangenRegels = std::move(gelezen.vervangenRegels);
    import.voorvoegselApart = true;
    import.naamOmzetten = true;
    import.onbekendNaarNotitie = true;
    // Switched only after the file is read and the import set up, so an exception there leaves the
    // mode alone.
    db->zetModus(geheugenModus, false);
    try {
        import.Execute();
    } catch (...) {
        // The mode goes back on failure too, before the exception travels on to the caller.
        db->zetModus(directeModus, true);
        throw;
    }
    db->zetModus(directeModus, true);
}

// Sets the two hooks by assignment, so a second call changes nothing.
void installeer() {
    nsSjabloonZelftest::exporteerGedcom = exporteer;
    nsSjabloonZelftest::importeerGedcom = importeer;
}

} // namespace nsGedcomZelftest
