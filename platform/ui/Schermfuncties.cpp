// Screen functions over Qt's screen and cursor.
#include "platform/ui/Schermfuncties.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

bool cursorInVenster(const QWidget *venster, QPoint &punt) {
    if (!venster)
        return false;
    const QRect buiten = venster->frameGeometry();
    const QPoint cursor = QCursor::pos();
    if (cursor.x() < buiten.left() || cursor.x() > buiten.left() + buiten.width() ||
        cursor.y() < buiten.top() || cursor.y() > buiten.top() + buiten.height())
        return false;
    const int rand = venster->isWindow() ? (buiten.width() - venster->width()) / 2 : 0;
    punt = cursor - buiten.topLeft() - QPoint(rand, rand);
    return true;
}

void schermGrootte(QSize &grootte) {
    const QScreen *scherm = QGuiApplication::primaryScreen();
    grootte = scherm ? scherm->size() : QSize(0, 0);
}

void zetMinimaleGrootte(QWidget *venster) {
    if (!venster)
        return;
    const int breedte = qMax(venster->width(), 150);
    const int hoogte = qMax(venster->height(), 150);
    if (breedte != venster->width() || hoogte != venster->height())
        venster->resize(breedte, hoogte);
}
