// The stand-in of the crash reporter: whether it was built in, and the names of threads.
#pragma once

#include <QString>

namespace nsCrashrapporteur {
// Whether this build carries the crash reporter: the build option KWENDEL_CRASHRAPPORTEUR, which
// follows the edition (on for a test version). Reports themselves are not made by this stand-in.
bool isIngeschakeld();
// Names the calling thread for the reporter and the debugger (the object name of its QThread).
void benoemThread(const QString &naam);
} // namespace nsCrashrapporteur
