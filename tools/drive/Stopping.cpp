/*
 * Keeps the process's one signal listener and answers from it without blocking; before Listen it
 * reports no signal.
 */
#include "drive/Stopping.h"

#include <cstring>
#include <optional>

#include "drive/Line.h"
#include "engine/core/StopSignals.h"

namespace Stopping {
namespace {

std::optional<StopSignals> s_signals;

} // namespace

void Listen() {
    s_signals.emplace();
}

int Signal() {
    return s_signals ? s_signals->WaitFor(std::chrono::milliseconds(0)) : 0;
}

int Descriptor() {
    // poll ignores a negative descriptor, so callers may pass this on unchecked.
    return s_signals ? s_signals->Descriptor() : -1;
}

std::string Reason() {
    return fmt::format("stopped by SIG{}", sigabbrev_np(Signal()));
}

void Check() {
    if (Signal() != 0)
        throw ScriptError(Reason());
}

} // namespace Stopping
