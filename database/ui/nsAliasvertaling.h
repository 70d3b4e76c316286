// The language switch's part for the open tree: the aliases of its member files.
#pragma once

namespace nsAliasvertaling {
// Fills TFrmVensters::vertaalAliassen (with vertaal); verwijder empties it. Through
// nsDatabaseVensters::start and stop.
void installeer();
void verwijder();
// Every member file's alias of the open tree (actieveDatabase) back to Dutch, or into the language
// just loaded; pending events run after each. Nothing without an open tree.
void vertaal(bool naarNederlands);
} // namespace nsAliasvertaling
