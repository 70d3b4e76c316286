// The browser's module (nsWebmodule): its one entry, found by name when the first view is made.
#include "platform/ui/web/ClsWebweergaveHouder.h"

extern "C" Q_DECL_EXPORT IWebweergave *kwendelMaakWebweergave(QWidget *ouder, const QStringList &toegestaneMappen) {
    return ClsWebweergaveHouder::maak(ouder, toegestaneMappen);
}
