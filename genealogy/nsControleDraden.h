// The checks' share of a task among a few threads, each reading the tree as the run's thread does.
#pragma once

#include <QtGlobal>
#include <cstddef>
#include <functional>

namespace nsControleDraden {
// As nsDraden::opDraden, every part under the privacy mode given (the mode of the thread the run
// belongs to), so that each masks the persons it reads as that thread would; a thread of its own
// leaves no mode behind.
void opDraden(std::size_t delen, qint32 privacymodus, const std::function<void(std::size_t deel)> &werk);
} // namespace nsControleDraden
