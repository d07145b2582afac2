/*
 * Puts a rider on a hill and plays the part of the keyboard for the pawn. SetOff spawns the rider,
 * points it along the slope and lets it settle. After that, each simulated frame copies the stick
 * into the pawn's inputs and advances the engine one step. Ride, RideUntil and Fly are loops
 * around that single frame, so tests steer by changing m_stick, not the pawn's inputs, which the
 * next frame overwrites.
 */
#include "RiderTest.h"

#include "app/Types.h"
#include "framework/session/TQWorldInfo.h"
#include "riding/RiderAppearance.h"

namespace TQ_SnowboardGame {

RiderTest::RiderTest() {
    RegisterAllTypes();
    // The world complains once that there is no game to start, and then lets the rider be.
    TQWorldInfo::Instance();
    Step();
    TakeErrors();
    m_controller = &Scenes::Create("Controller").AddComponent<TQController>();
}

void RiderTest::Spawn(Vector3 position, float heading) {
    if (m_pawn)
        m_pawn->Suicide();
    m_stick = {};
    m_steering = 0.0f;

    // The log has to be on the rider before that is first active.
    SceneObject& holder = Scenes::Create("Riders");
    holder.SetActive(false);
    SceneObject& rider = Scenes::Spawn(m_animated ? "Prefabs/SnowboardRider" : "Prefabs/SnowboardPawn", &holder);
    rider.GetTransform().SetPose(position, AngleAxis(heading, kUp));
    m_log = &rider.AddComponent<PawnEventLog>();
    holder.SetActive(true);
    m_pawn = rider.GetComponent<SnowboardPawn>();
    m_controller->Posess(*m_pawn);
    if (m_animated)
        rider.GetComponentInChildren<RiderAppearance>()->Dress("DB_CHARACTER_FRED", 0, "snowboard_01");
}

void RiderTest::SetOff(const TestHill& hill, float speed, float heading) {
    const Vector3 level = AngleAxis(heading, kUp) * kForward;
    // The slope passes through the origin, so a point on it is also a direction along it. For 13
    // degrees and heading 0 this gives (0, -0.225, 0.974).
    const Vector3 direction = Normalized(hill.PointAt(level.x, level.z));
    Spawn(kZero, heading);
    Frame();
    Pawn().GetTransform().SetRotation(LookRotation(direction));
    Pawn().Body().SetVelocity(direction * speed);
    Ride(0.7f);
    ASSERT_EQ(Mode(), OnGround);
    Events().clear();
}

void RiderTest::Frame() {
    constexpr float kSteeringRate = 6.0f;
    // Steering moves by at most 6 per second, so full lock takes a sixth of a second, while the
    // other inputs follow the stick at once.
    m_steering = MoveTowards(m_steering, m_stick.x, kSteeringRate * m_frameSeconds);
    Pawn().SetSteeringInput(m_steering);
    Pawn().SetSpeedInput(m_stick.y);
    Pawn().SetBrakeInput(-m_stick.y);
    Pawn().SetSpinFlipInput(m_stick);
    Pawn().SetBalanceInput(m_stick.x);
    Step(1, m_frameSeconds);
}

void RiderTest::Ride(float seconds, const std::function<void()>& eachFrame) {
    for (int frames = RoundToInt(seconds / m_frameSeconds); frames > 0; --frames) {
        Frame();
        if (eachFrame)
            eachFrame();
    }
}

bool RiderTest::RideUntil(const std::function<bool()>& done, float limitSeconds) {
    for (float time = 0.0f; time < limitSeconds; time += m_frameSeconds) {
        // Tested before the first frame, so a condition that already holds costs no time.
        if (done())
            return true;
        Frame();
    }
    return false;
}

bool RiderTest::RideUntil(eSnowboardPawnMode mode, float limitSeconds) {
    return RideUntil([&] { return Mode() == mode; }, limitSeconds);
}

void RiderTest::Ollie() {
    Pawn().PrepareJump();
    Ride(0.5f);
    Pawn().ReleaseJump();
}

RiderTest::Flight RiderTest::Fly(const std::function<void(const Flight&)>& steer) {
    Flight flight;
    EXPECT_TRUE(RideUntil(InAir));
    while (Mode() == InAir && flight.seconds < 20.0f) {
        if (steer)
            steer(flight);
        Frame();
        flight.seconds += m_frameSeconds;
        // Summed up from rad/s, so turns do not wrap: a full flip adds 360 degrees.
        flight.turned += Pawn().Body().AngularVelocity() * m_frameSeconds * kRadToDeg;
        flight.topHeight = std::max(flight.topHeight, Position().y);
    }
    m_stick = {};
    return flight;
}

} // namespace TQ_SnowboardGame
