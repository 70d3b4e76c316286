// Qt's own texts (the file dialogs, the text fields' context menu, the standard buttons) in the
// program's language.
#pragma once

#include <QString>

namespace nsQtTeksten {
// The Qt language code of one of the program's language names ("Nederlands", "English", in any
// case); empty for a language the program does not know.
QString taalcode(const QString &taal);
// Puts Qt's translation for the program's language in place of the one loaded before. English and
// unknown languages leave Qt's own English texts. True when a translation is loaded.
bool laad(const QString &taal);
// Removes the loaded translation; at the program's end.
void verwijder();
} // namespace nsQtTeksten
