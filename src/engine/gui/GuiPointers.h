#pragma once

#include "engine/gui/GuiPointer.h"
#include "engine/input/Input.h"

class GuiSystem;

/// Follows each finger and the mouse, and tells the controls what they do.
class GuiPointers {
public:
    explicit GuiPointers(GuiSystem& system) : m_system(system) {}

    void Dispatch();
    /// See Gui::SetFlickDistance.
    void SetFlickDistance(float pixels) { m_flickDistance = pixels; }

private:
    struct Held {
        int fingerId = 0;
        GuiPointer pointer;
        bool dragged = false;
        bool inside = true;
    };

    void Press(const Touch& touch);
    void Follow(Held& held, const Touch& touch);
    void Lift(Held& held, const Touch& touch);
    void Hover();
    /// Null where there is none, or where it may not be pressed now.
    GuiControl* OpenControlAt(Vector2 screen) const;
    /// Whether a held pointer still counts as being on its target, which a neighbour cannot take from it.
    bool IsOnTarget(const Held& held) const;

    GuiSystem& m_system;
    std::vector<Held> m_held;
    GuiPointer m_mouse;
    float m_flickDistance = 10.0f; ///< pixels sideways
};
