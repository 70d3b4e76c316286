// The condition record of a group. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsConditieRecord : ClsRuwRecord<172> {};
static_assert(sizeof(ClsConditieRecord) == 172);
