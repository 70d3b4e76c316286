// A step that waits until a window stands drawn on the screen, so that work which is not needed to
// show the window does not hold up its first paint.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

class ClsNaDeEersteTekening : public QObject {
public:
    // Runs `stap` once, at the event loop's turn after the first paint of any widget of `venster`
    // (the whole window has been drawn by then). A window that is not shown, or minimised, when
    // the loop next turns has no paint to wait for: the step runs then. If no paint comes at all
    // (a window the window system never exposes), the step runs after a few seconds.
    // The object is a child of `venster`; it deletes itself (later) once the step has run.
    ClsNaDeEersteTekening(QWidget &venster, std::function<void()> stap);
    // The step will not run; the object goes at the next turn of the loop.
    void annuleer();
    bool wacht() const { return !m_gedaan; }

protected:
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override;

private:
    void klaar();
    void voerUit();

    QWidget &m_venster;
    std::function<void()> m_stap;
    QTimer m_uiterlijk;
    bool m_getekend = false;
    bool m_gedaan = false;
};
