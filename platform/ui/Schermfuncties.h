// Screen functions that many windows share: the mouse over a window, the primary screen's size,
// the minimum client size of tool windows and the place a window is stored and restored at.
#pragma once

#include <QPoint>
#include <Qt>
#include <QRect>
#include <QSize>

class QWidget;

// Whether the mouse cursor lies over the window (its outer rectangle, edges included); then punt
// is the cursor relative to the window's outer corner less the sizing frame. False for no window.
bool cursorInVenster(const QWidget *venster, QPoint &punt);
// Width and height of the primary screen in pixels (0 by 0 without a screen).
void schermGrootte(QSize &grootte);
// Enlarges the client area to at least 150 by 150 pixels; larger sizes stay.
void zetMinimaleGrootte(QWidget *venster);

// A window's place as the program stores it: the left and top edge of its frame on the desktop,
// and the width and height of its client area.
QRect vensterplaats(const QWidget *venster);
// The same into the four stored values.
void leesVensterplaats(const QWidget *venster, qint32 &links, qint32 &boven, qint32 &breedte, qint32 &hoogte);
// Puts the window back at a place given by vensterplaats, so that storing it again gives the same
// values, also where the window manager frames the window only after it is shown. A place whose
// title bar could not be grabbed on any screen is first moved onto the nearest screen. The window
// is normal at that place first and then takes the state (maximised), so that it comes back to
// the place when the user makes it normal again.
void zetVensterplaats(QWidget *venster, const QRect &plaats, Qt::WindowStates toestand = Qt::WindowNoState);
// The width a window needs for the window manager to show its whole title: the title as the
// platform shows it (with the program's name behind it) in a bold font, and the title bar's buttons.
int titelbreedte(const QWidget *venster);
// The place (frame corner and client size) moved, when needed, so that a title bar of the given
// height at its top can be grabbed on a screen's available area; unchanged without screens.
QRect opScherm(const QRect &plaats, int titelhoogte);
