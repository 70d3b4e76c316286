// The overflow button "››" of a tool bar outside a main window. Qt unfolds a tool bar only inside a
// QMainWindow; elsewhere its overflow button would do nothing, so here it opens a menu of the
// buttons the bar has no room for, drop-down menus included.
#pragma once

class QMenu;
class QToolBar;
class QToolButton;
class QWidget;

namespace nsWerkbalkoverloop {
// Makes the bar's overflow button open the menu of its folded buttons; a second call does nothing.
void installeer(QToolBar *balk);
// The same for every tool bar inside the window that does not sit in a main window.
void installeerInVenster(QWidget *venster);
// The bar's overflow button (Qt's own).
QToolButton *overloopknop(const QToolBar *balk);
// A menu, owned by ouder, with an item for every button of the bar that is folded away now: the
// button's action, or a submenu with the action first and then the button's drop-down items (or
// the items of its right-click pop-up, when that has any).
QMenu *maakMenu(QToolBar *balk, QWidget *ouder);
// The pop-up that a right-click on a button without a drop-down opens; the menu must outlive the
// button. In the overflow the button is then a drop-down of these items: a menu item has no right
// click of its own (any click of the item would be the button's left click).
void zetRechtsklikmenu(QToolButton *knop, QMenu *menu);
} // namespace nsWerkbalkoverloop
