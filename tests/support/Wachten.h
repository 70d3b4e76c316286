// Waiting in a test for what it checks, however slow the machine: the event loop is served until a
// value is what the test expects or has settled. The one limit, as long as a test may take at all,
// only ends a hang; the test's own assertion then names what did not happen.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <utility>

namespace nsWachten {

constexpr int kRuimMs = 300000;

// One ask of a poll that asks again until the answer is right: an answer lost on the way (a
// browser drops its answer to a page that a navigation replaced) is asked for anew, not waited for
// until the one limit.
constexpr int kEenVraagMs = 5000;

inline void eenRonde() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(2);
}

// Serves the event loop until `waarde()` equals `verwacht` (at most `ms`); the last value, for the
// test's own assertion to show.
template <class F, class T>
auto totGelijk(F waarde, const T &verwacht, int ms = kRuimMs) {
    const QDeadlineTimer einde(ms);
    for (auto nu = waarde();; nu = waarde()) {
        if (nu == verwacht || einde.hasExpired())
            return nu;
        eenRonde();
    }
}

// Serves the event loop until `klaar()` holds (at most `ms`); whether it holds.
template <class F>
bool tot(F klaar, int ms = kRuimMs) {
    return totGelijk([&] { return bool(klaar()); }, true, ms);
}

// Serves the event loop for at least `minimumMs` and until `beeld()` gave the same value for
// `rondes` rounds in a row (at most `ms`): for a state that many queued events make together,
// such as a window's layout.
template <class F>
void totRustig(F beeld, int minimumMs = 300, int rondes = 5, int ms = kRuimMs) {
    const QDeadlineTimer minimum(minimumMs), einde(ms);
    auto vorige = beeld();
    for (int gelijk = 0; (gelijk < rondes || !minimum.hasExpired()) && !einde.hasExpired();) {
        eenRonde();
        auto nu = beeld();
        gelijk = nu == vorige ? gelijk + 1 : 0;
        vorige = std::move(nu);
    }
}

} // namespace nsWachten
