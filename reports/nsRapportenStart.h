// What the reports fill for the layers below them.
#pragma once

namespace nsRapportenStart {
// Installs nsGenealogieHaken::toonInternRapport over ClsRapportIntern; once, at the program start.
void installeer();
// Empties it again (tests, and the end of the program).
void verwijder();
} // namespace nsRapportenStart
