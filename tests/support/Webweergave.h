// The browser itself behind a window's view, for tests that click in the page or read it.
#pragma once

#include "platform/ui/web/ClsWebweergave.h"
#include "platform/ui/web/ClsWebweergaveHouder.h"

inline ClsWebweergave &weergaveVan(IWebweergave *vak) {
    return static_cast<ClsWebweergaveHouder *>(vak)->weergave();
}
