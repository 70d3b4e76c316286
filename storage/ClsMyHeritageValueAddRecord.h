// The record of one online value-add. Its fields come with the subsystem that owns it; until then, its stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsMyHeritageValueAddRecord : ClsRuwRecord<28> {};
static_assert(sizeof(ClsMyHeritageValueAddRecord) == 28);
