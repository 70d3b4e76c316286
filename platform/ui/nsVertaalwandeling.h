// The walk that translates the texts of a window or control and everything in it, and undoes it.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace nsVertaalwandeling {
// The lookup of one text: the translation going forward, the Dutch source text going back.
using Opzoeking = std::function<QString(const QString &)>;

// Replaces every text of the component and of everything in it by its lookup: a window's title,
// the tool tips, the texts of labels, buttons, check boxes, radio buttons and actions (menu
// items), group box titles, tab titles, the items and edit text of combo boxes (QComboBox), the
// items of list widgets (QListWidget), the nodes and column captions of tree widgets
// (QTreeWidget), the column captions of table widgets (QTableWidget), the whole text of memos
// (QPlainTextEdit, QTextEdit) whose property "Tag" is 0 or absent, file-dialog filters and every
// text property "Filter". The list classes match exactly, so derived widgets (grids that show the
// user's data) keep their texts. Windows of the program (TForm) owned by the component translate
// themselves and are skipped. Empty texts stay empty.
//
// Each translated text remembers its source text and the language (taalversie) it was translated
// into. Translating again leaves a remembered translation alone, so nothing is translated twice,
// unless the language changed since, in which case the source text is translated afresh. Going
// back (terug) restores the remembered source text exactly; only a text that was set after the
// translation goes through the (reverse) lookup.
void vertaal(QObject *component, const Opzoeking &opzoeking, bool terug, int taalversie);
} // namespace nsVertaalwandeling
