// The stored sizes of the main window's panels: given back through the splitter a panel sits in,
// and read only from a panel that is laid out, so that a restart gives every panel the size it had.
#pragma once

#include <QtGlobal>

class QWidget;

namespace nsPaneelmaat {
// The panel's width (or height) becomes maat: its splitter's share where the splitter divides it
// that way, else its own size. The splitter keeps the share when the window changes size, and
// gives less only while the window has no room for it.
void zetBreedte(QWidget *paneel, int maat);
void zetHoogte(QWidget *paneel, int maat);
// The panel's width (or height) into maat while the panel is shown; a hidden panel has no size of
// its own to give, and maat keeps what was stored.
void leesBreedte(const QWidget *paneel, qint32 &maat);
void leesHoogte(const QWidget *paneel, qint32 &maat);
} // namespace nsPaneelmaat
