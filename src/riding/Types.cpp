/*
 * Hands the riding types to the engine's type registration in one call: the pawn with its physics,
 * the controllers, the cameras, and the input helpers. The headers above are needed because the
 * templates below name the classes themselves.
 */
#include "riding/Types.h"

#include "riding/cameras/Snowboard3rdPersonViewpoint.h"
#include "riding/cameras/SnowboardCameraManager.h"
#include "riding/cameras/SnowboardDebugCamera.h"
#include "riding/cameras/SnowboardOffsetPawnViewpoint.h"
#include "riding/cameras/SnowboardReplayCameraTrigger.h"
#include "riding/controllers/SnowboardNetworkController.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "riding/controllers/SnowboardReplicationController.h"
#include "riding/input/DisableMultitouch.h"
#include "riding/input/InputVisualizer.h"
#include "riding/input/KeyboardController.h"
#include "riding/input/MobileKeyboardController.h"
#include "riding/pawn/CorneredRiderRescue.h"
#include "riding/physics/SnowboardCollisionCuller.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

void RegisterRidingTypes() {
    using namespace TQ_SnowboardGame;
    // SnowboardPawnComponent and FollowCameraTuning have a Describe too, but are not in these
    // lists: one is a base for components, the other a value held inside a viewpoint.
    RegisterTypes<SnowboardCollisionCuller, SnowboardGrindTrack, SnowboardPawn, SnowboardPhysicsComponent,
                  CorneredRiderRescue>();
    RegisterTypes<SnowboardPlayerController, SnowboardNetworkController, SnowboardReplicationController>();
    RegisterTypes<SnowboardCameraManager, Snowboard3rdPersonViewpoint, SnowboardOffsetPawnViewpoint,
                  SnowboardReplayCameraTrigger, SnowboardReplayCameraViewpoint, SnowboardDebugCamera>();
    // LegacyInput stays spelled out because the using directive does not open it.
    RegisterTypes<LegacyInput::KeyboardController, LegacyInput::MobileKeyboardController,
                  LegacyInput::DisableMultitouch, InputVisualizer>();
}
