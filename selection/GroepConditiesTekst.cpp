// A group's conditions as lines of text.
#include "selection/GroepConditiesTekst.h"

#include "selection/ConditieOmschrijving.h"

#include "database/ClsDatabase.h"
#include "genealogy/nsPersoonOmschrijving.h"

#include <vector>

QString groepConditiesTekst(ClsDatabase &db, const ClsGroepRecord &groep) {
    static const QString regeleinde = QStringLiteral("\r\n");
    // Name key 0 means no name and skips the lookup. The line is still written, empty, so the
    // conditions always start on the second line.
    QString tekst = (groep.naam == 0 ? QString() : db.groepnamen.geefTekst(groep.naam)) + regeleinde;
    std::vector<ClsConditieRecord> condities;
    db.leesCondities(groep.id, condities);
    for (const ClsConditieRecord &c : condities) {
        if (c.soort == ClsConditieRecord::bereikSoort) {
            ClsPersoon start = db.geefPersoon(c.tweedeSleutel);
            // Only a person with a record id goes through this step; the description below is made
            // in either case.
            if (start.recordId() != 0)
                db.magPubliceren(start, true);
            tekst += maakPersoonOmschrijving(db, start, false, false) + QStringLiteral(": ");
        }
        // Every condition ends in a line break, the last one included.
        tekst += omschrijving(c) + regeleinde;
    }
    return tekst;
}
