// Connects the windows of the database layer to its logic.
#pragma once

namespace nsDatabaseVensters {
// Lets packing and unpacking show the saving window TDlgOpslaan and a language switch translate the
// aliases of the open tree's member files; once at start. stop() undoes it.
void start();
void stop();
// The language switch's part for the open tree (actieveDatabase): every member file's alias back to
// Dutch, or into the language just loaded; pending events run after each. Nothing without an open tree.
void vertaalAliassen(bool naarNederlands);
} // namespace nsDatabaseVensters
