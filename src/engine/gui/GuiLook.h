#pragma once

#include <optional>
#include <string>

#include "engine/core/Reflection.h"

/// What changes about an element in one state of its control.
struct GuiLook {
    static void Describe(TypeBuilder<GuiLook>& type);

    std::optional<Color> color; ///< without color2, it makes the fill flat
    std::optional<Color> color2;
    std::optional<Color> borderColor;
    std::optional<Color> glowColor;
    std::optional<Color> iconColor;
    std::optional<float> opacity;
    std::optional<float> scale; ///< only on a control; it takes the children along
    std::optional<std::string> image;
};

/// The colours that an element is drawn with in one frame.
struct GuiPaint {
    Color color;
    Color color2;
    Color borderColor;
    Color glowColor;
    Color iconColor;
    float opacity = 1.0f;
    float scale = 1.0f;
    const std::string* image = nullptr; ///< null for the element's own

    void Apply(const GuiLook& look);
    /// Multiplies the tint and the opacity into every colour.
    void Modulate(Color tint);
    static GuiPaint Blend(const GuiPaint& from, const GuiPaint& to, float t);
};
