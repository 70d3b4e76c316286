// A thin bar between two panels that stand at fixed places: dragging it reports how far it moved,
// and the window resizes its panels and lays itself out again.
#pragma once

#include <QFrame>

class ClsSleepbalk : public QFrame {
    Q_OBJECT
public:
    // Horizontal: the bar lies between a panel above and one below and is dragged up and down.
    ClsSleepbalk(Qt::Orientation richting, QWidget *ouder);

signals:
    // Once per mouse movement while dragging, with the movement in pixels along the drag direction.
    void versleept(int afstand);
    // The mouse was released after dragging.
    void losgelaten();

protected:
    void mousePressEvent(QMouseEvent *gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent *gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent *gebeurtenis) override;

private:
    Qt::Orientation m_richting;
    bool m_slepen = false;
    int m_vorige = 0;
};
