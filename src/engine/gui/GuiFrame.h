#pragma once

#include "engine/core/Shapes.h"

class SceneObject;

/// The way from an object's local plane to the world's. It remembers how much of its sideways scale is only the
/// stretch of a screen to the window, so that glyphs and round things can be drawn without it.
struct GuiFrame {
    static GuiFrame Of(const SceneObject& object);
    /// The frame of `child`, when this is its parent's.
    GuiFrame Enter(const SceneObject& child) const;

    GuiFrame Moved(Vector2 local) const;
    GuiFrame Scaled(float factor) const;
    /// Same origin, no stretch. On a narrow window it shrinks instead, so that what fits as authored still fits.
    GuiFrame Uniform() const;
    /// Turned so that nothing drawn in it reads backwards.
    GuiFrame Unmirrored() const;
    /// How many units of the uniform frame one local unit spans sideways.
    float Widening() const { return std::max(stretch, 1.0f); }

    Vector2 ToWorld(Vector2 local) const { return origin + right * local.x + up * local.y; }
    /// Not finite when the frame has no area.
    Vector2 ToLocal(Vector2 world) const;
    /// The smallest rectangle along the axes that holds it.
    Rect ToWorld(Rect local) const;

    Vector2 origin{0.0f, 0.0f};
    Vector2 right{1.0f, 0.0f};
    Vector2 up{0.0f, 1.0f};
    float stretch = 1.0f;
    bool insideScreen = false; ///< the stretched root has been passed, so further scales are meant as they are
};
