// The overflow menu of tool bars outside a main window.
#include "platform/ui/nsWerkbalkoverloop.h"

#include <QAction>
#include <QMainWindow>
#include <QMouseEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace nsWerkbalkoverloop {
namespace {
constexpr const char *kGeinstalleerd = "kwOverloopmenu";
constexpr const char *kRechtsklikmenu = "kwRechtsklikmenu";

// What the button does when clicked, as a menu item: its own action, else an item that clicks it.
QAction *klikitem(QToolButton *knop, QMenu *menu, const QString &tekst) {
    if (QAction *standaard = knop->defaultAction())
        return standaard;
    auto *item = new QAction(knop->icon(), tekst, menu);
    item->setEnabled(knop->isEnabled());
    QObject::connect(item, &QAction::triggered, knop, &QToolButton::click);
    return item;
}

QString tekstVan(const QToolButton *knop) {
    const QAction *standaard = knop->defaultAction();
    QString tekst = standaard ? standaard->text() : knop->text();
    if (tekst.isEmpty())
        tekst = knop->toolTip();
    return tekst;
}

// The right-click pop-up, filled as it would be when shown; null when it has nothing to show (a
// right-click on the button then opens nothing either).
QMenu *rechtsklikmenu(const QToolButton *knop) {
    auto *menu = qobject_cast<QMenu *>(knop->property(kRechtsklikmenu).value<QObject *>());
    if (!menu)
        return nullptr;
    emit menu->aboutToShow();
    return menu->isEmpty() ? nullptr : menu;
}

void voegKnopToe(QMenu *menu, QToolButton *knop) {
    const QString tekst = tekstVan(knop);
    QMenu *uitklap = knop->menu();
    if (!uitklap && knop->defaultAction())
        uitklap = knop->defaultAction()->menu();
    if (!uitklap)
        uitklap = rechtsklikmenu(knop);
    if (!uitklap) {
        menu->addAction(klikitem(knop, menu, tekst));
        return;
    }
    QMenu *sub = menu->addMenu(knop->icon(), tekst);
    sub->setEnabled(knop->isEnabled());
    QObject::connect(sub, &QMenu::aboutToShow, sub, [sub, knop, uitklap, tekst] {
        // The drop-down fills itself when it is about to show; it does so for this copy too.
        emit uitklap->aboutToShow();
        sub->clear();
        sub->addAction(klikitem(knop, sub, tekst));
        sub->addSeparator();
        sub->addActions(uitklap->actions());
    });
}
} // namespace

void zetRechtsklikmenu(QToolButton *knop, QMenu *menu) {
    knop->setProperty(kRechtsklikmenu, QVariant::fromValue(static_cast<QObject *>(menu)));
}

QToolButton *overloopknop(const QToolBar *balk) {
    return balk->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
}

QMenu *maakMenu(QToolBar *balk, QWidget *ouder) {
    auto *menu = new QMenu(ouder);
    menu->setObjectName(QStringLiteral("PupOverloop") + balk->objectName());
    for (QAction *actie : balk->actions()) {
        if (!actie->isVisible())
            continue;
        QWidget *w = balk->widgetForAction(actie);
        if (!w || !w->isHidden())
            continue;
        if (actie->isSeparator()) {
            if (!menu->isEmpty())
                menu->addSeparator();
        } else if (auto *knop = qobject_cast<QToolButton *>(w)) {
            voegKnopToe(menu, knop);
        }
    }
    return menu;
}

// Keeps the overflow button usable and opens the menu instead of Qt's own. Qt gives a bar outside
// a main window a popup of its folded actions, but leaves the button disabled when they are all
// widgets (the program's tool buttons), so nothing would open.
class ClsOverloopfilter : public QObject {
public:
    explicit ClsOverloopfilter(QToolBar *balk) : QObject(balk), m_balk(balk) {}

    void toon(QToolButton *knop) const {
        QMenu *menu = maakMenu(m_balk, knop);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(knop->mapToGlobal(QPoint(0, knop->height())));
    }

    bool eventFilter(QObject *object, QEvent *gebeurtenis) override {
        // Not a tool button any more while the button is being destroyed.
        auto *knop = qobject_cast<QToolButton *>(object);
        if (!knop)
            return false;
        switch (gebeurtenis->type()) {
        case QEvent::EnabledChange:
            if (!knop->isEnabled())
                knop->setEnabled(true);
            // Qt's popup would open modally on the press that comes with every click.
            knop->setMenu(nullptr);
            knop->setPopupMode(QToolButton::DelayedPopup);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton) {
                toon(knop);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            return static_cast<QMouseEvent *>(gebeurtenis)->button() == Qt::LeftButton;
        default:
            break;
        }
        return QObject::eventFilter(object, gebeurtenis);
    }

private:
    QToolBar *m_balk;
};

void installeer(QToolBar *balk) {
    QToolButton *knop = overloopknop(balk);
    if (!knop || balk->property(kGeinstalleerd).toBool())
        return;
    balk->setProperty(kGeinstalleerd, true);
    auto *filter = new ClsOverloopfilter(balk);
    knop->installEventFilter(filter);
    knop->setEnabled(true);
    // Qt's popup would open modally on the press that comes with every click.
    knop->setMenu(nullptr);
    knop->setPopupMode(QToolButton::DelayedPopup);
    // Keyboard and programmatic clicks; Qt's own unfolding needs a main window around the bar.
    QObject::disconnect(knop, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(knop, &QAbstractButton::clicked, filter, [filter, knop] { filter->toon(knop); });
}

void installeerInVenster(QWidget *venster) {
    for (QToolBar *balk : venster->findChildren<QToolBar *>())
        if (!qobject_cast<QMainWindow *>(balk->parentWidget()))
            installeer(balk);
}
} // namespace nsWerkbalkoverloop
