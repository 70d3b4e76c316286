// The template debugger as the interpreter sees it: switches it reads from the report thread and
// the address through which the debugger looks up names while a run is paused.
#pragma once

#include <atomic>

class ClsSjabloonParser;

class ISjabloonDebugger {
public:
    virtual ~ISjabloonDebugger() = default;
    // The interpreter's address from its construction; null when the run ends.
    virtual void zetInterpreter(ClsSjabloonParser *parser) = 0;

    // Set by the window before a run starts, read by the report thread without a lock.
    std::atomic<bool> positiesUit{false};
    std::atomic<bool> detailStappen{false};
    std::atomic<bool> meldingFouten{true};
    std::atomic<bool> meldingWaarschuwingen{true};
    std::atomic<bool> meldingInformatie{true};
};
