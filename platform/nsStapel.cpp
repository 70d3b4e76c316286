// The free stack of the calling thread, from the bounds the system gives for it.
#include "platform/nsStapel.h"

#include <pthread.h>

#include <limits>

namespace {
// The low end of the calling thread's stack, asked once per thread: for the main thread the
// system reads its memory map to answer.
quintptr ondergrens() {
    thread_local const quintptr grens = [] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) != 0)
            return quintptr(0);
        void *adres = nullptr;
        size_t grootte = 0;
        const int r = pthread_attr_getstack(&attr, &adres, &grootte);
        pthread_attr_destroy(&attr);
        return r == 0 ? quintptr(adres) : quintptr(0);
    }();
    return grens;
}
} // namespace

qint64 nsStapel::vrij() {
    const quintptr grens = ondergrens();
    // The frame itself, not a local: with a sanitizer's fake stacks a local may live elsewhere.
    const auto hier = quintptr(__builtin_frame_address(0));
    if (grens == 0 || hier <= grens)
        return grens == 0 ? std::numeric_limits<qint64>::max() : 0;
    return qint64(hier - grens);
}
