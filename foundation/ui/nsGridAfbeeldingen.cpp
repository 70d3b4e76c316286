// The grids' pictures, drawn with a painter on a transparent 13 x 13 square.
#include "foundation/ui/nsGridAfbeeldingen.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace {
// Draws the small pictures in code and delivers them in two lists, in which the position of a
// picture is its number. Each drawing function passes its strokes as a lambda to teken, which
// prepares the square and the painter. persoonscellen runs them all on its first call and keeps
// the result, from which personenlijst picks its own order. The coordinates are written for 13 x
// 13 pixels and do not follow kMaat. Pixmaps need the running GUI application, so neither list may
// be asked for before it exists.
constexpr int kMaat = 13;

// An empty function gives a blank picture; the test is needed because calling an empty
// std::function throws.
QPixmap teken(const std::function<void(QPainter &)> &tekening) {
    QPixmap beeld(kMaat, kMaat);
    // A new pixmap has undefined contents, so it is cleared even when nothing is drawn.
    beeld.fill(Qt::transparent);
    if (tekening) {
        // The painter lives in this inner block so that painting has ended before the picture is
        // handed out.
        QPainter p(&beeld);
        p.setRenderHint(QPainter::Antialiasing);
        tekening(p);
    }
    return beeld;
}

QPixmap stip(const QColor &kleur) {
    return teken([kleur](QPainter &p) {
        p.setPen(QPen(kleur.darker(150), 1));
        p.setBrush(kleur);
        // The circle runs from 2.5 to 10.5 and so has its centre at 6.5, the middle of the 13
        // pixels.
        p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
    });
}

// The sign of a sex: a ring with a cross below (woman) or an arrow to the top right (man).
QPixmap geslacht(bool man) {
    const QColor kleur = man ? QColor(30, 90, 200) : QColor(200, 40, 110);
    return teken([man, kleur](QPainter &p) {
        p.setPen(QPen(kleur, 1.6));
        p.setBrush(Qt::NoBrush);
        if (man) {
            p.drawEllipse(QRectF(1.5, 4.5, 6.5, 6.5));
            p.drawLine(QPointF(7, 5.5), QPointF(11.5, 1));
            p.drawLine(QPointF(8, 1), QPointF(11.5, 1));
            p.drawLine(QPointF(11.5, 1), QPointF(11.5, 4.5));
        } else {
            p.drawEllipse(QRectF(3, 1, 7, 7));
            p.drawLine(QPointF(6.5, 8), QPointF(6.5, 12.5));
            p.drawLine(QPointF(4.5, 10.5), QPointF(8.5, 10.5));
        }
    });
}

QPixmap onbepaald() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(110, 110, 110), 1.6));
        // No brush is set, and a painter starts without one, so the ring stays open round its dot.
        p.drawEllipse(QRectF(3, 3, 7, 7));
        p.drawPoint(QPointF(6.5, 6.5));
    });
}

// A sheet with a folded corner and lines of text.
QPixmap notitie() {
    return teken([](QPainter &p) {
        QPainterPath blad;
        blad.moveTo(2.5, 0.5);
        blad.lineTo(8, 0.5);
        blad.lineTo(10.5, 3);
        blad.lineTo(10.5, 12.5);
        blad.lineTo(2.5, 12.5);
        blad.closeSubpath();
        p.setPen(QPen(QColor(120, 100, 40), 1));
        p.setBrush(QColor(255, 245, 190));
        p.drawPath(blad);
        p.setPen(QPen(QColor(120, 100, 40), 1));
        // The half pixel puts a line of width 1 exactly on one pixel row: y = 4 is drawn at 4.5
        // and covers 4 to 5, which keeps it sharp under antialiasing.
        for (int y : {4, 6, 8, 10})
            p.drawLine(QPointF(4, y + 0.5), QPointF(9, y + 0.5));
    });
}

// A framed picture of a hill under the sky.
QPixmap materiaal() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(150, 200, 240));
        p.drawRect(QRectF(0.5, 2.5, 12, 9));
        QPainterPath heuvel;
        heuvel.moveTo(1, 11);
        heuvel.lineTo(5, 6);
        heuvel.lineTo(8, 9);
        heuvel.lineTo(10, 7);
        heuvel.lineTo(12, 11);
        heuvel.closeSubpath();
        // Without this the hill would get the dark outline of the frame.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 150, 60));
        p.drawPath(heuvel);
    });
}

// Three lines, each behind a dot.
QPixmap feiten() {
    return teken([](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 130));
        // Each dot is 3 high and starts at y - 0.5, so its centre is at y + 1, the height of its
        // line below: for y = 2 both are at 3.
        for (int y : {2, 6, 10})
            p.drawEllipse(QRectF(0.5, y - 0.5, 3, 3));
        p.setPen(QPen(QColor(40, 40, 40), 1.4));
        for (int y : {2, 6, 10})
            p.drawLine(QPointF(5, y + 1), QPointF(12.5, y + 1));
    });
}

// A magnifying glass: still to be looked into.
QPixmap uitzoeken() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(150, 90, 20), 2));
        // The handle comes first, so that the rim of the glass lies over its inner end.
        p.drawLine(QPointF(7.5, 7.5), QPointF(12, 12));
        p.setPen(QPen(QColor(90, 90, 90), 1.4));
        p.setBrush(QColor(230, 240, 250));
        p.drawEllipse(QRectF(1, 1, 7.5, 7.5));
    });
}

QPixmap ster() {
    return teken([](QPainter &p) {
        QPainterPath punten;
        // Ten points, 36 degrees apart, alternate between the outer radius 6.2 and the inner 2.6.
        // The first is at 90 degrees, at (6.5, 0.6); the sine is subtracted because y grows
        // downwards.
        for (int i = 0; i < 10; ++i) {
            const qreal straal = i % 2 ? 2.6 : 6.2;
            const qreal hoek = std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const QPointF punt(6.5 + straal * std::cos(hoek), 6.8 - straal * std::sin(hoek));
            if (i == 0)
                punten.moveTo(punt);
            else
                punten.lineTo(punt);
        }
        punten.closeSubpath();
        p.setPen(QPen(QColor(150, 110, 0), 1));
        p.setBrush(QColor(250, 200, 40));
        p.drawPath(punten);
    });
}

// A red ring with a bar: not to be published.
QPixmap nietPubliceren() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(200, 30, 30), 1.8));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
        p.drawLine(QPointF(3.5, 9.5), QPointF(9.5, 3.5));
    });
}

QPixmap toestemming() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(30, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(5, 10.5), QPointF(11, 2.5)}));
    });
}

// Two arrows round a circle: to be computed again.
QPixmap verouderd() {
    return teken([](QPainter &p) {
        p.setPen(QPen(QColor(210, 120, 0), 1.8));
        p.setBrush(Qt::NoBrush);
        // drawArc counts in sixteenths of a degree, counterclockwise from the right. The arcs
        // cover 30 to 180 and 210 to 360 degrees, and the arrowheads fill the two gaps.
        p.drawArc(QRectF(2, 2, 9, 9), 30 * 16, 150 * 16);
        p.drawArc(QRectF(2, 2, 9, 9), 210 * 16, 150 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 120, 0));
        p.drawPolygon(QPolygonF({QPointF(12.5, 3.5), QPointF(12.5, 8), QPointF(8.5, 6)}));
        // The first arrowhead turned half round the centre (6.5, 6.5): (12.5, 3.5) becomes (0.5,
        // 9.5).
        p.drawPolygon(QPolygonF({QPointF(0.5, 9.5), QPointF(0.5, 5), QPointF(4.5, 7)}));
    });
}
} // namespace

QList<QPixmap> nsGridAfbeeldingen::persoonscellen() {
    // Drawn once: every grid of the program takes a copy (its pixmaps are shared, not copied).
    static const QList<QPixmap> lijst = [] {
        // The blanks hold their places: without the one at 11 the star would move from 13 to 12
        // and the cells would show wrong pictures.
        const QPixmap leeg = teken({});
        return QList<QPixmap>{stip(QColor(40, 160, 60)), stip(QColor(230, 200, 30)), stip(QColor(240, 130, 20)),
            stip(QColor(210, 40, 40)), geslacht(false), geslacht(true), onbepaald(), notitie(), materiaal(),
            feiten(), uitzoeken(), leeg, leeg, ster(), leeg, nietPubliceren(), leeg, toestemming(), verouderd()};
    }();
    return lijst;
}

QList<QPixmap> nsGridAfbeeldingen::personenlijst() {
    const QList<QPixmap> p = persoonscellen();
    // These are positions in persoonscellen, so a change of order there must be followed here.
    // Number 7 means the note there, but here it shows p[15].
    return {p[10], p[7], p[8], p[9], teken({}), p[5], p[4], p[15], p[17]};
}
