/*
 * Lays the looks of a state over an element's colours, multiplies in tint and opacity, and blends
 * two finished paints. A field that a look leaves unset keeps what the paint had before, so the
 * order of Apply calls matters.
 */
#include "engine/gui/GuiLook.h"

void GuiLook::Describe(TypeBuilder<GuiLook>& type) {
    type.Name("Gui.GuiLook");
    type.Field("color", &GuiLook::color);
    type.Field("color2", &GuiLook::color2);
    type.Field("borderColor", &GuiLook::borderColor);
    type.Field("glowColor", &GuiLook::glowColor);
    type.Field("iconColor", &GuiLook::iconColor);
    type.Field("opacity", &GuiLook::opacity);
    type.Field("scale", &GuiLook::scale);
    type.Field("image", &GuiLook::image);
}

void GuiPaint::Apply(const GuiLook& look) {
    // A look with only `color` overwrites both ends of a gradient; one with neither colour leaves
    // the gradient as it was.
    color2 = look.color2.value_or(look.color.value_or(color2));
    color = look.color.value_or(color);
    borderColor = look.borderColor.value_or(borderColor);
    glowColor = look.glowColor.value_or(glowColor);
    iconColor = look.iconColor.value_or(iconColor);
    opacity = look.opacity.value_or(opacity);
    scale = look.scale.value_or(scale);
    // The paint points into the look, which must therefore outlive it.
    if (look.image)
        image = &*look.image;
}

void GuiPaint::Modulate(Color tint) {
    tint.a *= opacity;
    for (Color* each : {&color, &color2, &borderColor, &glowColor, &iconColor})
        *each = *each * tint;
    opacity = tint.a;
}

// Images cannot be mixed: the new one shows at once, even at t = 0.
GuiPaint GuiPaint::Blend(const GuiPaint& from, const GuiPaint& to, float t) {
    return {.color = Lerp(from.color, to.color, t),
            .color2 = Lerp(from.color2, to.color2, t),
            .borderColor = Lerp(from.borderColor, to.borderColor, t),
            .glowColor = Lerp(from.glowColor, to.glowColor, t),
            .iconColor = Lerp(from.iconColor, to.iconColor, t),
            .opacity = Lerp(from.opacity, to.opacity, t),
            .scale = Lerp(from.scale, to.scale, t),
            .image = to.image};
}
