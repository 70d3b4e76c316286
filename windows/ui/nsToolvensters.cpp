// The tool windows' installation at the program start.
#include "windows/ui/nsToolvensters.h"

#include "windows/nsPrivacyvraag.h"
#include "windows/ui/TDlgPrivacyFilter.h"
#include "windows/ui/TFrmSamenvatting.h"

#include "genealogy/nsGenealogieHaken.h"

#include <QPointer>
#include <QWidget>

void nsToolvensters::installeer(QWidget *hoofdvenster) {
    // Held weakly: both windows go with the main window that owns them.
    static QPointer<TDlgPrivacyFilter> dialoog;
    if (!dialoog)
        dialoog = new TDlgPrivacyFilter(hoofdvenster);
    IPrivacyDialoog::installeer(dialoog);
    nsPrivacyvraag::installeerHaak();
    // The one summary popup of the hover routines.
    if (!FrmSamenvatting)
        FrmSamenvatting = new TFrmSamenvatting(hoofdvenster);
    ISamenvattingBijMuis::installeer(FrmSamenvatting);
    // Summaries are kept inside the main window.
    nsGenealogieHaken::hoofdvensterRechthoek = [venster = QPointer<QWidget>(hoofdvenster)] {
        return venster ? venster->frameGeometry() : QRect();
    };
}
