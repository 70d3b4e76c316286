// Whether a window fits a laptop screen at its default size: the texts of its shown labels, buttons
// and check boxes that their geometry cuts off, and a minimum size above 1280 x 800.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

namespace nsPasvorm {
constexpr int kSchermBreedte = 1280;
constexpr int kSchermHoogte = 800;

// A widget inside a scroll area may be larger than what shows: scrolling reaches it.
inline bool inScrollgebied(const QWidget *w, const QWidget *venster) {
    for (const QWidget *p = w->parentWidget(); p && p != venster; p = p->parentWidget())
        if (qobject_cast<const QScrollArea *>(p))
            return true;
    return false;
}

// One line per cut-off text: "<object name or class> '<text>' <needed> > <given>".
inline QStringList afgekapteTeksten(QWidget *venster) {
    QApplication::processEvents();
    QStringList fouten;
    const auto meld = [&](const QWidget *w, const QString &tekst, QSize nodig) {
        const QString naam = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                       : w->objectName();
        fouten << QStringLiteral("%1 '%2' %3x%4 > %5x%6")
                      .arg(naam, tekst.left(40))
                      .arg(nodig.width())
                      .arg(nodig.height())
                      .arg(w->width())
                      .arg(w->height());
    };
    for (QWidget *w : venster->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(venster) || inScrollgebied(w, venster))
            continue;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->pixmap().isNull() == false)
                continue;
            const QSize nodig = label->wordWrap()
                                    ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                    : label->sizeHint();
            if (nodig.width() > label->width() || nodig.height() > label->height())
                meld(label, label->text(), nodig);
        } else if (auto *knop = qobject_cast<QAbstractButton *>(w)) {
            if (knop->text().isEmpty())
                continue;
            const QSize nodig = knop->sizeHint();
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
