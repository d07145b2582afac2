#pragma once

#include <array>

#include "riding/controllers/SnowboardController.h"
#include "riding/input/InputTypes.h"

namespace TQ_SnowboardGame {

/// The local player's controller. It turns the pad or the keys into the rider's inputs, and a quick double flick of
/// the stick to one side into a stance switch.
class SnowboardPlayerController : public SnowboardController {
public:
    static constexpr Vector2 ControllerDeadzone{0.2f, 0.2f};
    // Powers: above 1 gives finer control near the middle, below 1 a quicker response.
    static constexpr float ControllerSteeringCurve = 2.0f;
    static constexpr float ControllerBrakeCurve = 1.0f;
    static constexpr float ControllerSpeedCurve = 1.0f;
    static constexpr float ControllerSpinFlipCurve = 0.7f;
    static constexpr float ControllerBalanceCurve = 0.7f;

    static void Describe(TypeBuilder<SnowboardPlayerController>& type);

    void OnCreate() override;
    void UpdateInput() override;
    void LateTick() override;

    /// Steering units a second, at the player's sensitivity.
    float StickSteeringInterpolationRate() const;

private:
    /// One side of the stick.
    struct Flick {
        eReorientDirection direction;
        bool wasPushed = false;
        TimerPtr window; ///< runs while a second flick would count
    };

    bool AcceptsInput() const;
    float Steering(float stickX);
    void ReadTrickButtons();
    void SwitchStanceOnDoubleFlick(Flick& side, Flick& otherSide);
    Routine WaitBeforeNextSwitch();

    float stickInterpolationRate = 6.0f;
    float doubleTabTime = 0.2f; ///< s

    float interpolatedSteeringValue = 0.0f;
    bool canSwitchStance = true;
    /// As last read. A button let go during a pause is thus released after it, and the one that closes the menu is not.
    std::array<bool, static_cast<int>(LegacyInput::eKey::Qty)> m_wasHeld{};
    Flick m_left{eReorientDirection::Left};
    Flick m_right{eReorientDirection::Right};
};

} // namespace TQ_SnowboardGame
