// The bookmark strip's owner-drawn tab bar with its own active tab and drag.
#include "mainwindow/ClsBladwijzerTabbalk.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {
// A small padlock: a body with a shackle, in the window-text colour.
QPixmap tekenSlot(const QColor &kleur) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter s(&p);
    s.setRenderHint(QPainter::Antialiasing);
    s.setPen(QPen(kleur, 1.5));
    // Angles count in sixteenths of a degree, so 180 * 16 is a half turn: the top half of an
    // ellipse from y 1 to 8. Its ends lie at y 4.5, where the two lines begin that carry the
    // shackle down to the body at y 6.
    s.drawArc(QRectF(3, 1, 6, 7), 0, 180 * 16);
    s.drawLine(QPointF(3, 4.5), QPointF(3, 6));
    s.drawLine(QPointF(9, 4.5), QPointF(9, 6));
    s.fillRect(QRectF(2, 6, 8, 5.5), kleur);
    return p;
}
} // namespace

ClsBladwijzerTabbalk::ClsBladwijzerTabbalk(QWidget *ouder) : QTabBar(ouder) {
    m_slot = tekenSlot(palette().color(QPalette::WindowText));
    // Without tracking, move events come only while a button is held and aangewezen would miss a
    // plain hover.
    setMouseTracking(true);
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
}

// An index outside the tabs becomes -1. The base class keeps its own current tab then, so only
// m_actief tells that none is active.
void ClsBladwijzerTabbalk::zetActief(int index) {
    m_actief = index >= 0 && index < count() ? index : -1;
    if (m_actief >= 0) {
        const QSignalBlocker stil(this);
        setCurrentIndex(m_actief);
    }
    update();
}

quint32 ClsBladwijzerTabbalk::tagVan(int index) const {
    return index >= 0 && index < count() ? tabData(index).toUInt() : 0;
}

int ClsBladwijzerTabbalk::indexVan(quint32 tag) const {
    for (int i = 0; i < count(); ++i)
        if (tagVan(i) == tag)
            return i;
    return -1;
}

bool ClsBladwijzerTabbalk::heeftSlot(int index) const {
    return !tabIcon(index).isNull();
}

void ClsBladwijzerTabbalk::zetSlot(int index, bool aan) {
    setTabIcon(index, aan ? QIcon(m_slot) : QIcon());
    update();
}

// Keeps m_actief on the same tab when an earlier one goes: active 3 becomes 2 after tab 1 is
// removed, and -1 when tab 3 itself goes.
void ClsBladwijzerTabbalk::tabRemoved(int index) {
    if (index == m_actief)
        m_actief = -1;
    else if (index < m_actief)
        --m_actief;
    QTabBar::tabRemoved(index);
}

// An unlocked tab is 5 + 2 + text + 12 wide, a locked one 5 + 16 + text + 12. The 5 is the shift
// paintEvent gives the active caption, so a tab needs no new size when it becomes active.
QSize ClsBladwijzerTabbalk::tabSizeHint(int index) const {
    const QFontMetrics maat(font());
    const int slot = heeftSlot(index) ? m_slot.width() + 4 : 2;
    return {5 + slot + maat.horizontalAdvance(tabText(index)) + 12, maat.height() + 10};
}

void ClsBladwijzerTabbalk::paintEvent(QPaintEvent *) {
    QPainter s(this);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool isActief = i == m_actief;
        s.fillRect(r, isActief ? QColor(Qt::white) : palette().color(QPalette::Button));
        s.setPen(palette().color(QPalette::Mid));
        s.drawRect(r.adjusted(0, 0, -1, -1));
        const int d = isActief ? 5 : 0;
        int x = r.left() + d + 2;
        if (heeftSlot(i)) {
            s.drawPixmap(r.left() + d + 2, r.top() + d + 1, m_slot);
            x = r.left() + d + 4 + m_slot.width();
        }
        s.setPen(tabTextColor(i).isValid() ? tabTextColor(i) : palette().color(QPalette::WindowText));
        s.drawText(QRect(x, r.top() + d, r.right() - x, r.height() - d), Qt::AlignLeft | Qt::AlignTop,
                   tabText(i));
    }
}

void ClsBladwijzerTabbalk::mousePressEvent(QMouseEvent *gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    if (gebeurtenis->button() == Qt::RightButton) {
        emit rechtsklik(gebeurtenis->globalPosition().toPoint());
        return;
    }
    if (gebeurtenis->button() == Qt::LeftButton) {
        const int i = tabAt(punt);
        if (i >= 0 && i != m_actief)
            emit gekozen(i);
    }
    // With the left button gekozen went out first, so the drag carries the tab under the press. A
    // middle press selects nothing and drags the tab that was active already.
    if (gebeurtenis->button() == Qt::LeftButton || gebeurtenis->button() == Qt::MiddleButton) {
        m_drukpunt = punt;
        m_ingedrukt = true;
        m_slepen = false;
    }
}

void ClsBladwijzerTabbalk::mouseMoveEvent(QMouseEvent *gebeurtenis) {
    const QPoint punt = gebeurtenis->position().toPoint();
    if (const int i = tabAt(punt); i >= 0)
        emit aangewezen(i);
    // Once set, the drag holds until release, also when the mouse comes back near the press point.
    if (m_ingedrukt && (punt - m_drukpunt).manhattanLength() >= QApplication::startDragDistance())
        m_slepen = true;
}

void ClsBladwijzerTabbalk::mouseReleaseEvent(QMouseEvent *gebeurtenis) {
    const bool wasSlepen = m_slepen;
    m_ingedrukt = m_slepen = false;
    if (wasSlepen)
        emit losgelaten(gebeurtenis->position().toPoint());
}
