// One entry of a template dictionary: a keyword or a user function.
#pragma once

#include "templates/tokens/ClsSjabloonParameter.h"

#include <QList>
#include <QString>

class ClsSjabloonIdentifier {
public:
    // Kinds of identifier (soort).
    static constexpr qint32 kSoortTrefwoord = 1;
    static constexpr qint32 kSoortFunctie = 7;

    QString naam; // as written in templates; the sort key, case-sensitive
    qint32 id = 0;
    qint32 resultaattype = 0;
    qint32 vlaggen = 0;
    qint32 uitvoerformaat = 0;
    qint32 soort = 0;
    qint32 positie = 0;                     // a user function's text position after its name
    qint32 regel = 1;                       // a user function's line
    QList<ClsSjabloonParameter> parameters; // a user function's formal parameters
};
