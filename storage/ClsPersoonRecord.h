// The person record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsPersoonRecord : ClsRuwRecord<144> {};
static_assert(sizeof(ClsPersoonRecord) == 144);
