// The program-wide switch that is on while the members of a group are written to a new tree or a
// GEDCOM file; the online matching serves no queued request meanwhile.
#pragma once

#include <atomic>

namespace nsKwendel {
inline std::atomic<bool> exportBezig{false};
} // namespace nsKwendel
