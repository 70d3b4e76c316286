// What genealogy fills for the layers below it: the person cells' source of the open tree and the
// plain one-line description of the tool windows.
#pragma once

namespace nsGenealogieStart {
// Installs the list helper's source (nsLijstHelper::zetBron) and nsGenealogieHaken::persoonOmschrijving;
// both answer from the program's open tree, and as without a tree while none is open.
void installeer();
} // namespace nsGenealogieStart
