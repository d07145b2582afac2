#pragma once

#include <vector>

#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "framework/players/TQPawn.h"
#include "gamedata/GameEnums.h"
#include "riding/pawn/GrindBalance.h"
#include "riding/pawn/LandingRules.h"
#include "riding/pawn/PawnEnums.h"
#include "riding/tricks/SnowboardGrabTrick.h"
#include "riding/tricks/SnowboardGrindTrick.h"

namespace TQ_SnowboardGame {

class SnowboardPawnComponent;
class SnowboardPhysicsComponent;
class SnowboardPlayerInfo;

/// The rider. It holds the inputs and the riding state, runs the mode machine, and tells its SnowboardPawnComponents
/// what happens; the physics component moves the body, and the rest only react.
///
/// In its own space the board's nose is +z, and the origin is where the fully stretched leg ends: under the snow,
/// while the rider stands on it. A remote or replayed rider runs the same machine from its replicated fields.
class SnowboardPawn : public TQPawn {
public:
    static void Describe(TypeBuilder<SnowboardPawn>& type);

    void OnActivate() override;
    void OnBegin() override;
    void PhysicsTick() override;
    void Tick() override;
    void OnPosess(TQController& newController) override;
    void Suicide();

    RigidBody& Body() const { return *m_body; }
    SnowboardPhysicsComponent& PhysicsComponent() const;

    // Modes

    /// Takes effect in the next Tick; the last request before it wins.
    void SetPawnMode(eSnowboardPawnMode mode);
    eSnowboardPawnMode PawnMode() const { return m_pawnMode; }
    eSnowboardPawnMode PendingPawnMode() const { return m_pendingPawnMode; }
    bool IsModeChangePending() const { return m_pendingPawnMode != m_pawnMode; }

    /// Asks the game, through the controller, to fade out and place the rider. Ignored while that is under way.
    void RequestRespawn();
    /// To be called once the rider has been given a respawn point's pose. Stands it across the slope.
    void NotifyRespawn();
    /// The same for a placement that keeps the rider's rotation.
    void NotifyTutorialSpawn();
    /// Waits until the rider stands still.
    void ReactWinLose(eWinLoseReaction reaction);
    void BumpedWall(const Contact& contact);

    // Inputs

    void SetBrakeInput(float value) { m_brakeInput = value; }
    void SetSpeedInput(float value) { m_speedInput = value; }
    void SetSteeringInput(float value) { m_steeringInput = value; }
    void SetSpinFlipInput(Vector2 value) { m_spinFlipInput = value; }
    void SetBalanceInput(float value) { m_balanceInput = value; }

    /// 0..1, from the upper half of the raw axis. This and the speed input read 0 while a jump is prepared.
    float GetBrakeInput() const;
    float GetSpeedInput() const;
    bool HasSpeedInput() const { return GetSpeedInput() >= 0.1f; }
    float GetSteerInput() const;
    /// x spins and y flips; y reads 0 while flips are locked.
    Vector2 GetSpinFlipInput(bool ignoreFlipLocked) const;
    Vector2 GetNormalizedSpinFlipInput(bool ignoreFlipLocked) const;
    float GetBalanceInput() const { return Clamp(m_balanceInput, -1.0f, 1.0f); }
    float TimeSinceLastAxisOrGrabInput() const { return m_timeSinceLastSpinInput; }

    // Jumps and stance

    void PrepareJump() { preparingToJump = true; }
    void ReleaseJump();
    bool CanDoJump() const;
    /// A small jump that gets a standing or crawling rider moving.
    void HopForward();
    bool CanDoHop() const;
    void ResetHopTimer();
    float AirTime() const { return m_airTime; }

    eStanceType Stance() const { return m_stance; }
    void SwitchStance(eReorientDirection direction);
    bool IsMovingBackwards() const;
    bool IsReorientFinished() const;

    // What the rider's stats scale the physics by

    float GetSpeedMultiplier() const;
    float GetAirMultiplier() const;
    float GetSpinMultiplier() const;
    float GetBalanceMultiplier() const;
    float GetSpeedDifferenceFromMax() const;

    // Grabs: the player asks, the pawn starts, and the animation reports the hold and the end.

    void TryDoGrabTrick(SnowboardGrabTrick grab);
    void TryReleaseGrab();
    void OnGrabTrickEngaged();
    void OnGrabTrickFullyReleased();
    void ForceReleaseGrab();
    SnowboardGrabTrick DesiredGrabTrick() const { return m_desiredGrabTrick; }
    /// The one being reached for or held.
    SnowboardGrabTrick TargetGrabTrick() const { return m_targetGrabTrick; }
    /// The one being held.
    SnowboardGrabTrick CurrentGrabTrick() const { return m_currentGrabTrick; }
    bool GrabInProgress() const { return m_grabInProgress; }
    eGrabType ReplicatedDesiredGrabType() const { return m_replicatedDesiredGrabType; }

    // Slides: while a try lasts, the physics component engages any rail within reach.

    void StartTryGrind(eGrindDirection direction);
    void EndTryGrind();
    bool IsTryingToGrind() const { return m_currentGrindTrick.GrindType() != eGrindType::None; }
    void EjectFromGrind(eGrindEjectDirection direction);
    SnowboardGrindTrick CurrentGrindTrick() const { return m_currentGrindTrick; }
    void SetCurrentGrindTrick(SnowboardGrindTrick grind);
    eGrindType ReplicatedCurrentGrindTrick() const { return m_replicatedCurrentGrindTrick; }
    eGrindSide ReplicatedCurrentGrindSide() const { return m_replicatedCurrentGrindSide; }
    /// The lean on a rail, left negative; beyond 1 either way the rider falls off.
    float Balance() const { return m_balancePosition; }

    // Bails

    /// With None, the speed chooses the type.
    void Bail(eBailType type);
    bool IsLandingSideways() const;
    eBailType DetermineBailType() const;
    void OnStartRecoverFromBail();
    /// The animation calls this when the rider is up again.
    void OnFinishedRecoverFromBail();
    void OnRecoverFromBailInterrupted();
    const LandingRules& Landing() const { return m_landing; }

    // Geometry

    Vector3 GetAlongSlope(Vector3 v) const { return ProjectOnPlane(v, GroundNormal); }
    /// The fall line; on nearly flat ground, the way the rider looks.
    Vector3 GetSlopeVector() const;
    /// A unit vector that trails the velocity.
    Vector3 GetLookVector() const { return m_draggedVelocityVector; }
    Vector3 GetHopDirection() const { return GetAlongSlope(m_draggedVelocityVector); }
    Vector3 GetSmoothedGroundNormal() const { return m_smoothedGroundNormal; }
    Vector3 GetForwardVector() const;
    /// The end of the board that leads as the rider rides now, and the one that leads in the player's own stance.
    Vector3 GetLeadingVector() const;
    Vector3 GetIdealForward() const;
    Vector3 GetMeshCenter() const;
    Vector3 GetSmoothedCenterOfMass() const;
    bool OnHalfpipeRecently() const;
    bool MovingUpwards() const;
    bool OnSnow() const { return true; }
    bool ShouldGround() const;

    // Replicated state that the physics and the controllers change too

    Vector3 replicatedLinearVelocity;
    Vector3 replicatedAngularVelocity;
    bool FlipEnabled = false;
    bool reversedStance = false;  ///< the tail leads
    bool reorienting = false;     ///< the board is being turned to a new heading
    bool switchingStance = false; ///< and a stance switch began that turn
    bool preparingToJump = false;
    bool inAirFromJump = false; ///< also set for a hop
    bool inAirFromHopForward = false;
    bool inAirFromHalfpipe = false;
    bool inAirFromIdle = false;
    bool inAirFromGrind = false;
    eJumpSide jumpSide = eJumpSide::None;
    eBailType bailType = eBailType::None; ///< of the current or the last bail
    bool recoveringFromBail = false;

    bool JumpDisabled = false;
    ePawnRespawnState respawnState = ePawnRespawnState::None; ///< while Respawning, the rider may be out of bounds
    bool debugGrabs = false;
    bool debugGrinds = false;

    // What the physics component's probes found this frame and the frame before

    float GroundDistance = 0.0f; ///< along the leg, from its top; the largest float without ground
    Vector3 GroundNormal;        ///< zero without ground
    RayHit GroundHit;
    float PreviousGroundDistance = 0.0f;
    Vector3 PreviousGroundNormal;
    RayHit PreviousGroundHit;
    RayHit WorldGroundHit; ///< straight down from the middle of the body
    RayHit PreviousWorldGroundhit;
    Vector3 LastGroundedNormal;

private:
    static void DescribeTuning(TypeBuilder<SnowboardPawn>& type);
    static void DescribeReplication(TypeBuilder<SnowboardPawn>& type);

    /// Calls a hook on every component.
    template <class Hook, class... Arguments>
    void Raise(Hook hook, const Arguments&... arguments) {
        for (std::size_t index = 0; index < m_allComponents.size(); ++index) {
            if (auto* component = ComponentAt(index))
                std::invoke(hook, component, arguments...);
        }
    }
    SnowboardPawnComponent* ComponentAt(std::size_t index) const;
    const SnowboardPlayerInfo* RiderInfo() const;

    void Dress(const SnowboardPlayerInfo& player);
    void StandAcrossSlope();
    void UpdateDraggedVelocityVector();

    void ApplyPendingMode();
    void ApplyPendingReaction();
    void GuardAgainstFlapping();
    void OnModeChanged(eSnowboardPawnMode previous, eSnowboardPawnMode current);
    void BeginAir(eSnowboardPawnMode previous);
    void EndAir();

    bool FlipsUnlocked() const;
    void CheckForHop();
    void UpdateAirAndSpinTimes();
    void EvaluateJumpSide();
    void UpdateStance();

    void CheckForGrabStart();
    void CheckForGrabRelease();
    void DoReleaseGrab();
    void UpdateBalance();
    void OnLostGrindBalance();
    void OnLand();

    int m_stateChangeCountToRespawn = 15;
    float m_stateChangePeriodToRespawn = 1.5f; ///< s
    float m_stateChangeJumpDelay = 1.0f;       ///< s without jumping after a mode change
    float m_velocityDragScale = 1.0f;
    float m_hopDelay = 1.0f;           ///< s
    float m_hopForwardMinSpeed = 2.0f; ///< m/s below which the stick starts a hop
    float m_prepareJumpSteeringMultiplier = 0.2f;
    float m_backwardsThreshold = 0.1f; ///< m/s
    LandingRules m_landing;
    GrindBalance m_balance;

    Handle<RigidBody> m_body;
    Handle<SnowboardPhysicsComponent> m_physicsComponent;
    std::vector<Handle<SnowboardPawnComponent>> m_allComponents;

    eSnowboardPawnMode m_pawnMode = eSnowboardPawnMode::None;
    eSnowboardPawnMode m_pendingPawnMode = eSnowboardPawnMode::None;
    eWinLoseReaction m_winLoseReaction = eWinLoseReaction::None;
    eWinLoseReaction m_pendingWinLoseReaction = eWinLoseReaction::None;
    eStanceType m_stance = eStanceType::Regular;
    std::vector<float> m_modeRequestTimes; ///< of the requests that still count as recent
    TimerPtr m_jumpDelayTimer;
    TimerPtr m_hopTimer;
    TimerPtr m_respawnWait; ///< runs while a respawn is under way
    bool m_hopEnabled = false;

    float m_brakeInput = 1.0f;
    float m_speedInput = 0.0f;
    float m_steeringInput = 0.0f;
    Vector2 m_spinFlipInput;
    float m_balanceInput = 0.0f;
    float m_airTime = 0.0f;
    float m_timeSinceLastSpinInput = 0.0f;
    float m_lastTimeOnHalfpipe = std::numeric_limits<float>::lowest();

    Vector3 m_draggedVelocityVector;
    Vector3 m_smoothedGroundNormal;
    Vector3 m_smoothedLocalCenterOfMass;

    SnowboardGrabTrick m_desiredGrabTrick;
    SnowboardGrabTrick m_targetGrabTrick;
    SnowboardGrabTrick m_currentGrabTrick;
    bool m_grabInProgress = false; ///< from the start of a grab until its animation is over
    bool m_animationInGrab = false;
    SnowboardGrindTrick m_currentGrindTrick;
    float m_balancePosition = 0.0f;
    eGrabType m_replicatedDesiredGrabType = eGrabType::None;
    eGrindType m_replicatedCurrentGrindTrick = eGrindType::None;
    eGrindSide m_replicatedCurrentGrindSide = eGrindSide::None;
};

} // namespace TQ_SnowboardGame
