// The two numbering walks of the reference person.
#include "genealogy/kinship/nsKwartiernummers.h"

#include "database/ClsDatabase.h"

namespace {
// The listed person's number now: an earlier branch of the walk may have numbered it since the
// link list that holds the copy was read.
qint64 huidigNummer(ClsDatabase &db, const ClsPersoon &persoon) {
    const ClsPersoon *gelijst = db.zoekPersoon(persoon.recordId());
    return gelijst ? gelijst->nummer : persoon.nummer;
}
} // namespace

bool kenKwartiernummersToe(ClsDatabase &db, const ClsPersoon &persoon, qint32 a) {
    constexpr qint32 grens = -1073741823;
    const qint32 d = a > grens ? 2 * a : grens;
    const qint64 huidig = huidigNummer(db, persoon);
    if (huidig != 0 && huidig >= a)
        return false;
    db.zetNummerVanPersoon(persoon.record, a);
    for (const ClsPersoonKoppeling &ouder : db.geefGekoppeldePersonen(persoon.recordId(), 2, 0))
        if (ouder.koppeling.Koppelingsoort == 0)
            kenKwartiernummersToe(db, ouder.persoon, ouder.persoon.record.geslacht == 1 ? d : d - 1);
    return true;
}

bool kenNageslachtnummersToe(ClsDatabase &db, const ClsPersoon &persoon, qint32 a) {
    if (a != -1 && huidigNummer(db, persoon) != 0)
        return false;
    if (a == -1)
        a = 1;
    else
        db.zetNummerVanPersoon(persoon.record, a++);
    const qint16 handmatig = persoon.record.heeftVlag(ePersoonVlag::KinderenHandmatig) ? 1 : 0;
    for (const ClsPersoonKoppeling &kind : db.geefGekoppeldePersonen(persoon.recordId(), 3, handmatig))
        if (kind.koppeling.Koppelingsoort == 0)
            kenNageslachtnummersToe(db, kind.persoon, a);
    return true;
}
