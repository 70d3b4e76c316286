// The relation dialog and the choose-a-person dialog, installed for the layers below.
#include "windows/ui/nsKoppelVensters.h"

#include "windows/ui/TFrmKoppelen.h"
#include "windows/ui/TFrmPersoonSelecteren.h"

#include "genealogy/nsGenealogieHaken.h"

namespace nsKoppelVensters {

namespace {
ClsPersoonKeuzeDialoog keuzeDialoog;
} // namespace

void installeer() {
    if (!FrmKoppelen)
        FrmKoppelen = new TFrmKoppelen();
    IRelatieDialoog::installeer(FrmKoppelen);
    IKeuzeDialoog::installeer(&keuzeDialoog);
    // A summary ignores double-clicks while the relation dialog is on the screen.
    nsGenealogieHaken::relatiedialoogZichtbaar = [] { return FrmKoppelen && FrmKoppelen->isVisible(); };
}

void verwijder() {
    nsGenealogieHaken::relatiedialoogZichtbaar = nullptr;
    if (IKeuzeDialoog::geinstalleerd() == &keuzeDialoog)
        IKeuzeDialoog::installeer(nullptr);
    if (IRelatieDialoog::geinstalleerd() == FrmKoppelen)
        IRelatieDialoog::installeer(nullptr);
    delete FrmKoppelen; // clears FrmKoppelen
}

} // namespace nsKoppelVensters
