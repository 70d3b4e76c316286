// The edit menu of a log memo: cut, copy, paste, delete and select all, as its popup menu.
#pragma once

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace nsMemoBewerkmenu {
// Items MitKnippen, MitKopieren, MitPlakken, MitVerwijderen, N1, MitSelecteren; the menu is named
// EditMenu and pops up over the memo.
QMenu *maak(QWidget *eigenaar, QPlainTextEdit *memo);
} // namespace nsMemoBewerkmenu
