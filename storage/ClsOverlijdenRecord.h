// The death record. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsOverlijdenRecord : ClsRuwRecord<40> {};
static_assert(sizeof(ClsOverlijdenRecord) == 40);
