#include "mainwindow/ClsNaDeEersteTekening.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
// Long enough for any first paint, short enough that the step is not lost to a window that is
// never exposed.
constexpr int uiterlijkMs = 3000;
} // namespace

ClsNaDeEersteTekening::ClsNaDeEersteTekening(QWidget &venster, std::function<void()> stap)
    : QObject(&venster), m_venster(venster), m_stap(std::move(stap)) {
    // Paint events go to each widget of the window; the application sees them all.
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        if (!m_getekend && (!m_venster.isVisible() || m_venster.isMinimized()))
            voerUit();
    });
    m_uiterlijk.setSingleShot(true);
    connect(&m_uiterlijk, &QTimer::timeout, this, &ClsNaDeEersteTekening::voerUit);
    m_uiterlijk.start(uiterlijkMs);
}

void ClsNaDeEersteTekening::annuleer() {
    klaar();
    m_stap = nullptr;
}

bool ClsNaDeEersteTekening::eventFilter(QObject *object, QEvent *gebeurtenis) {
    if (!m_getekend && !m_gedaan && gebeurtenis->type() == QEvent::Paint && object->isWidgetType() &&
        static_cast<QWidget *>(object)->window() == &m_venster) {
        m_getekend = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // The paint of the window's other widgets follows in the same pass; the step comes after.
        QTimer::singleShot(0, this, &ClsNaDeEersteTekening::voerUit);
    }
    return false;
}

void ClsNaDeEersteTekening::klaar() {
    if (m_gedaan)
        return;
    m_gedaan = true;
    QCoreApplication::instance()->removeEventFilter(this);
    m_uiterlijk.stop();
    // Never deleted from inside its own timer call: the step may cancel this very object.
    deleteLater();
}

void ClsNaDeEersteTekening::voerUit() {
    if (m_gedaan)
        return;
    const std::function<void()> stap = std::move(m_stap);
    klaar();
    if (stap)
        stap();
}
