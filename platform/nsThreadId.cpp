/*
 * Asks the kernel for its thread id once per thread.
 */
#include "platform/nsThreadId.h"

#include <sys/syscall.h>
#include <unistd.h>

quint32 nsThreadId::huidige() {
    thread_local const quint32 id = static_cast<quint32>(::syscall(SYS_gettid));
    return id;
}
