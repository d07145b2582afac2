#pragma once

#include "framework/players/TQController.h"
#include "riding/SnowboardPawn.h"

namespace TQ_SnowboardGame {

/// Collects what the pad and the touch controls ask for during a frame, and hands it to the pawn in the late update.
/// Of several values for one input, the strongest wins. Nothing carries over to the next frame.
class SnowboardController : public TQController {
public:
    static void Describe(TypeBuilder<SnowboardController>& type);

    /// Diagonals count as up or down.
    static eGrabDirection GetGrabDirection(float x, float y);
    static eGrindDirection GetGrindDirection(float x, float y);

    void OnBegin() override;
    void LateTick() override;

    /// A locked rider brakes, and lets go of whatever was held.
    void LockInput() override;
    /// The rider pushes off, except in the tutorial.
    void UnlockInput() override;
    /// Lets go of the jump, the grind try and both grabs.
    virtual void OnPauseGame() { ReleaseEverything(); }

    SnowboardPawn* Pawn() const { return dynamic_cast<SnowboardPawn*>(TQController::Pawn()); }
    /// As of the last late update.
    Vector3 PawnPosition() const { return pawnPosition; }
    Quaternion PawnRotation() const { return pawnRotation; }

    void SetPawnSteeringInput(float value) { KeepStrongest(m_inputs.steering, value); }
    void SetPawnBrakeInput(float value) { KeepStrongest(m_inputs.brake, value); }
    void SetPawnSpeedInput(float value) { KeepStrongest(m_inputs.speed, value); }
    void SetPawnBalanceInput(float value) { KeepStrongest(m_inputs.balance, value); }
    void SetPawnSpinFlipInput(Vector2 value) { KeepStrongest(m_inputs.spinFlip, value); }
    /// These two choose which grab or slide a button starts.
    void SetPawnHorizontalTrickInput(float value) { KeepStrongest(m_inputs.trick.x, value); }
    void SetPawnVerticalTrickInput(float value) { KeepStrongest(m_inputs.trick.y, value); }

    void TriggerPawnPrepareJump();
    void TriggerPawnReleaseJump();

    // Without a direction, a trick waits for the late update and takes the trick stick's. One hand grabs at a time.
    void TriggerPawnFrontGrab() { m_queuedGrab = eGrabHand::Front; }
    void TriggerPawnRearGrab() { m_queuedGrab = eGrabHand::Rear; }
    void TriggerPawnFrontGrab(eGrabDirection direction) { Grab(eGrabHand::Front, direction); }
    void TriggerPawnRearGrab(eGrabDirection direction) { Grab(eGrabHand::Rear, direction); }
    void TriggerReleasePawnFrontGrab() { ReleaseGrab(eGrabHand::Front); }
    void TriggerReleasePawnRearGrab() { ReleaseGrab(eGrabHand::Rear); }

    void TriggerPawnStartTryGrind() { m_isGrindQueued = true; }
    void TriggerPawnStartTryGrind(eGrindDirection direction);
    /// The try goes on a little longer, so that a tap just before a rail still catches it.
    void TriggerPawnEndTryGrind();
    void DoPawnEndTryGrind();

    void TriggerPawnKill();
    void TriggerPawnRespawn();

protected:
    float HorizontalTrickInput() const { return m_inputs.trick.x; }

private:
    struct Inputs {
        float steering = 0.0f;
        float brake = 0.0f;
        float speed = 0.0f;
        float balance = 0.0f;
        Vector2 spinFlip;
        Vector2 trick;
    };

    template <class Value>
    static void KeepStrongest(Value& kept, Value offered) {
        if (glm::length(offered) > glm::length(kept))
            kept = offered;
    }

    void Grab(eGrabHand hand, eGrabDirection direction);
    void ReleaseGrab(eGrabHand hand);
    void ReleaseEverything();
    void StartQueuedTricks();

    float tryGrindPersist = 0.5f; ///< s

    Inputs m_inputs;
    eGrabHand m_queuedGrab = eGrabHand::None;
    eGrabHand m_grabbingHand = eGrabHand::None;
    bool m_isGrindQueued = false;
    TimerPtr tryGrindClearTimer;
    Vector3 pawnPosition;
    Quaternion pawnRotation = kIdentity;
};

} // namespace TQ_SnowboardGame
