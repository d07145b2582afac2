/*
 * Checks timers and events of the gameplay framework. The TimerTest cases tick a TQTimer by hand
 * and need no engine, while the others attach TQFrameworkBehaviour components to objects and play
 * frames. Much of it is about callbacks that change the very list or objects being worked through.
 */
#include "framework/session/TQFrameworkBehaviour.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_GameplayFramework;
using testing::ElementsAre;

class BehaviourTest : public EngineTest {};

TEST(TimerTest, FiresOnTheTickAfterTheTimeIsUp) {
    struct Case {
        float length;
        bool countsUp;
        int loops;
        std::vector<int> firesOn;
    };
    // A tick is half a second. A length of 1 is used up after two ticks and fires on the third,
    // and two loops repeat that on 6 and 9. With no length, a timer that counts down fires on the
    // first tick and one that counts up does not fire.
    const Case cases[] = {
        {0.0f, false, 0, {1}},    {1.0f, false, 2, {3, 6, 9}}, {1.0f, false, TQTimer::kForever, {3, 6, 9, 12}},
        {2.0f, true, 1, {5, 10}}, {0.0f, true, 0, {}},
    };
    for (const Case& each : cases) {
        // Declared outside the loop because the timer's callback captures it to note the tick it
        // fires on.
        int tick = 0;
        std::vector<int> fired;
        TQTimer timer(
            each.length, [&] { fired.push_back(tick); }, each.countsUp, each.loops);
        for (tick = 1; tick <= 12; ++tick)
            timer.ManualTick(0.5);
        EXPECT_EQ(fired, each.firesOn);
    }
}

TEST(TimerTest, PauseKeepsTheTimeAndResetRewindsIt) {
    TQTimer timer(2.0f, nullptr);
    timer.Tick(0.5);
    timer.Pause();
    // The nine seconds fall into the pause and do not count: 2 - 0.5 - 0.5 leaves 1.
    timer.Tick(9.0);
    timer.Start();
    timer.Tick(0.5);
    EXPECT_EQ(timer.TimeRemaining(), 1.0);

    timer.Stop();
    // Reset also sets a stopped timer going again, with its full length.
    timer.Reset();
    EXPECT_TRUE(timer.IsActive());
    EXPECT_EQ(timer.TimeRemaining(), 2.0);
}

TEST_F(BehaviourTest, ActionsMayChangeTheListThatIsTickingThem) {
    auto& owner = Scenes::Create("Owner").AddComponent<TQFrameworkBehaviour>();
    std::string order;
    TimerPtr first;
    // The first timer removes itself and adds another while the list is being ticked. One Step
    // must still give "abc": b is not skipped, and c gets its turn in the same frame.
    first = owner.SetTimer(0.0f, [&] {
        order += "a";
        owner.RemoveTimer(std::exchange(first, nullptr));
        owner.SetTimer(0.0f, [&] { order += "c"; });
    });
    owner.SetTimer(0.0f, [&] { order += "b"; });
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(BehaviourTest, AutomaticTimersRunOnGameTimeWithoutAnOwner) {
    int fired = 0;
    // The returned pointer is not kept, so the timer has to stay alive by itself. Ticking it by
    // hand has no effect, as the count of 0 below shows.
    TQTimer::StartAutomatic(0.1f, [&] { ++fired; })->ManualTick(5.0);
    Time::SetScale(0.0f);
    RunFor(1.0f);
    EXPECT_EQ(fired, 0);
    Time::SetScale(1.0f);
    RunFor(1.0f);
    EXPECT_EQ(fired, 1);
}

// Passes the event on to whatever the test puts into action. That must be set before the event
// arrives, since calling an empty std::function throws.
struct Receiver : Component {
    static void Describe(TypeBuilder<Receiver>& type) {
        type.Name("Receiver").Base<Component>().Method("OnGameEnd", &Receiver::OnGameEnd);
    }
    void OnGameEnd() { action(); }

    std::function<void()> action;
};

TEST_F(BehaviourTest, AnEventReachesEachObjectOnceWhateverItsReceiversDo) {
    std::vector<std::string> heard;
    const auto add = [&](const char* name, int behaviours, std::function<void()> then) -> SceneObject& {
        SceneObject& object = Scenes::Create(name);
        for (int count = 0; count < behaviours; ++count)
            object.AddComponent<TQFrameworkBehaviour>();
        // The name and the reaction are captured by value because the lambda outlives this call.
        object.AddComponent<Receiver>().action = [&heard, name, then] {
            heard.push_back(name);
            then();
        };
        return object;
    };
    // Two behaviours on one object must still bring the event once. It also disables the last
    // object's behaviour while the event is on its way, and that object is to hear it all the
    // same.
    add("twice listed", 2, [] { Scenes::Find("disabled")->GetComponent<TQFrameworkBehaviour>()->SetEnabled(false); });
    add("failing", 1, [] { throw std::runtime_error("broken"); });
    // Without a TQFrameworkBehaviour the object is not reached, although it has a matching
    // receiver.
    add("unlisted", 0, [] {});
    add("disabled", 1, [] {});

    TQFrameworkBehaviour::FrameworkEvent("OnGameEnd");
    EXPECT_THAT(heard, ElementsAre("twice listed", "failing", "disabled"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

} // namespace
