#pragma once

#include "engine/scene/Component.h"

/// Knows where a scene's baked shadows fall, so that moving things can darken in them. Renderers that use light
/// probes get the answer of the one enabled last as "_SunVisibility"; all others get 1.
class LightProbes : public Component {
public:
    /// From 0 in full shadow to 1 in full sun.
    virtual float SunVisibility(Vector3 position) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;
};
