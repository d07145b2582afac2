#pragma once

#include "TestHill.h"
#include "framework/players/TQController.h"
#include "riding/physics/SnowboardPhysicsComponent.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {

inline void PrintTo(eSnowboardPawnMode mode, std::ostream* out) {
    *out << EnumToString(mode);
}

/// Writes down the pawn's events, in order.
class PawnEventLog : public SnowboardPawnComponent {
public:
    void OnPawnReactWinLose(eWinLoseReaction reaction) override { Add("React " + EnumToString(reaction)); }
    void OnPawnRespawn() override { Add("Respawn"); }
    void OnPawnBumpedWall(const Contact&) override { Add("Bump"); }
    void OnPawnModeChanged(eSnowboardPawnMode, eSnowboardPawnMode mode) override { Add(EnumToString(mode)); }
    void OnStartGrind(SnowboardGrindTrick grind) override { Add("StartGrind " + EnumToString(grind.GrindType())); }
    void OnEndGrind(SnowboardGrindTrick grind) override { Add("EndGrind " + EnumToString(grind.GrindType())); }
    void OnPawnDoJump() override { Add("Jump"); }
    void OnPawnDoGrabTrick(SnowboardGrabTrick grab) override { Add("Reach " + EnumToString(grab.Type())); }
    void OnPawnGrabTrickEngaged(SnowboardGrabTrick grab) override { Add("Hold " + EnumToString(grab.Type())); }
    void OnPawnGrabTrickReleased(SnowboardGrabTrick grab) override { Add("Release " + EnumToString(grab.Type())); }
    void OnPawnLeaveGround() override { Add("LeaveGround"); }
    void OnPawnBail() override { Add("Bail"); }
    void OnPawnLand() override { Add("Land"); }
    void OnPawnLostGrindBalance() override { Add("LostBalance"); }
    void OnPawnEjectFromGrind(eGrindEjectDirection) override { Add("Eject"); }

    std::vector<std::string> events;

private:
    void Add(std::string event) { events.push_back(std::move(event)); }
};

/// The game's own rider, at middle stats, on a TestHill.
class RiderTest : public EngineTest {
protected:
    using enum eSnowboardPawnMode;

    struct Flight {
        float seconds = 0.0f;
        Vector3 turned; ///< degrees about the world's axes
        float topHeight = std::numeric_limits<float>::lowest();
    };

    RiderTest();

    /// Replaces the rider with one dropped at that place, as the game spawns it.
    void Spawn(Vector3 position, float heading = 0.0f);
    /// Spawns a rider and sends it off along the slope, `heading` degrees right of the fall line.
    void SetOff(const TestHill& hill, float speed, float heading = 0.0f);

    /// One frame, in which m_stick reaches the pawn as keys would bring it there.
    void Frame();
    void Ride(float seconds, const std::function<void()>& eachFrame = {});
    [[nodiscard]] bool RideUntil(const std::function<bool()>& done, float limitSeconds = 20.0f);
    [[nodiscard]] bool RideUntil(eSnowboardPawnMode mode, float limitSeconds = 20.0f);
    /// Crouches fully, then jumps.
    void Ollie();
    /// From the next take-off to the landing. `steer` is called each frame of the air.
    Flight Fly(const std::function<void(const Flight&)>& steer = {});

    SnowboardPawn& Pawn() const { return *m_pawn; }
    eSnowboardPawnMode Mode() const { return m_pawn->PawnMode(); }
    Vector3 Position() const { return m_pawn->GetTransform().Position(); }
    Vector3 Velocity() const { return m_pawn->Body().Velocity(); }
    float Speed() const { return Length(Velocity()); }
    std::vector<std::string>& Events() const { return m_log->events; }
    bool Heard(std::string_view event) const { return std::ranges::count(Events(), event) > 0; }

    float m_frameSeconds = kFrame;
    bool m_animated = false; ///< spawn the dressed rider, whose animation holds grabs and ends bails
    Vector2 m_stick;         ///< x is right, y is forwards
    Handle<TQController> m_controller;

private:
    Handle<SnowboardPawn> m_pawn;
    Handle<PawnEventLog> m_log;
    float m_steering = 0.0f;
};

} // namespace TQ_SnowboardGame
