// The controls of the GEDCOM dialogs.
#include "gedcom/ui/nsGedcomVenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {
// Returns the pointer it was given with its own type, so a builder can create, name and keep a
// control in one expression.
template <typename T> T *benoem(T *control, const char *naam) {
    control->setObjectName(QString::fromLatin1(naam));
    return control;
}
} // namespace

// The size is fixed at 300 by 17 and callers choose only the position. As with the other builders,
// the parent widget owns the result and deletes it.
QLabel *nsGedcomVenster::label(QWidget *ouder, const char *naam, const char *tekst, int x, int y) {
    auto *l = benoem(new QLabel(QString::fromUtf8(tekst), ouder), naam);
    l->setGeometry(x, y, 300, 17);
    return l;
}

QLabel *nsGedcomVenster::vetLabel(QWidget *ouder, const char *naam, const char *tekst, int x, int y) {
    QLabel *l = label(ouder, naam, tekst, x, y);
    // The font is copied, made bold and set again, so only the weight differs from the label's own
    // font.
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QCheckBox *nsGedcomVenster::vinkje(QWidget *ouder, const char *naam, const char *tekst, int x, int y) {
    auto *c = benoem(new QCheckBox(QString::fromUtf8(tekst), ouder), naam);
    c->setGeometry(x, y, 400, 20);
    return c;
}

QLineEdit *nsGedcomVenster::invoer(QWidget *ouder, const char *naam, int x, int y) {
    auto *e = benoem(new QLineEdit(ouder), naam);
    e->setGeometry(x, y, 310, 23);
    return e;
}

// The icon comes from the application's style, so a QApplication must exist before this is called.
QToolButton *nsGedcomVenster::mapknop(QWidget *ouder, const char *naam, int x, int y) {
    auto *k = benoem(new QToolButton(ouder), naam);
    k->setAutoRaise(true);
    k->setIcon(QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon));
    k->setGeometry(x, y, 23, 23);
    return k;
}

QPushButton *nsGedcomVenster::knop(QWidget *ouder, const char *naam, const char *tekst, int x, int y) {
    auto *k = benoem(new QPushButton(QString::fromUtf8(tekst), ouder), naam);
    k->setGeometry(x, y, 75, 25);
    return k;
}

// The object name is fixed, so a parent should hold one such bar if it is to be found by name.
QProgressBar *nsGedcomVenster::balk(QWidget *ouder, int x, int y) {
    auto *b = benoem(new QProgressBar(ouder), "Bar");
    b->setGeometry(x, y, 417, 18);
    b->setTextVisible(false);
    // Minimum and maximum both zero make Qt show a busy indicator; the bar shows real progress
    // once a caller sets a maximum.
    b->setRange(0, 0);
    // The form's colour 2469894 (0x25B006 as blue-green-red).
    b->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: #06B025; }"));
    return b;
}
