// Questions about the system the program runs on: its place, its name, the profiles, the last error.
#pragma once

#include <QString>

// Always true here: the refusal of an installation below Windows' "Program Files" has no meaning on
// this system. map becomes the parent folder of the program's folder.
bool staatBuitenProgramFiles(const QString &programmapad, QString &map);
// True: this system has every service the program once asked of Windows 7 and later (the natural
// text order above all).
bool isWindows7OfNieuwer();
// "Windows XP" while [PreferencesTest] SimulateXP is on; otherwise the system's own name, such as
// "Debian GNU/Linux 12 (bookworm)".
QString windowsNaam();
// The number of preference profiles: files in the program folder whose extension is ".ini" in any
// letter case (the program settings file does not count); hidden files are not counted.
qint32 telIniBestanden();
// Shows the system's text for the last error (errno) with the caption "Error" and its number, and
// clears it.
void toonSysteemfout();
