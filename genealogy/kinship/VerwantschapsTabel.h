// The 1024 named relationships, generated from the naming rules (unsorted).
#pragma once

#include "genealogy/kinship/ClsVerwantschapsBeschrijvingsLijst.h"

#include <vector>

std::vector<VerwantschapsBeschrijving> maakVerwantschapsTabel();
