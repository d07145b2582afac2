/*
 * Exercises the small shared patterns: a state machine with callbacks, a singleton component, a
 * queue of fixed size, a shuffled list of indices and an array of buttons. Small types defined
 * here stand in for real users of them. The tests record what happens in a list or a counter and
 * compare it at the end, so that the order of calls is checked as well as their number.
 */
#include "common/TQButtonArray.h"
#include "common/TQFixedSizedQueue.h"
#include "common/TQRandomIndexArray.h"
#include "common/TQSingleton.h"
#include "common/TQStateMachine.h"
#include "engine/gui/GuiButton.h"
#include "support/EngineTest.h"

namespace {

using namespace TQPlugin::TQPattern;
using testing::ElementsAre;

using Patterns = EngineTest;

// The state "broken" is never added to the machine, so that there is one to report.
enum class eDoor { shut, open, broken };
EnumNames DescribeEnum(eDoor) {
    return NamesInOrder({"shut", "open", "broken"});
}

// Counts how often it is awakened, which must be once however it was found or made.
struct Service : TQSingleton<Service> {
    static void Describe(TypeBuilder<Service>& type) { type.Name("Test.Service").Base<Component>(); }
    void OnSingletonAwake() override { ++awakenings; }

    int awakenings = 0;
};

// Asks for the singleton in its own OnCreate, which runs before the Service listed after it on the
// same object has been created.
struct EarlyClient : Component {
    static void Describe(TypeBuilder<EarlyClient>& type) { type.Name("Test.EarlyClient").Base<Component>(); }
    void OnCreate() override { service = Service::Instance(); }

    Handle<Service> service;
};

TEST_F(Patterns, StateMachineLeavesBeforeItEntersAndReportsMissingStatesOnce) {
    TQStateMachine<eDoor> door;
    std::vector<std::string> steps;
    const auto note = [&](std::string step) {
        // The step's name is copied, but the state is read when the callback runs. A step thus
        // shows which state the machine was in at that moment.
        return [&, step] { steps.push_back(step + EnumToString(door.State())); };
    };
    door.AddState(eDoor::shut, {note("enter "), note("update "), note("leave ")});
    // Entering this state changes the state again at once, so one SetState runs inside another.
    door.AddState(eDoor::open, {[&] { door.SetState(eDoor::shut); }, nullptr, note("leave ")});

    // These two calls together yield one step, the entry. An update before the state is set does
    // not run its update callback.
    door.UpdateState();
    door.SetState(eDoor::shut);
    // The active time goes on while the game's time stands still.
    Time::SetScale(0.0f);
    RunFor(1.0f);
    EXPECT_NEAR(door.StateActiveTime(), 1.0f, 0.01f);
    door.SetState(eDoor::open);
    door.UpdateState();

    // The second step still reads "shut", as the old state is left before the new one is set.
    // "leave open" follows without an "enter open", because that callback only switches back to
    // shut.
    EXPECT_THAT(steps, ElementsAre("enter shut", "leave shut", "leave open", "enter shut", "update shut"));
    EXPECT_EQ(door.StateActiveTime(), 0.0f);
    // The machine was updated twice, but the state without callbacks is told once.
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing TQState for TQStateMachine state:broken"));
}

TEST_F(Patterns, SingletonIsMadeOnceOutlivesScenesAndTurnsAwayASecond) {
    const Handle<Service> first = Service::Instance();
    EXPECT_EQ(first->Name(), "Test.Service");

    WriteContent("Scenes/rival.json", R"({"children": [{"name": "Rival", "components": {"Service": {}}}]})");
    // The scene brings a second Service. The first must survive the load, and the newcomer must go
    // together with its object.
    LoadScene("rival");
    Step();
    EXPECT_EQ(Service::Instance(), first.Get());
    EXPECT_EQ(first->awakenings, 1);
    EXPECT_FALSE(Scenes::Find("Rival"));
}

TEST_F(Patterns, SingletonFoundBeforeItsOwnCreationStays) {
    RegisterTypes<Service, EarlyClient>();
    const Handle<SceneObject> object = &Make(R"({"components": {"EarlyClient": {}, "Service": {}}})");
    Step();
    // The handle is empty once its object is destroyed, as would happen if the Service were taken
    // for a second one at its own creation.
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<EarlyClient>()->service->awakenings, 1);
}

TEST_F(Patterns, QueueKeepsTheNewestAndIndicesComeRoundInOneOrder) {
    TQFixedSizedQueue<int> queue(3);
    // The queue holds three, so 4 pushes out 1 and 5 pushes out 2.
    for (const int number : {1, 2, 3, 4, 5})
        queue.Enqueue(number);
    EXPECT_THAT(queue, ElementsAre(3, 4, 5));

    TQRandomIndexArray indices(4);
    const auto lap = [&] {
        // The values in a braced list are evaluated from left to right, so the vector holds the
        // indices in the order they were given out.
        return std::vector{indices.GetNextIndex(), indices.GetNextIndex(), indices.GetNextIndex(),
                           indices.GetNextIndex()};
    };
    const std::vector<int> firstLap = lap();
    EXPECT_THAT(firstLap, testing::UnorderedElementsAre(0, 1, 2, 3));
    EXPECT_EQ(lap(), firstLap);
}

TEST_F(Patterns, ButtonArrayBindsTheFirstEight) {
    std::vector<GuiButton*> buttons;
    while (buttons.size() < 10)
        buttons.push_back(&Scenes::Create("Button").AddComponent<GuiButton>());
    std::vector<int> clicks;
    // This earlier listener must be silent later: with true as the second argument, the array
    // drops what was bound to a button before.
    buttons[0]->clicked.Subscribe(&m_owner, [&] { clicks.push_back(-1); });

    TQButtonArray array(buttons, true);
    array.OnButton = [&](int index) { clicks.push_back(index); };
    // The array binds the buttons 0 to 7, so a click on 8 records nothing.
    for (const int index : {0, 7, 8})
        buttons[index]->Click();
    EXPECT_THAT(clicks, ElementsAre(0, 7));
}

} // namespace
