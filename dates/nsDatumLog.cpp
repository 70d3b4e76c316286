// The date and time at the start of every log line.
#include "dates/nsDatumLog.h"

#include "dates/ClsDatumEnTijd.h"

QString nsDatumLog::tijdstempel() {
    return ClsDatumEnTijd().alsTekst();
}
