// The header row of ClsHtmlGrid: each section drawn from its mini-HTML caption.
#pragma once

#include <QHeaderView>

class ClsHtmlGrid;

// Captions come from the grid's header texts (or its header source) and may carry the cell markup,
// so a sort column can be bold with its place in the sort list. `losgelaten` follows every mouse
// release on the header, after a column move or resize it ended has been reported.
class ClsHtmlKop : public QHeaderView {
    Q_OBJECT
public:
    explicit ClsHtmlKop(ClsHtmlGrid *grid);

signals:
    void losgelaten(const QPoint &punt, Qt::MouseButton knop);

protected:
    void paintSection(QPainter *schilder, const QRect &rechthoek, int sectie) const override;
    void mouseReleaseEvent(QMouseEvent *gebeurtenis) override;

private:
    ClsHtmlGrid *m_grid;
};
