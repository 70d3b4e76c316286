// The record types of a tree's record files, one header each.
#pragma once

#include "storage/ClsPersoonRecord.h"
#include "storage/ClsGeboorteRecord.h"
#include "storage/ClsRelatieRecord.h"
#include "storage/ClsOverlijdenRecord.h"
#include "storage/ClsFeitRecord.h"
#include "storage/ClsMateriaalRecord.h"
#include "storage/ClsGroepRecord.h"
#include "storage/ClsConditieRecord.h"
#include "storage/ClsMyHeritageMatchRecord.h"
#include "storage/ClsMyHeritageValueAddRecord.h"
