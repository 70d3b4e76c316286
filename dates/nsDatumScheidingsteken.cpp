// The user's short-date separator: a program-wide value that the settings layer sets.
#include "dates/nsDatum.h"

#include <mutex>

namespace {
std::mutex slot;
QString scheidingsteken = QStringLiteral("-");
} // namespace

namespace nsDatum {
QString datumScheidingsteken() {
    std::lock_guard<std::mutex> vast(slot);
    return scheidingsteken; // a shared copy: no allocation
}

void zetDatumScheidingsteken(const QString &nieuw) {
    // A copy of our own, so that no other thread shares the caller's text.
    const QString eigen = nieuw.size() > 5 ? QStringLiteral("-") : QString(nieuw.constData(), nieuw.size());
    std::lock_guard<std::mutex> vast(slot);
    scheidingsteken = eigen;
}
} // namespace nsDatum
