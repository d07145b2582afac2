#pragma once

#include "engine/core/Type.h"

namespace TQ_GameplayFramework {

/// Only an Owner sends, and only a SimulatedProxy applies what it receives.
enum class eNetworkAuthority { None = -1, Owner, SimulatedProxy, AutonomousProxy };

inline EnumNames DescribeEnum(eNetworkAuthority) {
    return NamesInOrder({"None", "Owner", "SimulatedProxy", "AutonomousProxy"}, -1);
}

} // namespace TQ_GameplayFramework
