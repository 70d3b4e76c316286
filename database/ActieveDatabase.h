// The open tree of the program: null while no tree is open.
#pragma once

#include <atomic>

class ClsDatabase;

// Set by the main window when a tree is opened or closed (and by the version-7 conversion while it
// works on the old tree); read by any thread, so it is atomic. Record texts read the tree's text
// tables through it.
inline std::atomic<ClsDatabase *> actieveDatabase{nullptr};
