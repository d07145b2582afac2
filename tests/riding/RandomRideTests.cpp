// The whole game on its real courses, with a player who presses keys at random.

#include "app/Types.h"
#include "engine/core/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "framework/players/TQController.h"
#include "framework/players/TQPlayerState.h"
#include "riding/physics/SnowboardCollisionCuller.h"
#include "riding/physics/SnowboardPhysicsComponent.h"
#include "support/EngineTest.h"

namespace TQ_SnowboardGame {
namespace {

struct Ride {
    const char* scene;
    int framesPerSecond;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing parameter instead
// of the raw bytes.
void PrintTo(const Ride& ride, std::ostream* out) {
    *out << ride.scene << " at " << ride.framesPerSecond;
}

class RandomRideTest : public EngineTest, public testing::WithParamInterface<Ride> {
protected:
    /// A rider who stays this near one spot for this long, whatever is pressed, is stuck.
    static constexpr float kStuckMetres = 5.0f;
    static constexpr float kStuckSeconds = 25.0f;

    RandomRideTest() { RegisterAllTypes(); }

    void Frame() { Step(1, m_frameSeconds); }

    // The lock has to be seen on before it is awaited off, or a pawn found before the lock is set
    // would count as ready at once. A failed ASSERT leaves only this function, so the caller wraps
    // it in ASSERT_NO_FATAL_FAILURE.
    void StartRun() {
        InputFeed::ReleaseAll();
        LoadScene(GetParam().scene);
        ASSERT_TRUE(RunUntil([&] { return (m_pawn = Scenes::FindComponent<SnowboardPawn>()) != nullptr; }));
        ASSERT_TRUE(RunUntil([&] { return m_pawn->Controller()->IsInputLocked(); }));
        ASSERT_TRUE(RunUntil([&] { return !m_pawn->Controller()->IsInputLocked(); }, 60.0f));
        NoteProgress();
    }

    void PressKeysAtRandom() {
        constexpr struct {
            Key key;
            float secondsUp, secondsDown; // on average
        } kHabits[] = {{Key::Left, 1.5f, 0.5f}, {Key::Right, 1.5f, 0.5f}, {Key::Up, 2.0f, 1.5f},
                       {Key::Down, 6.0f, 0.5f}, {Key::Space, 2.0f, 0.5f}, {Key::J, 5.0f, 0.5f},
                       {Key::L, 5.0f, 0.5f},    {Key::K, 3.0f, 1.0f}};
        for (const auto& habit : kHabits) {
            bool& down = m_keysDown[habit.key];
            // The chance per frame is the frame time over the mean time, which keeps the habits
            // alike at any frame rate. At 60 frames per second a held Left has 1/60 / 0.5 = 1/30,
            // so it is let go after 30 frames, or 0.5 s, on average.
            down ^= m_random.Chance(m_frameSeconds / (down ? habit.secondsDown : habit.secondsUp));
            InputFeed::SetKey(habit.key, down);
        }
    }

    void NoteProgress() {
        m_lastSpot = m_pawn->GetTransform().Position();
        m_lastSpotTime = Time::Now();
    }

    void CheckRider() {
        const Vector3 position = m_pawn->GetTransform().Position();
        const std::string state = fmt::format("{} at {:.1f} {:.1f} {:.1f}", EnumToString(m_pawn->PawnMode()),
                                              position.x, position.y, position.z);
        ASSERT_TRUE(IsFinite(position) && IsFinite(m_pawn->GetTransform().Up())) << state;
        ASSERT_LT(Length(m_pawn->Body().Velocity()), 45.0f) << state;
        // The pawn puts itself back on the ground after falling through, so its position might not
        // show the fall. The culler's block, which lasts about 3 s after such a rescue, does.
        ASSERT_FALSE(SnowboardCollisionCuller::IsBlocked()) << "fell through the world, " << state;
        // The spot moves only when the rider gets more than 5 m from it, so circling within that
        // distance still runs the clock.
        if (Distance(position, m_lastSpot) > kStuckMetres)
            NoteProgress();
        ASSERT_LT(Time::Now() - m_lastSpotTime, kStuckSeconds) << "stuck, " << state;
    }

    bool CameraShowsRiderFromAboveTheSnow() const {
        const Camera& camera = *Camera::Main();
        const Vector3 onScreen = camera.WorldToViewportPoint(m_pawn->GetMeshCenter());
        const bool inView = onScreen.z > 0.0f && Rect{0.0f, 0.0f, 1.0f, 1.0f}.Contains(onScreen);
        // Terrain above the camera means that it has sunk into the snow.
        return inView && !Physics::Raycast({camera.GetTransform().Position(), kUp}, 100.0f, LayerMask::Of({"Terrain"}));
    }

    const float m_frameSeconds = 1.0f / GetParam().framesPerSecond;
    Handle<SnowboardPawn> m_pawn;

private:
    // Seeded with the frame rate, so each course has its own sequence of keys and repeats it on
    // every run.
    Random m_random{static_cast<std::uint64_t>(GetParam().framesPerSecond)};
    std::map<Key, bool> m_keysDown;
    Vector3 m_lastSpot;
    float m_lastSpotTime = 0.0f;
};

INSTANTIATE_TEST_SUITE_P(Riding, RandomRideTest,
                         testing::Values(Ride{"Level1", 60}, Ride{"Halfpipe2", 30}, Ride{"BigAir3", 144}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_P(RandomRideTest, TenMinutesNeverBreakTheRiderOrLoseThem) {
    const int frames = 600 * GetParam().framesPerSecond;
    int badViews = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The handle is empty before the first run. A finished run leads into another, so the 600
        // s hold as many runs as fit.
        if (!m_pawn || m_pawn->Controller()->PlayerState()->hasFinished) {
            ASSERT_NO_FATAL_FAILURE(StartRun());
        }
        PressKeysAtRandom();
        Frame();
        ASSERT_NO_FATAL_FAILURE(CheckRider());
        badViews += !CameraShowsRiderFromAboveTheSnow();
    }
    // Fewer than one frame in a thousand may fail: at 60 frames per second, at most 35 of 36000.
    EXPECT_LT(badViews, frames / 1000);
}

} // namespace
} // namespace TQ_SnowboardGame
