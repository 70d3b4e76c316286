// Screen functions that many windows share: the mouse over a window, the primary screen's size
// and the minimum client size of tool windows.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

// Whether the mouse cursor lies over the window (its outer rectangle, edges included); then punt
// is the cursor relative to the window's outer corner less the sizing frame. False for no window.
bool cursorInVenster(const QWidget *venster, QPoint &punt);
// Width and height of the primary screen in pixels (0 by 0 without a screen).
void schermGrootte(QSize &grootte);
// Enlarges the client area to at least 150 by 150 pixels; larger sizes stay.
void zetMinimaleGrootte(QWidget *venster);
