#pragma once

#include "engine/scene/Component.h"

/// Ties its object to a part of the parent's element, or of the whole design area when the parent has none. Where the
/// two anchors differ, the object's sprite takes the size of the part between them, and its text that as its limit.
class GuiAnchor : public Component {
public:
    static void Describe(TypeBuilder<GuiAnchor>& type);

    void OnActivate() override { Apply(); }
    void LateTick() override { Apply(); }
    void Apply();

    Vector2 anchorMin{0.5f, 0.5f}; ///< (0, 0) is the parent's bottom left and (1, 1) its top right
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta; ///< added to the size of the part
};
