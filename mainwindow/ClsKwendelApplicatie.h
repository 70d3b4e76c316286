// The program's application object: an exception that escapes an event handler is shown in the
// error box and the event loop goes on. The browser's OpenGL context waits for the first preview.
#pragma once

#include <QApplication>
#include <functional>

class ClsKwendelApplicatie : public QApplication {
public:
    ClsKwendelApplicatie(int &argc, char **argv);
    bool notify(QObject *ontvanger, QEvent *gebeurtenis) override;
    // Runs the handling of one event: an escaping EKwendelFout or standard exception is shown
    // (false: not handled); anything else passes through.
    static bool behandel(const std::function<bool()> &afhandeling);
};
