// The GEDCOM actions of the template self-test.
#include "gedcom/nsGedcomZelftest.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/nsTekstbestand.h"
#include "gedcom/ClsGedcom.h"
#include "gedcom/ClsGedcomExport.h"
#include "storage/ClsBestandbasis.h"
#include "templates/nsSjabloonZelftest.h"

namespace nsGedcomZelftest {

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
    quint32 aantal = 0;
    eCodering codering = eCodering::Ansi;
    char16_t *tekst = nsBestand::leesTekstbestand(pad, aantal, codering);
    ClsGedcom import({}, {}, {});
    import.zetParameters(tekst, tekst ? aantal : 0, qint32(codering), 1); // the import gives the block back
    import.voorvoegselApart = true;
    import.naamOmzetten = true;
    import.onbekendNaarNotitie = true;
    db->zetModus(geheugenModus, false);
    try {
        import.Execute();
    } catch (...) {
        db->zetModus(directeModus, true);
        throw;
    }
    db->zetModus(directeModus, true);
}

void installeer() {
    nsSjabloonZelftest::exporteerGedcom = exporteer;
    nsSjabloonZelftest::importeerGedcom = importeer;
}

} // namespace nsGedcomZelftest
