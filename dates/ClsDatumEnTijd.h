// A moment the program records itself: a packed date with a packed time of day.
#pragma once

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

// The date first, the time second; a plain value.
class ClsDatumEnTijd {
public:
    // Today and now from the local clock.
    ClsDatumEnTijd();
    ClsDatumEnTijd(ClsDatum d, ClsTijd t) : datum(d), tijd(t) {}

    // Moves the moment by the given time (negative to go back), rolling over into days, months
    // and years. A moment before 1900, or one whose date is not a real day after Christ up to
    // 9999, is left as it is.
    void telTijdOp(qint16 uren, qint16 minuten, qint16 seconden, qint16 honderdsten);
    // Moves the date by aantal days; the time stays.
    void telDagenOp(qint32 aantal) { datum.telDagenOp(aantal); }
    // -1, 0 or 1: the dates decide, the times only on the same date.
    static qint16 vergelijk(const ClsDatumEnTijd &a, const ClsDatumEnTijd &b);
    // The numeric date (translated, no weekday), a space and the time as hh:mm:ss:hh.
    QString alsTekst() const;

    ClsDatum datum;
    ClsTijd tijd;
};
