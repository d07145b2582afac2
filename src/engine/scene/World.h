#pragma once

#include <array>
#include <future>
#include <map>

#include "engine/scene/CallbackList.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

/// Owns every scene object and decides when each lives and dies. Internal to this folder: others go through Scenes,
/// SceneObject and Engine.
class World {
public:
    /// `onSceneCleared` is called in a scene load, between the old objects and the new.
    explicit World(std::function<void()> onSceneCleared);
    ~World();

    static World& Get() { return *s_instance; }

    /// The object is in no hierarchy and asleep; Place puts it into the scene.
    SceneObject& NewObject(std::string name);
    /// Links the object under `parent`, or among the roots, and wakes what is active in it.
    void Place(SceneObject& object, SceneObject* parent);
    std::vector<SceneObject*>& Roots() { return m_roots; }
    /// Null when there is no such file. Throws ContentError when it is broken.
    SceneObject* Template(std::string_view path);

    void OnActivated(Component& component);
    void OnDeactivated(Component& component);
    void BeginNewComponents();
    CallbackList& Listeners(Component::Callback callback) { return m_listeners[callback]; }
    void ForEachActiveComponent(const std::function<void(Component&)>& visit);
    Scheduler& Tasks() { return m_scheduler; }

    void DestroyLater(Object& objectOrComponent) { m_doomed.emplace_back(&objectOrComponent); }
    /// Handles go empty at once. The memory lasts until the end of the frame, since the victim may be running.
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyDoomed();
    void DestroyAll(bool includeKept);

    std::shared_ptr<SceneLoad> RequestScene(std::string_view name, bool inBackground);
    void FinishPendingLoad();
    bool IsLoading() const { return m_pendingLoad.has_value(); }

    std::string currentScene;
    float lastLoadMilliseconds = 0.0f;
    Event<const std::string&> sceneLoaded;

private:
    struct PreparedScene {
        Json description;
        float milliseconds = 0.0f;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<SceneLoad> status;
        std::future<PreparedScene> prepared;
        int earliestFrame = 0;
    };

    static PreparedScene PrepareScene(const std::string& name);
    bool IsReady(const PendingLoad& load) const;
    void SwitchScene(const std::string& name, const PreparedScene& scene);
    static void WindDown(Component& component);
    void Bury(SceneObject& object);

    static inline World* s_instance = nullptr;

    std::vector<std::unique_ptr<SceneObject>> m_objects;
    std::vector<SceneObject*> m_roots;
    std::map<std::string, Handle<SceneObject>, std::less<>> m_templates;
    std::array<CallbackList, Component::kCallbackCount> m_listeners;
    std::vector<Handle<Component>> m_toBegin;
    std::vector<Handle<Object>> m_doomed;
    std::vector<std::unique_ptr<Object>> m_buried;
    Scheduler m_scheduler;
    std::optional<PendingLoad> m_pendingLoad;
    std::function<void()> m_onSceneCleared;
};
