// The group record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsGroepRecord : ClsRuwRecord<20> {};
static_assert(sizeof(ClsGroepRecord) == 20);
