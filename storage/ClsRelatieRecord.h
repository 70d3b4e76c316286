// The relation record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsRelatieRecord : ClsRuwRecord<72> {};
static_assert(sizeof(ClsRelatieRecord) == 72);
