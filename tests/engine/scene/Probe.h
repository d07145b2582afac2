/*
 * Gives the scene tests a component that records its callbacks and a fixture that registers it.
 * The overrides go through Note, which appends an entry and then runs the hook of the same name,
 * so a test can act in the middle of a callback. One static journal serves all probes and so shows
 * the order between objects as well.
 */
#pragma once

#include "support/EngineTest.h"

/// Writes every callback that it gets into one shared journal, as "NAME.Callback".
class Probe : public Component {
public:
    // These are the names that JSON content and calls by name use. The hooks are left out and can
    // be set from code only.
    static void Describe(TypeBuilder<Probe>& type) {
        type.Name("Test.Probe").Base<Component>();
        type.Field("number", &Probe::number).Field("partner", &Probe::partner).Field("objects", &Probe::objects);
        type.Method("Ping", &Probe::Ping).Method("SetNumber", &Probe::SetNumber);
    }

    // Leaves the journal empty, so the next check sees just what came after this call.
    static std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

    void OnCreate() override { Note("OnCreate"); }
    void OnActivate() override { Note("OnActivate"); }
    void OnBegin() override { Note("OnBegin"); }
    void PhysicsTick() override { Note("PhysicsTick"); }
    void Tick() override { Note("Tick"); }
    void LateTick() override { Note("LateTick"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnRemoved() override { Note("OnRemoved"); }
    void OnLevelLoaded() override { Note("OnLevelLoaded"); }
    void Ping() { Note("Ping"); }
    void SetNumber(int value) { number = value; }

    // The entry is written first, so it stays even if the hook throws. The hook comes last because
    // it may destroy this probe, and no member is used after it.
    void Note(const std::string& callback) {
        journal.push_back(Name() + "." + callback);
        if (const auto hook = hooks.find(callback); hook != hooks.end())
            hook->second();
    }

    static inline std::vector<std::string> journal;

    int number = 0;
    Handle<Probe> partner;
    std::vector<Handle<SceneObject>> objects;
    std::map<std::string, std::function<void()>> hooks; ///< run inside the callback of that name
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        RegisterTypes<Probe>();
        // The static journal outlives a test and would carry its entries into the next.
        Probe::journal.clear();
    }

    /// A probe that has begun, with nothing of that in the journal.
    Probe& Running(const std::string& name, SceneObject* parent = nullptr) {
        Probe& probe = Scenes::Create(name, parent).AddComponent<Probe>();
        // This frame runs for the whole scene, so earlier probes tick as well and their entries
        // are dropped too.
        Step();
        Probe::TakeJournal();
        return probe;
    }
};

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
