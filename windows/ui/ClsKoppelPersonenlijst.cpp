// The relation dialog's person list.
#include "windows/ui/ClsKoppelPersonenlijst.h"

#include "platform/ui/ClsHtmlStatusbalk.h"

ClsKoppelPersonenlijst::ClsKoppelPersonenlijst(QWidget *ouder) : TCmpIngebedePersonenlijst(ouder, true) {
    StatusBar->hide();
    PnlTop->hide();
    // The dialog sets its callback after the list is made; Enter and double click ask for it then.
    TCmpPersonenlijst::kiesUitLijst = [this] {
        if (IKoppelPersonenlijst::kiesUitLijst)
            IKoppelPersonenlijst::kiesUitLijst();
    };
}

void ClsKoppelPersonenlijst::vernieuwLijst(const ClsPersoon *selecteer) {
    TCmpPersonenlijst::vernieuwLijst(selecteer ? *selecteer : ClsPersoon(), selecteer != nullptr);
    if (!selecteer)
        wisSelectie();
}
