#pragma once

#include "engine/scene/Component.h"

/// Settings for displays that follow the viewer's head. None of ours does, so nothing acts on them.
class HeadTracking : public Component {
public:
    static void Describe(TypeBuilder<HeadTracking>& type) {
        type.Name("HeadTracking").Base<Component>();
        type.Field("ScreenDistance", &HeadTracking::ScreenDistance);
        type.Field("PerspectiveScale", &HeadTracking::PerspectiveScale);
        type.Field("Smoothing", &HeadTracking::Smoothing);
        type.Field("HeadPosOverride", &HeadTracking::HeadPosOverride);
        type.Field("TargetHeadPosition", &HeadTracking::TargetHeadPosition);
    }

    float ScreenDistance = 20.0f;
    float PerspectiveScale = 1.5f;
    float Smoothing = 0.5f;
    Handle<SceneObject> HeadPosOverride;
    Vector3 TargetHeadPosition;
};
