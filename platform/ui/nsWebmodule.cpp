// The loader of the browser's module.
#include "platform/ui/nsWebmodule.h"

#include "platform/EKwendelFout.h"
#include "platform/ui/IWebweergave.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {
// Null until laad() finds the function, and still null after a failed attempt.
IWebweergave::Maker g_maker = nullptr;

IWebweergave::Maker laad() {
    // Kept for the whole run: the views' code lives in it.
    static QLibrary *module = nullptr;
    // Tests the library object, not g_maker: after a failed attempt the object exists, so later
    // calls return the same null without trying again.
    if (!module) {
        module = new QLibrary(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(nsWebmodule::kBestand));
        // resolve() loads the library first, and gives null both when that fails and when the
        // function is missing.
        g_maker = reinterpret_cast<IWebweergave::Maker>(module->resolve(nsWebmodule::kMaker));
    }
    return g_maker;
}

IWebweergave *maakUitModule(QWidget *ouder, const QStringList &toegestaneMappen) {
    const IWebweergave::Maker maker = laad();
    if (!maker)
        throw EKwendelFout(QStringLiteral("De webweergave kan niet worden geladen: het bestand %1 naast het "
                                          "programma ontbreekt of is onbruikbaar.")
                               .arg(QLatin1String(nsWebmodule::kBestand)));
    return maker(ouder, toegestaneMappen);
}
} // namespace

// Hands over the function without calling it, so nothing is loaded here.
void nsWebmodule::installeer() { IWebweergave::zetMaker(maakUitModule); }

bool nsWebmodule::isGeladen() { return g_maker != nullptr; }
