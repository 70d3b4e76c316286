// What the main-window benchmarks share: the run with the program's settings in a folder of its own
// and windows offscreen, and the main window with its person display on a generated tree.
#pragma once

#include "Gezinsboom.h"

#include "database/ActieveDatabase.h"
#include "mainwindow/ClsPersoonvenster.h"
#include "mainwindow/TFrmPersoon.h"
#include "mainwindow/core/ClsHuidigePersoonVeldModel.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace nsHoofdvensterbench {
// The main window showing the generated tree, its display and field model installed.
struct Venster {
    nsGezinsboom::Omgeving boom;
    TFrmPersoon venster;
    ClsHuidigePersoonVeldModel model;
    ClsPersoonvenster *weergave = new ClsPersoonvenster(venster);
    Venster(const QString &naam, const std::function<bool(ClsDatabase &)> &vul) : boom(naam, vul) {
        actieveDatabase.store(&boom.db);
        venster.zetWeergave(weergave);
        venster.zetVeldModel(&model);
        venster.resize(1200, 800);
        venster.show();
    }
    // The generated tree saved and opened by the window, as the user opens it: with the person
    // list beside the display and the window's own copy of the tree. False when that fails.
    bool openInHetVenster() {
        if (!boom.gevuld || !boom.db.bewaar())
            return false;
        const QString pad = boom.db.stamboompad;
        boom.db.sluit();
        return openInHetVenster(pad);
    }
    // Another tree opened by the window instead (the generated one stays unopened).
    bool openInHetVenster(const QString &pad) {
        venster.openStamboom(pad, false);
        return venster.stamboom() && venster.stamboom()->isOpen;
    }
    ~Venster() {
        if (venster.stamboom())
            venster.sluitStamboom(true);
    }
};

// A person display that shows nothing and counts its builds: the window's own work is timed.
class StilleWeergave : public IPersoonWeergave {
public:
    void bouwVensterOp(bool, qint32, bool) override { ++bouwen; }
    void werkMenuStatusBij() override {}
    void werkIndelingBij() override {}
    void VeldEnter(QObject *) override {}
    void kiesFeitenrij(qint32) override {}
    int bouwen = 0;
};

// What the program's event loop does between two actions of the user (call it outside the timing):
// the widgets given up are deleted, layout and paint requests and the workers' steps are served.
// Without it the given-up widgets pile up and every later action pays for them.
inline void tussenTweeHandelingen() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What the user waits for after an action: every layout and paint request it left is served, so
// that the window stands drawn (into the offscreen backing store) when the clock stops. Call it
// inside the timing.
inline void tekenTotRust() {
    // A layout pass may ask for another layout or paint; a few rounds serve those too.
    for (int ronde = 0; ronde < 3; ++ronde) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Counts the paint events the widgets receive while it lives, so that a benchmark can show that
// its window was really drawn.
class Verfteller : public QObject {
public:
    Verfteller() { QCoreApplication::instance()->installEventFilter(this); }
    ~Verfteller() override { QCoreApplication::instance()->removeEventFilter(this); }
    long aantal = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            ++aantal;
        return false;
    }
};

// Runs the file's benchmarks; `opruimen` runs after them, while the application still exists (the
// windows must go before it).
inline int draai(int argc, char **argv, const std::function<void()> &opruimen = {}) {
    // The program's settings go to a folder of this run, never to the user's.
    QTemporaryDir thuis;
    if (qEnvironmentVariableIsEmpty("KWENDEL_HOME"))
        qputenv("KWENDEL_HOME", thuis.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (opruimen)
        opruimen();
    return 0;
}
} // namespace nsHoofdvensterbench
