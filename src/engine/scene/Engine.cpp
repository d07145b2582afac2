/*
 * Runs the game frame by frame in a fixed order: clocks, input, physics steps, ticks, animation,
 * late ticks, drawing if asked for, and last the removal of doomed components and the finishing of
 * a load. Systems take their turns in the order of making, components through the World's callback
 * lists.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Files.h"
#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/scene/World.h"

namespace {

/// Keeps a frame that ends exactly on a physics step from losing it to rounding.
constexpr double kStepTolerance = 1e-6;

std::string SettingsFile(const EngineOptions& options) {
    const std::string usersOwn = Files::DataFolder() + "/settings.json";
    return options.settingsFile.empty() && Files::Exists(usersOwn) ? usersOwn : options.settingsFile;
}

void DefineColorNames() {
    const Json colors = Resources::HasJson("Colors") ? Resources::ReadJson("Colors") : Json();
    for (const auto& [name, color] : colors.Entries())
        Color::DefineName(name, color.AsColor());
}

} // namespace

Engine::Engine(const EngineOptions& options) : m_repeatable(options.repeatable) {
    // The order matters: the settings file is looked for in the data folder, and the color names
    // are read from the content.
    Resources::SetFolders(options.contentFolders.empty() ? Resources::DefaultFolders() : options.contentFolders);
    Files::SetDataFolder(options.dataFolder);
    Settings::Load(SettingsFile(options));
    DefineColorNames();
    Preferences::Load(options.holdDataFolder, options.preferences);
    Localization::SetLanguage(Localization::kFallbackLanguage);
    Random::Shared() = Random(options.seed);
    Time::s_now = {};

    // Set only after the steps above: if one of them throws, no destructor runs, and Exists must
    // stay false.
    s_instance = this;
    m_world = std::make_unique<World>([this] { RunSystems(&System::OnSceneCleared); });
}

Engine::~Engine() {
    // Active components hear of the end before any object is destroyed, and the preferences are
    // saved after both, so that what the callbacks write is kept.
    m_shuttingDown = true;
    m_world->ForEachActiveComponent([](Component& component) { component.OnAppQuit(); });
    m_world->DestroyAll(true);
    Preferences::Save();

    m_world.reset();
    Resources::SetFolders({});
    while (!m_systems.empty()) {
        const std::unique_ptr<System> last = std::move(m_systems.back());
        m_systems.pop_back();
    }
    s_instance = nullptr;
}

System& Engine::Adopt(std::unique_ptr<System> system) {
    return *m_systems.emplace_back(std::move(system));
}

// A system made during a turn takes that same turn, as the size is read afresh on each pass.
void Engine::RunSystems(void (System::*turn)()) {
    // By index: a system's turn may bring another into being.
    for (std::size_t index = 0; index < m_systems.size(); ++index)
        Log::Guard([&] { (m_systems[index].get()->*turn)(); });
}

void Engine::Frame(float seconds, bool draw) {
    m_drawnFrame = draw;
    AdvanceClocks(seconds);
    RunSystems(&System::BeginFrame);
    RunSystems(&System::DispatchInput);
    RunPhysicsSteps();
    RunSystems(&System::BeforeTick);
    Run(Component::kTick);
    m_world->Tasks().ResumeAfterTick();
    RunSystems(&System::Animate);
    Run(Component::kLateTick);
    RunSystems(&System::AfterLateTick);
    if (draw)
        RunSystems(&System::Draw);
    m_world->Tasks().ResumeAtEndOfFrame();
    m_world->DestroyDoomed();
    m_world->FinishPendingLoad();
}

void Engine::AdvanceClocks(float seconds) {
    Time::Clocks& now = Time::s_now;
    ++now.frame;
    now.unscaledDelta = seconds;
    now.unscaled += seconds;
    if (Time::s_fake)
        Time::s_fake->real += seconds;
    // The cap comes before the scale and touches game time only, so a long stall cannot call for a
    // flood of physics steps.
    now.delta = std::min(seconds, Time::kMaxDelta) * now.scale;
    now.scaled += now.delta;
}

void Engine::RunPhysicsSteps() {
    Time::Clocks& now = Time::s_now;
    // Catches up with game time in whole steps: were the step 0.02, a frame of 0.05 would run two
    // and leave 0.01 for later. The scale is read before each step, so a callback that sets it to
    // 0 holds back the rest.
    while (now.scale > 0.0f && now.physics + Time::kPhysicsStep <= now.scaled + kStepTolerance) {
        m_world->BeginNewComponents();
        now.physics += Time::kPhysicsStep;
        now.inPhysicsStep = true;
        Run(Component::kPhysicsTick);
        RunSystems(&System::PhysicsStep);
        m_world->Tasks().ResumeAfterPhysicsStep();
        now.inPhysicsStep = false;
    }
}

// Depends on the order of the Callback enum, where the three ticks come before the debug
// callbacks.
void Engine::Run(Component::Callback callback) {
    World& world = World::Get();
    // Not while drawing: frames must play out the same whether or not they are drawn.
    if (callback <= Component::kLateTick)
        world.BeginNewComponents();
    world.Listeners(callback).Run();
}

bool Engine::HasListeners(Component::Callback callback) {
    return !World::Get().Listeners(callback).IsEmpty();
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(Instance().m_focused, focused) != focused)
        World::Get().ForEachActiveComponent([focused](Component& component) { component.OnAppFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(Instance().m_paused, paused) == paused)
        return;
    World::Get().ForEachActiveComponent([paused](Component& component) { component.OnAppPause(paused); });
    // Saved after the callbacks, so that what they write on pausing is kept.
    if (paused)
        Preferences::Save();
}

float Engine::LastLoadMilliseconds() {
    return World::Get().lastLoadMilliseconds;
}
