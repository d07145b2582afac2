/*
 * Draws the debug window once a frame and links presses to widget calls made between passes. A
 * call lists its widget for the next pass and collects a press recorded in an earlier one.
 */
#include "host/sdk/library/DebugWindow.h"

#include "host/sdk/library/Sdk.h"

namespace PelluxCore {

void DebugWindow::Show() {
    if (!m_isShown) {
        m_isShown = true;
        m_sdk.host.ShowDebugWindow([this] { return Draw(); });
    }
}

bool DebugWindow::List(Widget widget) {
    if (!m_isShown) {
        return false;
    }
    // Presses are kept by label without the marker, so one is still found after the marker has
    // changed. Reading it removes it, so it is reported once.
    const bool wasPressed = m_pressed.erase(widget.label) > 0;
    m_widgets.push_back(std::move(widget));
    return wasPressed;
}

void DebugWindow::Text(const std::string& label) {
    List({label, "", false});
}

bool DebugWindow::Button(const std::string& label) {
    return List({label, "", true});
}

bool DebugWindow::CollapsingHeader(const std::string& label) {
    const bool wasPressed = List({label, m_openHeaders.contains(label) ? "- " : "+ ", true});
    if (wasPressed && m_openHeaders.erase(label) == 0) {
        m_openHeaders.insert(label);
    }
    return m_openHeaders.contains(label);
}

bool DebugWindow::Checkbox(const std::string& label, bool isActive) {
    // A press flips the value: an active box that was pressed gives false, an unpressed one stays
    // true. With the window closed the value comes back unchanged.
    return List({label, isActive ? "[x] " : "[ ] ", true}) != isActive;
}

bool DebugWindow::Draw() {
    SdkHost& host = m_sdk.host;
    host.DebugLabel("Configuration: " + m_sdk.config.version);
    host.DebugLabel(m_sdk.ads.IsReady() ? "Ads: ready" : "Ads: not ready");
    for (const auto& [path, json] : m_diagnostics) {
        host.DebugLabel(path + ": " + json);
    }
    for (const Widget& widget : m_widgets) {
        if (!widget.canBePressed) {
            host.DebugLabel(widget.label);
        } else if (host.DebugButton(widget.marker + widget.label)) {
            m_pressed.insert(widget.label);
        }
    }
    // Emptied before the event goes out, so that widgets listed in answer to it are kept for the
    // next pass.
    m_widgets.clear();

    m_isShown = !host.DebugButton("Close");
    m_sdk.Emit(Event::DEBUG_RenderDebug);
    return m_isShown;
}

} // namespace PelluxCore
