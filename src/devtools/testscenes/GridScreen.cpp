/*
 * Lays out a screen of fixed-size buttons and runs what a pressed one stands for. The derived
 * screen draws its controls first, then "Back" is added in the bottom right corner, and
 * deactivation drops the event subscriptions gathered by LogEvent.
 */
#include "devtools/testscenes/GridScreen.h"

#include "devtools/testscenes/TestScenes.h"
#include "engine/core/Screen.h"
#include "engine/gui/DebugGui.h"

namespace {

// In pixels.
constexpr Vector2 kButtonSize{200.0f, 100.0f};
// Shared by "Back" at the bottom right and by InfoLabel at the top right.
constexpr Vector2 kCornerSize{200.0f, 150.0f};
constexpr float kGap = 3.0f;

} // namespace

void GridScreen::OnDebugGui() {
    DrawControls();
    const Vector2 corner = Screen::Size() - kCornerSize;
    if (DebugGui::Button({corner.x, corner.y, kCornerSize.x, kCornerSize.y}, "Back"))
        TestScenes::OpenMenu();
}

void GridScreen::OnDeactivate() {
    // The list is emptied as it is taken, so a second deactivation unsubscribes nothing twice.
    for (EventBase* event : std::exchange(m_loggedEvents, {}))
        event->Unsubscribe(this);
}

void GridScreen::GridButton(int column, int row, std::string_view label, const std::function<void()>& call) {
    // Column 1, row 2 starts at (200, 200). The gap comes off the size, not the position, so that
    // button is 197 by 97 pixels.
    const Vector2 corner = Vector2(column, row) * kButtonSize;
    if (!DebugGui::Button({corner.x, corner.y, kButtonSize.x - kGap, kButtonSize.y - kGap}, label))
        return;
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("Error: {}", error.what());
    }
}

void GridScreen::InfoLabel(std::string_view text) {
    DebugGui::Label({Screen::Size().x - kCornerSize.x, 0.0f, kCornerSize.x, kCornerSize.y}, text);
}
