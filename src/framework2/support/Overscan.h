#pragma once

#include "framework/overscan/TQCameraDrawOverscan.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/overscan/WidgetFollower.h"
#include "framework2/session/TQFrameworkBehaviour.h"

namespace TQGameplay::Support {

using Shared::Support::eOverscanAxis;
using Shared::Support::TQCameraDrawOverscan;
using Shared::Support::TQOverscanContainer;

class TQOverscanHelper : public Shared::Support::TQOverscanHelper {
public:
    /// Unlike the first framework's, this shrinks only on the axes that it is asked to.
    static void ScaleRendererInsideOverscan(const Camera& camera, SceneObject* renderer, eOverscanAxis axes) {
        ScaleRendererOnAxes(camera, renderer, axes);
    }
};

/// Keeps its object in front of a group of widgets whenever this framework hears that the screen is rescaled.
class TQCameraToCameraTransform : public TQFrameworkBehaviour, public Shared::Support::WidgetFollower {
public:
    static void Describe(TypeBuilder<TQCameraToCameraTransform>& type) {
        type.Name("TQGameplay.Support.TQCameraToCameraTransform").Base<TQFrameworkBehaviour>();
        DescribePlacement(type);
        type.Method("OnUICreated", &TQCameraToCameraTransform::OnUICreated);
        type.Method(TQFrameworkConst::EVENT_UI_RESIZE, &TQCameraToCameraTransform::OnUIResize);
    }

    void OnBegin() override { TryInit(); }
    void OnUICreated() { TryInit(); }
    /// The interface's scale leads the arguments.
    void OnUIResize(const std::vector<std::any>& arguments) { Place(GetObject(), arguments); }
};

} // namespace TQGameplay::Support
