// What the report windows fill for the layers below them.
#pragma once

namespace nsRapportvensters {
// Installs ClsRapportIntern::toonVoorbeeld and nsVoorbeeldvenster::toonBestand over the preview,
// owned by the main window, and the picture sizes of the media keywords; once, at the program start.
void installeer();
// Empties them again (tests, and the end of the program).
void verwijder();
} // namespace nsRapportvensters
