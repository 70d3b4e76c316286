// What genealogy fills for the layers below it: the person cells' source of the open tree, and the
// publication-tested person and plain one-line description of the tool windows.
#pragma once

namespace nsGenealogieStart {
// Installs the list helper's source (nsLijstHelper::zetBron), nsGenealogieHaken::geefPubliceerbarePersoon
// and nsGenealogieHaken::persoonOmschrijving; each answers from the program's open tree, and as
// without a tree while none is open.
void installeer();
// Empties them again (tests, and the end of the program).
void verwijder();
} // namespace nsGenealogieStart
