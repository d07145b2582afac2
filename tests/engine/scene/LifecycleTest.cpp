/*
 * Checks when components are called: the order within a frame, physics steps, waking and sleeping,
 * templates, and objects that are destroyed or throw in the middle of a callback. Most tests build
 * objects, play frames with Step and compare the shared Probe journal with an exact list, so they
 * empty the journal wherever a new phase begins. Hooks on a Probe let a test act from inside a
 * callback. Handles show whether an object still exists.
 */
#include "engine/scene/Probe.h"

namespace {

using Lifecycle = SceneTest;

// Leaves one mark after each of its two waits, which places routines in the order of the frame.
// The bare pointer holds because the probe is removed after the end-of-frame mark.
Routine NoteNextFrame(Probe* probe) {
    co_await Wait::NextFrame();
    probe->Note("Routine");
    co_await Wait::EndOfFrame();
    probe->Note("EndOfFrame");
}

// Writes bare names without an object in front, so the engine's own phases can be told from probe
// entries in the same journal.
struct NotingSystem : System {
    void BeginFrame() override { Probe::journal.push_back("Input"); }
    void PhysicsStep() override { Probe::journal.push_back("Simulation"); }
    void Animate() override { Probe::journal.push_back("Animation"); }
    void Draw() override { Probe::journal.push_back("Draw"); }
};

TEST_F(Lifecycle, AFrameRunsInThePromisedOrder) {
    // The result is not needed: asking for the system is enough to have it take part in the frame
    // below.
    Engine::Get<NotingSystem>();
    Probe& probe = Scenes::Create("A").AddComponent<Probe>();
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.OnCreate", "A.OnActivate"));

    probe.StartRoutine(NoteNextFrame(&probe));
    // Destroy waits for the end of the frame, so the object still gets its whole first frame and
    // is removed after EndOfFrame. DestroyNow does not wait.
    probe.GetObject().Destroy();
    // At fifty physics steps a second, 0.02 seconds is one step, so PhysicsTick and the simulation
    // appear once.
    m_engine->Frame(0.02f, true);
    EXPECT_THAT(Probe::TakeJournal(),
                ElementsAre("Input", "A.OnBegin", "A.PhysicsTick", "Simulation", "A.Tick", "A.Routine", "Animation",
                            "A.LateTick", "Draw", "A.EndOfFrame", "A.OnDeactivate", "A.OnRemoved"));
}

TEST_F(Lifecycle, PhysicsTakesFiftyStepsASecondAtAnyFrameRateAndNoneWhilePaused) {
    Probe& probe = Scenes::Create("A").AddComponent<Probe>();
    int steps = 0;
    // Inside PhysicsTick the delta must be the fixed step, whatever the length of the frame around
    // it.
    probe.hooks["PhysicsTick"] = [&] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::kPhysicsStep);
    };
    for (const int rate : {30, 60, 144}) {
        // Plays one second as that many equal frames. At 30 frames a second some frames must take
        // two physics steps to reach 50, and at 144 most take none.
        Step(rate, 1.0f / rate);
        EXPECT_EQ(std::exchange(steps, 0), 50) << rate;
    }

    Time::SetScale(0.0f);
    Probe::TakeJournal();
    // With the time scale at zero the frame still ticks but takes no physics step. The scaled
    // delta is 0 while the unscaled one keeps the full second.
    Step(1, 1.0f);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.Tick", "A.LateTick"));
    EXPECT_EQ(Time::Delta(), 0.0f);
    EXPECT_EQ(Time::UnscaledDelta(), 1.0f);
}

TEST_F(Lifecycle, AnInactiveObjectWakesWhenFirstActivatedAndBeginsOnlyOnce) {
    // A is held back by its inactive parent alone; B's probe is disabled as well.
    SceneObject& parent = Make(R"({"name": "P", "active": false, "children": [
        {"name": "A", "components": {"Probe": {}}}, {"name": "B", "components": {"Probe": {"enabled": false}}}]})");
    Step();
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    parent.SetActive(true);
    // OnCreate needs an active object, and OnActivate needs an enabled component too, so B is
    // created without being activated.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.OnCreate", "A.OnActivate", "B.OnCreate"));
    // A frame of no length gives Tick and LateTick but no physics step, which keeps PhysicsTick
    // out of the list below.
    Step(1, 0.0f);
    parent.SetActive(false);
    parent.SetActive(true);
    Step(1, 0.0f);
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.OnBegin", "A.Tick", "A.LateTick", "A.OnDeactivate", "A.OnActivate",
                                                  "A.Tick", "A.LateTick"));
}

TEST_F(Lifecycle, APartOfASceneMarkedAsATemplateStaysInertAndItsCloneLives) {
    Probe::TakeJournal();
    SceneObject& holder = Make(R"({"name": "P", "children": [
        {"name": "T", "template": true, "children": [{"name": "A", "components": {"Probe": {}}}]}]})");
    Step();
    const SceneObject& stock = *holder.Find("T");
    EXPECT_TRUE(stock.IsTemplate());
    // The mark stands on T alone but counts for what lies below it.
    EXPECT_TRUE(stock.Find("A")->IsTemplate());
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());

    // The copy of a template is an ordinary object, so under an active parent it wakes before
    // Clone returns.
    const SceneObject& copy = stock.Clone(&holder);
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_TRUE(copy.Find("A")->IsActiveInHierarchy());
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("A.OnCreate", "A.OnActivate"));
}

TEST_F(Lifecycle, ATemplateInsideAClonedObjectStaysInertInTheCopy) {
    SceneObject& holder = Make(R"({"name": "P", "children": [
        {"name": "T", "template": true, "children": [{"name": "A", "components": {"Probe": {}}}]}]})");
    Probe::TakeJournal();

    // Here the template lies below the object that is cloned, and so it keeps its mark. Cloning
    // the template itself, as in the test before, drops it.
    const SceneObject& copy = holder.Clone();
    Step();
    EXPECT_TRUE(copy.Find("T")->IsTemplate());
    EXPECT_FALSE(copy.Find("T/A")->IsActiveInHierarchy());
    EXPECT_THAT(Probe::TakeJournal(), IsEmpty());
}

TEST_F(Lifecycle, SearchesForComponentsPassOverTemplatesInTheSceneButWorkInsideThem) {
    SceneObject& holder = Make(R"({"name": "P", "children": [
        {"name": "T", "template": true, "children": [{"name": "A", "components": {"Probe": {}}}]}]})");
    // Carries the Probe on the marked root itself, so the searches through the whole scene have a
    // template of their own to pass over.
    Make(R"({"name": "R", "template": true, "components": {"Probe": {}}})");

    EXPECT_EQ(holder.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_THAT(holder.GetComponentsInChildren<Probe>(), IsEmpty());
    EXPECT_EQ(Scenes::FindComponent<Probe>(), nullptr);
    EXPECT_THAT(Scenes::FindComponents<Probe>(), IsEmpty());

    // A search that starts at the template does look inside. Code that holds a template can
    // therefore still read its parts.
    const SceneObject& stock = *holder.Find("T");
    EXPECT_NE(stock.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_THAT(stock.GetComponentsInChildren<Probe>(), testing::SizeIs(1));
}

TEST_F(Lifecycle, HandlesGoStaleAndStayStaleWhenTheSlotIsReused) {
    Probe& probe = Running("A");
    const Handle<Probe> handle = &probe;
    const Handle<SceneObject> child = &Scenes::Create("Child", &probe.GetObject());

    probe.GetObject().Destroy();
    // The object lives until the frame ends, and its handle with it.
    EXPECT_TRUE(handle);
    Step();
    // New probes may take over the freed slots. A handle that remembered nothing but its slot
    // would then come back to life and point to a newcomer.
    for (int index = 0; index < 10; ++index)
        Running("Newcomer");
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    EXPECT_THROW(handle->Ping(), std::logic_error);
}

TEST_F(Lifecycle, AnythingMayBeDestroyedFromInsideAnyCallback) {
    for (const std::string callback :
         {"OnActivate", "PhysicsTick", "Tick", "LateTick", "Ping", "OnDeactivate", "OnRemoved"}) {
        SCOPED_TRACE(callback);
        Probe& parent = Running("Parent");
        Probe& first = Running("First", &parent.GetObject());
        const Handle<Probe> second = &Running("Second", &parent.GetObject());
        // Destroys the probe that is being called, then its parent, which takes Second along. The
        // hook is set after Running, so OnActivate fires it only when the object is activated
        // again.
        first.hooks[callback] = [&] {
            first.DestroyNow();
            parent.GetObject().DestroyNow();
            first.number = 1; // its memory must last to the end of the call
        };

        const Handle<SceneObject> object = &first.GetObject();
        // Between them these five calls reach all the callbacks listed above, and the check for a
        // live object skips those that come after its end. With "Tick" the first call destroys it;
        // with "OnRemoved" nothing happens until the last, where DestroyNow is called again from
        // inside itself.
        for (const auto& provoke : std::vector<std::function<void()>>{
                 [&] { Step(1, 0.02f); }, [&] { object->Send("Ping"); }, [&] { object->SetActive(false); },
                 [&] { object->SetActive(true); }, [&] { object->DestroyNow(); }}) {
            if (object)
                provoke();
        }
        EXPECT_FALSE(second);
        // Running empties the journal at the start of a pass, so the counts cover this pass alone.
        // Nested destruction must not report a removal twice.
        EXPECT_EQ(std::ranges::count(Probe::journal, "First.OnRemoved"), 1);
        EXPECT_EQ(std::ranges::count(Probe::journal, "Second.OnRemoved"), 1);
        EXPECT_THAT(Scenes::Roots(), IsEmpty());
    }
}

TEST_F(Lifecycle, AChildGivenToADestroyedObjectGoesWithIt) {
    Probe& probe = Running("Parent");
    Handle<SceneObject> child;
    probe.hooks["Tick"] = [&] {
        probe.GetObject().DestroyNow();
        // The parent is already destroyed but its memory lasts to the end of its own Tick, so it
        // can still be handed a child. That child must not be left over as an orphan.
        child = &Scenes::Create("Child", &probe.GetObject());
    };
    Step();
    EXPECT_FALSE(child);
}

TEST_F(Lifecycle, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    Running("A").hooks["Tick"] = [] { throw std::runtime_error("boom"); };
    Scenes::Create("B").AddComponent<Probe>();
    Step(1, 0.0f);
    // The throw ends A's Tick and nothing more: B still ticks and A still gets its LateTick. Other
    // entries are allowed, so the match is not exact.
    EXPECT_THAT(Probe::journal, testing::IsSupersetOf({"B.Tick", "A.LateTick"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Probe on \"A\": boom"));
}

TEST_F(Lifecycle, CallsByNameReachDisabledComponentsAndSkipMissingMethods) {
    Probe& parent = Running("A");
    Probe& child = Running("B", &parent.GetObject());
    child.SetEnabled(false);

    // Broadcast also reaches the children, and a disabled component is no obstacle. The unknown
    // method on the next line is passed over without an error, as the single error expected below
    // shows.
    parent.GetObject().Broadcast("SetNumber", 7);
    parent.GetObject().Send("NoSuchMethod");
    EXPECT_EQ(parent.number, 7);
    EXPECT_EQ(child.number, 7);

    // An argument of the wrong type is logged with the type that was wanted, and nothing is thrown
    // at the caller.
    parent.GetObject().Send("SetNumber", "seven");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("takes int")));
}

TEST_F(Lifecycle, APrivateOverrideWithoutADescriptionStillTicks) {
    // Has no Describe and is not registered, and its override is private. Ticking must rest on the
    // virtual function alone.
    class Quiet : public Component {
        void Tick() override { Probe::journal.push_back("Quiet"); }
    };
    Scenes::Create("A").AddComponent<Quiet>();
    Step();
    EXPECT_THAT(Probe::journal, ElementsAre("Quiet"));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndFollowsTheNewParent) {
    // The child stands (0, 0, -4) away from the parent. Undoing the turn of 90 degrees gives (4,
    // 0, 0), and halving it for the scale of 2 gives the local position (2, 0, 0).
    SceneObject& parent = Make(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Make(R"({"position": [10, 0, -4]})");
    child.SetParent(&parent);
    EXPECT_THAT(child.GetTransform().LocalPosition(), IsNear(Vector3(2, 0, 0), 1e-4f));
    EXPECT_THAT(child.GetTransform().Forward(), IsNear(kForward, 1e-4f));
    EXPECT_THAT(child.GetTransform().Scale(), IsNear(kOne, 1e-4f));

    // The child's local values do not change when the parent moves, yet its version must, or
    // whoever compares versions would miss the move.
    const std::uint32_t version = child.GetTransform().Version();
    parent.GetTransform().SetPosition(kUp);
    EXPECT_NE(child.GetTransform().Version(), version);
    EXPECT_THAT(child.GetTransform().Position(), IsNear(Vector3(0, 1, -4), 1e-4f));

    // The child is already below the parent, so this would close a circle. It is refused with an
    // error.
    parent.SetParent(&child);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot become a child")));
}

} // namespace
