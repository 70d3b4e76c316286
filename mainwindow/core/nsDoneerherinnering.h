// The donate reminder of the main window: at most once a week, the date kept in [System] Dk.
#pragma once

#include "dates/ClsDatum.h"

namespace nsDoneerherinnering {
// With no date kept: keeps today and answers false. When today is more than 7 days after the kept
// date: keeps today and answers true (remind). Otherwise false and the date stays.
bool bepaal(qint32 &bewaardeDatum, const ClsDatum &vandaag);
} // namespace nsDoneerherinnering
