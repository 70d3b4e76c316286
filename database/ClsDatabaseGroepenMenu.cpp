// The entries of the menu of manual groups, in caption order.
#include "database/ClsDatabase.h"

#include "foundation/ClsVertaaltabel.h"

#include <algorithm>

std::vector<ClsDatabase::ClsGroepMenuItem> ClsDatabase::groepenMenuItems(quint32 persoonId, bool lid) {
    std::vector<ClsGroepMenuItem> items;
    const quint32 aantal = groepen.aantalRecords();
    for (quint32 n = 0; n < aantal; ++n) {
        ClsGroepRecord groep;
        if (groepen.leesRecord(groep, n) != eLeesresultaat::Gelezen || groep.soort() != ClsGroepRecord::handmatigeGroep)
            continue;
        if (persoonId != 0 &&
            (groepkoppelingen.zoekPositie(ClsGroepJoinRecord(persoonId, 1, groep.id, 6)) >= 0) != lid)
            continue;
        const QString naam = groep.naam == 0 ? QString() : groepnamen.geefTekst(groep.naam);
        ClsGroepMenuItem item{ClsVertaaltabel::vertaal(naam, true), groep.id};
        // Before the first greater caption (lower-cased, ordinal), so equal captions keep slot order.
        const QString sleutel = item.tekst.toLower();
        const auto plek = std::find_if(items.begin(), items.end(), [&](const ClsGroepMenuItem &i) {
            return i.tekst.toLower().compare(sleutel, Qt::CaseSensitive) > 0;
        });
        items.insert(plek, std::move(item));
    }
    return items;
}
