// One row of the main window's life-course grid: an event in the families around the current person.
#pragma once

#include "dates/ClsDatum.h"

#include <QString>

// In memory only; the main window builds and reads the rows, the person model keeps them.
struct ClsLevensloop {
    quint32 persoonId = 0;   // the relative, or the partner in the person's own relations
    ClsDatum datum;          // the event's date
    qint32 tijdsleutel = 0;  // birth time of the relative, + 1 for a death, 0 for relation events
    quint32 relatieId = 0;   // relation events only
    qint32 verwantschapsvolgorde = 1000;
    QString leeftijd;        // the current person's age at the event
    QString tekst1;
    QString tekst2;
    QString tekst3;          // mostly the event word
    quint32 vrij1 = 0;       // three fields the life course does not use
    quint32 vrij2 = 0;
    quint32 vrij3 = 0;
    qint16 pictogram = 0;    // image index of the relative's kinship kind

    ClsLevensloop() = default;
};
