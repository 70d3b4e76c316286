// The tool windows' installation at the program start.
#include "windows/ui/nsToolvensters.h"

#include "windows/nsPrivacyvraag.h"
#include "windows/ui/TDlgPrivacyFilter.h"

void nsToolvensters::installeer(QWidget *hoofdvenster) {
    static TDlgPrivacyFilter *dialoog = nullptr;
    if (!dialoog)
        dialoog = new TDlgPrivacyFilter(hoofdvenster);
    IPrivacyDialoog::installeer(dialoog);
    nsPrivacyvraag::installeerHaak();
}
