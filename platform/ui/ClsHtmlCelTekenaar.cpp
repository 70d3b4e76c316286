// Painting of the grid cells.
#include "platform/ui/ClsHtmlCelTekenaar.h"

#include "platform/nsMiniHtml.h"
#include "platform/ui/ClsHtmlGrid.h"
#include "platform/ui/ClsLichteCel.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <QUrl>

namespace {
// A picture the grid's list lacks paints nothing, in the room the text layout gives a missing
// picture (16 x 16). It must not be a null pixmap: for one of those the layout looks for a file of
// the picture's name ("idx:N" with ten extensions) at every layout and paint of the cell, and then
// draws a placeholder of that size.
const QPixmap &onbekendeAfbeelding() {
    static const QPixmap leeg = [] {
        QPixmap beeld(16, 16);
        beeld.fill(Qt::transparent);
        return beeld;
    }();
    return leeg;
}
} // namespace

ClsCelDocument::ClsCelDocument(const QList<QPixmap> *afbeeldingen, const QFont &lettertype,
                               const QString &celtekst, qreal terugloopBreedte)
    : m_afbeeldingen(afbeeldingen) {
    setDocumentMargin(kMarge);
    setDefaultFont(lettertype);
    QTextOption optie;
    // Between words only: a word longer than the column is cut at the cell's edge.
    optie.setWrapMode(terugloopBreedte < 0 ? QTextOption::NoWrap : QTextOption::WordWrap);
    setDefaultTextOption(optie);
    if (terugloopBreedte >= 0)
        setTextWidth(terugloopBreedte);
    setHtml(nsMiniHtml::naarRichText(celtekst));
}

QVariant ClsCelDocument::loadResource(int soort, const QUrl &naam) {
    if (soort == QTextDocument::ImageResource && naam.scheme() == QLatin1String("idx")) {
        bool getal = false;
        const int nummer = naam.path().toInt(&getal);
        if (getal && nummer >= 0 && nummer < m_afbeeldingen->size())
            return m_afbeeldingen->at(nummer);
        return onbekendeAfbeelding();
    }
    return {}; // cells never load anything from outside
}

ClsHtmlCelTekenaar::ClsHtmlCelTekenaar(ClsHtmlGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {
}

void ClsHtmlCelTekenaar::paint(QPainter *schilder, const QStyleOptionViewItem &optie,
                               const QModelIndex &index) const {
    // Not initStyleOption: that would ask the model for the text of every painted cell twice.
    QStyleOptionViewItem achtergrond(optie);
    achtergrond.index = index;
    QStyle *stijl = optie.widget ? optie.widget->style() : QApplication::style();
    stijl->drawPrimitive(QStyle::PE_PanelItemViewItem, &achtergrond, schilder, optie.widget);
    if (const int vink = m_grid->vinkstaat(index.column(), index.row()); vink >= 0) {
        QStyleOptionViewItem vak(optie);
        const int maat = stijl->pixelMetric(QStyle::PM_IndicatorWidth, &optie, optie.widget);
        vak.rect = QRect(optie.rect.center() - QPoint(maat / 2, maat / 2), QSize(maat, maat));
        vak.state = (vak.state & ~(QStyle::State_On | QStyle::State_Off)) | (vink ? QStyle::State_On : QStyle::State_Off);
        stijl->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &vak, schilder, optie.widget);
    }

    const ClsHtmlGrid::OpgemaakteCel cel = m_grid->opgemaakteCel(index.column(), index.row());
    if (!cel.platteTekst && !cel.document && !cel.licht)
        return;
    schilder->save();
    schilder->setClipRect(optie.rect);
    if (cel.platteTekst) {
        // As the document would draw it: its line in the palette's text colour (or the cell's own,
        // which a selection does not change either), where it would lie.
        if (cel.kleur.isValid())
            schilder->setPen(cel.kleur);
        else
            schilder->setPen(optie.state & QStyle::State_Selected ? optie.palette.color(QPalette::HighlightedText)
                                                                  : optie.palette.color(QPalette::Text));
        cel.platteTekst->draw(schilder, m_grid->platteTekstOorsprong(optie.rect));
    } else if (cel.licht) {
        // Drawn where, and in the colours that, its document would draw it.
        schilder->translate(m_grid->lichteCelOorsprong(optie.rect, *cel.licht));
        cel.licht->teken(schilder, QPointF(),
                         optie.state & QStyle::State_Selected ? optie.palette.color(QPalette::HighlightedText)
                                                              : optie.palette.color(QPalette::Text));
    } else {
        schilder->translate(m_grid->celOorsprong(optie.rect, *cel.document));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = optie.palette;
        if (optie.state & QStyle::State_Selected)
            context.palette.setColor(QPalette::Text, optie.palette.color(QPalette::HighlightedText));
        cel.document->documentLayout()->draw(schilder, context);
    }
    schilder->restore();
}

bool ClsHtmlCelTekenaar::isPlatteTekst(const QString &tekst, const QFont &lettertype) {
    if (tekst.startsWith(u' ') || tekst.endsWith(u' ') || tekst.contains(QStringLiteral("  ")))
        return false; // the document would fold or drop these spaces
    const QFontMetricsF maat(lettertype);
    for (const QChar c : tekst) {
        const char16_t u = c.unicode();
        const bool teken = (u >= 0x20 && u < 0x7F && u != u'<' && u != u'>' && u != u'&') || (u >= 0xC0 && u <= 0xFF);
        if (!teken || !maat.inFont(c))
            return false;
    }
    return true;
}

QSize ClsHtmlCelTekenaar::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const {
    QTextDocument *document = m_grid->celDocument(index.column(), index.row());
    return document ? document->size().toSize() : QSize();
}
