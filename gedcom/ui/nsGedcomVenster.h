// The controls the two GEDCOM dialogs build alike.
#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QWidget;

namespace nsGedcomVenster {
QLabel *label(QWidget *ouder, const char *naam, const char *tekst, int x, int y);
QLabel *vetLabel(QWidget *ouder, const char *naam, const char *tekst, int x, int y);
QCheckBox *vinkje(QWidget *ouder, const char *naam, const char *tekst, int x, int y);
QLineEdit *invoer(QWidget *ouder, const char *naam, int x, int y);
// The flat speed button with the folder picture.
QToolButton *mapknop(QWidget *ouder, const char *naam, int x, int y);
QPushButton *knop(QWidget *ouder, const char *naam, const char *tekst, int x, int y);
// The progress bar: one green colour at every level, no text.
QProgressBar *balk(QWidget *ouder, int x, int y);
} // namespace nsGedcomVenster
