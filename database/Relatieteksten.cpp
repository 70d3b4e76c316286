/*
 * Turns the number of a relation's form, or of the way it ended, into translated display text, and
 * gives an empty string for a number that has no name.
 */
#include "database/Relatieteksten.h"

#include "foundation/ClsVertaaltabel.h"

#include <array>

namespace nsRelatieteksten {
QString vormNaam(quint32 vorm) {
    static const std::array<const char *, 6> namen{"huwelijk",     "geregistreerd partnerschap",
                                                   "samenleven",   "overig",
                                                   "geen relatie", "onbekende relatievorm"};
    // The number is unsigned, so one bound is enough: 5 is the last name.
    return vorm < namen.size() ? ClsVertaaltabel::vertaal(QString::fromLatin1(namen[vorm]), true) : QString();
}

QString scheidingstypeNaam(quint32 soort) {
    if (soort == 1)
        return ClsVertaaltabel::vertaal(QStringLiteral("scheiding uitgesproken"), true);
    if (soort == 2)
        return ClsVertaaltabel::vertaal(QStringLiteral("scheiding geregistreerd"), true);
    return {};
}
} // namespace nsRelatieteksten
