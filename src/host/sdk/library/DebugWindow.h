#pragma once

#include "host/sdk/library/Config.h"

#include <set>

namespace PelluxCore {

class Sdk;

/// The library's own debug window: its state, the diagnostics added to it, and the game's widgets.
///
/// The game hears of a drawing pass only afterwards, through its event queue. So a widget call lists
/// the widget for the next pass and answers with what happened to it in the last.
class DebugWindow {
public:
    explicit DebugWindow(Sdk& sdk) : m_sdk(sdk) {}

    void Show();
    bool IsShown() const { return m_isShown; }
    void SetDiagnostics(const std::string& path, const std::string& json) { m_diagnostics[path] = json; }

    void Text(const std::string& label);
    bool Button(const std::string& label);
    bool CollapsingHeader(const std::string& label);
    bool Checkbox(const std::string& label, bool isActive);

private:
    struct Widget {
        std::string label;
        std::string marker; ///< drawn before the label
        bool canBePressed = false;
    };

    /// Returns whether it was pressed in the last pass.
    bool List(Widget widget);
    bool Draw();

    Sdk& m_sdk;
    bool m_isShown = false;
    TextMap m_diagnostics;
    std::vector<Widget> m_widgets;
    std::set<std::string> m_pressed;
    std::set<std::string> m_openHeaders;
};

} // namespace PelluxCore
