// Finding and answering the windows a command shows modally: the first visible top-level window of
// a class, and an answer given once it shows.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// The first shown top-level window of the class, or null.
template <typename T> T *getoondVenster() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// Every shown top-level window of the class, oldest first.
template <typename T> QList<T *> getoondeVensters() {
    QList<T *> lijst;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            lijst << t;
    return lijst;
}

// Once a window of the class shows, `doe` answers it; polled, since the window may come after
// other events. The watch lives with `eigenaar`.
template <typename T> void bijTonen(QObject *eigenaar, std::function<void(T &)> doe) {
    auto *wacht = new QTimer(eigenaar);
    QObject::connect(wacht, &QTimer::timeout, wacht, [wacht, doe] {
        if (T *t = getoondVenster<T>()) {
            wacht->stop();
            wacht->deleteLater();
            doe(*t);
        }
    });
    wacht->start(5);
}
