#pragma once

#include "engine/scene/Component.h"

/// The base of the test screens that are a few large buttons in the top left corner, and "Back".
class GridScreen : public Component {
public:
    static void Describe(TypeBuilder<GridScreen>& type) { type.Name("DevTools.GridScreen").Base<Component>(); }

    void OnDebugGui() final;
    void OnDeactivate() override;

protected:
    virtual void DrawControls() = 0;

    /// What `call` throws is logged, and the screen goes on.
    static void GridButton(int column, int row, std::string_view label, const std::function<void()>& call);
    static void InfoLabel(std::string_view text);

    /// For OnActivate: until the screen is deactivated, the event is logged as `line` followed by its argument.
    template <class... Argument>
    void LogEvent(Event<Argument...>& event, LogLevel level, std::string_view line) {
        event.Subscribe(this, [level, line](const auto&... argument) {
            Log::Write(level, (std::string(line) + ... + TextOf(argument)));
        });
        m_loggedEvents.push_back(&event);
    }

private:
    static std::string TextOf(const std::string& text) { return text; }
    static std::string TextOf(const Json& value) { return value.Dump(); }

    std::vector<EventBase*> m_loggedEvents; ///< all static
};
