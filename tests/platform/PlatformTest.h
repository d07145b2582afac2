#pragma once

#include "engine/core/Settings.h"
#include "platform/TQPlugins.h"
#include "platform/Types.h"
#include "support/EngineTest.h"

class PlatformTest : public EngineTest {
protected:
    static TQPlugin::TQPlugins& Hub() { return *TQPlugin::TQPlugins::Instance(); }

    /// Starts the services as the first scene does, with those changes to the plugin settings.
    void Boot(std::string_view plugins = "{}") {
        RegisterPlatformTypes();
        Settings::Set("plugins", Json::Parse(plugins));
        Scenes::Spawn("Prefabs/TQCore");
        Step();
    }

    /// From now on, `name` is added to `m_events` whenever the event is raised.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Subscribe(&m_owner, [this, name](auto&...) { m_events.push_back(name); });
    }
    std::vector<std::string> TakeEvents() { return std::exchange(m_events, {}); }

    std::vector<std::string> m_events;
};
