// The birth record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsGeboorteRecord : ClsRuwRecord<40> {};
static_assert(sizeof(ClsGeboorteRecord) == 40);
