// The start and stop lines that every background-thread holder writes while detailed logging is on.
#pragma once

#include "dates/ClsTijd.h"

class TThread;

namespace nsThreadhouderLog {
// An empty line, then "00:00:00:00 start <soort>-thread [<id>]", with "]: [FOUT] thread loopt nog"
// in place of the "]" when the start was refused because a thread runs. The id is 8 upper-case
// hexadecimal digits, zeros without a thread. Nothing while detailed logging is off.
void start(const char *soort, const TThread *thread, bool geweigerd = false);
// "<time since starttijd as hh:mm:ss:hh> stop <soort>-thread [<id>" and "]: normaal gestopt" (normaal),
// "]: thread was niet gestart" (already stopped) or "]: afgebroken". Nothing while detailed logging is off.
void stop(const char *soort, const TThread *thread, ClsTijd starttijd, bool normaal, bool gestopt);
// "<time since starttijd> stop <soort>-thread: normaal gestopt": the end of a run its caller waited for.
// Nothing while detailed logging is off.
void gewachtEinde(const char *soort, ClsTijd starttijd);
// The time since starttijd as hh:mm:ss:hh, "00:00:00:00" when none has passed.
QString verstreken(ClsTijd starttijd);
} // namespace nsThreadhouderLog
