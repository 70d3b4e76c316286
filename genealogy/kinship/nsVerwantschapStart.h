// What the kinship layer fills for the layers below it: the relationship names of a person's
// kinship text.
#pragma once

namespace nsVerwantschapStart {
// Installs nsDatabaseHaken::zetVerwantschapsnaam with the shared relationship names (the long form
// with its explanation, the short form without).
void installeer();
void verwijder();
} // namespace nsVerwantschapStart
