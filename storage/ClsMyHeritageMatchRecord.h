// The record of one online match. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsMyHeritageMatchRecord : ClsRuwRecord<124> {};
static_assert(sizeof(ClsMyHeritageMatchRecord) == 124);
