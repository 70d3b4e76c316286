/*
 * Raises the error for a position outside a list or index; with a count of 0 every position is
 * refused.
 */
#include "storage/nsPositietoets.h"

#include "platform/EKwendelFout.h"

void nsPositietoets::toetsLijstpositie(quint32 positie, quint32 aantal) {
    if (positie >= aantal)
        throw EKwendelFout(QStringLiteral("Onjuiste positie in ClsGenericList[]"), eFoutsoort::Geweigerd);
}

void nsPositietoets::toetsIndexpositie(quint32 positie, quint32 aantal, const QString &alias) {
    // With 3 entries, position 2 passes and 3 throws.
    if (positie >= aantal)
        throw EKwendelFout(QStringLiteral("Onjuiste indexpositie in: ") + alias, eFoutsoort::Geweigerd);
}
