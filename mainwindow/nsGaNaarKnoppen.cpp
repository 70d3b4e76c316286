// Drawn pictures of the family buttons: the signs for man and woman, two rings, a line of three
// and one below.
#include "mainwindow/nsGaNaarKnoppen.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <functional>

namespace nsGaNaarKnoppen {
namespace {
// Gives each family button a picture painted at run time instead of loaded from a file. kleedAan
// looks for the button's object name in a table, and the matching row supplies the text and a
// drawing function. teken prepares a transparent 16 by 16 pixmap with a dark pen, lets that
// function paint on it and wraps the result in an icon.
QIcon teken(const std::function<void(QPainter &)> &vorm) {
    QPixmap beeld(16, 16);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    vorm(p);
    return QIcon(beeld);
}

void vader(QPainter &p) {
    p.drawEllipse(QRectF(2, 6, 8, 8));
    p.drawLine(QPointF(9, 7), QPointF(14, 2));
    p.drawLine(QPointF(10, 2), QPointF(14, 2));
    p.drawLine(QPointF(14, 2), QPointF(14, 6));
}
void moeder(QPainter &p) {
    p.drawEllipse(QRectF(4, 1, 8, 8));
    p.drawLine(QPointF(8, 9), QPointF(8, 15));
    p.drawLine(QPointF(5, 12), QPointF(11, 12));
}
void partner(QPainter &p) {
    p.drawEllipse(QRectF(1.5, 4.5, 8, 8));
    // The first ring runs from 1.5 to 9.5 across and this one from 6.5 to 14.5, so they interlock
    // by 3.
    p.drawEllipse(QRectF(6.5, 4.5, 8, 8));
}
void gezin(QPainter &p) {
    p.setBrush(QColor(40, 40, 40));
    // The circles span 1.5 to 4.5, 6.5 to 9.5 and 11.5 to 14.5, which leaves the same margin of
    // 1.5 on both sides.
    for (const qreal x : {1.5, 6.5, 11.5})
        p.drawEllipse(QRectF(x, 6, 3, 3));
}
void kind(QPainter &p) {
    p.drawLine(QPointF(3, 3), QPointF(13, 3));
    p.drawLine(QPointF(8, 3), QPointF(8, 8));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QRectF(5.5, 9, 5, 5));
}
} // namespace

void kleedAan(QToolButton *knop) {
    // The words are those of the go-to menu and the family panels.
    const struct {
        const char *naam;
        const char *tekst;
        void (*vorm)(QPainter &);
    } knoppen[] = {{"ButGotoVader", "Vader", vader},       {"ButGotoMoeder", "Moeder", moeder},
                   {"ButGotoGezin", "Gezin", gezin},       {"ButGotoPartner", "Partner", partner},
                   {"ButGotoKind", "Kinderen", kind}};
    for (const auto &k : knoppen) {
        if (knop->objectName() != QLatin1String(k.naam))
            continue;
        knop->setText(QString::fromLatin1(k.tekst));
        // The hint is read back from the button, so the text has to be set first.
        knop->setToolTip(knop->text());
        knop->setIcon(teken(k.vorm));
        knop->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
}
} // namespace nsGaNaarKnoppen
