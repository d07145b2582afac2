/*
 * Places a 3D object in front of widgets that another camera draws, moving it farther away when it
 * would not fit between them. Place checks that the widgets can be found, projects their middle
 * onto the screen and follows the target camera's ray to a fitting distance. It then sets the
 * scale. The helpers that measure the widgets rely on that check, as they dereference every handle
 * and divide by their number.
 */
#include "framework/overscan/WidgetFollower.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"
#include "engine/scene/Scenes.h"

namespace TQ_GameplayFramework::Support {

void WidgetFollower::Place(Transform& follower, Vector3 uiScale) {
    // Nothing is changed on an early return, so the follower keeps its last position and scale.
    if (!TryInit() || !m_cameraTo)
        return;

    const Camera& cameraFrom = m_cameraFrom ? *m_cameraFrom : Gui::GetCamera();
    const Vector2 onScreen = cameraFrom.WorldToScreenPoint(CenterOfWidgets());
    Vector3 target = m_cameraTo->ScreenPointToRay(onScreen).At(DistanceThatFits(cameraFrom));
    // Replaced after the ray has been followed, so x and z still come from the chosen distance.
    if (!m_overrideYPosition)
        target.y = follower.Position().y;
    follower.SetPosition(target);

    Vector3 scale(m_defaultScale);
    for (int axis = 0; m_adjustScale && axis < Vector3::length(); ++axis) {
        // With a default scale of 1, a stretch of (2, 0.5, 1) gives (0.5, 2, 1). Axes of about
        // zero are left undivided.
        if (!Approximately(uiScale[axis], 0.0f))
            scale[axis] /= uiScale[axis];
    }
    follower.SetLocalScale(scale);
}

void WidgetFollower::Place(SceneObject& follower, const std::vector<std::any>& resizeArguments) {
    // The pointer form of any_cast yields null for another type where the reference form would
    // throw, so a missing and a mistyped argument end in the same error.
    const Vector3* uiScale = resizeArguments.empty() ? nullptr : std::any_cast<Vector3>(&resizeArguments.front());
    if (uiScale)
        Place(follower.GetTransform(), *uiScale);
    else
        Log::Error("Error: {} was resized without the interface's scale first.", follower.Name());
}

bool WidgetFollower::TryInit() {
    const auto allExist = [this] {
        return !m_transformHandles.empty() && std::ranges::all_of(m_transformHandles, &Handle<SceneObject>::Get);
    };
    // Handles that all still point to something are reused; the search by name runs only on first
    // use or after a widget has gone.
    if (!allExist()) {
        m_transformHandles.clear();
        for (const std::string& name : m_cameraFromObjectNames)
            m_transformHandles.push_back(Scenes::Find(name));
    }
    return allExist();
}

/// Where they are drawn, so the stretch of their screen is already in it.
Vector3 WidgetFollower::CenterOfWidgets() const {
    Vector3 sum = kZero;
    for (const SceneObject* widget : m_transformHandles) {
        const Vector3 position = widget->GetTransform().Position();
        const GuiSprite* sprite = widget->GetComponent<GuiSprite>();
        sum += sprite ? Vector3(sprite->WorldRect().Center(), position.z) : position;
    }
    return sum / static_cast<float>(m_transformHandles.size());
}

// Finds the gap between the outermost widgets, sends a ray through each end of it, and works out
// how far along the rays the gap grows to `m_widthBetween`.
float WidgetFollower::DistanceThatFits(const Camera& cameraFrom) const {
    // A single widget has no gap beside it to measure.
    if (m_widthBetween <= 0.0f || m_transformHandles.size() < 2)
        return m_distanceFromTo;
    const auto rectOf = [](const SceneObject& widget) {
        const GuiSprite* sprite = widget.GetComponent<GuiSprite>();
        // A widget without a sprite counts as a point at its position, with no width.
        return sprite ? sprite->WorldRect() : Rect::Around(Vector2(widget.GetTransform().Position()), {});
    };
    // The room between the inner edges of the leftmost and the rightmost widget, at the height of their centres.
    Rect left = rectOf(*m_transformHandles.front());
    Rect right = left;
    for (const SceneObject* widget : m_transformHandles) {
        const Rect rect = rectOf(*widget);
        left = rect.Center().x < left.Center().x ? rect : left;
        right = rect.Center().x > right.Center().x ? rect : right;
    }
    const float height = (left.Center().y + right.Center().y) / 2;
    // Widgets that touch or overlap sideways leave no gap, and no distance would open one.
    if (right.Min().x <= left.Max().x)
        return m_distanceFromTo;
    const Ray from = m_cameraTo->ScreenPointToRay(Vector2(cameraFrom.WorldToScreenPoint({left.Max().x, height, 0})));
    const Ray to = m_cameraTo->ScreenPointToRay(Vector2(cameraFrom.WorldToScreenPoint({right.Min().x, height, 0})));
    // Two rays of one camera part in proportion to the distance along them.
    const float spread = Length(to.direction - from.direction);
    // Parallel rays, as an orthographic camera gives, keep the same gap at every distance, and the
    // division below would be by zero.
    if (spread <= 0.0f)
        return m_distanceFromTo;
    // The gap is taken as the one between the origins plus spread times distance. For a width of
    // 4, origins that coincide and a spread of 0.25, that needs 16, which replaces a set distance
    // of 10; a spread of 0.5 needs only 8, so 10 stays.
    return std::max(m_distanceFromTo, (m_widthBetween - Length(to.origin - from.origin)) / spread);
}

} // namespace TQ_GameplayFramework::Support
