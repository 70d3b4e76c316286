// A surname that already holds its particle, as a NAME written by another program may give it.
#pragma once

#include <QString>

namespace nsTussenvoegsel {
// The length of the particle with its joint when the surname begins with it (van Dam, d'Este),
// else 0. A particle ending in an apostrophe is joined without a blank.
inline qsizetype lengteAanBegin(const QString &achternaam, const QString &tussenvoegsel) {
    if (tussenvoegsel.isEmpty() || !achternaam.startsWith(tussenvoegsel, Qt::CaseInsensitive))
        return 0;
    if (tussenvoegsel.endsWith(u'\''))
        return tussenvoegsel.size();
    return achternaam.size() > tussenvoegsel.size() && achternaam[tussenvoegsel.size()] == u' '
               ? tussenvoegsel.size() + 1
               : 0;
}
} // namespace nsTussenvoegsel
