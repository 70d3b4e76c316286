// Connects the windows of the database layer to its logic.
#pragma once

namespace nsDatabaseVensters {
// Once at start: packing and unpacking show the saving window TDlgOpslaan, and opening a version-7
// tree converts it under the conversion window TDlgConversieNaar8 (the hook
// ClsDatabase::converteerNaar8). stop() undoes both.
void start();
void stop();
} // namespace nsDatabaseVensters
