#pragma once

#include "engine/scene/Component.h"

/// The sun: shines along its object's forward axis. The light enabled last sets "_SunDirection" and "_SunColor"
/// in every frame; with none, they keep whatever they were given.
class Light : public Component {
public:
    static void Describe(TypeBuilder<Light>& type);

    Color color = kWhite;
    float intensity = 1.0f;

    void OnActivate() override;
    void OnDeactivate() override;
};
