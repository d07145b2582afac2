/*
 * Registers the types of the second framework in four groups: the game session and its players,
 * the cameras, the level, and the support types. The one function does all of it.
 */
#include "framework2/Types.h"

#include "framework2/camera/TQCameraManager.h"
#include "framework2/camera/TQCinematicViewpoint.h"
#include "framework2/camera/TQCinematicViewpointChallenge.h"
#include "framework2/camera/TQCinematicViewpointSpline.h"
#include "framework2/camera/TQLookAtCamera.h"
#include "framework2/level/Preloading.h"
#include "framework2/level/TQLevelInfo.h"
#include "framework2/level/TQParticleSystemHandler.h"
#include "framework2/level/TQSpawnPoint.h"
#include "framework2/players/TQHUD.h"
#include "framework2/session/TQGame.h"
#include "framework2/session/TQGameState.h"
#include "framework2/support/Overscan.h"
#include "framework2/support/TQTimeMachine.h"

void RegisterFramework2Types() {
    using namespace TQGameplay;

    RegisterTypes<TQGame, TQGameState, TQController, TQPawn, TQHUD>();
    // CinematicShot is not in this list. It has pure virtual methods, so no object can be of that
    // type alone, only of a class derived from it.
    RegisterTypes<TQCameraManager, TQCinematicViewpoint, TQCinematicViewpointSpline, SplineFollower,
                  TQCinematicViewpointChallenge, TQLookAtCamera>();
    RegisterTypes<TQLevelInfo, TQSpawnPoint, TQPreloadedManager, TQPreloadedObject,
                  AnimationComponent::TQParticleSystemHandler>();
    RegisterTypes<Support::TQCameraToCameraTransform, Support::TQTimeMachine>();
}
