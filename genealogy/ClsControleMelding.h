// One entry of the findings list of a check run: the persons its header lines name and its text.
#pragma once

#include <QString>

struct ClsControleMelding {
    quint32 persoon1 = 0;      // the person of the first header line; 0 when there is none
    quint32 persoon2 = 0;      // the second person of a pair finding; 0 otherwise
    qint32 gekozenPersoon = 0; // which header person the user pointed at last: 0 first, 1 second
    QString tekst;             // the findings text as the check returned it

    bool operator==(const ClsControleMelding &) const = default;
};
