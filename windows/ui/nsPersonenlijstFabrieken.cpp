// The person-list factories of the relation dialog and the relationship window.
#include "windows/ui/nsPersonenlijstFabrieken.h"

#include "windows/ui/ClsKoppelPersonenlijst.h"
#include "windows/ui/ClsVerwantschapPersonenlijst.h"

namespace nsPersonenlijstFabrieken {

void installeer() {
    IKoppelPersonenlijst::maak = [](QWidget *ouder) -> IKoppelPersonenlijst * { return new ClsKoppelPersonenlijst(ouder); };
    IVerwantschapPersonenlijst::registreer(
        [](QWidget *ouder) -> IVerwantschapPersonenlijst * { return new ClsVerwantschapPersonenlijst(ouder); });
}

void verwijder() {
    IKoppelPersonenlijst::maak = nullptr;
    IVerwantschapPersonenlijst::registreer({});
}

} // namespace nsPersonenlijstFabrieken
