#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Preferences.h"
#include "engine/scene/Component.h"

class World;

/// A part of the engine that takes a turn in each frame. Engine::Get makes it on first use; it is destroyed after every
/// object, in the reverse order of making.
class System : public Object {
public:
    /// Before anything else: devices are read and finished requests answered.
    virtual void BeginFrame() {}
    /// After every system's BeginFrame: the interface reacts to the frame's input.
    virtual void DispatchInput() {}
    /// In each physics step, after the components' PhysicsTick.
    virtual void PhysicsStep() {}
    /// After the frame's physics steps, if any, and before the components' Tick.
    virtual void BeforeTick() {}
    /// Between the routines and LateTick.
    virtual void Animate() {}
    /// After LateTick, whether or not the frame is drawn.
    virtual void AfterLateTick() {}
    /// Only in frames that are drawn.
    virtual void Draw() {}
    /// Once the old scene's objects are gone, before the new ones are activated.
    virtual void OnSceneCleared() {}
};

struct EngineOptions {
    std::vector<std::string> contentFolders; ///< empty for those beside the program
    std::string dataFolder;                  ///< empty for the user's own
    std::string settingsFile;                ///< empty for settings.json in the data folder, if there is one
    bool holdDataFolder = false;             ///< as a game does: a second one on the same folder then saves nothing
    Preferences::Policy preferences;         ///< how the file of preferences in the data folder is kept
    std::uint64_t seed = 0;
    /// Background loads finish on a fixed frame, however long they take, so that a run can be repeated exactly.
    bool repeatable = true;
};

/// Owns the scene and the systems, and runs frames. One exists at a time.
class Engine {
public:
    /// Throws ContentError when the content or the settings cannot be used.
    explicit Engine(const EngineOptions& options);
    /// Sends OnAppQuit, destroys every object and saves the preferences.
    ~Engine();

    static bool Exists() { return s_instance != nullptr; }
    static Engine& Instance() { return *s_instance; }

    template <std::derived_from<System> T>
    static T& Get() {
        static Handle<T> system;
        if (!system)
            system = static_cast<T*>(&Instance().Adopt(std::make_unique<T>()));
        return *system.Get();
    }

    /// Runs one frame that lasted `seconds` of real time.
    void Frame(float seconds, bool draw = false);
    /// True for the whole of a frame that will be drawn.
    static bool IsDrawnFrame() { return Instance().m_drawnFrame; }

    /// Calls OnDebugGui or OnDrawDebug on the active components that have it.
    static void Run(Component::Callback callback);
    static bool HasListeners(Component::Callback callback);

    /// The main loop reports these; a change reaches the components inside the call.
    static void SetFocused(bool focused);
    static void SetPaused(bool paused);
    static bool IsFocused() { return Instance().m_focused; }

    /// Asks the main loop to end after this frame.
    static void Quit() { Instance().m_quitRequested = true; }
    static bool IsQuitRequested() { return Instance().m_quitRequested; }
    /// True from OnAppQuit on.
    static bool IsShuttingDown() { return !Exists() || Instance().m_shuttingDown; }
    static bool IsRepeatable() { return Instance().m_repeatable; }

    /// How long the last scene load took, in real time.
    static float LastLoadMilliseconds();

private:
    System& Adopt(std::unique_ptr<System> system);
    void RunSystems(void (System::*turn)());
    void AdvanceClocks(float seconds);
    void RunPhysicsSteps();

    static inline Engine* s_instance = nullptr;

    std::vector<std::unique_ptr<System>> m_systems;
    std::unique_ptr<World> m_world;
    bool m_repeatable = true;
    bool m_drawnFrame = false;
    bool m_focused = true;
    bool m_paused = false;
    bool m_quitRequested = false;
    bool m_shuttingDown = false;
};
