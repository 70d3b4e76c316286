// Completing the text typed in an edit field or combo box from a text table of the open tree.
#pragma once

class ClsBestandMetTekstrecords;
class QComboBox;
class QLineEdit;
class QTextEdit;
class QWidget;

namespace nsAutomatischAanvullen {
// Completes the field's text in place when the caret reaches its end; the added part is selected,
// so that typing on overwrites it.
void vulEditAan(const ClsBestandMetTekstrecords &tabel, QLineEdit *veld);
void vulEditAan(const ClsBestandMetTekstrecords &tabel, QTextEdit *veld);
// The same on the combo box's edit part; a combo box without one is left alone.
void vulComboAan(const ClsBestandMetTekstrecords &tabel, QComboBox *veld);
// By the kind of control: a line edit or rich edit, a combo box; anything else (or nothing, or
// no table) is left alone.
void vulAutomatischAan(const ClsBestandMetTekstrecords *tabel, QWidget *veld);
} // namespace nsAutomatischAanvullen
