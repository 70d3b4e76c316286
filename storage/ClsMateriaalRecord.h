// The media record and the media record of a version-7 tree (read only while such a tree is
// converted). Their fields come with the media subsystem; until then, their stored bytes.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsMateriaalRecord : ClsRuwRecord<24> {};
struct ClsMateriaalRecordVersie72 : ClsRuwRecord<28> {};
static_assert(sizeof(ClsMateriaalRecord) == 24);
static_assert(sizeof(ClsMateriaalRecordVersie72) == 28);
