// Link files: the program's own ".klnk" text links, and symbolic links, turned into the path they stand for.
#pragma once

#include <QString>

namespace nsBestand {
// Empty when nothing exists at the path (a folder counts as nothing unless reached through a symbolic
// link); the path itself for an empty or unreadable file and for any other extension; the expanded
// target of a ".klnk"; the target of a symbolic link; empty for a ".lnk" shortcut, which has no target here.
QString volgSnelkoppeling(const QString &pad);
}
