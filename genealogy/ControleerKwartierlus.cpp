// The pedigree-loop check: a child of the person that is also among the person's biological ancestors.
#include "genealogy/ClsControlePersonen.h"
#include "genealogy/nsControleBronnen.h"
#include "genealogy/nsControleTeksten.h"

#include "foundation/ClsVertaaltabel.h"

namespace T = nsControleTeksten;

namespace {
// Numbers stay below 2^31: from this number on a person passes it on unchanged.
constexpr qint32 hoogsteNummer = 1073741823;
} // namespace

void ClsControlePersonen::nummerVoorouders(const ClsPersoon &persoon, qint32 nummer,
                                           std::map<quint32, qint32> &voorouders) {
    ClsDatabase *db = controleStamboom();
    // A failed emplace means the person already has a number: the climb stops there, which ends
    // the recursion inside a loop and keeps the number of the first route that reached them.
    if (!db || !voorouders.emplace(persoon.recordId(), nummer).second)
        return;
    // A father gets 2n and another parent 2n + 1, so 3 leads to 6 and 7. The largest number still
    // doubled, 1073741822, gives 2147483644 and 2147483645, which fit in a qint32.
    const qint32 volgende = nummer < hoogsteNummer ? 2 * nummer : hoogsteNummer;
    for (const ClsPersoonKoppeling &ouder : db->geefGekoppeldePersonen(persoon.recordId(), 2, 0)) {
        if (ouder.koppeling.Koppelingsoort != 0)
            continue;
        const ClsPersoon p = nsControleBronnen::neemPersoon(*db, ouder.koppeling.anderePersoon);
        if (p.recordId() != 0)
            nummerVoorouders(p, p.record.geslacht == 1 ? volgende : volgende + 1, voorouders);
    }
}

void ClsControlePersonen::verzamelNakomelingen(const ClsPersoon &persoon,
                                               std::unordered_set<quint32> &nakomelingen) {
    ClsDatabase *db = controleStamboom();
    // The set is both the result and the visited mark; without this stop a loop would recurse
    // endlessly.
    if (!db || !nakomelingen.insert(persoon.recordId()).second)
        return;
    for (const ClsPersoonKoppeling &kind : db->geefGekoppeldePersonen(persoon.recordId(), 3, 0))
        if (kind.koppeling.Koppelingsoort == 0) {
            const ClsPersoon k = nsControleBronnen::neemPersoon(*db, kind.koppeling.anderePersoon);
            if (k.recordId() != 0)
                verzamelNakomelingen(k, nakomelingen);
        }
}

QString ClsControlePersonen::controleerKwartierlus(quint32 persoonId) {
    ClsDatabase *db = controleStamboom();
    if (!db)
        return {};
    const ClsPersoonKoppelingen kinderen = db->geefGekoppeldePersonen(persoonId, 3, 0);
    // A loop through this person needs both a child and a parent, so most persons leave here
    // before the recursive walks.
    if (kinderen.empty() || db->geefGekoppeldePersonen(persoonId, 2, 0).empty())
        return {};
    const ClsPersoon p = nsControleBronnen::neemPersoon(*db, persoonId);
    if (p.recordId() == 0)
        return {};
    std::map<quint32, qint32> voorouders;
    nummerVoorouders(p, 1, voorouders);
    // Children of every Koppelingsoort count here, while both walks follow only soort 0.
    const bool lus = std::any_of(kinderen.begin(), kinderen.end(), [&](const ClsPersoonKoppeling &k) {
        return voorouders.count(k.koppeling.anderePersoon) != 0;
    });
    if (!lus)
        return {};
    std::unordered_set<quint32> nakomelingen;
    verzamelNakomelingen(p, nakomelingen);
    // Keyed by number and id, so that members whose numbers saturated to one value are all kept.
    std::map<std::pair<qint32, quint32>, quint32> leden;
    // Whoever is both ancestor and descendant lies on a loop through the person. If A has child C
    // and C has child A, with C male, checking A numbers C as 2 and the report lists 1 A, 2 C, 1
    // A.
    for (const auto &[id, nummer] : voorouders)
        if (id != p.recordId() && nakomelingen.count(id))
            leden.emplace(std::pair{nummer, id}, id);
    // Can happen when the child found above hangs on a link of another soort, which the descendant
    // walk skips.
    if (leden.empty())
        return {};
    const QString beschrijvingP = nsControleBronnen::omschrijving(*db, p);
    QString tekst = vertaalAlsString(T::kwartierlus) + beschrijvingP + "\r\n" + "1 " + beschrijvingP + "\r\n";
    for (const auto &[sleutel, id] : leden) {
        lusPersonen.push_back(id);
        tekst += QString::number(sleutel.first) + " " +
                 nsControleBronnen::omschrijving(*db, nsControleBronnen::neemPersoon(*db, id)) + "\r\n";
    }
    return tekst + "1 " + beschrijvingP + "\r\n";
}
