// Whether a window fits a laptop screen at its default size: the texts of its shown labels, buttons
// and check boxes that their geometry cuts off, and a minimum size above 1280 x 800.
#pragma once

#include "platform/ui/nsWerkbalkoverloop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

namespace nsPasvorm {
constexpr int kSchermBreedte = 1280;
constexpr int kSchermHoogte = 800;

// One line per cut-off text (a widget narrower or lower than its size hint, a label than its text;
// a wrapped label lower than it needs at its width): "<object name or class> '<text>' <needed> > <given>".
// The caller lets the window lay itself out first (process the events).
inline QStringList afgekapteTeksten(QWidget *venster) {
    QStringList fouten;
    const auto meld = [&](const QWidget *w, const QString &tekst, QSize nodig) {
        const QString naam =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        fouten << QStringLiteral("%1 '%2' %3x%4 > %5x%6")
                      .arg(naam, tekst.left(40))
                      .arg(nodig.width())
                      .arg(nodig.height())
                      .arg(w->width())
                      .arg(w->height());
    };
    for (QWidget *w : venster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(venster))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->pixmap().isNull() == false)
                continue;
            const QSize nodig = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                          label->heightForWidth(label->width()))
                                                  : label->minimumSizeHint();
            if (nodig.width() > label->width() || nodig.height() > label->height())
                meld(label, label->text(), nodig);
        } else if (auto *knop = qobject_cast<QAbstractButton *>(w)) {
            // A tool-bar button is a picture whose text is its hint; the bar folds what has no room.
            if (knop->text().isEmpty() || qobject_cast<QToolBar *>(knop->parentWidget()))
                continue;
            QSize nodig = knop->sizeHint();
            // A push button's hint has a style minimum beyond its text: the text itself must fit.
            if (qobject_cast<QPushButton *>(knop))
                nodig.setWidth(knop->fontMetrics().horizontalAdvance(QString(knop->text()).remove(u'&')) + 6);
            if (nodig.width() > knop->width() || nodig.height() > knop->height())
                meld(knop, knop->text(), nodig);
        }
    }
    return fouten;
}

// Empty when the window's minimum size fits the screen, else why not.
inline QString teGroteMinimumgrootte(QWidget *venster) {
    const QSize minimum = venster->minimumSizeHint().expandedTo(venster->minimumSize());
    if (minimum.width() <= kSchermBreedte && minimum.height() <= kSchermHoogte)
        return {};
    return QStringLiteral("minimum %1x%2").arg(minimum.width()).arg(minimum.height());
}
// One line per tool-bar button of the window that cannot be reached: folded away by a bar without
// room while the bar's overflow button is hidden or its menu lacks the button (a drop-down must
// come with its items), "<bar>: <button>"; and one per overflow button whose menu is empty or has
// an item without a name.
inline QStringList onbereikbareKnoppen(QWidget *venster) {
    QStringList fouten;
    for (QToolBar *balk : venster->findChildren<QToolBar *>()) {
        if (!balk->isVisibleTo(venster))
            continue;
        QToolButton *overloop = nsWerkbalkoverloop::overloopknop(balk);
        // A bar whose layout has not run yet shows nothing at all; that is not a fold.
        bool ietsGetoond = false;
        for (QAction *actie : balk->actions())
            if (QWidget *w = balk->widgetForAction(actie); w && !w->isHidden())
                ietsGetoond = true;
        if (!ietsGetoond)
            continue;
        QMenu *menu = nsWerkbalkoverloop::maakMenu(balk, nullptr);
        if (overloop && overloop->isVisibleTo(venster) && menu->isEmpty())
            fouten << balk->objectName() + ": its overflow button opens an empty menu";
        QStringList inMenu;
        for (QAction *item : menu->actions()) {
            if (!item->isSeparator() && item->text().isEmpty())
                fouten << balk->objectName() + ": an overflow item without a name";
            inMenu << item->text();
            if (item->menu()) {
                emit item->menu()->aboutToShow();
                if (item->menu()->actions().size() < 3) // the button's action, a line, its items
                    fouten << balk->objectName() + ": drop-down " + item->text() + " without items";
            }
        }
        delete menu;
        for (QAction *actie : balk->actions()) {
            auto *knop = qobject_cast<QToolButton *>(balk->widgetForAction(actie));
            if (!knop || !actie->isVisible() || !knop->isHidden())
                continue;
            const QString tekst = knop->defaultAction() ? knop->defaultAction()->text() : knop->text();
            if (!overloop || !overloop->isVisibleTo(venster) || !inMenu.contains(tekst.isEmpty() ? knop->toolTip() : tekst))
                fouten << QStringLiteral("%1: %2 (bar %3x%4, overflow %5)")
                              .arg(balk->objectName(), knop->objectName())
                              .arg(balk->width())
                              .arg(balk->height())
                              .arg(overloop && overloop->isVisibleTo(venster) ? "shown" : "hidden");
        }
    }
    return fouten;
}

// Empty when the window shows all of its scrolling area's content (no scroll bar, nothing cut).
inline QString schuiftOfKapt(QScrollArea *vlak) {
    QApplication::processEvents();
    if (vlak->verticalScrollBar()->isVisible())
        return QStringLiteral("%1: a scroll bar").arg(vlak->objectName());
    if (vlak->widget() && vlak->widget()->height() > vlak->viewport()->height())
        return QStringLiteral("%1: content %2 high in %3").arg(vlak->objectName()).arg(vlak->widget()->height()).arg(vlak->viewport()->height());
    return {};
}
} // namespace nsPasvorm
