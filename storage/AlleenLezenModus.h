// The program's read-only mode, which reserves the changing member-file operations for one thread.
#pragma once

#include "foundation/TFrmLog.h"

#include <QtGlobal>
#include <atomic>

// On while a file restore or repair runs, or when the user switches it on; off at start.
extern std::atomic<bool> alleenLezenModus;
// The one worker thread that may still change member files while the read-only mode is on (0 = none:
// then no thread may). The same id keeps the log's window lines back, so it is one variable under
// the name each side uses.
inline std::atomic<quint32> &toegestaneThreadId = exclusieveThread;

namespace nsAlleenLezen {
// True when the read-only mode refuses a change by the calling thread.
bool weigertHuidigeThread();
} // namespace nsAlleenLezen
