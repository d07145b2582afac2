#pragma once

#include "framework/overscan/WidgetFollower.h"
#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework::Support {

/// Keeps its object in front of a group of widgets whenever the screen is rescaled.
class TQCameraToCameraTransform : public TQFrameworkBehaviour, public WidgetFollower {
public:
    static void Describe(TypeBuilder<TQCameraToCameraTransform>& type) {
        type.Name("TQ_GameplayFramework.Support.TQCameraToCameraTransform").Base<TQFrameworkBehaviour>();
        DescribePlacement(type);
        type.Method("OnUICreated", &TQCameraToCameraTransform::OnUICreated);
        type.Method(TQFrameworkConst::EVENT_UI_RESIZE, &TQCameraToCameraTransform::OnUIResize);
    }

    void OnBegin() override { TryInit(); }
    void OnUICreated() { TryInit(); }
    /// The interface's scale leads the arguments.
    void OnUIResize(const std::vector<std::any>& arguments) { Place(GetObject(), arguments); }
};

} // namespace TQ_GameplayFramework::Support
