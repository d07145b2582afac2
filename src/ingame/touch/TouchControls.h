#pragma once

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Shapes.h"

class GuiControl;
class GuiElement;
class SceneObject;

namespace TQ_SnowboardGame::UI {

/// Grab is the rear hand's grab, and kick the front hand's.
enum class ButtonInput { GrabButton, GrindButton, KickButton, OllieButton, NotActive };
inline constexpr std::array kTrickButtons = {ButtonInput::GrabButton, ButtonInput::GrindButton, ButtonInput::KickButton,
                                             ButtonInput::OllieButton};

/// One movable control. Its object sits at the screen's origin and its sprite holds the place, so that mirroring the
/// object takes it to the other side.
class TouchControl {
public:
    TouchControl() = default;
    /// Throws ContentError when the screen has no control at that path.
    TouchControl(const SceneObject& screen, std::string_view path);

    GuiControl& Control() const;
    /// From its authored place, in its own units. Its label and glows go along.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset) const;
    /// The offset that puts its middle at that screen position.
    Vector2 OffsetFor(Vector2 screen) const;
    void SetMirrored(bool mirrored) const;
    /// Of all but its glows.
    void SetOpacity(float opacity) const;
    void ShowGlow(std::string_view name) const;
    void HideGlows() const;

private:
    Handle<GuiControl> m_control;
    std::vector<Handle<GuiElement>> m_parts; ///< what is drawn on it
    std::vector<Handle<GuiElement>> m_glows;
};

/// The stick and the trick buttons of the HUD's screen, which the HUD reads and the layout editor moves.
struct TouchControls {
    static TouchControls Find(const SceneObject& screen);

    const TouchControl& Button(ButtonInput button) const { return buttons.at(static_cast<std::size_t>(button)); }
    /// The base, with the knob in its middle.
    void PlaceStick(Vector2 offset) const;

    template <class Visit>
    void ForEach(Visit visit) const {
        visit(stickBase);
        visit(knob);
        for (const TouchControl& button : buttons)
            visit(button);
    }

    TouchControl stickBase;
    TouchControl knob;
    std::array<TouchControl, kTrickButtons.size()> buttons;
};

} // namespace TQ_SnowboardGame::UI
