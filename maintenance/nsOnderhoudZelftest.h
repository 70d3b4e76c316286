// The file restore as a test template drives it, installed at the program start.
#pragma once

namespace nsOnderhoudZelftest {
// All passes of the file restore over the open tree, without a window; returns when they have ended.
void herstelBestand();
// Fills the self-test's restore action.
void installeer();
} // namespace nsOnderhoudZelftest
