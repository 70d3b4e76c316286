// The holders' start and stop lines.
#include "dates/nsThreadhouderLog.h"

#include "foundation/TFrmLog.h"
#include "platform/TThread.h"

namespace {
// Builds the start and stop lines of background threads and hands them to TFrmLog, writing nothing
// unless uitgebreidLoggen is set. Both stop variants open with the time since starttijd, worked
// out by verstreken when the line is written.
QString threadId(const TThread *thread) {
    return QString::number(thread ? thread->ThreadID() : 0, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}
const QString nulTijd = QStringLiteral("00:00:00:00");
} // namespace

// No time at all has no text of its own: the start lines' zeros stand in the same column.
QString nsThreadhouderLog::verstreken(ClsTijd starttijd) {
    // Runs past midnight come out right: 23:59:50:00 to 00:00:05:00 gives 00:00:15:00. Whole days
    // are lost, so 25 hours show as one.
    const ClsTijd tijd = starttijd.verstrekenTijd();
    return tijd.waarde() == 0 ? nulTijd : tijd.alsTekst(3);
}

void nsThreadhouderLog::start(const char *soort, const TThread *thread, bool geweigerd) {
    if (!uitgebreidLoggen)
        return;
    TFrmLog::Log(QString());
    TFrmLog::Log(nulTijd + QStringLiteral(" start %1-thread [").arg(QLatin1String(soort)) + threadId(thread) +
                 (geweigerd ? QStringLiteral("]: [FOUT] thread loopt nog") : QStringLiteral("]")));
}

void nsThreadhouderLog::stop(const char *soort, const TThread *thread, ClsTijd starttijd, bool normaal, bool gestopt) {
    if (!uitgebreidLoggen)
        return;
    // normaal takes precedence: gestopt counts only when it is false.
    const char *reden = normaal ? "]: normaal gestopt" : gestopt ? "]: thread was niet gestart" : "]: afgebroken";
    TFrmLog::Log(verstreken(starttijd) + QStringLiteral(" stop %1-thread [").arg(QLatin1String(soort)) + threadId(thread) +
                 QLatin1String(reden));
}

void nsThreadhouderLog::gewachtEinde(const char *soort, ClsTijd starttijd) {
    if (uitgebreidLoggen)
        TFrmLog::Log(verstreken(starttijd) + QStringLiteral(" stop %1-thread: normaal gestopt").arg(QLatin1String(soort)));
}
