// Brothers, sisters and descendants added to a relatives collection, with their labels.
#include "genealogy/kinship/nsNabijeVerwanten.h"

#include "genealogy/kinship/GetoetstePersoon.h"

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "foundation/ClsVertaaltabel.h"
#include "settings/nsEigenschappen.h"

namespace {
// Collects brothers, sisters and descendants through the child links of a person, skipping whoever
// is in the collection already. Each newcomer is read through the publication test, given a label
// with a kinship word, and provided with its link record before it is handed to voegVerwantToe.
// The label travels down the descendants as the prefix of the next generation.
constexpr qint32 rolKinderen = 3;

// The child's label: a given prefix stays when it is the link's own label, else "[...] ".
QString label(const QString &voorvoegsel, const ClsPersoonKoppeling &kind) {
    const QString eigen = kind.adoptieMarkering();
    if (voorvoegsel.isEmpty())
        return eigen;
    // Different labels along one line collapse into "[...] ", also when this link's own label is
    // empty.
    return voorvoegsel == eigen ? voorvoegsel : QStringLiteral("[...] ");
}

} // namespace

void bewaarKoppeling(ClsPersoon &p, const ClsKoppelingRecord &k) {
    p.details.voor = {qint32(k.persoon), qint32(k.anderePersoon), qint32(k.relatieId)};
    p.details.kenmerk = k.KoppelingRol;
    p.details.getal = k.zekerheid;
    p.details.na = {k.Koppelingsoort, k.sorteerpositie, qint32(k.gereserveerd2)};
}

void voegKinderenToeAanVerwanten(quint32 ouder, const QString &voorvoegsel, ClsVerwantenverzameling &verwanten,
                                 bool biologisch) {
    ClsDatabase *db = actieveDatabase.load();
    if (!db)
        return;
    for (const ClsPersoonKoppeling &kind : db->geefGekoppeldePersonen(ouder, rolKinderen, 0)) {
        const quint32 id = kind.persoon.recordId();
        // One call takes either the biological links (kind 0) or all the others, never both.
        if ((kind.koppeling.Koppelingsoort == 0) != biologisch || verwanten.personen.contains(id))
            continue;
        ClsPersoon p = getoetstePersoon(*db, id);
        const quint8 geslacht = p.record.geslacht;
        const char *woord = geslacht == 1 ? "broer" : geslacht == 0 ? "zus" : "broer of zus";
        // A biological child adds no label of its own, so the parent's prefix is used unchanged;
        // for other links the two labels are combined.
        p.verwantschapTekst = (biologisch ? voorvoegsel : label(voorvoegsel, kind)) +
                              ClsVertaaltabel::vertaal(QString::fromLatin1(woord), true);
        bewaarKoppeling(p, kind.koppeling);
        voegVerwantToe(verwanten, p);
    }
}

void verzamelNakomelingen(quint32 persoon, const QString &voorvoegsel, ClsVerwantenverzameling &verwanten,
                          qint32 r) {
    ClsDatabase *db = actieveDatabase.load();
    // r drops by one per level, which bounds the recursion even if the links form a loop.
    if (r <= 0 || !db)
        return;
    for (const ClsPersoonKoppeling &kind : db->geefGekoppeldePersonen(persoon, rolKinderen, 0)) {
        const quint32 id = kind.persoon.recordId();
        if (verwanten.personen.contains(id))
            continue;
        ClsPersoon p = getoetstePersoon(*db, id);
        const QString eigen = label(voorvoegsel, kind);
        // With a maximum of 4 and r = 3 this is generation 2, the grandchildren; the next level
        // has r = 2 and generation 3. The clamp below keeps a negative result from turning into a
        // huge unsigned number.
        const qint32 generatie = nsEigenschappen::maxVerwantschapsgraad + 1 - r;
        p.verwantschapTekst = eigen + kind.verwantschapTerm(quint32(std::max(generatie, 0)), false);
        bewaarKoppeling(p, kind.koppeling);
        voegVerwantToe(verwanten, p);
        // Passes the combined label on, not the incoming prefix, so a deviating link stays visible
        // in all generations under it.
        verzamelNakomelingen(id, eigen, verwanten, r - 1);
    }
}
