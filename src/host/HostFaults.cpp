/*
 * Keeps one switch per fault, all off at first; HostFault::Count gives the size and is not itself
 * a valid fault.
 */
#include "host/HostFaults.h"

#include <bitset>

#include "engine/core/Statics.h"

namespace {

std::bitset<static_cast<std::size_t>(HostFault::Count)> s_faults;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_faults);

} // namespace

void HostFaults::Set(HostFault fault, bool happens) {
    s_faults.set(static_cast<std::size_t>(fault), happens);
}

bool HostFaults::Happens(HostFault fault) {
    return s_faults.test(static_cast<std::size_t>(fault));
}
