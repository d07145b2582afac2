#include "riding/Types.h"

#include "riding/physics/SnowboardCollisionCuller.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

void RegisterRidingTypes() {
    using namespace TQ_SnowboardGame;
    RegisterTypes<SnowboardCollisionCuller, SnowboardGrindTrack, SnowboardPawn, SnowboardPhysicsComponent>();
}
