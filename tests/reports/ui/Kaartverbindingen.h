// What the lines of a chart join: a picture of the chart (a page of its printed PDF, or the view on
// screen), each box found around the name it opens with, and from each box the line that leaves
// one of its sides followed by colour, through every piece it meets, to the boxes it touches.
#pragma once

#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRect>
#include <QStringList>

#include <cstdlib>
#include <map>
#include <vector>

class ClsKaartverbindingen {
public:
    // The side of a box where the line to the box it belongs to leaves: the left (a pedigree, whose
    // child stands on the left, and any printed chart) or the top (descendants on screen). Indented
    // (a printed descendant chart of many generations): the line leaves the left side for the box
    // that stands above and begins further left.
    enum class eZijde { Links, Boven, Ingesprongen };

    // Page `pagina` at `schaal` pixels a point; each name is looked for in the page's text, in the
    // part of the page between the lines that hold the texts `boven` and `onder` (the chart; an
    // empty `onder`: to the foot of the page).
    ClsKaartverbindingen(QPdfDocument &document, int pagina, const QStringList &namen, const QString &boven,
                         const QString &onder, qreal schaal = 3)
        : m_beeld(document.render(pagina, (document.pagePointSize(pagina) * schaal).toSize())
                      .convertToFormat(QImage::Format_RGB32)),
          m_rand(4) {
        const QString tekst = document.getAllText(pagina).text();
        const auto plaats = [&](qsizetype i, qsizetype n) {
            return document.getSelectionAtIndex(pagina, int(i), int(n)).boundingRectangle();
        };
        const qsizetype b = tekst.indexOf(boven), o = onder.isEmpty() ? 0 : tekst.indexOf(onder);
        if (b < 0 || o < 0)
            return;
        const qreal van = plaats(b, boven.size()).bottom();
        const qreal tot = onder.isEmpty() ? document.pagePointSize(pagina).height() : plaats(o, onder.size()).top();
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

    // A picture of the chart with the boxes already known (each with its border), in its pixels.
    ClsKaartverbindingen(QImage beeld, const std::map<QString, QRect> &vakken)
        : m_beeld(beeld.convertToFormat(QImage::Format_RGB32)), m_rand(1) {
        for (const auto &[naam, r] : vakken)
            m_vakken[naam] = r.adjusted(1, 1, -1, -1);
    }

    // The inside of the box that holds the name (within its border), in pixels; empty when not found.
    QRect vak(const QString &naam) const {
        const auto it = m_vakken.find(naam);
        return it == m_vakken.end() ? QRect() : it->second;
    }

    // The name of the box on the far side of the line that leaves this name's box at `zijde`: of all
    // the boxes that line touches, the one wholly to the left of (or above, or above and beginning
    // left of) this box. Empty when no line leaves the box there, or it leads to no such box or to
    // more than one.
    QString verbondenMet(const QString &naam, eZijde zijde = eZijde::Links) const {
        const QRect v = vak(naam);
        if (v.isEmpty())
            return {};
        const QRect eigen = buiten(v);
        const bool links = zijde != eZijde::Boven;
        const QPoint stap = links ? QPoint(-1, 0) : QPoint(0, -1);
        // The line leaves the middle of the side, or on paper the middle of the box's first line.
        QPoint p = links ? QPoint(eigen.left() - 1, v.center().y()) : QPoint(v.center().x(), eigen.top() - 1);
        const QPoint langs = links ? QPoint(0, -1) : QPoint(-1, 0);
        for (QPoint q = p; (links ? q.y() : q.x()) >= (links ? v.top() : v.left()); q += langs)
            if (isLijn(q) || isLijn(q + stap)) {
                p = q;
                break;
            }
        if (!isLijn(p))
            p += stap; // a lighter pixel where the line meets the border
        if (!isLijn(p) || !binnenEenVak(p).isEmpty())
            return {};
        QString gevonden;
        for (const QString &ander : aangeraakt(p)) {
            const QRect w = buiten(vak(ander));
            const bool aanDieZijde = zijde == eZijde::Links  ? w.right() < eigen.left()
                                     : zijde == eZijde::Boven ? w.bottom() < eigen.top()
                                                              : w.bottom() < eigen.top() && w.left() < eigen.left();
            if (ander == naam || !aanDieZijde)
                continue;
            if (!gevonden.isEmpty())
                return {};
            gevonden = ander;
        }
        return gevonden;
    }

private:
    // A box with its border and the anti-aliasing beside it.
    QRect buiten(const QRect &vak) const { return vak.adjusted(-m_rand, -m_rand, m_rand, m_rand); }

    // The chart's line colour (#875) and nothing near the text's dark grey or the white.
    bool isLijn(QPoint p) const {
        if (!m_beeld.valid(p))
            return false;
        const QRgb c = m_beeld.pixel(p);
        return std::abs(qRed(c) - 0x88) < 40 && std::abs(qGreen(c) - 0x77) < 40 && std::abs(qBlue(c) - 0x55) < 40 &&
               qRed(c) - qBlue(c) >= 30;
    }

    QString binnenEenVak(QPoint p) const {
        for (const auto &[naam, w] : m_vakken)
            if (buiten(w).contains(p))
                return naam;
        return {};
    }

    // The boxes that the drawn line through p touches: every line pixel joined to p (a pixel or two
    // lighter where two drawn pieces meet do not part them), none inside a box.
    QStringList aangeraakt(QPoint start) const {
        QStringList vakken;
        std::vector<bool> gezien(size_t(m_beeld.width()) * size_t(m_beeld.height()));
        std::vector<QPoint> open{start};
        gezien[index(start)] = true;
        while (!open.empty()) {
            const QPoint p = open.back();
            open.pop_back();
            for (const QPoint stap : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                for (int n = 1; n <= 3; ++n) {
                    const QPoint q = p + n * stap;
                    if (!m_beeld.valid(q))
                        break;
                    if (const QString vak = binnenEenVak(q); !vak.isEmpty()) {
                        if (!vakken.contains(vak))
                            vakken << vak;
                        break;
                    }
                    if (!isLijn(q))
                        continue;
                    if (!gezien[index(q)]) {
                        gezien[index(q)] = true;
                        open.push_back(q);
                    }
                    break;
                }
        }
        return vakken;
    }

    size_t index(QPoint p) const { return size_t(p.y()) * size_t(m_beeld.width()) + size_t(p.x()); }

    // From the name's text outwards to the first line pixel on each side.
    QRect vakRond(const QRect &tekst) const {
        const QPoint m = tekst.center();
        const auto rand = [&](QPoint p, QPoint stap) {
            for (int i = 0; i < 2000 && m_beeld.valid(p); ++i, p += stap)
                if (isLijn(p))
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
    int m_rand; // a box's border and the anti-aliasing beside it, in pixels
    std::map<QString, QRect> m_vakken;
};
