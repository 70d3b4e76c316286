// Linked into the tests that drive the browser's views: they make them with the browser linked in,
// as the program does with its module.
#include "platform/ui/web/ClsWebweergaveHouder.h"

namespace {
const bool g_gezet = [] {
    IWebweergave::zetMaker(ClsWebweergaveHouder::maak);
    return true;
}();
} // namespace
