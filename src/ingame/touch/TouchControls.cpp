/*
 * Finds the stick and the buttons in the HUD's scene and moves, mirrors, fades and lights them. A
 * TouchControl gathers its drawn children and its glows once, on construction, and later calls act
 * on those lists. Places are kept as offsets from the authored one, so zero means untouched.
 */
#include "ingame/touch/TouchControls.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "ingame/hud/HUDParts.h"

namespace TQ_SnowboardGame::UI {

TouchControl::TouchControl(const SceneObject& screen, std::string_view path)
    : m_control(&HUDParts::Part<GuiControl>(screen, path)) {
    for (const SceneObject* child : m_control->GetObject().Children()) {
        // Children without a GuiElement are passed over, and so do not follow the control.
        if (GuiElement* element = child->GetComponent<GuiElement>())
            (child->Name().ends_with("GLOW") ? m_glows : m_parts).emplace_back(element);
    }
    SetOffset({});
    HideGlows();
}

GuiControl& TouchControl::Control() const {
    return *m_control;
}

Vector2 TouchControl::Offset() const {
    return m_control->offset;
}

void TouchControl::SetOffset(Vector2 offset) const {
    // Set first, because CenterPoint below takes in the new offset.
    m_control->offset = offset;
    // Its children are authored about its middle.
    for (const auto* children : {&m_parts, &m_glows}) {
        for (GuiElement* child : *children)
            child->offset = m_control->CenterPoint();
    }
}

Vector2 TouchControl::OffsetFor(Vector2 screen) const {
    // Taking out the current offset makes the result independent of where the control stands now.
    // A middle at x 100 with offset 20 was authored at 80, so a finger at 130 gives 50.
    const Vector2 authored = m_control->CenterPoint() - Offset();
    return GuiFrame::Of(m_control->GetObject()).ToLocal(Gui::ScreenToWorld(screen)) - authored;
}

void TouchControl::SetMirrored(bool mirrored) const {
    m_control->GetTransform().SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void TouchControl::SetOpacity(float opacity) const {
    m_control->tint = kWhite.WithAlpha(opacity);
    for (GuiElement* part : m_parts)
        part->tint = m_control->tint;
}

void TouchControl::ShowGlow(std::string_view name) const {
    HUDParts::Child(m_control->GetObject(), name).SetActive(true);
}

void TouchControl::HideGlows() const {
    for (const GuiElement* glow : m_glows)
        glow->GetObject().SetActive(false);
}

TouchControls TouchControls::Find(const SceneObject& screen) {
    const SceneObject& stick = HUDParts::Child(screen, "GAMEPLAY/STICK");
    const SceneObject& buttons = HUDParts::Child(screen, "GAMEPLAY/BUTTONS");
    // The buttons stand in the order of ButtonInput, since Button() uses the enum's value as the
    // index.
    return {.stickBase = {stick, "BACKGROUND_IMAGE"},
            .knob = {stick, "STICK_IMAGE"},
            .buttons = {{{buttons, "GRAB_BUTTON"},
                         {buttons, "GRIND_BUTTON"},
                         {buttons, "KICK_BUTTON"},
                         {buttons, "OLLIE_BUTTON"}}}};
}

void TouchControls::PlaceStick(Vector2 offset) const {
    stickBase.SetOffset(offset);
    knob.SetOffset(offset);
}

} // namespace TQ_SnowboardGame::UI
