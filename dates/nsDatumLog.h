// The date and time at the start of every log line.
#pragma once

#include <QString>

namespace nsDatumLog {
// Today in the numeric style without weekday, translated, a space, and the time now as
// hh:mm:ss:hh. The program start hands this to the log writer, which lies below dates.
QString tijdstempel();
} // namespace nsDatumLog
