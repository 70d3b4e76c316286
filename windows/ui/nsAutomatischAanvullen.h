// Completing the text typed in an edit from a text table of the open tree.
#pragma once

class ClsBestandMetTekstrecords;
class QLineEdit;

namespace nsAutomatischAanvullen {
// With the caret at the end of the text: the first table text not before the typed one, when it
// begins with the typed text (ignoring case), completes the edit; the added part is selected so
// that typing on overwrites it.
void vulAutomatischAan(const ClsBestandMetTekstrecords &tabel, QLineEdit *veld);
} // namespace nsAutomatischAanvullen
