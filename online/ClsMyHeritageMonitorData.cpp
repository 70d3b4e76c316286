// The monitor's texts.
#include "online/ClsMyHeritageMonitorData.h"

#include "dates/ClsDatumEnTijd.h"

ClsMonitorStatusTeksten nsMatchMonitor::statusTeksten(const ClsMyHeritageMonitorData &d) {
    ClsMonitorStatusTeksten t;
    // Without a rate-limit record the wait shows as 0 sec.
    const qint32 wacht = d.rateLimiting ? d.rateLimiting->wait.load() : 0;
    switch (d.status) {
    case 0: t.status = QStringLiteral("Online"); break;
    case 1: t.status = QStringLiteral("Wait ") + QString::number(wacht) + QStringLiteral(" sec"); break;
    case 2:
    case 4: t.status = QStringLiteral("Offline"); break;
    case 3: t.status = QStringLiteral("Switched off"); break;
    default: break;
    }
    // Status 4 is the one that shows on both labels: Offline for the service and Bad token here.
    t.statusQuelp = d.status == 4 ? QStringLiteral("Bad token") : QStringLiteral("Online");
    t.wachtrij = d.wachtrijOpen ? QStringLiteral("Opened") : QStringLiteral("Closed");
    t.aantal = QString::number(d.aantalInWachtrij);
    // The figures count only in states 0 and 1 and with a record to read; otherwise each label
    // shows 0. They are loaded one by one, so they may stem from different moments of an exchange.
    const bool metCijfers = (d.status == 0 || d.status == 1) && d.rateLimiting;
    t.window = metCijfers ? QString::number(d.rateLimiting->window.load()) : QStringLiteral("0");
    t.limit = metCijfers ? QString::number(d.rateLimiting->limit.load()) : QStringLiteral("0");
    t.remaining = metCijfers ? QString::number(d.rateLimiting->remaining.load()) : QStringLiteral("0");
    t.accessToken = ClsDatumEnTijd(d.vervaldatum, d.vervaltijd).alsTekst();
    return t;
}

QString nsMatchMonitor::monitorregel(const QString &tekst, bool metTijd, const ClsTijd &nu) {
    if (tekst.isEmpty())
        return {};
    // With the time, a text becomes for instance 12:30:05:07 -> text.
    return metTijd ? nu.alsTekst(3) + QStringLiteral(" -> ") + tekst : tekst;
}
