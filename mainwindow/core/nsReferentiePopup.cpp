// The persons of the status bar's popup.
#include "mainwindow/core/nsReferentiePopup.h"

#include <algorithm>

// Builds the popup's person ids without duplicates: the reference person first, then both
// histories read from their back ends, where the newest visits stand.
std::vector<quint32> nsReferentiePopup::personen(quint32 referentie,
                                                 const ClsNavigatiegeschiedenis &geschiedenis,
                                                 const std::function<bool(quint32)> &bestaat) {
    std::vector<quint32> uit;
    if (referentie != 0 && bestaat(referentie))
        uit.push_back(referentie);
    std::vector<quint32> kandidaten(geschiedenis.vooruitGeschiedenis.rbegin(),
                                    geschiedenis.vooruitGeschiedenis.rend());
    kandidaten.insert(kandidaten.end(), geschiedenis.terugGeschiedenis.rbegin(),
                      geschiedenis.terugGeschiedenis.rend());
    // Cut before the filtering, so duplicates and persons that cannot be shown use up places too:
    // 30 candidates with 5 duplicates among the first 25 give at most 20 from the histories.
    kandidaten.resize(std::min(kandidaten.size(), maxKandidaten));
    for (const quint32 id : kandidaten) {
        if (id == referentie || std::find(uit.begin(), uit.end(), id) != uit.end())
            continue;
        if (bestaat(id))
            uit.push_back(id);
    }
    return uit;
}
