// Screen functions over Qt's screen and cursor.
#include "platform/ui/Schermfuncties.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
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

// Puts a window's frame at its corner once the window manager has framed it, and then into the
// state asked for (maximised). Until it is framed the frame's size is unknown, and a manager that
// keeps the client where it was put (static gravity) would place the title bar above the corner,
// off the screen at the top. The state comes last, so that the manager keeps the stored place as
// the window's normal place; a move of a maximised window would end its state instead.
class ClsFramehoek : public QObject {
public:
    ClsFramehoek(QWidget *venster, QPoint hoek, Qt::WindowStates toestand)
        : QObject(venster), m_venster(venster), m_hoek(hoek), m_toestand(toestand) {
        setObjectName(QStringLiteral("kwFramehoek"));
        venster->installEventFilter(this);
        m_zonderFrame.setSingleShot(true);
        connect(&m_zonderFrame, &QTimer::timeout, this, &ClsFramehoek::klaar);
    }
    bool eventFilter(QObject *, QEvent *gebeurtenis) override {
        const QEvent::Type soort = gebeurtenis->type();
        if (soort == QEvent::Hide) {
            // Hidden before it was placed: the next showing places it anew.
            m_toestand = Qt::WindowNoState;
            klaar();
        } else if (soort == QEvent::Move || soort == QEvent::Resize || soort == QEvent::Paint ||
                   soort == QEvent::WindowStateChange) {
            if (m_venster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
                return false; // the manager's, until the window is normal again
            if (m_venster->frameGeometry() != m_venster->geometry())
                QTimer::singleShot(0, this, &ClsFramehoek::plaats); // after the manager's own placing
            else if (soort == QEvent::Paint && !m_zonderFrame.isActive())
                m_zonderFrame.start(kFrameWacht); // drawn without a frame: maybe no manager at all
        }
        return false;
    }

private:
    // A manager frames a window before its first drawing, or soon after.
    static constexpr int kFrameWacht = 1000;

    // A move is worked out with the frame's size as the platform knows it then; a frame reported
    // late puts the corner a pixel or more off, so the result is checked and moved again.
    void plaats() {
        if (m_venster->windowState() != Qt::WindowNoState)
            return;
        m_zonderFrame.stop();
        if (m_venster->frameGeometry().topLeft() != m_hoek && m_pogingen < kPogingen) {
            ++m_pogingen;
            m_venster->move(m_hoek);
            return; // checked again at the move
        }
        klaar();
    }
    void klaar() {
        m_venster->removeEventFilter(this);
        if (m_toestand != Qt::WindowNoState)
            m_venster->setWindowState(m_venster->windowState() | m_toestand);
        deleteLater();
    }
    static constexpr int kPogingen = 3;
    QWidget *m_venster;
    QPoint m_hoek;
    Qt::WindowStates m_toestand;
    QTimer m_zonderFrame;
    int m_pogingen = 0;
};

// Whether the platform frames windows through a window manager that places them (X11); elsewhere
// the place and the state are applied at once.
bool managerPlaatst() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// The place itself: where the platform takes it at once, or where the manager will frame it.
void zetPlaats(QWidget *venster, const QRect &plaats) {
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

void zetVensterplaats(QWidget *venster, const QRect &gevraagd, Qt::WindowStates toestand) {
    const QRect plaats = opScherm(gevraagd, titelhoogte(venster));
    delete venster->findChild<ClsFramehoek *>(QStringLiteral("kwFramehoek"), Qt::FindDirectChildrenOnly);
    // The normal state first: a stored place is a normal window's.
    venster->setWindowState(venster->windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const bool wachtOpFrame = managerPlaatst() && venster->frameGeometry() == venster->geometry();
    if (wachtOpFrame)
        new ClsFramehoek(venster, plaats.topLeft(), toestand);
    zetPlaats(venster, plaats);
    if (!wachtOpFrame && toestand != Qt::WindowNoState)
        venster->setWindowState(venster->windowState() | toestand);
}


int titelbreedte(const QWidget *venster) {
    // Room for the icon and the three buttons beside the title.
    constexpr int kTitelknoppen = 140;
    QString titel = venster->windowTitle();
    if (const QString naam = QGuiApplication::applicationDisplayName(); !naam.isEmpty() && !titel.contains(naam))
        titel += QStringLiteral(" \u2014 ") + naam;
    QFont letter = QApplication::font(); // window managers draw titles bold
    letter.setBold(true);
    return QFontMetrics(letter).horizontalAdvance(titel) + kTitelknoppen;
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
