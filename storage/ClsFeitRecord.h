// The fact record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsFeitRecord : ClsRuwRecord<64> {};
static_assert(sizeof(ClsFeitRecord) == 64);
