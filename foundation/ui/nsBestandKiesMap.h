// The folder chooser behind every folder field of the program.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace nsBestand {
// With Shift held and a folder given, the folder opens on the desktop and the answer is false.
// Otherwise the folder dialog ("Selecteer map", "Selecteer of maak de gewenste map") starts at map;
// on confirmation map becomes the chosen folder and the answer is true, else map stays.
bool kiesMap(QWidget *eigenaar, QString &map);

// Shows the dialog: caption, title, folder in and out; true when confirmed. Tests put a scripted
// one in place; an empty function restores the file dialog.
using Mapkiezer =
    std::function<bool(QWidget *eigenaar, const QString &kop, const QString &titel, QString &map)>;
void zetMapkiezer(Mapkiezer kiezer);
} // namespace nsBestand
