// What the family and witness commands share: the open tree, the current model and the relation
// dialog, taken together or not at all, the dialog's showing and the entry at a grid row.
#pragma once

#include "database/ActieveDatabase.h"
#include "database/ClsDatabase.h"
#include "genealogy/ClsPersoonHoofdvenster.h"
#include "genealogy/IRelatieDialoog.h"
#include "platform/nsIdle.h"

#include <functional>
#include <optional>

namespace nsKoppelOpdrachtenHulp {

struct ClsOmgeving {
    ClsDatabase &db;
    ClsPersoonHoofdvenster &model;
};
// The open tree and the model, or nothing while either is missing.
inline std::optional<ClsOmgeving> omgeving() {
    ClsDatabase *db = actieveDatabase.load();
    if (!db || !db->isOpen || !huidigPersoonModel)
        return std::nullopt;
    return ClsOmgeving{*db, *huidigPersoonModel};
}

// Prepares the dialog for the request and shows it modally, without the window's idle routine
// (no hover popups meanwhile): the dialog's result.
inline qint32 toonDialoog(IRelatieDialoog &dialoog, qint32 helpContext, const ClsPersoonNieuw &verzoek) {
    dialoog.zetHelpContext(helpContext);
    dialoog.stelIn(verzoek);
    nsIdle::wisHandler();
    return dialoog.toonModaal();
}
inline bool isAanvaard(qint32 resultaat) {
    return resultaat == nsRelatieDialoog::OK || resultaat == nsRelatieDialoog::Volgende;
}

// The calling protocol of the dialog: a fresh request each pass, each accepted person handed to
// `koppel`, again while the user chose "Volgende koppelen". The last result.
inline qint32 koppelLus(IRelatieDialoog &dialoog, qint32 helpContext, const std::function<ClsPersoonNieuw()> &verzoek,
                        const std::function<void(const ClsPersoonNieuw &)> &koppel) {
    qint32 resultaat;
    do {
        ClsPersoonNieuw bundel = verzoek();
        resultaat = toonDialoog(dialoog, helpContext, bundel);
        if (isAanvaard(resultaat) && dialoog.leesInvoer(bundel))
            koppel(bundel);
    } while (resultaat == nsRelatieDialoog::Volgende);
    return resultaat;
}

// The entry at the row, or null outside the list.
inline const ClsPersoonKoppeling *opRij(const ClsPersoonKoppelingen &lijst, qint32 rij) {
    return rij >= 0 && rij < qint32(lijst.size()) ? &lijst[std::size_t(rij)] : nullptr;
}
// The first entry whose linked person is the id; -1 when none.
inline qint32 rijVan(const ClsPersoonKoppelingen &lijst, quint32 id) {
    for (std::size_t i = 0; i < lijst.size(); ++i)
        if (lijst[i].persoon.recordId() == id)
            return qint32(i);
    return -1;
}

} // namespace nsKoppelOpdrachtenHulp
