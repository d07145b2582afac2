#pragma once

namespace TQ_GameplayFramework {}

namespace TQ_SnowboardGame {
using namespace TQ_GameplayFramework;
}
