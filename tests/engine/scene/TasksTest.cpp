/*
 * Checks work that is spread over frames: routines, delayed and repeating calls, and tweens. The
 * small routines at the top leave their progress in a probe's number or report a failure if they
 * get too far. The tests move time with Step, RunFor and the time scale, then look at how far the
 * work came and what ended it.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Tween.h"

namespace {

using Tasks = SceneTest;

Routine CountAfter(Probe* probe, float seconds) {
    co_await Wait::Seconds(seconds);
    ++probe->number;
}

// The number tells how far it got: 10 before the first wait, 11 and 12 after the scaled seconds,
// -1 after the unscaled one. The unnamed parameter is kept in the coroutine's frame, so its use
// count shows when that frame is freed.
Routine CountTwice(Probe* probe, std::shared_ptr<int> /*held*/) {
    probe->number = 10;
    co_await CountAfter(probe, 1.0f);
    co_await CountAfter(probe, 1.0f);
    co_await Wait::UnscaledSeconds(1.0f);
    probe->number = -1;
}

// Destroying the owner does not cut the running step short: it goes on to the next co_await and is
// not resumed from there.
Routine DestroyOwner(Probe* probe) {
    co_await Wait::NextFrame();
    probe->GetObject().DestroyNow();
    probe->Note("Finished the step");
    co_await Wait::NextFrame();
    ADD_FAILURE() << "resumed after its owner died";
}

Routine Fail() {
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

Routine AwaitFailure() {
    co_await Fail();
    ADD_FAILURE() << "went on after a failure";
}

TEST_F(Tasks, ARoutineRunsToItsFirstWaitAndKeepsToItsClock) {
    Probe& probe = Running("A");
    const TaskId task = probe.StartRoutine(CountTwice(&probe, nullptr));
    EXPECT_EQ(probe.number, 10);
    // A plain Step is a sixtieth of a second, so 59 of them fall just short of the first wait.
    Step(59);
    EXPECT_EQ(probe.number, 10);
    Step();
    EXPECT_EQ(probe.number, 11);

    Time::SetScale(0.0f);
    RunFor(5.0f);
    EXPECT_EQ(probe.number, 11);
    Time::SetScale(1.0f);
    // Ends the second scaled wait. The unscaled one must then run out although the scale is back
    // at zero.
    RunFor(1.0f);
    Time::SetScale(0.0f);
    RunFor(1.0f);
    EXPECT_EQ(probe.number, -1);
    EXPECT_FALSE(Component::IsRunning(task));
}

TEST_F(Tasks, DeactivationStopsRoutinesButNotDelayedCalls) {
    Probe& probe = Running("A");
    const auto held = std::make_shared<int>();
    probe.StartRoutine(CountTwice(&probe, held));
    probe.CallAfter(0.5f, "Ping");
    probe.GetObject().SetActive(false);
    RunFor(2.0f);
    EXPECT_EQ(probe.number, 10);
    // Just the test's own pointer is left, so the stopped routine has let go of what it held.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_THAT(Probe::journal, ElementsAre("A.OnDeactivate", "A.Ping"));
}

TEST_F(Tasks, EverythingDiesWithItsOwnerEvenFromInside) {
    Probe& probe = Running("A");
    probe.StartRoutine(DestroyOwner(&probe));
    // The call is due at once and the tween is under way, but neither may report anything, because
    // the routine destroys their owner first.
    probe.CallAfter(0.0f, [] { ADD_FAILURE() << "delayed call"; });
    Tween{}.Start(probe, [](float) { ADD_FAILURE() << "tween"; });
    Step(3);
    EXPECT_EQ(Probe::journal.back(), "A.Finished the step");
}

TEST_F(Tasks, AFailureEndsTheWholeRoutine) {
    Running("A").StartRoutine(AwaitFailure());
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(Tasks, CallsRepeatWithoutDriftAndCancelByName) {
    Probe& probe = Running("A");
    probe.hooks["Ping"] = [&] { ++probe.number; };
    probe.CallRepeating(0.5f, 0.11f, "Ping");
    // The calls fall at 0.5 + n * 0.11 seconds, the last at 11.5 with n = 100, which makes 101.
    // Counting each interval from the frame of the last call would stretch it to seven frames and
    // give about 95.
    RunFor(11.55f);
    EXPECT_EQ(probe.number, 101);

    probe.CallAfter(1.0f, "SetNumber");
    probe.CancelCalls("Ping");
    EXPECT_FALSE(probe.IsCallPending("Ping"));
    EXPECT_TRUE(probe.IsCallPending("SetNumber"));
}

TEST_F(Tasks, ATweenEndsExactlyOnItsTargetAndReplacesTheLastOne) {
    SceneObject& object = Scenes::Create("A");
    int completions = 0;
    const Tween slide{.seconds = 0.35f, .ease = Ease::Spring, .onComplete = [&] { ++completions; }};
    slide.MoveLocal(object, {100, 0, 0});
    Step(5);
    // Takes the place of the unfinished first slide, whose onComplete must not run. The comparison
    // below has no tolerance, so x has to be back at exactly 0.
    slide.MoveLocal(object, {0, 3, 0});
    RunFor(1.0f);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(completions, 1);
}

} // namespace
