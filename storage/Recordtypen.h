// The record types of a tree's record files, by their stored size; their fields come with their own
// subsystems.
#pragma once

#include "storage/ClsRuwRecord.h"

struct ClsPersoonRecord : ClsRuwRecord<144> {};
struct ClsGeboorteRecord : ClsRuwRecord<40> {};
struct ClsRelatieRecord : ClsRuwRecord<72> {};
struct ClsOverlijdenRecord : ClsRuwRecord<40> {};
struct ClsFeitRecord : ClsRuwRecord<64> {};
struct ClsMateriaalRecord : ClsRuwRecord<24> {};
struct ClsGroepRecord : ClsRuwRecord<20> {};
struct ClsConditieRecord : ClsRuwRecord<172> {};
struct ClsMyHeritageMatchRecord : ClsRuwRecord<124> {};
struct ClsMyHeritageValueAddRecord : ClsRuwRecord<28> {};
// The media record of a version-7 tree, read only while such a tree is converted.
struct ClsMateriaalRecordVersie72 : ClsRuwRecord<28> {};

static_assert(sizeof(ClsPersoonRecord) == 144);
static_assert(sizeof(ClsGeboorteRecord) == 40);
static_assert(sizeof(ClsRelatieRecord) == 72);
static_assert(sizeof(ClsOverlijdenRecord) == 40);
static_assert(sizeof(ClsFeitRecord) == 64);
static_assert(sizeof(ClsMateriaalRecord) == 24);
static_assert(sizeof(ClsGroepRecord) == 20);
static_assert(sizeof(ClsConditieRecord) == 172);
static_assert(sizeof(ClsMyHeritageMatchRecord) == 124);
static_assert(sizeof(ClsMyHeritageValueAddRecord) == 28);
static_assert(sizeof(ClsMateriaalRecordVersie72) == 28);
