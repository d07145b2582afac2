/*
 * Gives game code one place to convert positions, lock input, hide elements and ask what the
 * interface shows. The functions hold no state and go through the single GuiSystem. Pressables and
 * ReadableTexts walk the scene's entries in drawing order, test each against the screen and what
 * covers it, and then append what the debug pass has noted.
 */
#include "engine/gui/Gui.h"

#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiSystem.h"
#include "engine/gui/GuiText.h"
#include "engine/render/Camera.h"

namespace {

GuiSystem& TheSystem() {
    return Engine::Get<GuiSystem>();
}

bool IsOnScreen(Vector2 world) {
    // Screen positions start at a corner, so the rectangle is centred on half the size: 800 by 600
    // is centred on (400, 300) and spans 0 to 800 and 0 to 600.
    return Rect::Around(Screen::Size() / 2.0f, Screen::Size()).Contains(Gui::WorldToScreen(world));
}

/// The middle if that is free; otherwise a point nearer the edge, since a backdrop's middle is usually covered.
std::optional<Vector2> FreePointOn(const GuiScene& scene, const GuiScene::Entry& entry) {
    // These are shares of the full size measured from the middle, so 0.45 stays just inside the
    // edge at 0.5. They give 25 points, tried row by row from the middle row.
    constexpr float kOffsets[] = {0.0f, -0.25f, 0.25f, -0.45f, 0.45f};
    const GuiControl& control = *entry.control;
    // A touch rectangle, if set, takes the place of the drawn extent.
    const Rect area = control.touchRect ? entry.frame.ToWorld(*control.touchRect)
                                        : control.DrawingFrame(entry.frame).ToWorld(control.Extent());
    for (const float down : kOffsets) {
        for (const float across : kOffsets) {
            const Vector2 point = area.Center() + area.Size() * Vector2(across, down);
            // The hit is compared by address, so entry must be a reference into this scene's own
            // list. A copy would never match.
            if (IsOnScreen(point) && scene.HitTest(point, true) == &entry)
                return Gui::WorldToScreen(point);
        }
    }
    return std::nullopt;
}

/// Under a picture or a plain colour that fills the screen, such as a loading screen, nothing can be read.
bool HidesAllBelow(const GuiScene::Entry& entry) {
    const auto* sprite = dynamic_cast<const GuiSprite*>(entry.element);
    // The alphas are multiplied, so a single one at 0.5 lets the texts below count as readable. A
    // missing second colour counts as opaque.
    return sprite && sprite->fit == GuiFit::Screen &&
           sprite->color.a * sprite->color2.value_or(kWhite).a * sprite->tint.a * sprite->opacity * entry.opacity >=
               1.0f;
}

} // namespace

void Gui::Start() {
    TheSystem();
}

Camera& Gui::GetCamera() {
    return TheSystem().GetCamera();
}

Vector2 Gui::ScreenToWorld(Vector2 screen) {
    // The camera is orthographic, so the depth given here doesn't affect x and y.
    return GetCamera().ScreenToWorldPoint({screen, 0.0f});
}

Vector2 Gui::WorldToScreen(Vector2 world) {
    return GetCamera().WorldToScreenPoint({world, 0.0f});
}

float Gui::WindowStretch() {
    // The design is about 1.684 times as wide as high, so a 16:9 window gives about 1.056 and a
    // 4:3 window about 0.79.
    return Screen::Aspect() / (kDesignSize.x / kDesignSize.y);
}

void Gui::SetFlickDistance(float pixels) {
    TheSystem().Pointers().SetFlickDistance(pixels);
}

GuiInputLock& Gui::SpriteInput() {
    return TheSystem().LockOf(GuiInputGroup::Sprites);
}

GuiInputLock& Gui::CanvasInput() {
    return TheSystem().LockOf(GuiInputGroup::Canvas);
}

void Gui::Hide(SceneObject& object, bool hidden) {
    // The loop doesn't stop at the first element, since an object may carry several. The same flag
    // goes to the whole subtree, including children that were hidden separately.
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<GuiElement*>(component.get()))
            element->Hide(hidden);
    }
    for (SceneObject* child : object.Children())
        Hide(*child, hidden);
}

GuiControl* Gui::ControlAt(Vector2 screen) {
    return TheSystem().ControlAt(screen, true);
}

std::vector<GuiPressable> Gui::Pressables() {
    std::vector<GuiPressable> pressables;
    const GuiScene& scene = TheSystem().Scene();
    for (const GuiScene::Entry& entry : scene.Entries()) {
        const GuiControl* control = entry.Pressable();
        if (!control || !control->IsControlEnabled() || TheSystem().LockOf(entry.group).IsBlocked())
            continue;
        // A control with none of its test points free is left out, even if a sliver of it shows.
        if (const std::optional<Vector2> point = FreePointOn(scene, entry))
            pressables.push_back({control->Name(), control->GetObject().Path(), *point});
    }
    std::ranges::copy(TheSystem().Debug().Buttons(), std::back_inserter(pressables));
    return pressables;
}

std::vector<std::string> Gui::ReadableTexts() {
    std::vector<std::string> texts;
    for (const GuiScene::Entry& entry : TheSystem().Scene().Entries()) {
        // This has to come before the label check and relies on drawing order: with text A, a
        // full-screen picture and then text B, only B remains.
        if (HidesAllBelow(entry))
            texts.clear();
        const auto* label = dynamic_cast<const GuiText*>(entry.element);
        if (!label)
            continue;
        const GuiPaint paint = label->Paint(entry.control);
        // Visibility is judged at the middle alone, so a label that is partly clipped still counts
        // while its middle shows.
        const Vector2 middle = label->WorldRect().Center();
        const bool shows = paint.color.a * paint.opacity * label->tint.a * entry.opacity > 0.0f && IsOnScreen(middle) &&
                           (!entry.clip || entry.clip->Contains(middle));
        // The comparison is with the last text kept, so A, A, B, A gives A, B, A.
        const std::string text(Trim(label->ShownText()));
        // A label's shadow copies are labels too.
        if (shows && !text.empty() && (texts.empty() || texts.back() != text))
            texts.push_back(text);
    }
    std::ranges::copy(TheSystem().Debug().Texts(), std::back_inserter(texts));
    return texts;
}
