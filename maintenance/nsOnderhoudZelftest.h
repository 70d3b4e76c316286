// The file restore and the file repair as a test template drives them, installed at the program start.
#pragma once

namespace nsOnderhoudZelftest {
// All passes of the file restore over the open tree, without a window; returns when they have ended.
void herstelBestand();
// All checks of the file repair over the open tree, without a window; returns when they have ended.
void repareerBestand();
// Fills the self-test's restore and repair actions.
void installeer();
} // namespace nsOnderhoudZelftest
