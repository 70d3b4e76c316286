// The person summary under the mouse; declared below the check results window, which uses it too.
#pragma once

#include "genealogy/ui/ISamenvattingBijMuis.h"
