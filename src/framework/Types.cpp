/*
 * Passes the framework's component types to the engine's type registration in a single call,
 * grouped by area: session and players, cameras, level, small components, overscan and platform
 * switches. It keeps no state of its own. The Describe functions of the types supply the names,
 * bases and fields, so this list only decides which types are included.
 */
#include "framework/Types.h"

#include "framework/camera/TQCameraManager.h"
#include "framework/camera/TQCinematicViewpoint.h"
#include "framework/components/AspectRatioTransform.h"
#include "framework/components/HeadTracking.h"
#include "framework/components/Hider.h"
#include "framework/components/PlatformSwitches.h"
#include "framework/components/Spinners.h"
#include "framework/components/TQTimeMachine.h"
#include "framework/level/TQLevelInfo.h"
#include "framework/level/TQParticleSystemHandler.h"
#include "framework/level/TQPreloadedManager.h"
#include "framework/level/TQSpawnPoint.h"
#include "framework/overscan/TQCameraDrawOverscan.h"
#include "framework/overscan/TQCameraToCameraTransform.h"
#include "framework/players/TQHUD.h"
#include "framework/players/TQPawnComponent.h"
#include "framework/session/LoadingScreen.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/workarounds/Workarounds.h"

void RegisterFrameworkTypes() {
    using namespace TQ_GameplayFramework;

    RegisterTypes<TQGame, TQGameState, TQController, TQPawn, TQPawnComponent, TQHUD, LoadingScreen>();
    // The base class TQCameraViewpoint is not listed: it leaves the pure virtual functions of
    // ViewSource unimplemented, so no object can be of exactly that type.
    RegisterTypes<TQCameraManager, TQCinematicViewpoint>();
    RegisterTypes<TQLevelInfo, TQSpawnPoint, TQPreloadedManager, TQPreloadedObject,
                  AnimationComponent::TQParticleSystemHandler>();
    RegisterTypes<AspectRatioTransform, AutoRotate, AutoSpin, testSpin, Hider, HeadTracking, Support::TQTimeMachine,
                  TQNoParticlesErrorWorkaroundComponent>();
    RegisterTypes<Support::TQCameraDrawOverscan, Support::TQCameraToCameraTransform>();
    // These two sit outside TQ_GameplayFramework, so the using directive does not reach them and
    // they need their full names.
    RegisterTypes<TQPlugin::TQUtilities::TQDisableOnPlatform, TQPlugin::TQUtilities::TQDisableOnTQPlatform>();
}
