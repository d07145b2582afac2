/*
 * Builds the way from local to world space by entering each object from the root down. `right` and
 * `up` are the world vectors of one local unit, so they carry scale, rotation and mirroring
 * together. `stretch` only records how much of `right` comes from the screen, which lets Uniform
 * take it out again.
 */
#include "engine/gui/GuiFrame.h"

#include "engine/gui/GuiElement.h"
#include "engine/gui/GuiGroup.h"

GuiFrame GuiFrame::Of(const SceneObject& object) {
    return (object.Parent() ? Of(*object.Parent()) : GuiFrame{}).Enter(object);
}

GuiFrame GuiFrame::Enter(const SceneObject& child) const {
    const Transform& transform = child.GetTransform();
    const Vector3 scale = transform.LocalScale();
    const Vector3 childRight = transform.LocalRotation() * kRight * scale.x;
    const Vector3 childUp = transform.LocalRotation() * kUp * scale.y;

    GuiFrame frame = Moved(transform.LocalPosition());
    frame.right = right * childRight.x + up * childRight.y;
    frame.up = right * childUp.x + up * childUp.y;

    // A screen's root is the outermost object that draws nothing itself and is scaled only sideways.
    if (!insideScreen && scale.x > 0.0f && scale.x != 1.0f && scale.y == 1.0f && !child.GetComponent<GuiElement>()) {
        frame.stretch = scale.x;
        frame.insideScreen = true;
    }
    const GuiGroup* group = child.GetComponent<GuiGroup>();
    // Applied after the child's own transform, so the group keeps its stretched position and only
    // what lies about its origin becomes uniform.
    return group && group->rigid ? frame.Uniform() : frame;
}

GuiFrame GuiFrame::Moved(Vector2 local) const {
    GuiFrame frame = *this;
    frame.origin = ToWorld(local);
    return frame;
}

GuiFrame GuiFrame::Scaled(float factor) const {
    GuiFrame frame = *this;
    frame.right *= factor;
    frame.up *= factor;
    return frame;
}

GuiFrame GuiFrame::Uniform() const {
    const float shrink = std::min(stretch, 1.0f);
    // At stretch 1.5, `right` is divided by 1.5 and `up` stays. At 0.8, `right` stays and `up`
    // shrinks to 0.8 of its length.
    const Vector2 correction{shrink / stretch, shrink};
    return {origin, right * correction, up * correction, 1.0f, true};
}

GuiFrame GuiFrame::Unmirrored() const {
    GuiFrame frame = *this;
    // A negative cross product means that the axes are mirrored; turning `right` round undoes that
    // and leaves a plain rotation alone.
    if (right.x * up.y < right.y * up.x)
        frame.right = -right;
    return frame;
}

Vector2 GuiFrame::ToLocal(Vector2 world) const {
    return glm::inverse(glm::mat2(right, up)) * (world - origin);
}

Rect GuiFrame::ToWorld(Rect local) const {
    // Absolute values add up the reach of both sides on each axis: turned by 90 degrees, 100 by 40
    // becomes 40 by 100.
    return Rect::Around(ToWorld(local.Center()), glm::abs(right) * local.width + glm::abs(up) * local.height);
}
