// What the lines of a printed chart join: a page of its PDF drawn as a picture, each box found
// around the name it opens with, and from each box the line on its left followed to the box it
// leads to (straight, or through the vertical line that gathers the children of one parent).
#pragma once

#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRect>
#include <QStringList>

#include <cstdlib>
#include <map>

class ClsKaartverbindingen {
public:
    // Page `pagina` at `schaal` pixels a point; each name is looked for in the page's text, in the
    // part of the page between the lines that hold the texts `boven` and `onder` (the chart).
    ClsKaartverbindingen(QPdfDocument &document, int pagina, const QStringList &namen, const QString &boven,
                         const QString &onder, qreal schaal = 3)
        : m_beeld(document.render(pagina, (document.pagePointSize(pagina) * schaal).toSize())
                      .convertToFormat(QImage::Format_RGB32)) {
        const QString tekst = document.getAllText(pagina).text();
        const auto plaats = [&](qsizetype i, qsizetype n) {
            return document.getSelectionAtIndex(pagina, int(i), int(n)).boundingRectangle();
        };
        const qsizetype b = tekst.indexOf(boven), o = tekst.indexOf(onder);
        if (b < 0 || o < 0)
            return;
        const qreal van = plaats(b, boven.size()).bottom(), tot = plaats(o, onder.size()).top();
        for (const QString &naam : namen)
            for (qsizetype i = tekst.indexOf(naam); i >= 0; i = tekst.indexOf(naam, i + 1)) {
                const QRectF r = plaats(i, naam.size());
                if (r.top() < van || r.bottom() > tot)
                    continue;
                const QRect vak = vakRond(QRect(QPoint(int(r.left() * schaal), int(r.top() * schaal)),
                                                QPoint(int(r.right() * schaal), int(r.bottom() * schaal))));
                if (!vak.isEmpty())
                    m_vakken[naam] = vak;
                break;
            }
    }

    // The inside of the box that holds the name (within its border), in pixels; empty when not found.
    QRect vak(const QString &naam) const {
        const auto it = m_vakken.find(naam);
        return it == m_vakken.end() ? QRect() : it->second;
    }

    // The name whose box the line from the left of this name's box leads to; empty when no line
    // leaves the box there, or it leads to no box or to more than one.
    QString verbondenMet(const QString &naam) const {
        const QRect v = vak(naam);
        if (v.isEmpty())
            return {};
        const int y = v.center().y();
        const int x = verder(QPoint(v.left() - 1, y), {-1, 0}).x();
        if (v.left() - x <= kRand)
            return {}; // only the box's own border
        // Straight into a box: the line ends at that box's border.
        if (const QString direct = vakOp(x - 1, y); !direct.isEmpty())
            return direct;
        // Else a vertical line: the box on its left, over its length, is the one it leads to.
        const int boven = verder(QPoint(x + 2, y), {0, -1}).y(), onder = verder(QPoint(x + 2, y), {0, 1}).y();
        QString gevonden;
        for (const auto &[ander, w] : m_vakken)
            if (ander != naam && std::abs(x - w.right()) <= 2 * kRand && w.top() <= onder && w.bottom() >= boven) {
                if (!gevonden.isEmpty())
                    return {};
                gevonden = ander;
            }
        return gevonden;
    }

private:
    static constexpr int kRand = 4; // a box's border and the anti-aliasing beside it, in pixels

    // The chart's line colour (#875) and nothing near the text's dark grey or the white.
    bool isLijn(int x, int y) const {
        if (!m_beeld.valid(x, y))
            return false;
        const QRgb p = m_beeld.pixel(x, y);
        return std::abs(qRed(p) - 0x88) < 40 && std::abs(qGreen(p) - 0x77) < 40 && std::abs(qBlue(p) - 0x55) < 40 &&
               qRed(p) - qBlue(p) >= 30;
    }

    // The last line pixel from p on in the direction of `stap`; a pixel or two lighter where two
    // drawn pieces meet do not end the line.
    QPoint verder(QPoint p, QPoint stap) const {
        for (;;) {
            if (isLijn(p.x() + stap.x(), p.y() + stap.y()))
                p += stap;
            else if (isLijn(p.x() + 2 * stap.x(), p.y() + 2 * stap.y()))
                p += 2 * stap;
            else if (isLijn(p.x() + 3 * stap.x(), p.y() + 3 * stap.y()))
                p += 3 * stap;
            else
                return p;
        }
    }

    QString vakOp(int x, int y) const {
        for (const auto &[naam, w] : m_vakken)
            if (w.contains(x, y))
                return naam;
        return {};
    }

    // From the name's text outwards to the first line pixel on each side.
    QRect vakRond(const QRect &tekst) const {
        const QPoint m = tekst.center();
        const auto rand = [&](QPoint p, QPoint stap) {
            for (int i = 0; i < 2000 && m_beeld.valid(p); ++i, p += stap)
                if (isLijn(p.x(), p.y()))
                    return p - stap;
            return QPoint(-1, -1);
        };
        const QPoint links = rand({tekst.left(), m.y()}, {-1, 0}), rechts = rand({tekst.right(), m.y()}, {1, 0});
        const QPoint boven = rand({m.x(), tekst.top()}, {0, -1}), onder = rand({m.x(), tekst.bottom()}, {0, 1});
        if (links.x() < 0 || rechts.x() < 0 || boven.y() < 0 || onder.y() < 0)
            return {};
        return QRect(QPoint(links.x(), boven.y()), QPoint(rechts.x(), onder.y()));
    }

    QImage m_beeld;
    std::map<QString, QRect> m_vakken;
};
