// The family around the current person in its relatives collection, and the kinship order.
#include "genealogy/kinship/nsGezinBijVerwanten.h"

#include "genealogy/kinship/ClsVerwantschapVergelijken.h"
#include "genealogy/kinship/GetoetstePersoon.h"
#include "genealogy/kinship/nsNabijeVerwanten.h"

#include "database/ActieveDatabase.h"
#include "settings/nsEigenschappen.h"

#include <algorithm>

namespace {
// Widens a relatives collection with the family around one person and, as a separate step, orders
// and prunes it. The adding goes from parents to children to partners, and a person already in
// `verwanten.personen` is not added again, so the first label given stays. Ordering sorts the ids
// and then removes from both the list and the map what has no first kin code.
constexpr qint32 rolPartner = 1, rolOuder = 2, rolKind = 3;

// The linked person from the tree, described by its kinship word, unless collected already.
void voegToe(ClsDatabase &db, const ClsPersoonKoppeling &k, ClsVerwantenverzameling &verwanten) {
    const quint32 id = k.persoon.recordId();
    if (verwanten.personen.contains(id))
        return;
    // The person inside the link serves only for its id; the entry is read again so that it passes
    // the publication test.
    ClsPersoon p = getoetstePersoon(db, id);
    p.verwantschapTekst = k.verwantschapTerm(1, true);
    bewaarKoppeling(p, k.koppeling);
    voegVerwantToe(verwanten, p);
}
} // namespace

void voegGezinToeAanVerwanten(const ClsPersoon &persoon, ClsVerwantenverzameling &verwanten) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    const quint32 id = persoon.recordId();
    for (const ClsPersoonKoppeling &ouder : db->geefGekoppeldePersonen(id, rolOuder, 0)) {
        const quint32 o = ouder.persoon.recordId();
        // The membership test comes before voegToe, which would make it fail: only a parent new to
        // the collection brings in its biological children.
        if (ouder.koppeling.Koppelingsoort != 0 && !verwanten.personen.contains(o)) {
            voegToe(*db, ouder, verwanten);
            voegKinderenToeAanVerwanten(o, ouder.adoptieMarkering(), verwanten, true);
        }
        // Runs for biological parents too, and for parents collected earlier.
        voegKinderenToeAanVerwanten(o, ouder.adoptieMarkering(), verwanten, false);
    }
    const qint32 generaties = nsEigenschappen::maxVerwantschapsgraad;
    for (const ClsPersoonKoppeling &kind : db->geefGekoppeldePersonen(id, rolKind, 0)) {
        if (kind.koppeling.Koppelingsoort != 0)
            voegToe(*db, kind, verwanten);
        // The depth is one less because the children are generation 1. A child's descendants are
        // walked even when the child itself was not added here.
        if (generaties > 1)
            verzamelNakomelingen(kind.persoon.recordId(), kind.adoptieMarkering(), verwanten, generaties - 1);
    }
    for (const ClsPersoonKoppeling &partner : db->geefGekoppeldePersonen(id, rolPartner, 0))
        voegToe(*db, partner, verwanten);
}

qsizetype ordenVerwanten(ClsVerwantenverzameling &verwanten) {
    // Sorting comes first, while the map still holds the entries of all listed ids; ids that
    // compare equal keep their order.
    std::stable_sort(verwanten.ids.begin(), verwanten.ids.end(), ClsVerwantschapVergelijken(verwanten));
    std::vector<quint32> blijven;
    blijven.reserve(verwanten.ids.size());
    for (const quint32 id : verwanten.ids) {
        // An id without an entry is read as the empty person and drops out here as well.
        if (verwanten.geef(id).kincode.isLeeg())
            verwanten.personen.erase(id);
        else
            blijven.push_back(id);
    }
    verwanten.ids = std::move(blijven);
    return qsizetype(verwanten.ids.size());
}
