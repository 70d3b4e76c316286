// The rules on the birth and death records: one record and at most one text read per rule.
#include "selection/ClsSelectie.h"
#include "selection/SelectieTekst.h"

#include "database/ClsDatabase.h"
#include "storage/ClsGeboorteRecord.h"
#include "storage/ClsOverlijdenRecord.h"

using nsSelectieTekst::tekstToets;
using nsSelectieTekst::tekstVan;

bool ClsSelectie::evalueerGeboorte(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    ClsGeboorteRecord g;
    m_db.leesGeboorte(persoon, g);
    // No record read: not there, or withheld from this thread by the privacy filter.
    if (g.persoonId == 0)
        return false;
    switch (regel.veld) {
    case 1: return tekstToets(tekstVan(m_db.bronnen, g.aangifteBron), regel);
    case 2: return vergelijkDatum(g.aangifteDatum, regel);
    case 16: return tekstToets(tekstVan(m_db.bronnen, g.doopBron), regel);
    case 34: return tekstToets(tekstVan(m_db.bronnen, g.geboorteBron), regel);
    case 36: return vergelijkGetal(g.gewicht, regel.getal, regel.operatorCode);
    case 37: return vergelijkGetal(g.lengte, regel.getal, regel.operatorCode);
    // Packed times order as the times of day, so the words compare as numbers.
    case 39: return vergelijkGetal(qint32(g.geboorteTijd), regel.getal, regel.operatorCode);
    default: return false;
    }
}

bool ClsSelectie::evalueerOverlijden(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    ClsOverlijdenRecord o;
    m_db.leesOverlijden(persoon, o);
    // Without a readable death record also the remains (a field of the person's own record) fail.
    if (o.persoonId == 0)
        return false;
    switch (regel.veld) {
    case 78: return vergelijkGetal(qint32(o.overlijdensTijd), regel.getal, regel.operatorCode);
    case 76: return tekstToets(tekstVan(m_db.oorzakenOverlijden, o.oorzaak), regel);
    case 74: return tekstToets(tekstVan(m_db.bronnen, o.overlijdensBron), regel);
    case 114: return vergelijkDatum(o.aangifteDatum, regel);
    case 115: return tekstToets(tekstVan(m_db.bronnen, o.aangifteBron), regel);
    case 6: return qint32(persoon.record.lijkbezorging) == regel.getal;
    case 8: return tekstToets(tekstVan(m_db.bronnen, o.begrafenisBron), regel);
    default: return false;
    }
}
