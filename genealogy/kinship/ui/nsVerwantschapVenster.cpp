// Opening the relationship window: one window per run, kept in the open-window list.
#include "genealogy/kinship/ui/nsVerwantschapVenster.h"

#include "genealogy/kinship/ui/IVerwantschapPersonenlijst.h"
#include "genealogy/kinship/ui/TFrmVerwantschap.h"

#include "foundation/eVenstersoort.h"
#include "foundation/nsKwendel.h"

namespace nsVerwantschapVenster {

// Looks the window up by its kind in the open-window list, and builds and registers it when the
// lookup gives null. The cast gives null for an entry of another class as well as for no entry. A
// later open() finds the registered window and only selects the new persons in it.
TFrmVerwantschap *venster() {
    return qobject_cast<TFrmVerwantschap *>(nsKwendel::openVensters.zoek(qint32(eVenstersoort::Verwantschap)));
}

TFrmVerwantschap *open(QWidget *eigenaar, quint32 proband, quint32 verwant) {
    // Tested before the lookup, so without a factory a window already kept is not touched either.
    if (!IVerwantschapPersonenlijst::fabriek())
        return nullptr;
    TFrmVerwantschap *v = venster();
    if (!v) {
        v = new TFrmVerwantschap(eigenaar);
        nsKwendel::openVensters.registreer(qint32(eVenstersoort::Verwantschap), v);
    }
    // Either list may be null; the other is still set and the window still shown.
    if (v->lijstProband)
        v->lijstProband->kiesPersoon(proband);
    if (v->lijstVerwant)
        v->lijstVerwant->kiesPersoon(verwant);
    v->show();
    v->raise();
    v->activateWindow();
    return v;
}

} // namespace nsVerwantschapVenster
