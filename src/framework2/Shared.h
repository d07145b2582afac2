#pragma once

// TQGameplay is a second framework, with a world, a registry and quality settings of its own, so that a game built on
// it can run beside one built on the first. Whatever holds no such state it takes from the first as it is.

#include "framework/camera/TQCameraViewpointInfo.h"
#include "framework/level/TQSpawnInfo.h"
#include "framework/network/eNetworkMode.h"
#include "framework/quality/eQualityLevel.h"
#include "framework/replay/TQReplayDispatcher.h"
#include "framework/replication/Replication.h"
#include "framework/session/TQFrameworkConst.h"
#include "framework/session/TQGameResults.h"
#include "framework/session/TQGameStartInfo.h"
#include "framework/timers/TQTimer.h"

namespace TQGameplay {

namespace Shared = TQ_GameplayFramework;
namespace TQFrameworkConst = Shared::TQFrameworkConst;

using Shared::eNetworkAuthority;
using Shared::eNetworkMode;
using Shared::eQualityLevel;
using Shared::GameParam;
using Shared::kReliable;
using Shared::kUnreliable;
using Shared::NetworkHashPtr;
using Shared::Table;
using Shared::TQCameraViewpointInfo;
using Shared::TQNetworkHash;
using Shared::TQNetworkHashPlayer;
using Shared::TQNetworkHashRecorder;
using Shared::TQPlayerResults;
using Shared::TQReplayDispatcher;
using Shared::TQSpawnInfo;
using TQ_Timers::TimerPtr;
using TQ_Timers::TQTimer;

} // namespace TQGameplay
