// Finds a file by a name whose case may differ from the name on disk (settings store names as typed).
#pragma once

#include <QString>

namespace nsHoofdletterongevoeligPad {
// The path itself when it exists; otherwise the path of the entry in the same folder whose name
// equals the file name without regard to case (the first in name order when several do); otherwise
// the path unchanged. Only the file name is matched so; the folder must be spelled exactly.
QString zoek(const QString &pad);
} // namespace nsHoofdletterongevoeligPad
