#pragma once

#include "engine/render/Camera.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework::Support {

/// Keeps a 3D object in front of a group of widgets that another camera draws, whenever the screen is rescaled.
class TQCameraToCameraTransform : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<TQCameraToCameraTransform>& type);

    void OnBegin() override { TryInit(); }
    void OnUICreated() { TryInit(); }
    /// Does nothing until every named widget exists.
    void OnUIResize(Vector3 uiScale);

    float DefaultScale() const { return m_defaultScale; }
    void SetDefaultScale(float scale) { m_defaultScale = scale; }

private:
    /// False while any of the widgets is missing.
    bool TryInit();
    Vector3 CenterOfWidgets() const;

    std::vector<std::string> m_cameraFromObjectNames;
    Handle<Camera> m_cameraFrom; ///< the interface's own camera unless set
    Handle<Camera> m_cameraTo;
    float m_distanceFromTo = 10.0f; ///< in front of `m_cameraTo`
    bool m_overrideYPosition = false;
    bool m_adjustScale = false; ///< undoes the screen's stretch, for an object under the screen's root
    float m_defaultScale = 1.0f;

    std::vector<Handle<SceneObject>> m_transformHandles;
};

} // namespace TQ_GameplayFramework::Support
