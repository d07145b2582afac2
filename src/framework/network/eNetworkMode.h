#pragma once

#include "engine/core/Type.h"

namespace TQ_GameplayFramework {

/// The Server hosts the match; a Client has joined it.
enum class eNetworkMode { None, Server, Client, qty };

inline EnumNames DescribeEnum(eNetworkMode) {
    return NamesInOrder({"None", "Server", "Client", "qty"});
}

} // namespace TQ_GameplayFramework
