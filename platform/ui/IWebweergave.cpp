// The maker of the browser's views.
#include "platform/ui/IWebweergave.h"

#include "platform/EKwendelFout.h"
#include "platform/ui/nsGedeeldeGlContext.h"

namespace {
IWebweergave::Maker g_maker = nullptr;
} // namespace

void IWebweergave::zetMaker(Maker maker) { g_maker = maker; }

bool IWebweergave::heeftMaker() { return g_maker != nullptr; }

IWebweergave *IWebweergave::maak(QWidget *ouder, const QStringList &toegestaneMappen) {
    if (!g_maker)
        throw EKwendelFout(QStringLiteral("De webweergave is in dit programma niet beschikbaar."));
    // Before the browser's libraries come in: they look for the shared context at once.
    nsGedeeldeGlContext::maakAan();
    return g_maker(ouder, toegestaneMappen);
}
