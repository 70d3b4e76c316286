// The matching service's rate limits as the program last learnt them from its replies.
#pragma once

#include <QtGlobal>
#include <atomic>

// One for the program run, owned by the matching thread's holder. The thread writes it during an
// exchange while the main thread may read it for the monitor: each field is read and written whole.
struct ClsMyHeritageRateLimitingRecord {
    std::atomic<qint32> window{60};    // seconds of the service's rate window
    std::atomic<qint32> limit{30};     // requests allowed per window; only shown
    std::atomic<qint32> remaining{30}; // requests left in the window
    std::atomic<qint32> wait{0};       // seconds to wait before the next request
};
