// Drawing header captions from their markup.
#include "platform/ui/ClsHtmlKop.h"

#include "platform/ui/ClsHtmlCelTekenaar.h"
#include "platform/ui/ClsHtmlGrid.h"

#include <QMouseEvent>
#include <QPainter>

ClsHtmlKop::ClsHtmlKop(ClsHtmlGrid *grid) : QHeaderView(Qt::Horizontal, grid), m_grid(grid) {
    setSectionsClickable(true);
    setHighlightSections(false);
}

void ClsHtmlKop::paintSection(QPainter *schilder, const QRect &rechthoek, int sectie) const {
    if (!rechthoek.isValid())
        return;
    QStyleOptionHeader optie;
    initStyleOption(&optie);
    optie.rect = rechthoek;
    optie.section = sectie;
    // The style draws just the section's background and frame; the caption follows on top as a
    // document, since the style would show its markup as plain text.
    optie.text.clear();
    style()->drawControl(QStyle::CE_Header, &optie, schilder, this);
    const QString tekst = model() ? model()->headerData(sectie, Qt::Horizontal).toString() : QString();
    if (tekst.isEmpty())
        return;
    ClsCelDocument document(&m_grid->afbeeldingen(), font(), tekst);
    // Centres the caption: 20 high in a section of 30, it starts 5 below the top. A taller one
    // starts at the top and loses its lower part to the clip.
    const qreal boven = rechthoek.top() + qMax<qreal>(0, (rechthoek.height() - document.size().height()) / 2);
    schilder->save();
    // Set before the translate, as the rectangle is in the header's own coordinates.
    schilder->setClipRect(rechthoek);
    schilder->translate(rechthoek.left() + 2, boven);
    document.drawContents(schilder);
    schilder->restore();
}

void ClsHtmlKop::mouseReleaseEvent(QMouseEvent *gebeurtenis) {
    QHeaderView::mouseReleaseEvent(gebeurtenis);
    emit losgelaten(gebeurtenis->position().toPoint(), gebeurtenis->button());
}
