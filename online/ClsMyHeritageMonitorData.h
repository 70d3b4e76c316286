// What the matching monitor shows of the matching's state, and the texts it shows it with.
#pragma once

#include "online/ClsMyHeritageRateLimitingRecord.h"

#include "dates/ClsDatum.h"
#include "dates/ClsTijd.h"

#include <QString>

// Built for one refresh.
struct ClsMyHeritageMonitorData {
    ClsDatum vervaldatum;
    ClsTijd vervaltijd;
    qint32 status = 0;
    qint32 aantalInWachtrij = 0;
    const ClsMyHeritageRateLimitingRecord *rateLimiting = nullptr;
    bool wachtrijOpen = false;
};

// The texts of the status labels.
struct ClsMonitorStatusTeksten {
    QString status; // empty: the label keeps its text
    QString statusQuelp;
    QString wachtrij;
    QString aantal;
    QString window, limit, remaining;
    QString accessToken;
};

namespace nsMatchMonitor {
ClsMonitorStatusTeksten statusTeksten(const ClsMyHeritageMonitorData &data);
// The memo's line for a text: empty for an empty text; with the time "hh:mm:ss:hh -> " before it.
QString monitorregel(const QString &tekst, bool metTijd, const ClsTijd &nu);
} // namespace nsMatchMonitor
