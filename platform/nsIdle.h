// The application's idle handler: one settable routine that the event loop calls when it has
// handled the events that were waiting. The active window installs its own and removes it again.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace nsIdle {
// Called on the main thread with klaar = true after each burst of events; a handler that sets
// klaar to false is called again at the next pass of the event loop, otherwise only after the
// next event.
using Handler = std::function<void(bool &klaar)>;

// Replaces the handler. With an owner the handler is dropped when the owner is destroyed, so a
// closed window's routine never runs. An empty handler removes it.
void zetHandler(Handler handler, QObject *eigenaar = nullptr);
void wisHandler();
// The current handler with its owner: what a window keeps to put back later.
struct ClsIdleRoutine {
    Handler handler;
    QPointer<QObject> eigenaar;
    bool heeftEigenaar = false;
};
ClsIdleRoutine huidige();
void zet(const ClsIdleRoutine &routine);
// True when a handler is installed (and its owner, if it had one, still lives).
bool isGezet();
} // namespace nsIdle
