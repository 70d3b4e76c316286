// Whether a window fits a laptop screen at its default size: the texts of its shown labels, buttons
// and check boxes that their geometry cuts off, and a minimum size above 1280 x 800.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

namespace nsPasvorm {
constexpr int kSchermBreedte = 1280;
constexpr int kSchermHoogte = 800;

// One line per cut-off text (a widget narrower or lower than its size hint; a wrapped label lower
// than it needs at its width): "<object name or class> '<text>' <needed> > <given>".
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
                                                  : label->sizeHint();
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
} // namespace nsPasvorm
