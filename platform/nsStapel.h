// How much of the calling thread's stack is still free: deep recursion (template nesting) stops
// on it before the stack runs out, whatever size the thread was given.
#pragma once

#include <QtGlobal>

namespace nsStapel {
// Bytes between the caller's frame and the low end of the calling thread's stack; a very large
// number when the system does not tell the stack's bounds.
qint64 vrij();
}
