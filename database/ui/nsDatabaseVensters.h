// Connects the windows of the database layer to its logic.
#pragma once

namespace nsDatabaseVensters {
// Lets packing and unpacking show the saving window TDlgOpslaan; once at start. stop() undoes it.
void start();
void stop();
} // namespace nsDatabaseVensters
