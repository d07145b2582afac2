#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

enum class eButtonState { Normal, Hover, None };

/// The parts of a control that its extension works on. A control may have two looks, the children "HOVER" and "NORMAL"
/// (inside "BTN_STATE" if there is one), each with a label; the shared widgets have one label, "LABEL", instead.
struct ButtonLooks {
    static ButtonLooks Of(const SceneObject& control);

    /// On every label that there is.
    void SetText(std::string_view text) const;
    void SetKey(const std::string& key) const;
    /// Hides the other look and all below it.
    void Show(eButtonState state) const;

    SceneObject* hover = nullptr;
    SceneObject* normal = nullptr;
    SceneObject* label = nullptr;
};

/// A touch area that a template gives in place of a control's own.
struct TouchArea {
    static void Describe(TypeBuilder<TouchArea>& type);

    void ApplyTo(const SceneObject& control) const;

    bool useChildBLCollider = false; ///< only a UIChildCollider below it takes presses
    Handle<SceneObject> bottomLeft;
    Vector2 size;
};

} // namespace TQ_SnowboardGame::UI
