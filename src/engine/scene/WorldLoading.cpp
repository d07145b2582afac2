/*
 * Takes a scene change from request to switch. RequestScene has the JSON read and expanded, on
 * another thread or lazily; FinishPendingLoad polls for the result and, once activation is
 * allowed, calls SwitchScene. That builds the new objects asleep, destroys the old ones and wakes
 * the new. Only JSON is handled off the calling thread, never objects.
 */
#include <chrono>

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectBuilders.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/World.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Lets whoever asked for a background load show at least one frame of the loading screen.
constexpr int kBackgroundFrames = 2;
// Progress moves in steps: 0, then this while activation is held back, then 1.
constexpr float kProgressWhenPrepared = 0.9f;

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

std::string FileOf(const std::string& scene) {
    return "Scenes/" + scene + ".json";
}

} // namespace

// May run on another thread, so it is static, gets its own copy of the name and returns plain
// data.
World::PreparedScene World::PrepareScene(const std::string& name) {
    const Clock::time_point start = Clock::now();
    Json file = Resources::ReadJson("Scenes/" + name);
    Json description = AtPlace(FileOf(name), [&] { return ObjectBuilders::Expand(std::move(file)); });
    return {std::move(description), MillisecondsSince(start)};
}

std::shared_ptr<SceneLoad> World::RequestScene(std::string_view name, bool inBackground) {
    // Whoever polls the replaced request would otherwise wait for ever.
    if (m_pendingLoad)
        m_pendingLoad->status->done = true;
    // Replacing a background load blocks until its thread has finished, because its future came
    // from std::async.
    m_pendingLoad = PendingLoad{
        .name = std::string(name),
        .status = std::make_shared<SceneLoad>(),
        .prepared =
            std::async(inBackground ? std::launch::async : std::launch::deferred, PrepareScene, std::string(name)),
        .earliestFrame = Time::FrameCount() + (inBackground ? kBackgroundFrames : 0),
    };
    return m_pendingLoad->status;
}

bool World::IsReady(const PendingLoad& load) const {
    if (Time::FrameCount() < load.earliestFrame)
        return false;
    // A deferred load reports `deferred`, not `timeout`, and so counts as ready; get() then does
    // the work. In a repeatable run the thread's state is ignored and get() blocks, so the frame
    // of the switch does not depend on its speed.
    return Engine::IsRepeatable() || load.prepared.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void World::FinishPendingLoad() {
    if (!m_pendingLoad || !IsReady(*m_pendingLoad))
        return;
    m_pendingLoad->status->progress = kProgressWhenPrepared;
    // The load stays pending and is looked at again on the next call.
    if (!m_pendingLoad->status->allowActivation)
        return;

    // The new scene may ask for the next one while it wakes.
    PendingLoad load = std::move(*m_pendingLoad);
    m_pendingLoad.reset();
    // get() rethrows what the preparation threw, so it belongs inside the guard. The status is
    // completed below either way.
    Log::Guard([&] { SwitchScene(load.name, load.prepared.get()); });
    load.status->progress = 1.0f;
    load.status->done = true;
}

void World::SwitchScene(const std::string& name, const PreparedScene& scene) {
    const Clock::time_point start = Clock::now();

    // The whole new scene is read first, asleep, so that a broken one leaves the old one running.
    SceneObject& holder = AtPlace(FileOf(name), [&]() -> SceneObject& {
        if (!scene.description["components"].Entries().empty())
            throw ContentError("a scene has only children; put its components on one of them");
        return ObjectReader(scene.description, ObjectReader::Purpose::Scene).Finish(nullptr);
    });

    // The holder was never placed, so it is not among the roots that this goes through.
    DestroyAll(false);
    m_onSceneCleared();
    currentScene = name;
    Time::s_now.levelLoad = Time::s_now.scaled;

    std::vector<Handle<Component>> switched;
    // Emptying the holder's list first keeps the new roots from being destroyed with it.
    for (SceneObject* root : std::exchange(holder.m_children, {})) {
        root->Link(nullptr);
        root->UpdateActiveFlags(switched);
    }
    DestroyNow(holder);
    // Comes after every root is linked and flagged, so that a waking component finds the whole
    // scene in place.
    SceneObject::RefreshAll(switched);

    // Kept objects hear of the new level too. OnBegin follows only after this and the event.
    ForEachActiveComponent([](Component& component) { component.OnLevelLoaded(); });
    sceneLoaded.Raise(name);
    BeginNewComponents();
    Resources::UnloadUnused();
    // `start` was taken after the preparation ended, so no time counts twice, and time spent
    // waiting for activation is left out.
    lastLoadMilliseconds = scene.milliseconds + MillisecondsSince(start);
}
