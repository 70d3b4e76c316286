// A grid cell of the lists' common markup laid out without a QTextDocument.
#pragma once

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSizeF>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// One line of text runs (bold, italic, underlined, coloured, on a background, in a point size,
// anchors) and pictures of the grid's image list, laid out, drawn and hit-tested as its cell
// document lays out, draws and hit-tests it, at a fraction of the cost: the lists lay out a whole
// screen of such cells at every page they scroll.
class ClsLichteCel {
public:
    ~ClsLichteCel();
    // Short runs of text laid out once for all cells of a grid: the match boxes and other short
    // runs that repeat on many rows. Valid for one font; the cells keep what they use.
    struct Gedeeld {
        QFont lettertype;
        QHash<QString, std::shared_ptr<const QTextLayout>> opmaak;
    };
    // The cell, or null when its markup needs the document: a line break, another tag, attribute
    // or entity, a space the document would fold at an edge or before a picture, right-to-left
    // text, a colour that is not "#RRGGBB". Short runs come from and go to `gedeeld` when given.
    static std::unique_ptr<ClsLichteCel> maak(const QString &celtekst, const QFont &lettertype,
                                              const QList<QPixmap> &afbeeldingen, Gedeeld *gedeeld = nullptr);

    // The height of the cell's document (its width is not kept: size hints ask the document).
    qreal hoogte() const { return m_hoogte; }
    // Draws the cell with its document's top-left corner at `oorsprong`; text without a colour of
    // its own takes `tekstkleur` (the palette's text colour, or its highlighted one).
    void teken(QPainter *schilder, const QPointF &oorsprong, const QColor &tekstkleur) const;
    // The href of the anchor under a point relative to the document's top-left corner, or empty.
    QString ankerOp(const QPointF &punt) const;

    struct Stijl;
    struct Stuk;
    struct Deel;

private:
    ClsLichteCel() = default;
    bool zetOp(QList<Stuk> &stukken, const QFont &lettertype, const QList<QPixmap> &afbeeldingen,
               Gedeeld *gedeeld);

    std::vector<Deel> m_delen; // in the order of the line, left to right
    qreal m_stijging = 0;      // the line's ascent,
    qreal m_daling = 0;        // descent
    qreal m_interlinie = 0;    // and leading, as the document's line combines them
    qreal m_breedte = 0;       // the line's width without trailing spaces
    qreal m_hoogte = 0;
};
