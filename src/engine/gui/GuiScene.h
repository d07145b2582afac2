#pragma once

#include "engine/gui/Gui.h"
#include "engine/gui/GuiElement.h"

/// Every element that shows at one moment, back to front. Its pointers last only until the scene next changes.
class GuiScene {
public:
    struct Entry {
        GuiElement* element = nullptr;
        GuiControl* control = nullptr; ///< the nearest on the element's object or above
        GuiFrame frame;                ///< of the element's object
        std::optional<Rect> clip;      ///< in world units
        float opacity = 1.0f;
        int order = 0;
        int sequence = 0;
        GuiInputGroup group = GuiInputGroup::Sprites;

        /// The element as a control that takes presses, or null.
        GuiControl* Pressable() const;
    };

    /// With `asDrawn`, controls swell and sink as their looks say; presses are tested without, or the edge would
    /// flicker.
    void Collect(std::span<GuiElement* const> active, bool asDrawn);

    std::span<const Entry> Entries() const { return m_entries; }
    const Entry* Find(const GuiElement& element) const;
    /// `grown` is for fingers: see GuiControl::touchScale.
    const Entry* HitTest(Vector2 world, bool grown) const;

private:
    void Visit(const SceneObject& object, Entry context);

    std::vector<const SceneObject*> m_roots;
    std::vector<Entry> m_entries;
    bool m_asDrawn = false;
};
