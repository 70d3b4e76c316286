// The tool windows' installation at the program start.
#include "windows/ui/nsToolvensters.h"

#include "windows/nsPrivacyvraag.h"
#include "windows/ui/TDlgPrivacyFilter.h"
#include "windows/ui/TFrmSamenvatting.h"

void nsToolvensters::installeer(QWidget *hoofdvenster) {
    static TDlgPrivacyFilter *dialoog = nullptr;
    if (!dialoog)
        dialoog = new TDlgPrivacyFilter(hoofdvenster);
    IPrivacyDialoog::installeer(dialoog);
    nsPrivacyvraag::installeerHaak();
    // The one summary popup of the hover routines.
    if (!FrmSamenvatting)
        FrmSamenvatting = new TFrmSamenvatting(hoofdvenster);
    ISamenvattingBijMuis::installeer(FrmSamenvatting);
}
