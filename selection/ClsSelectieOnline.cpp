// The rules on the counters of a person's stored online match.
#include "selection/ClsSelectie.h"

#include "database/ClsDatabase.h"
#include "database/ClsPersoon.h"
#include "storage/ClsMyHeritageMatchRecord.h"

bool ClsSelectie::evalueerOnlineTellers(bool heeftMatch, const OnlineTellers &tellers, qint32 veld,
                                        qint32 operatorCode, qint32 getal) {
    // Without a match even a rule asking for 0 fails. The range check also protects the index
    // below: field 503 would become -1 and, as size_t, a huge position.
    if (!heeftMatch || veld < 504 || veld > 515)
        return false;
    return vergelijkGetal(tellers[size_t(veld - 504)], getal, operatorCode);
}

bool ClsSelectie::evalueerOnlineZoekresultaat(const ClsPersoon &persoon, const ClsConditieRegel &regel) {
    const ClsMyHeritageMatchRecord m = m_db.geefMyHeritageMatch(persoon.recordId(), 1);
    // The order is fixed by the field codes, counted from 504: three groups of four, each with the
    // total, then waiting, confirmed and rejected. Field 509 minus 504 gives 5, the waiting smart
    // matches.
    const OnlineTellers tellers = {
        m.aantalMatches(),       m.alleMatches.inAfwachting,   m.alleMatches.bevestigd,   m.alleMatches.afgewezen,
        m.aantalSmartMatches(),  m.smartMatches.inAfwachting,  m.smartMatches.bevestigd,  m.smartMatches.afgewezen,
        m.aantalRecordMatches(), m.recordMatches.inAfwachting, m.recordMatches.bevestigd, m.recordMatches.afgewezen,
    };
    // Person id 0: the person was never matched, which satisfies no online field.
    return evalueerOnlineTellers(m.persoonId != 0, tellers, regel.veld, regel.operatorCode, regel.getal);
}
