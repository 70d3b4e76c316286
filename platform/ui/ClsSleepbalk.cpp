// The drag bar between panels at fixed places.
#include "platform/ui/ClsSleepbalk.h"

#include <QMouseEvent>

ClsSleepbalk::ClsSleepbalk(Qt::Orientation richting, QWidget *ouder) : QFrame(ouder), m_richting(richting) {
    // A horizontal bar is dragged up and down, so it takes the vertical split cursor.
    setCursor(richting == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void ClsSleepbalk::mousePressEvent(QMouseEvent *gebeurtenis) {
    if (gebeurtenis->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(gebeurtenis);
    m_slepen = true;
    // Global coordinates, since the bar itself may move as the panels are resized, which would
    // shift positions relative to it.
    const QPoint p = gebeurtenis->globalPosition().toPoint();
    m_vorige = m_richting == Qt::Horizontal ? p.y() : p.x();
}

void ClsSleepbalk::mouseMoveEvent(QMouseEvent *gebeurtenis) {
    if (!m_slepen)
        return QFrame::mouseMoveEvent(gebeurtenis);
    const QPoint p = gebeurtenis->globalPosition().toPoint();
    const int nu = m_richting == Qt::Horizontal ? p.y() : p.x();
    // Steps, not totals: pressed at 300, then moved to 304 and 301, it reports 4 and -3; movement
    // across the drag direction reports nothing.
    if (nu != m_vorige)
        emit versleept(nu - m_vorige);
    m_vorige = nu;
}

void ClsSleepbalk::mouseReleaseEvent(QMouseEvent *gebeurtenis) {
    if (!m_slepen)
        return QFrame::mouseReleaseEvent(gebeurtenis);
    m_slepen = false;
    emit losgelaten();
}
