/*
 * Enters active elements in GuiSystem, measures them and works out their colours. Measuring starts
 * from Extent, the box about a pivot at the origin. LocalRect moves that box by `at` and `offset`,
 * while WorldRect and ScreenRect take it through DrawingFrame. Paint lays the looks for a
 * control's state over the base colours and fades between two states.
 */
#include "engine/gui/GuiElement.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiSystem.h"

EnumNames DescribeEnum(GuiPivot) {
    using enum GuiPivot;
    return {{"TopLeft", TopLeft},        {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
            {"Center", Center},          {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
            {"BottomRight", BottomRight}};
}

void GuiElement::Describe(TypeBuilder<GuiElement>& type) {
    type.Name("Gui.GuiElement").Base<Component>();
    type.Field("pivot", &GuiElement::pivot);
    type.Field("at", &GuiElement::at);
    type.Field("color", &GuiElement::color);
    type.Field("color2", &GuiElement::color2);
    type.Field("tint", &GuiElement::tint);
    type.Field("opacity", &GuiElement::opacity);
    type.Field("looks", &GuiElement::looks);
    type.Field("hidden", &GuiElement::m_hidden);
    type.Method("Hide", &GuiElement::Hide);
}

void GuiElement::OnActivate() {
    Engine::Get<GuiSystem>().Add(*this);
}

void GuiElement::OnDeactivate() {
    Engine::Get<GuiSystem>().Remove(*this);
}

Rect GuiElement::Extent() const {
    const Vector2 size = Size();
    // A 100 by 40 element with the pivot TopLeft has the fraction (0, 1), so its corner is (0,
    // -40) and it hangs below its position.
    const Vector2 corner = -size * FractionOf(pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect GuiElement::LocalRect() const {
    const Rect extent = Extent();
    return Rect::Around(extent.Center() + at + offset, extent.Size());
}

Rect GuiElement::LocalRectAsDrawn() const {
    const float stretch = GuiFrame::Of(GetObject()).stretch;
    // A frame with the object's stretch but without its place or rotation. Dividing by the stretch
    // afterwards leads back to local units: a width of 100 that is drawn uniformly at stretch 2
    // covers 100 units here, which is 50 local ones.
    const GuiFrame upright{.right = {stretch, 0.0f}, .stretch = stretch};
    const Rect drawn = DrawingFrame(upright).ToWorld(Extent());
    return {drawn.x / stretch, drawn.y, drawn.width / stretch, drawn.height};
}

Rect GuiElement::WorldRect() const {
    return DrawingFrame(GuiFrame::Of(GetObject())).ToWorld(Extent());
}

Rect GuiElement::ScreenRect() const {
    const Rect world = WorldRect();
    const Vector2 low = Gui::WorldToScreen(world.Min());
    const Vector2 high = Gui::WorldToScreen(world.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

GuiPaint GuiElement::BasePaint() const {
    // Without a second colour both ends are the same, which gives a flat fill.
    return {.color = color, .color2 = color2.value_or(color), .opacity = opacity};
}

GuiPaint GuiElement::Paint(const GuiControl* control) const {
    if (!control || looks.empty())
        return BasePaint();

    // Later looks win, field by field. Active is laid over Over and so keeps what it does not set
    // itself, whereas Disabled takes nothing from either.
    const auto paintIn = [&](GuiControlState state) {
        GuiPaint paint = BasePaint();
        const auto apply = [&](std::string_view name) {
            if (const auto look = looks.find(name); look != looks.end())
                paint.Apply(look->second);
        };
        // LookName is asked for its present value in both paints, so a change of that name alone
        // does not fade.
        apply(control->LookName());
        if (state == GuiControlState::Over || state == GuiControlState::Active)
            apply("Over");
        if (state == GuiControlState::Active)
            apply("Active");
        if (state == GuiControlState::Disabled)
            apply("Disabled");
        return paint;
    };
    return GuiPaint::Blend(paintIn(control->PreviousState()), paintIn(control->State()), control->StateBlend());
}
