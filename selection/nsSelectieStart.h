// What the selection rules fill for the layers below them: the text test of the group upkeep.
#pragma once

namespace nsSelectieStart {
// Installs nsDatabaseHaken::zetVergelijkTekst with ClsSelectie::vergelijkTekst.
void installeer();
void verwijder();
} // namespace nsSelectieStart
