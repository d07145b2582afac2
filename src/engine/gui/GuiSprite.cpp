/*
 * Draws a box with an optional picture, gradient, glow, border and icon. Draw places the box
 * through Extent and DrawingFrame, converts local measures to pixels, then picks the picture and
 * its crop. A sliced picture ends the drawing early; otherwise the layers go down from glow to
 * icon. The fit mode decides which frame is used and whether the box or the picture gives way when
 * their proportions differ.
 */
#include "engine/gui/GuiSprite.h"

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/gui/draw/GuiPainter.h"
#include "engine/render/assets/Texture.h"

namespace {

/// The largest size of that aspect that fits inside `room`, or the smallest that covers it.
Vector2 Fitted(Vector2 room, Vector2 natural, bool cover) {
    // For a room of 4 by 2 and a square drawing of 1 by 1 the ratios are 4 and 2: fitting inside
    // gives 2 by 2, covering gives 4 by 4.
    const Vector2 ratio = room / natural;
    return natural * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
}

} // namespace

EnumNames DescribeEnum(GuiFit) {
    using enum GuiFit;
    return {{"Auto", Auto}, {"Stretch", Stretch}, {"Uniform", Uniform}, {"Cover", Cover}, {"Screen", Screen}};
}

void GuiSprite::Describe(TypeBuilder<GuiSprite>& type) {
    type.Name("Gui.GuiSprite").Base<GuiElement>();
    type.Field("size", &GuiSprite::size);
    type.Field("fit", &GuiSprite::fit);
    type.Field("image", &GuiSprite::image);
    type.Field("texture", &GuiSprite::texture);
    type.Field("slice", &GuiSprite::slice);
    type.Field("sliceSize", &GuiSprite::sliceSize);
    type.Field("flip", &GuiSprite::flip);
    type.Field("horizontal", &GuiSprite::horizontal);
    type.Field("radius", &GuiSprite::radius);
    type.Field("slant", &GuiSprite::slant);
    type.Field("border", &GuiSprite::border);
    type.Field("borderColor", &GuiSprite::borderColor);
    type.Field("glow", &GuiSprite::glow);
    type.Field("glowColor", &GuiSprite::glowColor);
    type.Field("icon", &GuiSprite::icon);
    type.Field("iconSize", &GuiSprite::iconSize);
    type.Field("iconColor", &GuiSprite::iconColor);
}

bool GuiSprite::IsUniform() const {
    return fit == GuiFit::Uniform || (fit == GuiFit::Auto && (texture || !image.empty()) && !IsSliced());
}

Rect GuiSprite::Extent() const {
    if (fit != GuiFit::Screen)
        return GuiElement::Extent();
    const Vector2 low = Gui::ScreenToWorld({0.0f, 0.0f});
    const Vector2 high = Gui::ScreenToWorld(Screen::Size());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

GuiFrame GuiSprite::DrawingFrame(const GuiFrame& object) const {
    // Extent is already in world units for this fit, so the object's own position and scale must
    // not be applied again.
    if (fit == GuiFit::Screen)
        return {};
    const GuiFrame frame = object.Moved(at + offset);
    return IsUniform() ? frame.Uniform().Unmirrored() : frame;
}

GuiPaint GuiSprite::BasePaint() const {
    GuiPaint paint = GuiElement::BasePaint();
    paint.borderColor = borderColor;
    paint.glowColor = glowColor;
    paint.iconColor = iconColor;
    return paint;
}

void GuiSprite::Draw(GuiPainter& painter, const GuiFrame& object, const GuiPaint& paint) const {
    const Rect extent = Extent();
    const GuiFrame frame = DrawingFrame(object).Moved(extent.Center());
    GuiBox box = painter.BoxIn(frame, extent.Size());
    const float pixelsPerUnit = painter.PixelsPerUnit(frame);
    box.radius = radius * pixelsPerUnit;
    box.slant = slant;

    const std::string& path = paint.image ? *paint.image : image;
    GuiPicture picture;
    if (texture || !path.empty()) {
        const Vector2 natural = texture ? Vector2(texture->Width(), texture->Height()) : painter.Atlas().SizeOf(path);
        // This shrinks the box itself, so the glow and border drawn later hug the picture rather
        // than the room left around it.
        if (IsUniform())
            box.size = Fitted(box.size, natural, false);
        // A slanted box reaches further sideways than its width: 100 by 40 with a slant of 0.5
        // spans 120. The picture has to cover that whole span.
        const Vector2 spanned = box.size + Vector2(std::abs(slant) * box.size.y, 0.0f);
        Vector2 shown = Fitted(spanned, natural, true);
        // Scales the whole image so that its larger slice share comes out at sliceSize. An image
        // of 200 by 100 with slices of 0.25, a sliceSize of 0.5 and 100 pixels per unit is shown
        // at 400 by 200, with corners of 100 by 50. IsSliced ensures that the larger share is
        // above zero.
        if (IsSliced())
            shown = natural / natural.y * (sliceSize * pixelsPerUnit / std::max(slice.x, slice.y));
        picture = texture ? GuiPicture{texture.get()} : painter.Atlas().Drawing(path, shown);
        // Keeps the middle of the picture. A square image covering a span of 400 by 100 is shown
        // at 400 by 400, so a quarter of its height remains.
        if (fit == GuiFit::Cover || fit == GuiFit::Screen)
            picture.uv = Rect::Around(picture.uv.Center(), picture.uv.Size() * spanned / shown);
        if (flip)
            picture = picture.Flipped();
        if (IsSliced()) {
            // Slices are drawn alone: glow, border and icon are not reached.
            painter.DrawSlices(box, picture, slice, shown * slice, paint.color);
            return;
        }
    }

    painter.DrawGlow(box, glow * pixelsPerUnit, paint.glowColor);
    painter.DrawFill(box, picture, {paint.color, paint.color2, horizontal});
    painter.DrawBorder(box, border * pixelsPerUnit, paint.borderColor);

    if (!icon.empty()) {
        const GuiBox square = painter.BoxIn(frame.Uniform().Unmirrored(), Vector2(iconSize));
        const GuiPicture drawing = painter.Atlas().Drawing(icon, square.size);
        painter.DrawFill(square, flip ? drawing.Flipped() : drawing, {paint.iconColor, paint.iconColor});
    }
}
