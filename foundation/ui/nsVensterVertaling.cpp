// The bridge between the translation table and the widget walk.
#include "foundation/ui/nsVensterVertaling.h"

#include "foundation/ClsVertaalWandeling.h"
#include "foundation/ClsVertaaltabel.h"
#include "platform/ui/nsVertaalwandeling.h"

namespace {

// The translation table's window walk, over Qt widget trees.
class ClsWidgetWandeling : public ClsVertaalWandeling {
public:
    // The table calls back here, and the walk receives the lookup, the direction and the language
    // number unchanged.
    void vertaalComponent(QObject *component, const Vertaling &vertaling, bool terug,
                          int taalversie) override {
        nsVertaalwandeling::vertaal(component, vertaling, terug, taalversie);
    }
};

// Installed by address, so it has static storage and outlives every window translated through it.
ClsWidgetWandeling g_wandeling;

} // namespace

void nsVensterVertaling::installeer() {
    ClsVertaalWandeling::installeer(&g_wandeling);
}

QString nsVensterVertaling::vertaal(const QString &tekst) {
    return ClsVertaaltabel::vertaal(tekst, true);
}

void nsVensterVertaling::vertaalComponent(QObject *component) {
    // A window may be translated before the start has run; a walk that is installed already is
    // kept, not replaced.
    if (!ClsVertaalWandeling::geinstalleerd())
        installeer();
    ClsVertaaltabel::vertaalComponent(component);
}

void nsVensterVertaling::vertaalVensterTerug(QObject *component) {
    // Turning back needs the walk as much as translating does, so it has the same fallback.
    if (!ClsVertaalWandeling::geinstalleerd())
        installeer();
    ClsVertaaltabel::vertaalVensterTerug(component);
}

bool nsVensterVertaling::laadTaal(const QString &programmabestand, const QString &gebruikersbestand) {
    return ClsVertaaltabel::laad(programmabestand, gebruikersbestand);
}

void nsVensterVertaling::laadNederlands() {
    ClsVertaaltabel::zetNederlands();
}

int nsVensterVertaling::taalversie() {
    return ClsVertaaltabel::taalversie();
}
