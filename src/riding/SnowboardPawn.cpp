/*
 * Runs the rider's pawn: it gathers its components on activation, takes stance and looks from the
 * possessing player, and updates mode, stance and balance each tick. Physics steps smooth the
 * ground normal and publish the owner's velocities. The direction queries combine the current
 * mode, the stance and a slowly dragged travel direction that the tick maintains. Most queries
 * read the body or the physics component, so they need OnActivate to have run.
 */
#include "riding/SnowboardPawn.h"

#include "framework/players/TQController.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "riding/RiderAppearance.h"
#include "riding/SurfaceTags.h"
#include "riding/physics/SnowboardPhysicsComponent.h"

namespace TQ_SnowboardGame {

using enum eSnowboardPawnMode;

namespace {

constexpr float kRecentHalfpipeSeconds = 0.2f;
constexpr float kUpwardSpeed = 0.2f;    ///< m/s
constexpr float kTakeOffSeconds = 0.3f; ///< of an air in which a rider moving away is not drawn back to the ground
// About 26 degrees of tilt; anything flatter has no useful fall line.
constexpr float kFlatGroundCosine = 0.9f;

} // namespace

void SnowboardPawn::OnActivate() {
    TQPawn::OnActivate();
    SetPawnMode(InAir);
    m_body = GetComponent<RigidBody>();
    // PhysicsComponent() dereferences this pointer unchecked, so the object must carry such a
    // component.
    m_physicsComponent = GetComponent<SnowboardPhysicsComponent>();
    const std::vector<SnowboardPawnComponent*> components = GetObject().GetComponents<SnowboardPawnComponent>();
    m_allComponents.assign(components.begin(), components.end());
}

void SnowboardPawn::OnBegin() {
    // Starts the riding direction in the rider's natural stance, so GetLeadingVector and
    // GetIdealForward agree at first.
    reversedStance = m_stance == eStanceType::Goofy;
    StandAcrossSlope();
    // Read after the turn, because the turn changes what Right() points to.
    m_draggedVelocityVector = GetAlongSlope(GetTransform().Right());
}

void SnowboardPawn::PhysicsTick() {
    TQPawn::PhysicsTick();
    // Each physics step gives the old average and the new normal equal weight: (0, 1, 0) and (1,
    // 0, 0) give about (0.71, 0.71, 0).
    m_smoothedGroundNormal = Normalized(m_smoothedGroundNormal + GroundNormal);
    // Only the owner writes these; on other copies the fields are left as they are.
    if (IsOwner()) {
        replicatedAngularVelocity = Body().AngularVelocity();
        replicatedLinearVelocity = Body().Velocity();
    }
}

void SnowboardPawn::Tick() {
    TQPawn::Tick();
    // Pending changes come first, so the checks below work on the new mode and reaction.
    ApplyPendingMode();
    ApplyPendingReaction();
    CheckForGrabStart();
    CheckForGrabRelease();
    UpdateDraggedVelocityVector();
    // Stamped anew on each tick while the last ground hit is a halfpipe; OnHalfpipeRecently
    // measures from here.
    if (IsTagged(PreviousGroundHit.collider, SurfaceTag::kHalfpipe))
        m_lastTimeOnHalfpipe = Time::Now();
    // A recovering rider whose wheels have left the ground goes to the air mode instead of staying
    // bailed.
    if (recoveringFromBail && m_pawnMode == Bailed && !PhysicsComponent().IsWheelGrounded())
        SetPawnMode(InAir);
    CheckForHop();
    UpdateAirAndSpinTimes();
    UpdateStance();
    // The step is the frame time, so the smoothed centre follows a sudden shift at no more than
    // one unit a second.
    m_smoothedLocalCenterOfMass = MoveTowards(m_smoothedLocalCenterOfMass, Body().CenterOfMass(), Time::Delta());
    UpdateBalance();
}

void SnowboardPawn::OnPosess(TQController& newController) {
    // The base call comes first because RiderInfo looks the player up through the controller.
    TQPawn::OnPosess(newController);
    if (const SnowboardPlayerInfo* player = RiderInfo()) {
        m_stance = player->CurrentStance();
        Dress(*player);
    }
}

// Picks the look by game mode. The tutorial uses the database's fixed rider and ignores the
// player's choices. Quickplay replaces only the outfit with the profile's own; without a saved
// profile it falls back to the current outfit like other modes.
void SnowboardPawn::Dress(const SnowboardPlayerInfo& player) {
    auto* appearance = GetObject().GetComponentInChildren<RiderAppearance>();
    if (!appearance)
        return;

    const TQGame* game = WorldInfo()->ActiveGame();
    const eSnowboardGameMode gameMode = game ? game->GameMode() : eSnowboardGameMode::None;
    if (gameMode == eSnowboardGameMode::Tutorial) {
        const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
        appearance->Dress(database.TutorialCharacterID, database.TutorialOutfitIndex, database.TutorialBoardID);
        return;
    }
    const SnowboardPlayerProfile* profile = player.SavedProfile();
    const bool quickplay = gameMode == eSnowboardGameMode::Quickplay && profile;
    const int outfit = quickplay ? profile->characterOutfitQP : player.CurrentOutfit();
    appearance->Dress(player.CurrentCharacter(), outfit, player.CurrentBoard());
}

void SnowboardPawn::Suicide() {
    // The controller lets go before the object is destroyed, so it does not keep a pawn that is
    // going away.
    if (TQController* controller = Controller())
        controller->UnPosess();
    GetObject().Destroy();
}

SnowboardPhysicsComponent& SnowboardPawn::PhysicsComponent() const {
    return *m_physicsComponent;
}

SnowboardPawnComponent* SnowboardPawn::ComponentAt(std::size_t index) const {
    // The index is not checked and must be below the number of components.
    return m_allComponents[index];
}

const SnowboardPlayerInfo* SnowboardPawn::RiderInfo() const {
    const TQController* controller = Controller();
    // Gives null without a controller, without player info, or when the info is of another type.
    return controller ? dynamic_cast<SnowboardPlayerInfo*>(controller->PlayerInfo()) : nullptr;
}

void SnowboardPawn::BumpedWall(const Contact& contact) {
    Raise(&SnowboardPawnComponent::OnPawnBumpedWall, contact);
}

// A spawn point faces downhill; after this turn, so does the rider's chest.
void SnowboardPawn::StandAcrossSlope() {
    GetTransform().RotateLocal({0.0f, -90.0f, 0.0f});
}

void SnowboardPawn::UpdateDraggedVelocityVector() {
    // A zero vector has no direction to drag, so it is seeded from the facing.
    if (m_draggedVelocityVector == kZero)
        m_draggedVelocityVector = Normalized(GetForwardVector());
    // The pull grows with speed, so a fast rider turns the vector sooner. With scale 1, velocity
    // (0, 0, 10) and delta 0.02, (1, 0, 0) becomes about (0.98, 0, 0.20).
    const Vector3 pull = Body().Velocity() * Time::Delta() * m_velocityDragScale;
    m_draggedVelocityVector = Normalized(m_draggedVelocityVector + pull);
}

Vector3 SnowboardPawn::GetSlopeVector() const {
    // On level ground the cross products below shrink to zero, so the travel direction stands in.
    if (Dot(GroundNormal, kUp) > kFlatGroundCosine)
        return GetAlongSlope(m_draggedVelocityVector);
    // The double cross product lies along the slope and points uphill; the sign test turns it
    // down. A normal of (0.6, 0.8, 0) gives (-0.8, 0.6, 0), returned as (0.8, -0.6, 0).
    const Vector3 fallLine = Normalized(Cross(Cross(GroundNormal, kUp), GroundNormal));
    return Dot(fallLine, kDown) < 0.0f ? -fallLine : fallLine;
}

// Facing depends on the mode: a bailed rider slides along the right axis, an idle one uses the
// physics component's facing, and one in the air follows the velocity. Other modes follow the
// board's leading end.
Vector3 SnowboardPawn::GetForwardVector() const {
    switch (m_pawnMode) {
    case Bailed: return bailType == eBailType::SlideBackward ? -GetTransform().Right() : GetTransform().Right();
    case Idle: return PhysicsComponent().IdleFacing;
    case InAir: return Normalized(Body().Velocity());
    default: return GetLeadingVector();
    }
}

Vector3 SnowboardPawn::GetLeadingVector() const {
    return reversedStance ? -GetTransform().Forward() : GetTransform().Forward();
}

Vector3 SnowboardPawn::GetIdealForward() const {
    // Uses the player's chosen stance, whereas GetLeadingVector uses the current reversedStance;
    // they part when the rider travels the other way round.
    return m_stance == eStanceType::Goofy ? -GetTransform().Forward() : GetTransform().Forward();
}

Vector3 SnowboardPawn::GetMeshCenter() const {
    const auto* appearance = GetObject().GetComponentInChildren<RiderAppearance>();
    const std::optional<Vector3> center = appearance ? appearance->MeshCenter() : std::nullopt;
    // The pawn's position stands in when there is no appearance or it has no bounds to give.
    return center.value_or(GetTransform().Position());
}

Vector3 SnowboardPawn::GetSmoothedCenterOfMass() const {
    // Before OnActivate has found a body, the pawn's own position is used.
    return m_body ? GetTransform().PointToWorld(m_smoothedLocalCenterOfMass) : GetTransform().Position();
}

bool SnowboardPawn::OnHalfpipeRecently() const {
    // With a last contact at 10.0 s this is true at 10.1 s and false at 10.3 s.
    return Time::Now() - m_lastTimeOnHalfpipe < kRecentHalfpipeSeconds;
}

bool SnowboardPawn::MovingUpwards() const {
    return Body().Velocity().y > kUpwardSpeed;
}

bool SnowboardPawn::ShouldGround() const {
    // The time limit keeps a jump from being cancelled while the wheels are still near the ground.
    // After 0.1 s in the air with a speed of -2 the result is false even if a wheel touches; after
    // 0.4 s the wheels alone decide.
    const bool takingOff = PhysicsComponent().GetVelocityTowardsSurfaceNormal() < 0.0f && m_airTime < kTakeOffSeconds;
    return !takingOff && PhysicsComponent().IsWheelGrounded();
}

} // namespace TQ_SnowboardGame
