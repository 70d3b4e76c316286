// Screen functions over Qt's screen and cursor.
#include "platform/ui/Schermfuncties.h"

#include <QCursor>
#include <QEvent>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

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

namespace {
// Where a title bar is grabbed: a little way in from its left end, in its middle.
QPoint greeppunt(const QRect &plaats, int titelhoogte) {
    return {plaats.left() + qMin(plaats.width(), 60) / 2, plaats.top() + titelhoogte / 2};
}
// The title bar's height of a framed window, or an estimate while the frame is not known.
int titelhoogte(const QWidget *venster) {
    const int bekend = venster->geometry().top() - venster->frameGeometry().top();
    return bekend > 0 ? bekend : 24;
}

// Puts a window's frame at its corner once the window manager has framed it. Until then the
// frame's size is unknown, and a manager that keeps the client where it was put (static gravity)
// would place the title bar above the corner, off the screen at the top.
class ClsFramehoek : public QObject {
public:
    ClsFramehoek(QWidget *venster, QPoint hoek) : QObject(venster), m_hoek(hoek) {
        setObjectName(QStringLiteral("kwFramehoek"));
        venster->installEventFilter(this);
    }
    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        auto *venster = static_cast<QWidget *>(object);
        const QEvent::Type soort = gebeurtenis->type();
        if (soort == QEvent::Hide) {
            klaar(venster);
        } else if (soort == QEvent::Move || soort == QEvent::Resize || soort == QEvent::Paint) {
            if (venster->frameGeometry() != venster->geometry()) { // framed now
                const QPoint hoek = m_hoek;
                klaar(venster);
                // After the manager's own placing has been handled.
                QTimer::singleShot(0, venster, [venster, hoek] {
                    if (venster->frameGeometry().topLeft() != hoek)
                        venster->move(hoek);
                });
            }
        }
        return false;
    }

private:
    void klaar(QWidget *venster) {
        venster->removeEventFilter(this);
        deleteLater();
    }
    QPoint m_hoek;
};
} // namespace

QRect vensterplaats(const QWidget *venster) {
    return {venster->frameGeometry().topLeft(), venster->size()};
}

void leesVensterplaats(const QWidget *venster, qint32 &links, qint32 &boven, qint32 &breedte, qint32 &hoogte) {
    const QRect plaats = vensterplaats(venster);
    links = plaats.left();
    boven = plaats.top();
    breedte = plaats.width();
    hoogte = plaats.height();
}

void zetVensterplaats(QWidget *venster, const QRect &gevraagd) {
    const QRect plaats = opScherm(gevraagd, titelhoogte(venster));
    delete venster->findChild<ClsFramehoek *>(QStringLiteral("kwFramehoek"), Qt::FindDirectChildrenOnly);
    if (venster->frameGeometry() == venster->geometry())
        new ClsFramehoek(venster, plaats.topLeft());
    QWindow *venstergreep = venster->windowHandle();
    if (!venstergreep || !venster->isVisible()) {
        // Not made or not shown: a position given now is the frame's, applied when it shows.
        venster->move(plaats.topLeft());
        venster->resize(plaats.size());
        return;
    }
    // Made, perhaps not framed yet (X11 before the window is mapped): the platform puts the frame
    // at the position, or the window manager does once it frames the window.
    venster->setGeometry(plaats);
    venstergreep->setFramePosition(plaats.topLeft());
    // Where the platform knew the frame and moved the client inside it, the widget follows at once;
    // otherwise its first showing would put the client back at the frame's corner.
    if (venstergreep->geometry() != venster->geometry())
        venster->setGeometry(venstergreep->geometry());
}

QRect opScherm(const QRect &plaats, int titelhoogte) {
    const QList<QScreen *> schermen = QGuiApplication::screens();
    const QPoint greep = greeppunt(plaats, titelhoogte);
    QRect dichtstbij;
    qint64 afstand = -1;
    for (const QScreen *scherm : schermen) {
        const QRect ruimte = scherm->availableGeometry();
        if (ruimte.contains(greep))
            return plaats;
        const QPoint binnen(qBound(ruimte.left(), greep.x(), ruimte.right()),
                            qBound(ruimte.top(), greep.y(), ruimte.bottom()));
        const qint64 d = (binnen - greep).manhattanLength();
        if (afstand < 0 || d < afstand) {
            afstand = d;
            dichtstbij = ruimte;
        }
    }
    if (afstand < 0)
        return plaats;
    QRect doel = plaats;
    const int rechts = dichtstbij.right() + 1 - qMin(plaats.width(), dichtstbij.width());
    const int onder = dichtstbij.bottom() + 1 - qMin(plaats.height() + titelhoogte, dichtstbij.height());
    doel.moveLeft(qBound(dichtstbij.left(), plaats.left(), qMax(dichtstbij.left(), rechts)));
    doel.moveTop(qBound(dichtstbij.top(), plaats.top(), qMax(dichtstbij.top(), onder)));
    return doel;
}
