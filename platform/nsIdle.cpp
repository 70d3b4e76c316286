// The idle handler, driven by a zero-time timer that every event of the main thread re-arms.
#include "platform/nsIdle.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

nsIdle::ClsIdleRoutine g_routine;

bool routineLeeft(const nsIdle::ClsIdleRoutine &routine) {
    return routine.handler && (!routine.heeftEigenaar || routine.eigenaar);
}

// Watches the events of the main thread; after them, once the loop has nothing left, the timer
// fires and the handler runs. Lives as a child of the application object.
class ClsIdleAandrijving : public QObject {
public:
    explicit ClsIdleAandrijving(QCoreApplication *app) : QObject(app) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { roepAan(); });
        app->installEventFilter(this);
    }

    void wek() {
        if (routineLeeft(g_routine) && !m_timer.isActive())
            m_timer.start();
    }

protected:
    bool eventFilter(QObject *doel, QEvent *) override {
        if (doel != &m_timer)
            wek();
        return false;
    }

private:
    void roepAan() {
        if (!routineLeeft(g_routine))
            return;
        // A copy: the handler may replace itself (a dialog that closes puts back its predecessor).
        const nsIdle::Handler handler = g_routine.handler;
        bool klaar = true;
        handler(klaar);
        if (!klaar)
            m_timer.start();
    }

    QTimer m_timer;
};

QPointer<ClsIdleAandrijving> g_aandrijving;

void wekAandrijving() {
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (!g_aandrijving)
        g_aandrijving = new ClsIdleAandrijving(app);
    g_aandrijving->wek();
}

} // namespace

void nsIdle::zetHandler(Handler handler, QObject *eigenaar) {
    ClsIdleRoutine routine;
    routine.handler = std::move(handler);
    routine.eigenaar = eigenaar;
    routine.heeftEigenaar = eigenaar != nullptr;
    zet(routine);
}

void nsIdle::wisHandler() {
    g_routine = ClsIdleRoutine{};
}

nsIdle::ClsIdleRoutine nsIdle::huidige() {
    return g_routine;
}

void nsIdle::zet(const ClsIdleRoutine &routine) {
    g_routine = routine;
    wekAandrijving();
}

bool nsIdle::isGezet() {
    return routineLeeft(g_routine);
}
