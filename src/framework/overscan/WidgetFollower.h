#pragma once

#include "engine/render/Camera.h"

namespace TQ_GameplayFramework::Support {

/// Places a 3D object in front of a group of widgets that another camera draws.
class WidgetFollower {
public:
    float DefaultScale() const { return m_defaultScale; }
    void SetDefaultScale(float scale) { m_defaultScale = scale; }

protected:
    template <class Behaviour>
    static void DescribePlacement(TypeBuilder<Behaviour>& type) {
        type.Field("cameraFromObjectNames", &WidgetFollower::m_cameraFromObjectNames);
        type.Field("cameraFrom", &WidgetFollower::m_cameraFrom);
        type.Field("cameraTo", &WidgetFollower::m_cameraTo);
        type.Field("distanceFromTo", &WidgetFollower::m_distanceFromTo);
        type.Field("overrideYPosition", &WidgetFollower::m_overrideYPosition);
        type.Field("adjustScale", &WidgetFollower::m_adjustScale);
        type.Field("defaultScale", &WidgetFollower::m_defaultScale);
        type.Field("widthBetween", &WidgetFollower::m_widthBetween);
    }

    /// False while any of the widgets is missing.
    bool TryInit();
    /// Does nothing until every named widget exists.
    void Place(Transform& follower, Vector3 uiScale);
    /// The same with the arguments of a resize, which the interface's scale leads. Other arguments are an error.
    void Place(SceneObject& follower, const std::vector<std::any>& resizeArguments);

private:
    Vector3 CenterOfWidgets() const;
    /// `m_distanceFromTo`, or farther where `m_widthBetween` would not fit between the widgets at that distance.
    float DistanceThatFits(const Camera& cameraFrom) const;

    std::vector<std::string> m_cameraFromObjectNames;
    Handle<Camera> m_cameraFrom; ///< the interface's own camera unless set
    Handle<Camera> m_cameraTo;
    float m_distanceFromTo = 10.0f; ///< in front of `m_cameraTo`
    /// How wide the object is, in world units, where it must stay clear of the widgets on either side; 0 for an
    /// object that may overlap them. On a narrow window it is moved back until it fits between them.
    float m_widthBetween = 0.0f;
    bool m_overrideYPosition = false;
    bool m_adjustScale = false; ///< undoes the screen's stretch, for an object under the screen's root
    float m_defaultScale = 1.0f;
    std::vector<Handle<SceneObject>> m_transformHandles;
};

} // namespace TQ_GameplayFramework::Support
