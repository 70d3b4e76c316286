// Fills the hooks through which the tool windows reach the person operations.
#pragma once

namespace nsGenealogieInstallatie {
// Once, at the program start.
void installeer();
// Empties them again (tests, and the end of the program).
void verwijder();
} // namespace nsGenealogieInstallatie
