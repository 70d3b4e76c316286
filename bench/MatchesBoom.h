// The stored online matches of the open benchmarks' tree: every person gets its match summary, a
// match and value-adds, three fifths of them of kind 1 (record matches) and the rest of kind 2.
#pragma once

#include "OpenenBoom.h"

#include "database/ClsDatabase.h"

#include <vector>

namespace nsMatchesBoom {
// Adds match data to an already saved tree by opening it in memory mode, updating each person,
// appending the match and value-add records, and then saving. Index entries collect in two vectors
// during the loop and go to the indexes in bulk afterwards. The person ids must run from 1 to
// `personen`, as nsOpenenBoom::vul makes them. False means the tree did not open or was not saved.
inline bool voegMatchesToe(const QString &pad, qint32 valueAddsPerPersoon) {
    ClsDatabase db(pad, geheugenModus);
    if (!db.openStamboom(false))
        return false;
    std::vector<ClsMyHeritageMatchIndexRecord> matches;
    std::vector<ClsMyHeritageValueAddIndexRecord> valueAdds;
    for (quint32 i = 0; i < nsOpenenBoom::personen; ++i) {
        const quint32 id = i + 1;
        ClsPersoon persoon = db.geefPersoon(id);
        persoon.record.zetVlag(ePersoonVlag::MatchGezocht, true);
        persoon.record.aantalMatches = 3;
        persoon.record.aanvullingen = 40;
        db.personen.schrijfRecord(persoon.record, persoon.record.recordnummer, true);
        ClsMyHeritageMatchRecord m;
        m.persoonId = id;
        m.provider = 1;
        m.zetRequestId(QStringLiteral("req-%1").arg(id));
        m.recordMatches.inAfwachting = 3;
        // The count read before the append is the zero-based position the new record gets; read
        // after it, the entry would point one too far.
        matches.push_back({id, 1, db.myHeritageMatches.aantalRecords()});
        db.myHeritageMatches.voegNieuwRecordToeAanHetEindeVanHetDatabestand(m, true);
        for (qint32 k = 0; k < valueAddsPerPersoon; ++k) {
            ClsMyHeritageValueAddRecord v;
            v.persoonId = id;
            v.provider = 1;
            // Multiplies before dividing: with 40 per person, k 0 to 23 get kind 1 and 24 to 39
            // kind 2.
            v.matchsoort = k < valueAddsPerPersoon * 3 / 5 ? 1 : 2;
            v.veldsoort = k % ClsMyHeritageValueAddRecord::hoogsteVeldsoort + 1;
            v.nieuwOfAanvulling = k % 2;
            valueAdds.emplace_back(id, 1, v.matchsoort, db.myHeritageValueAdds.aantalRecords());
            db.myHeritageValueAdds.voegNieuwRecordToeAanHetEindeVanHetDatabestand(v, true);
        }
    }
    db.myHeritageMatchIndex.voegRecordsToe(matches);
    db.myHeritageValueAddIndex.voegRecordsToe(valueAdds);
    const bool bewaard = db.bewaar();
    db.sluit();
    return bewaard;
}
} // namespace nsMatchesBoom
