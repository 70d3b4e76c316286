// The bookmark strip's tab bar: owner-drawn tabs (white and lowered for the active one, the lock
// picture before a locked caption, the caption in its colour), an active tab of its own that may be
// none, the tab last pointed at, and a drag from the active tab onto another one.
#pragma once

#include <QPixmap>
#include <QTabBar>

class ClsBladwijzerTabbalk : public QTabBar {
    Q_OBJECT
public:
    explicit ClsBladwijzerTabbalk(QWidget *ouder = nullptr);

    // The active tab, -1 for none; setting it emits nothing.
    int actief() const { return m_actief; }
    void zetActief(int index);
    // The person id (Tag) of a tab, 0 outside the tabs.
    quint32 tagVan(int index) const;
    int indexVan(quint32 tag) const;
    // The picture of a locked bookmark (image 26 of the original image list).
    const QPixmap &slotje() const { return m_slot; }
    bool heeftSlot(int index) const;
    void zetSlot(int index, bool aan);

signals:
    // The mouse moved over a tab.
    void aangewezen(int index);
    // A left press on a tab that is not the active one.
    void gekozen(int index);
    // A right press anywhere on the strip, with the global position.
    void rechtsklik(const QPoint &plek);
    // A drag that passed the drag distance ended at this point of the strip.
    void losgelaten(const QPoint &punt);

protected:
    void paintEvent(QPaintEvent *gebeurtenis) override;
    void mousePressEvent(QMouseEvent *gebeurtenis) override;
    void mouseMoveEvent(QMouseEvent *gebeurtenis) override;
    void mouseReleaseEvent(QMouseEvent *gebeurtenis) override;
    void tabRemoved(int index) override;
    QSize tabSizeHint(int index) const override;

private:
    QPixmap m_slot;
    int m_actief = -1;
    QPoint m_drukpunt;
    bool m_ingedrukt = false;
    bool m_slepen = false;
};
