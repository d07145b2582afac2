/*
 * Places its object where a group of widgets appears on screen, although another camera draws
 * them. The middle of the widgets goes from the world to the screen through the first camera, then
 * back into the world along a ray of the second. A resize triggers this, after the widgets have
 * been found by name; until all of them exist, the object is left as it is.
 */
#include "framework/overscan/TQCameraToCameraTransform.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiSprite.h"
#include "engine/scene/Scenes.h"

namespace TQ_GameplayFramework::Support {

void TQCameraToCameraTransform::Describe(TypeBuilder<TQCameraToCameraTransform>& type) {
    using Self = TQCameraToCameraTransform;
    type.Name("TQ_GameplayFramework.Support.TQCameraToCameraTransform").Base<TQFrameworkBehaviour>();
    type.Field("cameraFromObjectNames", &Self::m_cameraFromObjectNames);
    type.Field("cameraFrom", &Self::m_cameraFrom);
    type.Field("cameraTo", &Self::m_cameraTo);
    type.Field("distanceFromTo", &Self::m_distanceFromTo);
    type.Field("overrideYPosition", &Self::m_overrideYPosition);
    type.Field("adjustScale", &Self::m_adjustScale);
    type.Field("defaultScale", &Self::m_defaultScale);
    type.Method("OnUICreated", &Self::OnUICreated);
    type.Method("OnUIResize", &Self::OnUIResize);
}

void TQCameraToCameraTransform::OnUIResize(Vector3 uiScale) {
    if (!TryInit() || !m_cameraTo)
        return;

    // Without a camera of its own to read from, it takes the one that Gui supplies.
    const Camera& cameraFrom = m_cameraFrom ? *m_cameraFrom : Gui::GetCamera();
    const Vector2 onScreen = cameraFrom.WorldToScreenPoint(CenterOfWidgets());
    Vector3 target = m_cameraTo->ScreenPointToRay(onScreen).At(m_distanceFromTo);
    // Keeps the object's present height unless the setting lets the widgets decide it, so by
    // default only x and z follow them.
    if (!m_overrideYPosition)
        target.y = GetTransform().Position().y;
    GetTransform().SetPosition(target);

    Vector3 scale(m_defaultScale);
    for (int axis = 0; m_adjustScale && axis < Vector3::length(); ++axis) {
        // Dividing cancels a parent's scale: a default of 1 under a scale of 0.5 becomes 2, and 2
        // * 0.5 is 1 again. An axis scaled to about zero is skipped, as it would divide by zero.
        if (!Approximately(uiScale[axis], 0.0f))
            scale[axis] /= uiScale[axis];
    }
    GetTransform().SetLocalScale(scale);
}

bool TQCameraToCameraTransform::TryInit() {
    const auto allExist = [this] {
        // An empty list counts as not ready, which also keeps CenterOfWidgets from dividing by
        // zero.
        return !m_transformHandles.empty() && std::ranges::all_of(m_transformHandles, &Handle<SceneObject>::Get);
    };
    if (!allExist()) {
        // One lost widget causes the whole list to be looked up again, so the handles stay in step
        // with the names and none is listed twice.
        m_transformHandles.clear();
        for (const std::string& name : m_cameraFromObjectNames)
            m_transformHandles.push_back(Scenes::Find(name));
    }
    return allExist();
}

/// Where they are drawn, so the stretch of their screen is already in it.
Vector3 TQCameraToCameraTransform::CenterOfWidgets() const {
    Vector3 sum = kZero;
    for (const SceneObject* widget : m_transformHandles) {
        const Vector3 position = widget->GetTransform().Position();
        const GuiSprite* sprite = widget->GetComponent<GuiSprite>();
        // A sprite's position is its pivot, which need not be its middle, so the rectangle is used
        // where there is one.
        sum += sprite ? Vector3(sprite->WorldRect().Center(), position.z) : position;
    }
    return sum / static_cast<float>(m_transformHandles.size());
}

} // namespace TQ_GameplayFramework::Support
