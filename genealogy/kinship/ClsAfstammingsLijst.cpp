// The walk up one line of descent: each bit of the target number chooses father or mother.
#include "genealogy/kinship/ClsAfstammingsLijst.h"

#include "genealogy/kinship/ClsOudersGeheugen.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"

#include <algorithm>
#include <optional>

// Fills three parallel vectors by reading the bits of the target number below its highest set bit,
// 0 for the father and 1 for the mother. The walk ends when the bits run out or no biological
// parent of the wanted sex is recorded. Target 5 (binary 101) goes from the start person to the
// father as 2, then to his mother as 5.
ClsAfstammingsLijst::ClsAfstammingsLijst(quint32 start, quint64 doel, ClsOudersGeheugen *geheugen)
    : startpersoon(start), doelnummer(doel) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    std::optional<ClsOudersGeheugen> eigen;
    if (!geheugen)
        geheugen = &eigen.emplace(*db);
    quint32 r = 0;
    for (quint32 bit = 62; bit >= 1; --bit)
        if (doelnummer & (quint64(1) << bit)) {
            r = bit;
            break;
        }
    quint32 persoon = startpersoon;
    quint64 n = 1, c = 0;
    while (persoon != 0) {
        personen.push_back(persoon);
        nummers.push_back(n);
        zekerheden.push_back(c);
        if (r == 0)
            return;
        const bool moeder = (doelnummer >> (r - 1)) & 1;
        const quint8 geslacht = moeder ? 0 : 1;
        quint32 ouder = 0;
        for (const ClsOuderVermelding &k : geheugen->ouders(persoon))
            if (k.soort == 0 && k.geslacht == geslacht) {
                ouder = k.ouder;
                // Keeps the highest value met so far: links of 0, 2 and 1 give 0, 0, 2, 2 along
                // the line.
                c = std::max<quint64>(c, k.zekerheid);
                break;
            }
        persoon = ouder;
        n = 2 * n + (moeder ? 1 : 0);
        --r;
    }
}
