#pragma once

#include "engine/scene/Scenes.h"
#include "framework/overscan/TQOverscanContainer.h"

namespace TQ_GameplayFramework::Support {

/// Brings parts of a screen inside the area that a television is sure to show. The callers decide whether the device
/// needs it. A "renderer" here is an object with a widget or a renderer on it; null ones are skipped.
class TQOverscanHelper {
public:
    using Objects = std::vector<SceneObject*>;
    using Names = std::vector<std::string>;

    static constexpr int c_failsafeCount = 50;
    static constexpr float c_UICameraSizeOverscan = 11.1f;

    /// Nudges it towards the middle of the screen until it is inside. Logs an error when it is too large to fit.
    static void MoveRendererInsideOverscan(const Camera& camera, SceneObject* renderer, eOverscanAxis axes);

    /// Moves each of `overscanGroup` inside, and all of `totalGroup` along with it.
    static void MoveRendererGroupInsideOverscan(const Camera& camera, const Objects& totalGroup,
                                                const Objects& overscanGroup, eOverscanAxis axes);
    /// The same by the names or paths of active objects.
    static void MoveRendererGroupInsideOverscan(const Camera& camera, const Names& totalGroup,
                                                const Names& overscanGroup, eOverscanAxis axes);

    /// Shrinks it in place until it is inside, on both axes whatever is asked.
    static void ScaleRendererInsideOverscan(const Camera& camera, SceneObject* renderer, eOverscanAxis axes);
    /// The same on just the given axes.
    static void ScaleRendererOnAxes(const Camera& camera, SceneObject* renderer, eOverscanAxis axes);

    /// Gives every `T` on or under the objects the one largest scale at which all are inside, then moves each back to
    /// where its middle was, on the given axes.
    template <class T>
    static void ResizeOutOfBoundsGroup(const Camera& uiCamera, const Objects& group, eOverscanAxis axes) {
        std::vector<TQOverscanContainer> containers;
        for (const SceneObject* object : group) {
            for (const T* component : object ? object->GetComponentsInChildren<T>(true) : std::vector<T*>())
                containers.emplace_back(component->GetObject());
        }
        ShrinkTogether(uiCamera, containers, axes);
    }

    /// Widens the camera's view, which draws everything a little nearer to the middle.
    static void ResizeCameraForOverscan(Camera* camera);

private:
    static void ShrinkTogether(const Camera& camera, const std::vector<TQOverscanContainer>& containers,
                               eOverscanAxis axes);
};

} // namespace TQ_GameplayFramework::Support
