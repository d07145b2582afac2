/*
 * Runs the tutorial's tasks without a level, on a rider status filled in by hand and calls that
 * take the place of the game's events. Begin makes a fresh task, the helpers send it the events of
 * a ride, a jump or a slide in order, and Progress and IsPassed tell the outcome. What the rider
 * does can stay pending until a landing or a score confirms it, and a bail clears it.
 */
#include "ingame/tutorial/TutorialTasks.h"

#include "scoring/tricks/SnowboardScoringTrick.h"
#include "support/EngineTest.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;

namespace {

class TutorialTasksTest : public EngineTest {
protected:
    static SnowboardScoringTrick Air() { return {eScoringTrickStartType::jump, false, eJumpSide::None}; }

    void Begin(TutorialState state) { m_task = TutorialTask::For(state); }

    void Ride(float seconds) {
        // The first update shows the task the present state before the clock moves, so the seconds
        // that follow belong to that state alone.
        m_task->Update(m_rider);
        m_rider.time += seconds;
        m_task->Update(m_rider);
    }

    void Bail() {
        m_task->OnBail();
        m_rider.isBailed = true;
        Ride(1.0f);
        m_rider.isBailed = false;
    }

    void Jump(float crouch) {
        m_rider.crouch = crouch;
        m_task->OnTrickStart(m_rider);
        Ride(1.0f);
        m_task->OnLanded(m_rider);
        // Too short to confirm the landing, so a Bail straight after can still void the jump.
        Ride(0.1f);
    }

    void Grab(eGrabType type) {
        SnowboardScoringTrick trick = Air();
        trick.StartGrab(SnowboardGrabTrick(type), 0.0f);
        m_task->OnTrickChange(trick, m_rider);
    }

    void Score() { m_task->OnTrick(Air(), m_rider); }

    /// It is scored a moment into the air that follows it.
    void Slide(float seconds) {
        SnowboardScoringTrick slide = Air();
        slide.StartGrind(SnowboardGrindTrick(eGrindType::FiftyFifty, eGrindSide::Frontside), 0.0f, 1.0f);
        m_task->OnTrickChange(slide, m_rider);
        Ride(seconds);
        // The grind ends here, with the rider in the air; the score follows CONSUME_TIME later.
        m_task->OnTrickUpdate(Air(), m_rider);
        Ride(SnowboardScoringTrick::CONSUME_TIME);
        m_task->OnTrick(slide, m_rider);
    }

    int Progress() const { return m_task->Progress().value; }

    std::unique_ptr<TutorialTask> m_task;
    RiderStatus m_rider;
};

TEST_F(TutorialTasksTest, TheTuckMustBeFastAndUnbroken) {
    Begin(TutorialState::Task1Navigate);
    // Just under the speed that counts, which lies between 16.5 and 16.7. At 16.7 the task takes
    // five seconds, so 2.5 give 50, and letting go or bailing starts the count again.
    m_rider = {.speed = 16.5f, .hasSpeedInput = true};
    Ride(6.0f);
    EXPECT_EQ(Progress(), 0);

    m_rider.speed = 16.7f;
    Ride(2.5f);
    EXPECT_EQ(Progress(), 50);
    m_rider.hasSpeedInput = false;
    Ride(0.5f);
    EXPECT_EQ(Progress(), 0);

    m_rider.hasSpeedInput = true;
    Ride(4.5f);
    Bail();
    Ride(4.5f);
    EXPECT_FALSE(m_task->IsPassed());
    Ride(0.5f);
    EXPECT_TRUE(m_task->IsPassed());
}

TEST_F(TutorialTasksTest, AJumpNeedsAFullCrouchAndALandingThatHolds) {
    Begin(TutorialState::Task2Jump);
    // A crouch of 0.8 is too shallow even with the landing held, and a full one is lost to the
    // bail; 0.95 is enough.
    Jump(0.8f);
    Ride(1.0f);
    Jump(1.0f);
    Bail();
    EXPECT_EQ(Progress(), 0);

    for (const int jumps : {1, 2}) {
        Jump(0.95f);
        Ride(0.15f);
        EXPECT_EQ(Progress(), jumps);
    }
    EXPECT_TRUE(m_task->IsPassed());
}

TEST_F(TutorialTasksTest, GrabsCountOnceEachAndOnlyWhenLanded) {
    Begin(TutorialState::Task4Grabs);
    for (int jump = 0; jump < 2; ++jump) {
        Grab(eGrabType::Indy);
        Score();
    }
    Grab(eGrabType::Method);
    Bail();
    Score();
    EXPECT_EQ(Progress(), 1);

    // Two different grabs in one jump count together, once Score lands them.
    Begin(TutorialState::Task4Grabs);
    Grab(eGrabType::Indy);
    Grab(eGrabType::Method);
    EXPECT_FALSE(m_task->IsPassed());
    Score();
    EXPECT_TRUE(m_task->IsPassed());
}

TEST_F(TutorialTasksTest, TheWaitForTheScoreDoesNotLengthenASlide) {
    Begin(TutorialState::Task6Slides);
    Slide(1.95f);
    EXPECT_FALSE(m_task->IsPassed());
    EXPECT_EQ(Progress(), 0);
    Slide(2.05f);
    EXPECT_TRUE(m_task->IsPassed());
}

TEST_F(TutorialTasksTest, OnlyAChicaneThatIsLandedPasses) {
    Begin(TutorialState::Task7SpecialTrick);
    m_task->OnSpecialTrick(eSpecialTrick::ninety_roll);
    Score();
    // The bail takes the pending chicane away, so the Score after it has nothing to confirm.
    m_task->OnSpecialTrick(eSpecialTrick::chicane);
    Bail();
    Score();
    EXPECT_FALSE(m_task->IsPassed());

    m_task->OnSpecialTrick(eSpecialTrick::chicane);
    Score();
    EXPECT_TRUE(m_task->IsPassed());
}

} // namespace
