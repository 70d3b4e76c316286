// The operating system's id of a thread as a 32-bit number: the key of per-thread state.
#pragma once

#include <QtGlobal>

namespace nsThreadId {
// The calling thread's id; different for every thread alive at the same time.
quint32 huidige();
}
